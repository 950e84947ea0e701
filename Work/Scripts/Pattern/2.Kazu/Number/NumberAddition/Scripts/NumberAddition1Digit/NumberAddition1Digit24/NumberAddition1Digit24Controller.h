#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;

namespace NumberAdditionCore::NumberAdditionCore24 {
class NumberAdditionCore24Controller;
}  // namespace NumberAdditionCore::NumberAdditionCore24

namespace NumberAddition1Digit::NumberAddition1Digit24 {

// Hands one addition row to its screen: the total and two numbers near it.
class NumberAddition1Digit24Controller final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster);

private:
    Platform::Ref<NumberAdditionCore::NumberAdditionCore24::NumberAdditionCore24Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition1Digit24Controller, m_coreController)
};

}  // namespace NumberAddition1Digit::NumberAddition1Digit24
}  // namespace MyProject
