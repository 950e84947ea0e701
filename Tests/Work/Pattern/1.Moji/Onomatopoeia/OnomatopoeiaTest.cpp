// The sound-word works: the sentences of the choice and writing screens, the task rows refused at
// load, the shipped rows, and the screens on their shipped templates (hints, misses, the answer).
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Common/MissRecorder.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/Onomatopoeia/Scripts/Common/OnomatopoeiaTask.h"
#include "Work/Scripts/Pattern/1.Moji/Onomatopoeia/Scripts/Onomatopoeia1/Onomatopoeia1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Onomatopoeia/Scripts/Onomatopoeia2/Onomatopoeia2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Onomatopoeia/Scripts/Onomatopoeia3/Onomatopoeia3Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Onomatopoeia/Scripts/Onomatopoeia4/Onomatopoeia4Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Onomatopoeia/Scripts/Onomatopoeia5/Onomatopoeia5Controller.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using Onomatopoeia::PatternTable;
using Onomatopoeia::TaskTable;

// Pins the spacing rule from both sides of the sound word, since a row may bring its own spaces or
// none.
TEST(Onomatopoeia, TheChoiceSentencePutsTwoSpacesOnlyWhereTheRowLeavesNoGap) {
    struct Case { const char* text1; const char* text2; const char* expected; };
    // After いぬが two spaces are added, but an empty first text adds none and one that is already
    // two spaces gets no more. An empty second text puts two spaces before なく, while a filled one
    // is used as written: と runs straight into なく and と with two spaces keeps them.
    for (const Case& c : {Case{"いぬが", "", "いぬが  わんわん  なく"}, Case{"", "", "わんわん  なく"}, Case{"  ", "", "  わんわん  なく"},
                          Case{"いぬが", "と  ", "いぬが  わんわんと  なく"}, Case{"いぬが", "と", "いぬが  わんわんとなく"}}) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Onomatopoeia::SentenceText(c.text1, "わんわん", c.text2, "なく"), c.expected);
    }
}

// Checks which kana is hidden and where, as an index counted in characters from zero over the
// sentence with its line breaks.
TEST(Onomatopoeia, TheWrittenKanaIsTheWordsLastPlainKanaAndItsPlaceCountsTheFirstLineBreak) {
    struct Case { const char* text1; const char* word; const char* text2; const char* kana; int position; const char* sentence; };
    // In いぬが, line break, わんわん, the break is character 3 and the word fills 4 to 7, so the last ん
    // is at 7; with an empty first text there is no break and it is at 3. Small kana and the long
    // vowel mark are passed over: こけこっこー gives the こ at 10, and にゃー goes back to に at 4.
    for (const Case& c : {Case{"いぬが", "わんわん", "", "ん", 7, "いぬが\nわんわん\nなく"},
                          Case{"", "わんわん", "", "ん", 3, "わんわん\nなく"},
                          Case{"にわとりが", "こけこっこー", "と  ", "こ", 10, "にわとりが\nこけこっこーと  \nなく"},
                          Case{"かぜが", "びゅう", "", "う", 6, "かぜが\nびゅう\nなく"},
                          Case{"ねこが", "にゃ", "", "に", 4, "ねこが\nにゃ\nなく"},
                          Case{"ねこが", "にゃー", "", "に", 4, "ねこが\nにゃー\nなく"}}) {
        SCOPED_TRACE(c.word);
        const Onomatopoeia::WrittenSentence written = Onomatopoeia::WriteSentence(c.text1, c.word, c.text2, "なく", "<c>○</c>");
        EXPECT_EQ(written.sentence, c.sentence);
        EXPECT_EQ(written.character, c.kana);
        EXPECT_EQ(written.hiddenPosition, c.position);
        const std::vector<std::string> all = Sorvel::StringExtensionMethods::SplitByOneCharacter(written.sentence);
        // Stops the test before a position beyond the sentence is used as an index.
        ASSERT_LT(static_cast<size_t>(c.position), all.size());
        EXPECT_EQ(all[static_cast<size_t>(c.position)], c.kana) << "the circle stands where the kana was";
        // Rebuilding the circled sentence from the plain one shows that only this place was
        // replaced. わんわん has ん twice, so replacing by kana instead of by position would circle the
        // wrong one or both.
        std::string expected;
        for (size_t i = 0; i < all.size(); ++i) expected += static_cast<int>(i) == c.position ? "<c>○</c>" : all[i];
        EXPECT_EQ(written.circled, expected);
    }
    // A word made only of a long vowel mark and a small kana leaves nothing to ask for, so it is
    // refused.
    EXPECT_THROW(Onomatopoeia::WriteSentence("", "ーっ", "", "なく", "○"), Platform::InvalidOperationException);
}

