#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;

namespace NumberAdditionCore::NumberAdditionCore32 {
class NumberAdditionCore32Controller;
}  // namespace NumberAdditionCore::NumberAdditionCore32

namespace NumberAddition2Digit::NumberAddition2Digit32 {

// Hands one addition row to its screen: the difference and two numbers near it.
class NumberAddition2Digit32Controller final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster);

private:
    Platform::Ref<NumberAdditionCore::NumberAdditionCore32::NumberAdditionCore32Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition2Digit32Controller, m_coreController)
};

}  // namespace NumberAddition2Digit::NumberAddition2Digit32
}  // namespace MyProject
