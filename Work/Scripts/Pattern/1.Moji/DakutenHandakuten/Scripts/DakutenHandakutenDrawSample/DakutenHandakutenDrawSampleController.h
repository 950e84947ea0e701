#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/1.Moji/DrawCharacter/DrawCharacterCore/Scripts/DrawCharacterCoreController.h"

namespace MyProject::DakutenHandakutenDrawSample {

// The marked kana the task id numbers, written by hand beside its model; the row's title shows it ({kana}).
class DakutenHandakutenDrawSampleController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<DrawCharacterCoreController> m_coreController;

    PLATFORM_FIELDS(DakutenHandakutenDrawSampleController, m_coreController)
};

}  // namespace MyProject::DakutenHandakutenDrawSample