// Builds a pattern table whose ids count from 1 in the order of the words. The rows differ only in
// id and word, and a word may be given twice to make two rows of the same word.
std::shared_ptr<const PatternTable> Words(const std::vector<std::string>& words) {
    std::vector<WorkOnomatopoeia1PatternMaster> rows;
    int id = 0;
    for (const std::string& word : words)
        rows.emplace_back(++id, "いぬが", word, "", "なく", 1, "Sprites/onomatopoeia/animal/id1.png", "", "", false);
    return std::make_shared<const PatternTable>(std::move(rows));
}

// Tries Validate's rules on small hand-made tables, then checks that a controller applies them
// during setup.
TEST(Onomatopoeia, ATaskTheScreenCannotDrawIsRefusedNamingIt) {
    using Rule = Onomatopoeia::Words;
    // Ids 1 and 2 are different rows with the same word わんわん, and id 3 is にゃあ, so a rule comparing
    // ids instead of words would be caught.
    const auto words = Words({"わんわん", "わんわん", "にゃあ"});
    struct Case { std::vector<int> ids; size_t minIds; Rule rule; const char* message; };
    // A null message means the task must be accepted. Ids 1, 2, 1 are refused under NotAllSame
    // because all three rows say わんわん, and adding id 3 in place of the last makes them pass. Under
    // AllDifferent, 3, 1, 2 is refused although no id repeats, and 1, 3, 1 although the repeats
    // are not neighbours.
    for (const Case& c : {Case{{1}, 2, Rule::Any, "t task 4: 1 sound words, fewer than 2"}, Case{{1, 9}, 2, Rule::Any, "t task 4: no sound word 9"},
                          Case{{1, 2, 1}, 3, Rule::NotAllSame, "t task 4: every sound word is the same"}, Case{{1, 2, 3}, 3, Rule::NotAllSame, nullptr},
                          Case{{1, 2}, 2, Rule::Any, nullptr},
                          // Two pictures of one word: the one not drawn as the answer would be a miss.
                          Case{{3, 1, 2}, 1, Rule::AllDifferent, "t task 4: the sound word わんわん twice"},
                          Case{{1, 3, 1}, 1, Rule::AllDifferent, "t task 4: the sound word わんわん twice"}, Case{{1, 3}, 1, Rule::AllDifferent, nullptr}}) {
        SCOPED_TRACE(testing::PrintToString(c.ids));
        const TaskTable table(std::vector<WorkTaskPatternMaster>{WorkTaskPatternMaster(4, c.ids)});
        try {
            Onomatopoeia::Validate(table, "t", *words, c.minIds, c.rule);
            // Reached only when Validate did not throw, which is right just for the cases without
            // a message.
            EXPECT_EQ(c.message, nullptr) << "not refused";
        } catch (const Platform::InvalidOperationException& e) {
            // Checked before the texts are compared, so an unexpected refusal is reported with its
            // own message.
            ASSERT_NE(c.message, nullptr) << e.what();
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // The picture choice holds its rows to that: a task listing one row twice is refused before a screen.
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow row("onomatopoeia_4_1");
    auto* work = board.Place<Onomatopoeia4Controller>("Work/Onomatopoeia4");
    // The only task has the id that SetupData asks for below, and it lists row 1 twice.
    work->SetMasterTable(std::make_shared<const TaskTable>(std::vector<WorkTaskPatternMaster>{WorkTaskPatternMaster(3, {1, 2, 1})}));
    const std::string refusal = board.Refusal(work->SetupAsync(row.Attach(board.SetupData(3))));
    // A find from the end limited to position 0 tests the start of the message. The word after it
    // comes from the shipped patterns, so it is left open.
    EXPECT_EQ(refusal.rfind("the given task table task 3: the sound word ", 0), 0u) << refusal;
    // The refusal has to come before any button is made, not after a half-built screen.
    EXPECT_TRUE(work->Buttons().empty());
}

// Runs the load-time rules over the shipped rows of each sound-word work, then checks what those
// rules leave out: mixed kinds, unwritable words, too few rows and repeated words.
TEST(Onomatopoeia, EveryShippedTaskCanBePlayedAndEveryWorkHasTenMissionsOfFive) {
    using Rule = Onomatopoeia::Words;
    struct Case { const char* work; size_t minIds; Rule rule; };
    // Each work has its own needs: the line screen takes two words, the card screen three that are
    // not all the same, and the picture choice one, with no word listed twice in a task.
    for (const Case& c : {Case{"onomatopoeia_1", 2, Rule::Any}, Case{"onomatopoeia_2", 3, Rule::NotAllSame}, Case{"onomatopoeia_3", 1, Rule::Any},
                          Case{"onomatopoeia_4", 1, Rule::AllDifferent}, Case{"onomatopoeia_5", 2, Rule::Any}}) {
        SCOPED_TRACE(c.work);
        const TestSupport::ShippedWorkRow row(std::string(c.work) + "_1");
        const auto tasks = WorkTaskPatternMaster::LoadTableObject(row.Row().TablePath("tasks"));
        const auto patterns = WorkOnomatopoeia1PatternMaster::LoadTableObject(row.Row().TablePath("patterns"));
        EXPECT_NO_THROW(Onomatopoeia::Validate(*tasks, "tasks", *patterns, c.minIds, c.rule));
        KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(c.work, tasks->All());
        for (const WorkTaskPatternMaster& task : *tasks) {
            // Collects whether each row is an animal's cry; a task of one kind leaves a single
            // entry in the set.
            std::set<bool> kinds;
            for (int id : task.PatternIds()) {
                const auto* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns->All(), id);
                // Stops before the pointer is used, as an id without a row gives null.
                ASSERT_NE(pattern, nullptr);
                kinds.insert(pattern->IsAnimal());
                // Run for the rows of every work, not just the writing one: it throws for a word
                // without a plain kana to hide.
                EXPECT_NO_THROW(Onomatopoeia::WriteSentence(pattern->Text1(), pattern->Onomatopoeia(), pattern->Text2(), pattern->Text3(), "○"));
            }
            // The first row drawn picks the title: it must fit every screen of the task.
            if (std::string(c.work) != "onomatopoeia_3" && std::string(c.work) != "onomatopoeia_5") {
                EXPECT_EQ(kinds.size(), 1u) << "task " << task.TaskId() << " mixes animals' cries with other words";
            }
            // Five tasks of a mission draw this many rows without a repeat.
            EXPECT_GE(task.PatternIds().size(), 5 * c.minIds) << "task " << task.TaskId();
        }
    }
    const auto patterns = WorkOnomatopoeia1PatternMaster::LoadTableObject("Master/work_onomatopoeia_1_pattern");
    std::set<std::string> words;
    // Inserting reports false for a word already in the set, so the failure names the repeated
    // word.
    for (const WorkOnomatopoeia1PatternMaster& p : *patterns) EXPECT_TRUE(words.insert(p.Onomatopoeia()).second) << p.Onomatopoeia() << " twice";
}

// Plays the line screen to its end on a fresh board for each task, with one miss on the way.
TEST(Onomatopoeia, TheLineScreenHintsOnTaskOneOnlyAndAnswersAfterTheSecondRightLine) {
    for (int taskId : {1, 2}) {
        SCOPED_TRACE(taskId);
        KanaCoreBoard board;
        const TestSupport::ShippedWorkRow row("onomatopoeia_1_1");
        auto* work = board.Place<Onomatopoeia1Controller>("Work/Onomatopoeia1");
        board.Await(work->SetupAsync(row.Attach(board.SetupData(taskId))));
        EXPECT_EQ(work->m_dragTutorial->IsPlaying(), taskId == 1);
        // The odd task expects the title for animals and the even one the title for other words,
        // so the two runs cover both titles.
        const bool animal = taskId % 2 == 1;
        EXPECT_EQ(board.host->title.text, row.Title({}, animal ? "animal" : "other").text);
        Particle3::SpritePanel* first = work->m_leftPanels[0].Get();
        // The word panels may stand in either order, so the panel matching the first picture is
        // found by its text and the remaining one becomes the other.
        Particle3::TextPanel* same = work->m_rightPanels[0]->Text() == first->Text() ? work->m_rightPanels[0].Get() : work->m_rightPanels[1].Get();
        Particle3::TextPanel* other = same == work->m_rightPanels[0].Get() ? work->m_rightPanels[1].Get() : work->m_rightPanels[0].Get();
        // Drags from dot to dot and waits until the board is free again. A failed ASSERT in here
        // leaves only the lambda, so the test body carries on with its next line.
        auto line = [&](Particle3::PanelBase* from, Particle3::PanelBase* to) {
            board.DragTo(KanaCoreBoard::At(from->DragConnectDot()->GetNode()), KanaCoreBoard::At(to->DragConnectDot()->GetNode()));
            board.engine.Step(2);
            ASSERT_TRUE(board.UntilFree());
        };
        // The miss is recorded as an answer straight away and must leave both pictures open for
        // the right lines that follow.
        line(first, other);
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false}));
        line(first, same);
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false})) << "one pair of two";
        // With the first pair joined, the panel used for the miss is the right partner of the
        // second picture.
        line(work->m_leftPanels[1].Get(), other);
        ASSERT_TRUE(board.UntilAnswers(2));
        EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    }
}

