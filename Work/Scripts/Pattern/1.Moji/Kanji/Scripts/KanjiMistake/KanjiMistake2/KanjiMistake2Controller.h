#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMistake/Common/KanjiMistakeProblem.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::Kanji::KanjiMistake::KanjiMistake2 {

// A word's picture, the word in hiragana and the word written with one kanji wrong as a row of
// character buttons; the child taps the wrong kanji. Kana buttons do not react; any other kanji is a
// miss, the same wrong kanji at a later place too.
class KanjiMistake2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const KanjiMistakeProblem& Problem() const { return m_problem; }
    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<Platform::TextMesh> m_hiraganaWordText;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    float m_textButtonLayoutSpacing = 2.0f;
    float m_scaleRate = 0.75f;

private:
    Platform::Task<> AnswerAsync(int index, ClickableCharacterText* button);

    IWorkMixScene* m_scene = nullptr;
    KanjiMistakeProblem m_problem;
    KanjiMistakeScreen m_screen;
    std::vector<ClickableCharacterText*> m_buttons;

public:
    PLATFORM_FIELDS(KanjiMistake2Controller, m_spriteButton, m_hiraganaWordText, m_textButtonSource, m_textButtonLayoutSpacing, m_scaleRate)
};

}  // namespace MyProject::Kanji::KanjiMistake::KanjiMistake2
