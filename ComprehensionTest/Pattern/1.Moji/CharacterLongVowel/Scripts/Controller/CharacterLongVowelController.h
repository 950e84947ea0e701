#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::CharacterLongVowel {

// The question of every long-vowel level: its template pairs a creator with a kana-fill core (1: names,
// 2: captions, 3: the kana of the ○, 4: the captions hiding each other's kana, 5: the written kana); the
// controller draws the record and hands it to the core, which builds the screen and answers. The core 4
// screen has no title of its own: the level row gives it, the asked kana as its "{word}".
class CharacterLongVowelController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;

private:
    Platform::Ref<Platform::Component> m_core;
    Platform::Ref<Platform::Component> m_setupDataCreator;

public:
    PLATFORM_FIELDS(CharacterLongVowelController, m_core, m_setupDataCreator)
};

}  // namespace MyProject::CharacterLongVowel
