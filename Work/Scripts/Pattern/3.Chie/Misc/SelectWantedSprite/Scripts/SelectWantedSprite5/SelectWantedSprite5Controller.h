#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectSameSpriteCore/SelectSameSpriteCoreController.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/Common/WantedDraw.h"

namespace MyProject::SelectWantedSprite5 {

// One wanted picture twice among look-alikes and others of its group; the child taps both copies on the same-pair board.
class SelectWantedSprite5Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static SelectWantedSprite::Needs Needs();

    Platform::Ref<SelectSameSpriteCore::SelectSameSpriteCoreController> m_coreController;
    PLATFORM_FIELDS(SelectWantedSprite5Controller, m_coreController)
};

}  // namespace MyProject::SelectWantedSprite5
