// The correct-hiragana works: the shipped tables, tables refused at load, the writing work's draw of
// sentences marked for writing, a mission that asks no sentence twice, and the choice screen on its
// shipped template.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCompareMasters.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/WorkCorrectHiragana1PatternMaster.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/1.Moji/KanaWorkMissions.h"
#include "Work/Scripts/Pattern/1.Moji/CorrectHiragana/Scripts/CorrectHiragana2/CorrectHiragana2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/CorrectHiragana/Scripts/CorrectHiragana3/CorrectHiragana3Controller.h"

namespace MyProject {
namespace {

using CorrectHiragana::CorrectHiragana2::CorrectHiragana2Controller;
using KanaCoreTest::KanaCoreBoard;
using Patterns = CorrectHiraganaPatterns;
using Row = WorkCorrectHiragana1Master;
using Pattern = WorkCorrectHiragana1PatternMaster;

// Builds a sentence row from the values these tests vary; picture, voice and the last flag are
// fixed fillers. The "x" in the text marks the blank.
Pattern Sentence(int id, const char* text, const char* correct, const char* incorrect, bool isDraw) {
    return Pattern(id, text, correct, incorrect, "common_sprite/sentence/id2.png", isDraw, "v.ogg", false);
}

TEST(CorrectHiraganaWorks, EveryShippedTaskHasSentencesAndNoSentenceRepeatsInAMission) {
    KanaCoreBoard board;
    for (const char* work : {"correct_hiragana_1", "correct_hiragana_2", "correct_hiragana_3"}) {
        const TestSupport::ShippedWorkRow row(std::string(work) + "_1");
        // Only the third work is the writing one, so its sentences must also be marked for
        // writing, both in Validate and in the count below.
        const bool isDraw = std::string(work) == "correct_hiragana_3";
        const auto tasks = Row::LoadTableObject(row.Row().TablePath("tasks"));
        const auto patterns = Pattern::LoadTableObject(row.Row().TablePath("sentences"));
        EXPECT_NO_THROW(Patterns::Validate(*tasks, *patterns, row.Row().TablePath("tasks"), isDraw)) << work;
        KanaWorkMissions::ExpectTenMissionsOfFiveWithRows(work, tasks->All());
        for (const Row& task : *tasks) {
            size_t sentences = 0;
            for (const Pattern& pattern : *patterns)
                for (const std::string& category : task.Categories()) sentences += pattern.Correct() == category && (!isDraw || pattern.IsDraw());
            // A mission takes one sentence for each of its five tasks, so a task whose kana have
            // only four sentences between them would have to repeat one.
            EXPECT_GE(sentences, 5u) << work << " task " << task.TaskId() << ": five tasks without a repeat";
        }
    }
    // The tap screen leaves only the first space out and lays twelve kana in a row.
    const auto shipped = Pattern::LoadTableObject("Master/work_correct_hiragana_1_pattern");
    for (const Pattern& pattern : *shipped) {
        const std::string sentence = pattern.GetReplacedSentence(pattern.Correct());
        // Counting bytes is fine for the space, as no byte of a multi-byte UTF-8 character equals
        // it. The length needs MasterText::Length instead: a hiragana takes three bytes, so twelve
        // of them would have a size() of 36.
        EXPECT_EQ(std::count(sentence.begin(), sentence.end(), ' '), 1) << sentence;
        EXPECT_LE(MasterText::Length(sentence), 12) << sentence;
    }
}

TEST(CorrectHiraganaWorks, ATaskWhoseKanaHasNoSentenceOrNoneToWriteIsRefusedNamingIt) {
    // Right with ね and not marked for writing. The same row and sentence can therefore pass for
    // the tap work and be refused for the writing work, as the second case shows.
    const Pattern tap = Sentence(1, "xこが  ねむる", "ね", "れ", false);
    struct Case { std::vector<Row> rows; std::vector<Pattern> patterns; bool isDraw; const char* message; };
    // In the first case task 1 is fine and task 2 is named, so the check goes on past the first
    // row. The last two cases add a faulty sentence next to a good one: one without a blank, and
    // one whose right and wrong kana are the same, which would leave nothing to correct.
    const Case cases[] = {
        {{Row(1, "ね"), Row(2, "わ")}, {tap}, false, "the given task table task 2: no sentence is right with わ"},
        {{Row(1, "ね")}, {tap}, true, "the given task table task 1: no sentence to write is right with ね"},
        {{Row(3, "")}, {tap}, false, "the given task table task 3: no category"},
        {{Row(1, "ね")}, {tap, Sentence(2, "ねこが  ねむる", "ね", "れ", false)}, false, "the given task table sentence \"ねこが  ねむる\": needs one \"x\""},
        {{Row(1, "ね")}, {tap, Sentence(2, "xこが  ねむる", "ね", "ね", false)}, false,
         "the given task table sentence \"xこが  ねむる\": the right and the wrong kana must be two different kana"},
    };
    for (const Case& c : cases) {
        Patterns patterns(c.isDraw);
        try {
            // The tables are checked as they are handed over, so a bad one is refused here and not
            // at the first Pick. No path is given with them, which is why the messages speak of
            // "the given task table".
            patterns.SetTables(std::make_shared<const Patterns::Table>(c.rows), std::make_shared<const Patterns::PatternTable>(c.patterns));
            ADD_FAILURE() << c.message;
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(CorrectHiraganaWorks, OneKanaComesInTurnAndTheWritingWorkDrawsOnlySentencesMarkedForWriting) {
    KanaCoreBoard board;
    // Sentences 1 and 3 are marked for writing and 2 is not, so the pool is three sentences for
    // the tap work and two for the writing work.
    const std::vector<Pattern> sentences{Sentence(1, "xこが  ねむる", "ね", "れ", true), Sentence(2, "きつxが  はしる", "ね", "れ", false),
                                         Sentence(3, "xずみが  はしる", "ね", "れ", true)};
    const auto table = std::make_shared<const Patterns::Table>(std::vector<Row>{Row(1, "ね")});
    const auto patterns = std::make_shared<const Patterns::PatternTable>(sentences);
    for (const bool isDraw : {false, true}) {
        Patterns picker(isDraw);
        picker.SetTables(table, patterns);
        std::vector<std::string> drawn;
        // Six draws are more than either pool holds, so the picker has to start again at least
        // once and its behaviour after a restart is covered too.
        for (int i = 0; i < 6; ++i) drawn.push_back(picker.Pick(board.SetupData(1)).Text());
        const size_t pool = isDraw ? 2 : 3;
        // Only the first round is compared: with a pool of 2, the first two draws must be two
        // different sentences. Later draws may repeat them.
        EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.begin() + static_cast<long>(pool)).size(), pool) << "no repeat before all came";
        // All six draws are counted, so the unmarked sentence must stay out after a restart as
        // well.
        if (isDraw) {
            EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "きつxが  はしる"), 0) << "a sentence not marked for writing";
        }
    }
}

// The kana of a task is drawn afresh each task: a kana drawn more often than it has sentences still
// leaves the mission's five sentences apart while the task's other kana has some left.
TEST(CorrectHiraganaWorks, AMissionOfTwoKanaAsksNoSentenceTwice) {
    KanaCoreBoard board;
    // Three sentences for each kana, six in all. If ね is drawn four times in a mission, its three
    // sentences run out and the fourth draw has to fall back on one of わ.
    const std::vector<Pattern> sentences{Sentence(1, "xこが  ねむる", "ね", "れ", true), Sentence(2, "きつxが  はしる", "ね", "れ", true),
                                         Sentence(3, "xずみが  はしる", "ね", "れ", true), Sentence(4, "xにが  およぐ", "わ", "ね", true),
                                         Sentence(5, "かxで  およぐ", "わ", "ね", true), Sentence(6, "にxとりが  なく", "わ", "ね", true)};
    // Both kana stand in one category string, so every task may ask for either.
    const auto table = std::make_shared<const Patterns::Table>(std::vector<Row>{Row(1, "ねわ")});
    const auto patterns = std::make_shared<const Patterns::PatternTable>(sentences);
    Patterns picker(true);
    picker.SetTables(table, patterns);
    // One kana comes four times or more in about a third of such missions.
    for (int mission = 0; mission < 20; ++mission) {
        // One picker serves all the missions, and this signal opens each of them. Five of the six
        // sentences are used up by a mission, so without a fresh start the next one would find a
        // single unused sentence and soon repeat itself.
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
        std::set<std::string> asked;
        for (int task = 0; task < 5; ++task) asked.insert(picker.Pick(board.SetupData(1)).Text());
        EXPECT_EQ(asked.size(), 5u) << "mission " << mission;
    }
}

// Puts the choice screen on the host with the shipped row but with a table of one task and one
// sentence, so the picker has no choice and a test knows beforehand what is shown.
struct Board : KanaCoreBoard {
    CorrectHiragana2Controller* Setup(const Pattern& pattern) {
        work = Place<CorrectHiragana2Controller>("Work/CorrectHiragana2");
        // The tables must be in place before setup, which picks the sentence to show. The task's
        // category is the sentence's own right kana, as a task without a matching sentence would
        // be refused.
        work->Patterns().SetTables(std::make_shared<const Patterns::Table>(std::vector<Row>{Row(1, pattern.Correct())}),
                                   std::make_shared<const Patterns::PatternTable>(std::vector<Pattern>{pattern}));
        Await(work->SetupAsync(row.Attach(SetupData(1))));
        return work;
    }
    TestSupport::ShippedWorkRow row{"correct_hiragana_2_1"};
    CorrectHiragana2Controller* work = nullptr;
};

TEST(CorrectHiragana2, TheBlankIsAnAquaCircleAndTheChoicesStandInTheirStoredOrderOneAboveTheOther) {
    Board board;
    const Pattern pattern = Sentence(1, "きつxが  はしる", "ね", "れ", true);
    CorrectHiragana2Controller* work = board.Setup(pattern);
    std::vector<std::string> shown;
    for (ClickableCharacterText* button : work->CharacterButtons()) shown.push_back(button->Text()->text());
    // The blank is the third character of the text, so its circle is button 2, which the colour
    // check below relies on.
    EXPECT_EQ(shown, (std::vector<std::string>{"き", "つ", "○", "が", " ", "は", "し", "る"})) << "the space is a button of its own";
    ASSERT_EQ(work->ChoiceButtons().size(), 2u);
    // The expected order is read from the row, so the test holds whichever of the two kana is
    // stored first.
    EXPECT_EQ(work->ChoiceButtons()[0]->Text()->text(), pattern.ChoiceCharacters()[0]);
    EXPECT_EQ(work->ChoiceButtons()[1]->Text()->text(), pattern.ChoiceCharacters()[1]);
    EXPECT_EQ(work->ChoiceButtons()[0]->GetNode()->LocalPosition().x, work->ChoiceButtons()[1]->GetNode()->LocalPosition().x);
    // Local y grows upwards, so the greater y is the upper button.
    EXPECT_GT(work->ChoiceButtons()[0]->GetNode()->LocalPosition().y, work->ChoiceButtons()[1]->GetNode()->LocalPosition().y);
    const Platform::Color aqua = work->CharacterButtons()[2]->Text()->color();
    // The blank is compared with an ordinary kana of the same sentence, so the test asks for a
    // difference and not for a certain shade.
    EXPECT_NE(aqua, work->CharacterButtons()[0]->Text()->color()) << "only the blank is aqua";
    EXPECT_EQ(board.host->title.text, board.row.Title({}).text);
    EXPECT_EQ(board.host->title.voiceFileNames, board.row.Title({}).voices);
}

TEST(CorrectHiragana2, AWrongTapIsOneMissAndTheRightOneFillsTheBlankInRedBeforeTheAnswer) {
    Board board;
    const Pattern pattern = Sentence(1, "xこが  ねむる", "ね", "れ", true);
    CorrectHiragana2Controller* work = board.Setup(pattern);
    ClickableCharacterText* right = nullptr;
    ClickableCharacterText* wrong = nullptr;
    // The conditional picks which pointer is assigned: the button showing ね goes to right, the
    // other one to wrong. The buttons are told apart by text because their order is not fixed
    // here.
    for (ClickableCharacterText* button : work->ChoiceButtons()) (button->Text()->text() == "ね" ? right : wrong) = button;
    ASSERT_TRUE(right && wrong);
    // The sentence begins with its "x", so the blank is button 0. Its colour is taken before any
    // tap, as the fill changes it.
    ClickableCharacterText* blank = work->CharacterButtons()[0];
    const Platform::Color before = blank->Text()->color();
    board.TapNode(wrong->GetNode());
    ASSERT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "one miss, the task stays";
    EXPECT_EQ(blank->Text()->text(), "○");
    board.TapNode(right->GetNode());
    // A few steps are enough for the blank to be filled but too few for the answer, which shows
    // that the two do not come together.
    board.engine.Step(5);
    EXPECT_EQ(blank->Text()->text(), "ね");
    EXPECT_NE(blank->Text()->color(), before) << "the filled blank is red";
    EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "the answer waits for the sentence";
    // A larger limit is passed here because the answer comes only after the completed sentence.
    // The earlier miss stays in the list, hence two answers.
    ASSERT_TRUE(board.UntilAnswers(2, 900));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace MyProject
