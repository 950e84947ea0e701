/*
 * Builds a round in which two parts are shown and the kanji made of them is picked from a mixed
 * row of buttons. Setup draws the answer and the wrong choices from the task row, writes the
 * parts, and hands the round a list of which choices are right. The choices, that list and the
 * buttons share one order, which is how a tap is matched to its result.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiAdd/KanjiAdd1/KanjiAdd1Controller.h"

#include <utility>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiAdd/KanjiAddRows.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiFind/KanjiFindRound.h"

namespace MyProject::Kanji::KanjiAdd::KanjiAdd1 {

PLATFORM_REGISTER_COMPONENT(KanjiAdd1Controller, KanjiAdd1Controller);

Platform::Task<> KanjiAdd1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkKanjiMissionMaster& row = KanaTaskTable::FindTaskRow<WorkKanjiMissionMaster>(setupData, &KanjiAddRows::CheckRows);
    m_correctKanji = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.Kanjis());
    // Shuffled, so either part can stand on the left.
    m_parts = Sorvel::EnumerableExtensionMethods::ShuffleSafe(row.KanjiWords());
    const std::string& pool = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.IncorrectKanjis());
    // Up to kWrongCount wrong kanji, then the right one: 4 + 1 = 5 buttons, or 3 when only two
    // wrong kanji are available.
    m_choices = Sorvel::EnumerableExtensionMethods::RandomElements(KanjiAddRows::WrongKanjis(pool, m_correctKanji, m_parts), kWrongCount);
    m_choices.push_back(m_correctKanji);
    // The right kanji was added last, so without this shuffle it would always be the last button.
    Sorvel::EnumerableExtensionMethods::Shuffle(m_choices);

    m_leftCharacterText->SetText(m_parts[0]);
    m_rightCharacterText->SetText(m_parts[1]);
    // Wraps the text already on the template in the aqua tag, so the mark itself is not written in
    // code.
    m_questionText->SetText(ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, m_questionText->text()));

    std::vector<bool> rights;
    // Built after the shuffle, so each flag belongs to the choice at the same index: with the
    // right kanji second of three, the flags are false, true, false.
    for (const std::string& kanji : m_choices) rights.push_back(kanji == m_correctKanji);
    KanjiCore::KanjiFindRound::Look look;
    look.sample = m_questionText.Get();
    // The answer takes the question mark's place, popping in; the round turns it red.
    look.onAllFound = [this] {
        m_questionText->SetText(m_correctKanji);
        TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(static_cast<const Platform::Component*>(m_questionText.Get()));
    };
    m_round = KanjiCore::KanjiFindRound::Create(setupData, this, std::move(rights), look);
    // Clones one button per choice in the order of m_choices; Wire then gets both lists and relies
    // on that order.
    m_buttons = CloneExtensionMethods::Clone(m_characterButtonSource.Get(), m_choices, m_layoutSpacing);
    m_round->Wire(m_buttons, m_choices);
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons, true);
    setupData.SetRowTitle({});
    // Nothing above is awaited; this statement is what makes the function a coroutine that returns
    // its Task.
    co_return;
}

}  // namespace MyProject::Kanji::KanjiAdd::KanjiAdd1
