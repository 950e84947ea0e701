#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAddition1Digit/NumberAddition1Digit30/NumberAddition1Digit30Controller.h"

namespace MyProject::NumberAdditionDraw::NumberAdditionDraw4 {

// The number larger by the right number, written by hand on screen 30's number line from the row's
// "start_number" (problems whose left number is on the line). The kind of its own row: the row names
// the tables "tasks" (WorkNumberAddition3Master) and "problems".
class NumberAdditionDraw4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<NumberAddition1Digit::NumberAddition1Digit30::NumberAddition1Digit30Controller> m_coreController;
    PLATFORM_FIELDS(NumberAdditionDraw4Controller, m_coreController)
};

}  // namespace MyProject::NumberAdditionDraw::NumberAdditionDraw4
