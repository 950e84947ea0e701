#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;

namespace NumberAdditionCore::NumberAdditionCore19 {
class NumberAdditionCore19Controller;
}  // namespace NumberAdditionCore::NumberAdditionCore19

namespace NumberAddition1Digit::NumberAddition1Digit19 {

// Hands one addition row to its screen: the right part and numbers near it.
class NumberAddition1Digit19Controller final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster);

private:
    Platform::Ref<NumberAdditionCore::NumberAdditionCore19::NumberAdditionCore19Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition1Digit19Controller, m_coreController)
};

}  // namespace NumberAddition1Digit::NumberAddition1Digit19
}  // namespace MyProject
