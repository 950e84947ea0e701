#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiPictureWord.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiOkurigana/Common/KanjiOkuriganaProblem.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::Kanji::KanjiOkurigana::KanjiOkurigana1 {

// A word's picture, the word in hiragana where the template has the text, and two written forms of
// it as buttons of one text a character, one with its okurigana wrong; the child taps the right one,
// which then shows the readings over its kanji.
class KanjiOkurigana1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const KanjiOkuriganaProblem& Problem() const { return m_problem; }
    const std::vector<KanjiRubyButton*>& Buttons() const { return m_buttons; }

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<Platform::TextMesh> m_hiraganaWordText;  // may be left empty
    Platform::Ref<KanjiRubyButton> m_kanjiButtonSource;
    float m_textButtonLayoutSpacing = 4.0f;
    int m_textButtonColumn = 2;
    float m_scaleRate = 0.75f;

private:
    Platform::Task<> AnswerAsync(int index, KanjiRubyButton* button);

    IWorkMixScene* m_scene = nullptr;
    KanjiOkuriganaProblem m_problem;
    KanjiPictureWord m_picture;
    std::vector<KanjiRubyButton*> m_buttons;

public:
    PLATFORM_FIELDS(KanjiOkurigana1Controller, m_spriteButton, m_hiraganaWordText, m_kanjiButtonSource, m_textButtonLayoutSpacing,
                    m_textButtonColumn, m_scaleRate)
};

}  // namespace MyProject::Kanji::KanjiOkurigana::KanjiOkurigana1
