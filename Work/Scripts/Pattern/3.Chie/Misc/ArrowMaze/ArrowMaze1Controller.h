/*
 * Declares a pattern component that leaves the maze itself to a core controller and supplies it
 * with the arrow to use as its source.
 */
#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Core/ArrowMaze/ArrowMaze1Core.h"

namespace MyProject {

// The arrow maze work: the title, then the core with the plain arrows.
class ArrowMaze1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Passed straight on, as this class has nothing of its own to do here; m_coreController must
    // be set, because it is used unchecked.
    Platform::Task<> OnAfterPlayInAsync() override { return m_coreController->OnAfterPlayInAsync(); }

    Platform::Ref<ArrowMaze1CoreController> m_coreController;
    Platform::Ref<ArrowMaze1::Arrow> m_arrowSource;
    PLATFORM_FIELDS(ArrowMaze1Controller, m_coreController, m_arrowSource)
};

}  // namespace MyProject
