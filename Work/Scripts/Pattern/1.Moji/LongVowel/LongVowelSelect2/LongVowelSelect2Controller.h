#pragma once
#include "Work/Scripts/Common/Common/Component/DragConnectCharacterCore/DragConnectCharacterCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowel/Common/LongVowelWorkBase.h"

namespace MyProject {

// A picture whose name has a long vowel, joined by a line to its rightly written name; the other word is the name written as it sounds.
class LongVowelSelect2Controller final : public LongVowelWorkBase<DragConnectCharacterCoreController> {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    PLATFORM_FIELDS_BASE(LongVowelSelect2Controller, LongVowelWorkBase<DragConnectCharacterCoreController>)
};

}  // namespace MyProject
