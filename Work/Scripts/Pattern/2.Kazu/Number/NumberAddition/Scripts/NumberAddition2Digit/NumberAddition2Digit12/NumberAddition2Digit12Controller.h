#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;

namespace NumberAdditionCore::NumberAdditionCore12 {
class NumberAdditionCore12Controller;
}  // namespace NumberAdditionCore::NumberAdditionCore12

namespace NumberAddition2Digit::NumberAddition2Digit12 {

// Hands one addition row to its screen: both addends and one number near one of them, below maxNumber.
class NumberAddition2Digit12Controller final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster, int maxNumber);

private:
    Platform::Ref<NumberAdditionCore::NumberAdditionCore12::NumberAdditionCore12Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition2Digit12Controller, m_coreController)
};

}  // namespace NumberAddition2Digit::NumberAddition2Digit12
}  // namespace MyProject
