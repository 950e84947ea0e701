/*
 * Binds the shared long vowel base to the drawing core; the table, the picture pick and the core
 * field are inherited, and only the setup is its own.
 */
#pragma once
#include "Work/Scripts/Pattern/1.Moji/DrawCharacter/DrawCharacterFillCore/Scripts/DrawCharacterFillCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/LongVowel/Common/LongVowelWorkBase.h"

namespace MyProject {

// told apart from the "ー" it sounds like.
class LongVowelDrawController final : public LongVowelWorkBase<DrawCharacterFillCoreController> {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    PLATFORM_FIELDS_BASE(LongVowelDrawController, LongVowelWorkBase<DrawCharacterFillCoreController>)
};

}  // namespace MyProject
