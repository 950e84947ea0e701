#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;

namespace NumberAdditionCore::NumberAdditionCore14 {
class NumberAdditionCore14Controller;
}  // namespace NumberAdditionCore::NumberAdditionCore14

namespace NumberAddition1Digit::NumberAddition1Digit14 {

// Hands one addition row to its screen: both addends and one neighbour of them.
class NumberAddition1Digit14Controller final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster);

private:
    Platform::Ref<NumberAdditionCore::NumberAdditionCore14::NumberAdditionCore14Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition1Digit14Controller, m_coreController)
};

}  // namespace NumberAddition1Digit::NumberAddition1Digit14
}  // namespace MyProject
