#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Core/TraceCharacterSampleCore/TraceCharacterSampleCoreController.h"

namespace MyProject::TraceKana {

// The kana of the task id (the row's script) traced beside its stroke-order model.
class TraceKanaSampleController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<TraceCharacterSampleCore::TraceCharacterSampleCoreController> m_coreController;

    PLATFORM_FIELDS(TraceKanaSampleController, m_coreController)
};

}  // namespace MyProject::TraceKana