// Plays the card screen on task 2, including a miss and a drag of a card that is already placed.
TEST(Onomatopoeia, TheCardsNeverStandInThePicturesOrderAndTheThirdRightDropAnswers) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow row("onomatopoeia_2_1");
    int missCount = 0;
    // Misses on this screen are counted through the recorder, not read from the host's answers,
    // which stay empty until the last card is placed.
    TestSupport::MissRecorder misses{[&] { ++missCount; }};
    auto* work = board.Place<Onomatopoeia2Controller>("Work/Onomatopoeia2");
    board.Await(work->SetupAsync(row.Attach(board.SetupData(2))));
    ASSERT_EQ(work->Cards().size(), 3u);
    const std::vector<std::string>& words = work->CorrectWords();
    std::vector<std::string> shown;
    for (DraggableTextCard* card : work->Cards()) shown.push_back(card->CharacterText()->text());
    EXPECT_NE(shown, words);
    // Together with the check above: the same three words, but not in the order of the pictures.
    EXPECT_TRUE(std::is_permutation(shown.begin(), shown.end(), words.begin()));
    EXPECT_FALSE(work->m_dragTutorial->IsPlaying()) << "the hint runs on task 1 only";

    auto drop = [&](size_t card, size_t place) {
        board.DragTo(KanaCoreBoard::At(work->Cards()[card]->GetNode()), KanaCoreBoard::At(work->m_dropComponents[place]->GetNode()));
        board.engine.Step(DragTest::FramesOf(0.5f));
        ASSERT_TRUE(board.UntilFree());
    };
    // Turns a card's index into the index of the place with its word. It reads the words copied
    // before the first drag, so moving cards does not change the result.
    auto placeOf = [&](size_t card) { return static_cast<size_t>(std::find(words.begin(), words.end(), shown[card]) - words.begin()); };
    // The next place round is a wrong one as long as the words differ: from place 2 it gives (2 +
    // 1) % 3, so place 0.
    drop(0, (placeOf(0) + 1) % 3);
    EXPECT_EQ(missCount, 1);
    drop(0, placeOf(0));
    // The same wrong drop that counted as a miss before must now do nothing, because the card has
    // found its place.
    drop(0, (placeOf(0) + 1) % 3);
    EXPECT_EQ(missCount, 1) << "a placed card takes no more drags";
    drop(1, placeOf(1));
    // Two cards placed rightly are not yet an answer; the third one decides.
    EXPECT_TRUE(board.host->answers.empty());
    drop(2, placeOf(2));
    ASSERT_TRUE(board.UntilAnswers(1));
    // The earlier miss does not appear among the answers, unlike on the line screen, where it is
    // recorded as false.
    EXPECT_EQ(board.host->answers, (std::vector<bool>{true}));
    EXPECT_EQ(missCount, 1);
}

