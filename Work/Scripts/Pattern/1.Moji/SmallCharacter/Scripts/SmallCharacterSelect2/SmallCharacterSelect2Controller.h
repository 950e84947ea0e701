#pragma once
#include "Work/Scripts/Common/Common/Component/DragConnectCharacterCore/DragConnectCharacterCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/SmallCharacter/Scripts/Common/SmallCharacterWorkBase.h"

namespace MyProject::SmallCharacterSelect2 {

// A picture whose name has a small kana, joined by a line to its name; the other word is the name's
// small-character form, a small kana written full-size.
class SmallCharacterSelect2Controller final : public SmallCharacterWorkBase<DragConnectCharacterCoreController> {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    PLATFORM_FIELDS_BASE(SmallCharacterSelect2Controller, SmallCharacterWorkBase<DragConnectCharacterCoreController>)
};

}  // namespace MyProject::SmallCharacterSelect2
