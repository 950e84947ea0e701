#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyWordText.h"

namespace MyProject {
class KanjiWordMaster;
class TweenSequenceIn;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore {
class KanjiWordChoiceRound;
}

namespace MyProject::Kanji::KanjiCore::KanjiCore10 {

// A word's picture, the word under it with one kanji behind the circle, and three kanji buttons in a
// random layout; the child taps the kanji for the circle, and the right button turns red. The driver
// picks the word, the kanji and the wrong kanji; the core sets its title.
class KanjiCore10Controller final : public Sorvel::CacheableBehaviour {
public:
    // The word's first occurrence of the kanji is hidden; two of the wrong kanji other than the right
    // one are offered beside it. InvalidOperationException, naming the core, for a word that does not
    // hold the kanji or fewer than two such wrong kanji.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, std::string correctKanji, std::vector<std::string> incorrectKanjis,
                                const KanjiWordMaster& kanjiWordMaster);

    // The buttons in their order, each showing its kanji.
    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }
    const KanjiWordChoiceRound& Round() const { return *m_round; }

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<KanjiRubyWordText> m_kanjiRubyWordText;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    float m_textButtonLayoutSpacing = 2.2f;
    int m_maxColumn = 3;
    int m_maxRow = 2;

private:
    std::shared_ptr<KanjiWordChoiceRound> m_round;
    std::vector<ClickableCharacterText*> m_buttons;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(KanjiCore10Controller, m_spriteButton, m_kanjiRubyWordText, m_textButtonSource, m_textButtonLayoutSpacing, m_maxColumn,
                    m_maxRow)
};

}  // namespace MyProject::Kanji::KanjiCore::KanjiCore10
