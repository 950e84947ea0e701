/*
 * Shows a picture with a column of sentences and judges the one tapped. SetupAsync checks both
 * tables, picks a picture of the task's grade, has DrawCards mix its sentences, then loads the
 * sprite and clones the buttons. The buttons and m_cards.sentences share one order, so the index a
 * button reports is enough for AnswerAsync to find the tapped sentence. m_cards must therefore be
 * filled before the buttons are set up, and m_cards.row points into the patterns table, which has
 * to outlive it.
 */
#include "Work/Scripts/Pattern/1.Moji/Sentence/Scripts/LongSentence1/LongSentence1Controller.h"

#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/SentenceChoice/ChoiceTapAnswer.h"
#include "Work/Scripts/Pattern/1.Moji/Sentence/Master/Generated/Scripts/Runtime/WorkLongSentence1Master.h"
#include "Work/Scripts/Pattern/1.Moji/Sentence/Master/Generated/Scripts/Runtime/WorkLongSentence1PatternMaster.h"

namespace MyProject::LongSentence::LongSentence1 {

PLATFORM_REGISTER_COMPONENT(LongSentence1Controller, LongSentence1Controller);

namespace {

// One of the three wrong sentences is always the right one's twin and left out.
constexpr int kMaxChoiceCount = 3;

// Returns pointers into the table, not copies; a grade without rows gives an empty list, which
// TaskFault reports.
std::vector<const WorkLongSentence1PatternMaster*> OfGrade(const MasterTableObject<WorkLongSentence1PatternMaster>& patterns, int grade) {
    std::vector<const WorkLongSentence1PatternMaster*> rows;
    for (const WorkLongSentence1PatternMaster& row : patterns)
        if (row.Grade() == grade) rows.push_back(&row);
    return rows;
}

}  // namespace

// Right and wrong sentences pair up by index, so the wrong list needs an entry at each index the
// right list has. With correctIndex 1 and choiceCount 3, wrong sentences 0 and 2 remain, both are
// taken, and the right one makes three cards. With choiceCount 2, one of those two is drawn at
// random.
Cards DrawCards(const WorkLongSentence1PatternMaster& row, int choiceCount) {
    Cards cards;
    cards.row = &row;
    cards.correctIndex = Sorvel::EnumerableExtensionMethods::Random().Next(static_cast<int>(row.CorrectSentences().size()));
    cards.correct = row.CorrectSentences().at(static_cast<size_t>(cards.correctIndex));
    // A copy, because the erase below must not touch the row's own list.
    std::vector<std::string> others = row.IncorrectSentences();
    others.erase(others.begin() + cards.correctIndex);
    cards.sentences = Sorvel::EnumerableExtensionMethods::RandomElements(others, choiceCount - 1);
    cards.sentences.push_back(cards.correct);
    // The right sentence was just added last, so without the shuffle its place would give it away.
    Sorvel::EnumerableExtensionMethods::Shuffle(cards.sentences);
    return cards;
}

// The count is tested first, so a row with both faults reports only that one: a count of 4 gives
// "shows 4 sentences, not 1 to 3". The caller puts the work, the table path and the task id in
// front.
std::string TaskFault(const WorkLongSentence1Master& task, const std::vector<const WorkLongSentence1PatternMaster*>& ofGrade) {
    if (task.ChoiceCount() < 1 || task.ChoiceCount() > kMaxChoiceCount)
        return "shows " + std::to_string(task.ChoiceCount()) + " sentences, not 1 to " + std::to_string(kMaxChoiceCount);
    if (ofGrade.empty()) return "no picture of grade " + std::to_string(task.Grade());
    return {};
}

std::string PatternFault(const WorkLongSentence1PatternMaster& row) {
    for (const auto* list : {&row.CorrectSentences(), &row.IncorrectSentences()})
        for (const std::string& sentence : *list)
            if (Sorvel::StringExtensionMethods::IsNullOrWhiteSpace(sentence)) return "a blank sentence";
    return {};
}

Platform::Task<> LongSentence1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    WorkRowTables& tables = setupData.Tables();
    const auto& patterns = tables.Get<WorkLongSentence1PatternMaster>("patterns");
    const WorkLongSentence1Master& task = KanaTaskTable::FindTaskRow<WorkLongSentence1Master>(
        setupData, [&](const MasterTableObject<WorkLongSentence1Master>& rows, const std::string& path) {
            // Every picture and every task row is checked, not just the ones drawn now, so a bad
            // row shows up whichever task is played. Pictures come first, and the first fault
            // found throws.
            const std::string work = setupData.Row().Id() + ": ";
            const std::string patternsPath = setupData.Row().TablePath("patterns");
            for (const WorkLongSentence1PatternMaster& row : patterns)
                if (std::string why = PatternFault(row); !why.empty())
                    throw MasterDataException(work + patternsPath + " picture " + row.SpritePath() + ": " + why);
            for (const WorkLongSentence1Master& row : rows)
                if (std::string why = TaskFault(row, OfGrade(patterns, row.Grade())); !why.empty())
                    throw MasterDataException(work + path + " task " + std::to_string(row.TaskId()) + ": " + why);
        });
    // The run's picker turns over within a replayed mission: a picture this scene showed is drawn again.
    const auto picture = [](const WorkLongSentence1PatternMaster* row) { return "long_sentence:" + row->SpritePath(); };
    const std::vector<const WorkLongSentence1PatternMaster*> pool = OfGrade(patterns, task.Grade());
    // Relies on the checks above: the pool holds at least one picture and the count is 1 to 3.
    m_cards = DrawCards(*AskedInScene::DrawNew([&] { return UsedPatternMasters::Get(pool); }, picture, picture), task.ChoiceCount());

    // The component can be destroyed while the sprite loads; this reference tells after the await
    // whether members may still be touched.
    const Platform::Ref<Platform::Component> alive(this);
    const auto sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_cards.row, this);
    if (!alive) co_return;
    SpriteRendererExtensionMethods::SetSpriteAndScale(m_spriteRenderer.Get(), sprite);
    m_textButtons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), m_cards.sentences, 1, m_textButtonLayoutSpacing);
    ISetupWithButtonExtensionMethods::Setup(m_textButtons, m_cards.sentences,
                                            [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_textButtons);
    // setupData is a reference used again after the await, so the caller has to keep it alive
    // until this task ends.
    setupData.SetRowTitle({});
}

Platform::Task<> LongSentence1Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    // Compares wording, because the shuffle has lost the right card's position; a wrong sentence
    // worded the same would count as right too.
    const bool isCorrect = m_cards.sentences.at(static_cast<size_t>(index)) == m_cards.correct;
    return SentenceChoice::AnswerTapAsync(this, *m_scene, "LongSentence1.Answer", isCorrect, {m_spriteRenderer.Get(), button},
                                          [button] { TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button); });
}

}  // namespace MyProject::LongSentence::LongSentence1
