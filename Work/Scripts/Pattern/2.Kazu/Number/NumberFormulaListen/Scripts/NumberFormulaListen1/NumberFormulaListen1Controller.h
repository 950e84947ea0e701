#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberFormulaListen/Scripts/NumberFormulaListenCore1/NumberFormulaListenCore1Controller.h"

namespace MyProject {

// The kind of the listen-to-a-formula works: the row's picker chooses the formula, its result and a
// wrong one (NumberFormulaListen::PickFor), and the listening screen of the same template asks it.
// A three-number formula reaches the screen as its numbers, a two-number one as its row.
class NumberFormulaListen1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<NumberFormulaListenCore1Controller> m_coreController;
    PLATFORM_FIELDS(NumberFormulaListen1Controller, m_coreController)
};

}  // namespace MyProject