// Covers a single picture, fewer pictures than the limit, and more rows than the screen shows.
TEST(Onomatopoeia, ThePictureChoiceShowsUpToFourPicturesOfTheTaskAndAWrongTapIsAMiss) {
    struct Case { std::vector<int> ids; size_t buttons; };
    // One id gives one button and two give two, while six are cut down to four.
    for (const Case& c : {Case{{1}, 1}, Case{{1, 2}, 2}, Case{{1, 2, 3, 4, 5, 6}, 4}}) {
        SCOPED_TRACE(c.ids.size());
        KanaCoreBoard board;
        const TestSupport::ShippedWorkRow row("onomatopoeia_4_1");
        auto* work = board.Place<Onomatopoeia4Controller>("Work/Onomatopoeia4");
        // Set before SetupAsync, so the screen draws its pictures from this one task and not from
        // the shipped tasks.
        work->SetMasterTable(std::make_shared<const TaskTable>(std::vector<WorkTaskPatternMaster>{WorkTaskPatternMaster(3, c.ids)}));
        board.Await(work->SetupAsync(row.Attach(board.SetupData(3))));
        ASSERT_EQ(work->Buttons().size(), c.buttons);
        const std::string shown = work->m_kanjiWordText->text();
        // A set drops repeats, so its size equals the number of buttons only if every picture has
        // its own word.
        std::set<std::string> words;
        for (const auto* choice : work->Choices()) words.insert(choice->Onomatopoeia());
        EXPECT_EQ(words.size(), c.buttons) << "no picture twice";
        EXPECT_EQ(words.count(shown), 1u);
        // Taps the first picture of another word, then stops. With a single picture nothing
        // qualifies and no miss is made.
        for (size_t i = 0; i < c.buttons; ++i)
            if (work->Choices()[i]->Onomatopoeia() != shown) {
                board.TapNode(work->Buttons()[i]->GetNode());
                ASSERT_TRUE(board.UntilFree());
                break;
            }
        // The words were found to differ above, so just one button fits and is tapped.
        for (size_t i = 0; i < c.buttons; ++i)
            if (work->Choices()[i]->Onomatopoeia() == shown) board.TapNode(work->Buttons()[i]->GetNode());
        // The miss counts as an answer here, so two are expected when there was a wrong picture to
        // tap and one otherwise.
        ASSERT_TRUE(board.UntilAnswers(c.buttons > 1 ? 2 : 1, 2000));
        EXPECT_EQ(board.host->answers.back(), true);
        EXPECT_EQ(board.host->answers.size(), c.buttons > 1 ? 2u : 1u);
    }
}

