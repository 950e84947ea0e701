#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Core/TraceCharacterSampleCore/TraceCharacterSampleCoreController.h"

namespace MyProject::DakutenHandakutenTraceSample {

// The marked kana the task id numbers, traced beside its stroke-order model; the title by the kana's script.
class DakutenHandakutenTraceSampleController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<TraceCharacterSampleCore::TraceCharacterSampleCoreController> m_coreController;

    PLATFORM_FIELDS(DakutenHandakutenTraceSampleController, m_coreController)
};

}  // namespace MyProject::DakutenHandakutenTraceSample
