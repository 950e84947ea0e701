#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;

namespace NumberAdditionCore::NumberAdditionCore27 {
class NumberAdditionCore27Controller;
}  // namespace NumberAdditionCore::NumberAdditionCore27

namespace NumberAddition2Digit::NumberAddition2Digit27 {

// Hands one addition row to its screen: the total among numbers near it, on the caller's line.
class NumberAddition2Digit27Controller final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int startNumber, int maxNumber, int choiceCount, int addNumber);

private:
    Platform::Ref<NumberAdditionCore::NumberAdditionCore27::NumberAdditionCore27Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition2Digit27Controller, m_coreController)
};

}  // namespace NumberAddition2Digit::NumberAddition2Digit27
}  // namespace MyProject
