#pragma once
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SpotTheDifferenceSpriteCore/SpotTheDifferenceSpriteCoreController.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/Common/WantedDraw.h"

namespace MyProject::SelectWantedSprite6 {

// Two rows of pictures of one wanted group, the right one changed at one place; the child finds it on the spot-the-difference board.
class SelectWantedSprite6Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static SelectWantedSprite::Needs Needs();

    Platform::Ref<SpotTheDifferenceSpriteCoreController> m_coreController;
    PLATFORM_FIELDS(SelectWantedSprite6Controller, m_coreController)
};

}  // namespace MyProject::SelectWantedSprite6
