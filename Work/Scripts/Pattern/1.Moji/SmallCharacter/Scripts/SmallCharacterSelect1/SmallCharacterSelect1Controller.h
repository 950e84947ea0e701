#pragma once
#include "Work/Scripts/Pattern/1.Moji/0.Core/DragCharacterCore/DragCharacterCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/SmallCharacter/Scripts/Common/SmallCharacterWorkBase.h"

namespace MyProject::SmallCharacterSelect1 {

// A picture whose name has a small kana, open at the first place where the name and its
// small-character form differ: the name's kana and the other form's kana as cards.
class SmallCharacterSelect1Controller final : public SmallCharacterWorkBase<DragCharacterCoreController> {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    PLATFORM_FIELDS_BASE(SmallCharacterSelect1Controller, SmallCharacterWorkBase<DragCharacterCoreController>)
};

}  // namespace MyProject::SmallCharacterSelect1
