#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;

namespace NumberAdditionCore::NumberAdditionCore13 {
class NumberAdditionCore13Controller;
}  // namespace NumberAdditionCore::NumberAdditionCore13

namespace NumberAddition1Digit::NumberAddition1Digit13 {

// Hands one addition row to its screen: the missing addend and two numbers near it.
class NumberAddition1Digit13Controller final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster);

private:
    Platform::Ref<NumberAdditionCore::NumberAdditionCore13::NumberAdditionCore13Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition1Digit13Controller, m_coreController)
};

}  // namespace NumberAddition1Digit::NumberAddition1Digit13
}  // namespace MyProject
