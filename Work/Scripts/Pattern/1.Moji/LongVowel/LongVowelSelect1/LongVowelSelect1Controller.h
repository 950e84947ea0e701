#pragma once
#include "Work/Scripts/Pattern/1.Moji/0.Core/DragCharacterCore/DragCharacterCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowel/Common/LongVowelWorkBase.h"

namespace MyProject {

// A picture whose name has a long vowel, the kana of the long vowel left open: the right kana and the one it sounds like as cards.
class LongVowelSelect1Controller final : public LongVowelWorkBase<DragCharacterCoreController> {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    PLATFORM_FIELDS_BASE(LongVowelSelect1Controller, LongVowelWorkBase<DragCharacterCoreController>)
};

}  // namespace MyProject
