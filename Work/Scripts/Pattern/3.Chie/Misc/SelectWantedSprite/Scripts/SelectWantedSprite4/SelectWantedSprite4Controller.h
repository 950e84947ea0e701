#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SelectDifferentSpriteCore/SelectDifferentSpriteCoreController.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/Common/WantedDraw.h"

namespace MyProject::SelectWantedSprite4 {

// One wanted picture on every button but one, which shows a look-alike of it; the child taps that one (the odd-one board sets the title).
class SelectWantedSprite4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static SelectWantedSprite::Needs Needs();

    Platform::Ref<SelectDifferentSpriteCoreController> m_coreController;
    PLATFORM_FIELDS(SelectWantedSprite4Controller, m_coreController)
};

}  // namespace MyProject::SelectWantedSprite4