// Follows the colour tags through a miss and the right answer, as the text of the buttons itself
// changes at the end.
TEST(Onomatopoeia, TheSentenceChoiceRedWordsGoAfterTheRightTapAndAWrongTapLeavesThem) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow row("onomatopoeia_5_1");
    auto* work = board.Place<Onomatopoeia5Controller>("Work/Onomatopoeia5");
    board.Await(work->SetupAsync(row.Attach(board.SetupData(1))));
    ASSERT_EQ(work->TextButtons().size(), 2u);
    // Either button may hold the right sentence, so it is picked by its text and the remaining one
    // is taken as wrong.
    ClickableCharacterText* right = work->TextButtons()[0]->Text()->text() == work->CorrectSentence() ? work->TextButtons()[0] : work->TextButtons()[1];
    ClickableCharacterText* wrong = right == work->TextButtons()[0] ? work->TextButtons()[1] : work->TextButtons()[0];
    // Copied before the tap, so the text after the miss can be compared with it.
    const std::string wrongShown = wrong->Text()->text();
    EXPECT_NE(wrongShown, work->CorrectSentence());
    // The right sentence is held with its colour tag, so comparing it with a button's raw text
    // works while the tags are still there.
    EXPECT_NE(work->CorrectSentence().find("<color"), std::string::npos) << "the word is red";
    board.TapNode(wrong->GetNode());
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false}));
    // A miss must leave the red word in place, since the task goes on.
    EXPECT_EQ(wrong->Text()->text(), wrongShown);
    board.TapNode(right->GetNode());
    ASSERT_TRUE(board.UntilAnswers(2, 4000));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    // Both buttons lose their tags after the right answer, not just the one tapped.
    for (ClickableCharacterText* button : work->TextButtons()) EXPECT_EQ(button->Text()->text().find("<color"), std::string::npos);
}

// Checks that the text, the controller and the canvas agree on one kana, since a mismatch would
// ask for another kana than the one circled.
TEST(Onomatopoeia, TheWritingScreenCirclesTheKanaItAsksTheCanvasFor) {
    KanaCoreBoard board;
    const TestSupport::ShippedWorkRow row("onomatopoeia_3_1");
    auto* work = board.Place<Onomatopoeia3Controller>("Work/Onomatopoeia3");
    board.Await(work->SetupAsync(row.Attach(board.SetupData(1))));
    EXPECT_EQ(board.host->title.text, row.Title({}).text);
    // The screen starts with the circled sentence visible and the full one hidden, so the answer
    // is not given away.
    EXPECT_TRUE(work->m_defaultNameText->GetNode()->ActiveSelf());
    EXPECT_FALSE(work->m_correctNameText->GetNode()->ActiveSelf());
    // Split into characters because the hidden position counts kana and line breaks, not bytes;
    // the hidden text still holds the full sentence to check against.
    const std::vector<std::string> full = Sorvel::StringExtensionMethods::SplitByOneCharacter(work->m_correctNameText->text());
    ASSERT_LT(static_cast<size_t>(work->HiddenPosition()), full.size());
    EXPECT_EQ(full[static_cast<size_t>(work->HiddenPosition())], work->Character());
    EXPECT_NE(work->m_defaultNameText->text().find("○"), std::string::npos);
    // Read from the task node through the drawing works' own helper, so this checks what the
    // canvas was given and not only what the controller holds.
    EXPECT_EQ(DrawCharacterWorks::AskedCharacter(board.task), work->Character()) << "the canvas asks for the circled kana";
}

}  // namespace
}  // namespace MyProject
