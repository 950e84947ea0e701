#pragma once
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;

namespace NumberAdditionCore::NumberAdditionCore11 {
class NumberAdditionCore11Controller;
}  // namespace NumberAdditionCore::NumberAdditionCore11

namespace NumberAddition2Digit::NumberAddition2Digit11 {

// Hands one addition row to its screen: the card that completes the total, and its neighbour.
class NumberAddition2Digit11Controller final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& patternMaster);

private:
    Platform::Ref<NumberAdditionCore::NumberAdditionCore11::NumberAdditionCore11Controller> m_coreController;
    PLATFORM_FIELDS(NumberAddition2Digit11Controller, m_coreController)
};

}  // namespace NumberAddition2Digit::NumberAddition2Digit11
}  // namespace MyProject
