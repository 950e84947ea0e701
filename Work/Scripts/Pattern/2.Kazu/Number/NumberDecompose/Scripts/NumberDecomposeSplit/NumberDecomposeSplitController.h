#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::NumberDecompose {

// The split of the task handed to a one-digit addition screen (the adapter of layout 17, 19, 20 or
// 40 the kind's template holds beside it). The row's "task_rows" says which task rows its "tasks"
// table holds: "one_group" (WorkNumberDeconstructNew1Master) or "cards_and_boxes" (New2).
class NumberDecomposeSplitController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Ref<Platform::Component> m_coreController;  // the adapter; its class differs by layout
    PLATFORM_FIELDS(NumberDecomposeSplitController, m_coreController)
};

}  // namespace MyProject::NumberDecompose
