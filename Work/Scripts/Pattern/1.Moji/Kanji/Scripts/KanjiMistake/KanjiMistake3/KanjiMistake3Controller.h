#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Common/Common/Tween/SetLocalScaleComponent/SetLocalScaleComponent.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterComponent.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMistake/Common/KanjiMistakeProblem.h"

namespace MyProject::Kanji::KanjiMistake::KanjiMistake3 {

// A word's picture, the word in hiragana and the word written with one kanji wrong; the child writes
// the right kanji on the canvas, which judges it (the word's shown characters competing) and answers.
// The first place of the wrong kanji then turns red and changes.
class KanjiMistake3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const KanjiMistakeProblem& Problem() const { return m_problem; }
    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<Platform::TextMesh> m_hiraganaWordText;
    Platform::Ref<ClickableCharacterText> m_characterButtonSource;
    // The node holding the row of buttons, which grows in as one piece.
    Platform::Ref<SetLocalScaleComponent> m_characterButtonParent;
    Platform::Ref<DrawCharacterComponent> m_drawCharacterComponent;
    float m_layoutSpacing = 1.6f;

private:
    Platform::Task<> CorrectAsync();

    KanjiMistakeProblem m_problem;
    KanjiMistakeScreen m_screen;
    std::vector<ClickableCharacterText*> m_buttons;

public:
    PLATFORM_FIELDS(KanjiMistake3Controller, m_spriteButton, m_hiraganaWordText, m_characterButtonSource, m_characterButtonParent,
                    m_drawCharacterComponent, m_layoutSpacing)
};

}  // namespace MyProject::Kanji::KanjiMistake::KanjiMistake3
