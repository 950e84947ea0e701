#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButton.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/Common/KanjiRubyWordText.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiCoreControllerBase.h"

namespace MyProject {
enum class CommonSpriteColorType : int;
class TweenSequenceIn;
}  // namespace MyProject

namespace MyProject::Kanji::KanjiCore {

class KanjiWordChoiceRound;

// The screens that take a task row and ask one thing of a word under its picture, answered from up to
// three buttons in one column, each in the colour of its place: a kanji of the row, a word of the row
// not drawn before in the work scene (every word must hold every kanji of the row), and two of the
// row's wrong entries. TWord says what is asked: KanjiRubyWordText the kanji for the circle, with the
// row's wrong kanji; KanjiRubyWordText2 the red kanji's reading, with the row's wrong entries read as
// readings. The core sets the title of its kind.
template <class TWord>
class KanjiWordChoiceCore : public KanjiCoreControllerBase {
public:
    // A work row of the kind: its task table is checked once per work scene as the kanji task rows are,
    // and every word of a row must hold every kanji of it, so a row that could give a word without its
    // kanji is refused at load (MasterDataException naming table, task and word).
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // InvalidOperationException, naming the core and the task, for a row without kanji or words, a
    // word without a kanji_word row, without the kanji or (for the reading) without its reading, or more
    // buttons than colours.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkKanjiMissionMaster& master) override;

    // The buttons from the top down, each showing its choice.
    const std::vector<ClickableCharacterText*>& Buttons() const { return m_buttons; }
    const KanjiWordChoiceRound& Round() const { return *m_round; }

    Platform::Ref<SpriteButton> m_spriteButton;
    Platform::Ref<TWord> m_kanjiRubyWordText;
    Platform::Ref<ClickableCharacterText> m_rubyButtonSource;
    float m_layoutSpacing = 2.3f;
    std::vector<CommonSpriteColorType> m_colorTypes;

protected:
    // The kind whose default title the core shows, and how its refusals name it.
    virtual const char* Kind() const = 0;
    virtual const char* Name() const = 0;

private:
    std::shared_ptr<KanjiWordChoiceRound> m_round;
    std::vector<ClickableCharacterText*> m_buttons;
    std::shared_ptr<TweenSequenceIn> m_sequenceIn;

public:
    PLATFORM_FIELDS(KanjiWordChoiceCore, m_spriteButton, m_kanjiRubyWordText, m_rubyButtonSource, m_layoutSpacing, m_colorTypes)
};

extern template class KanjiWordChoiceCore<KanjiRubyWordText>;
extern template class KanjiWordChoiceCore<KanjiRubyWordText2>;

}  // namespace MyProject::Kanji::KanjiCore
