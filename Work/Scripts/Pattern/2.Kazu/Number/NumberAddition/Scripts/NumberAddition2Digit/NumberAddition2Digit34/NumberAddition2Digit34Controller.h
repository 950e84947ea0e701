#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;

namespace NumberAdditionCore::NumberAdditionCore34 {
class NumberAdditionCore34Controller;
}  // namespace NumberAdditionCore::NumberAdditionCore34

namespace NumberAddition2Digit::NumberAddition2Digit34 {

// Hands one addition row to its screen: the difference and two numbers near it, the line from the left number.
class NumberAddition2Digit34Controller final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster);

private:
    Platform::Ref<NumberAdditionCore::NumberAdditionCore34::NumberAdditionCore34Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition2Digit34Controller, m_coreController)
};

}  // namespace NumberAddition2Digit::NumberAddition2Digit34
}  // namespace MyProject
