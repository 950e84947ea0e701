// Kanji core 28 on its shipped template: the words with their red kanji, the readings opposite, the
// lines drawn through the event system, the words read at the end; and the core run as a work row of
// its kind, its task rows read and checked from small fixture tables.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiDragCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiConnect/KanjiConnectRound.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore28/KanjiCore28Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiCore::KanjiCore28::KanjiCore28Controller;
using Kanji::KanjiCore::KanjiCore28::SpriteKanjiWordPanel;
using KanaCoreTest::KanaCoreBoard;

// The tests set the core up with a kanji and two words, then draw lines between the dots of the
// word panels on the left and the reading panels on the right. Board finds panels by the word or
// reading they show, so the tests don't depend on the order in which the core lays them out. A
// right line shows the reading above the red kanji, a wrong one is told to the host as a miss, and
// the task is answered after both words are joined and read. Further tests cover refused words,
// task tables and the core run as a work row.
constexpr const char* kTemplate = "Work/Common/KanjiCore28/KanjiCore28";

// The reading the kanji has in the word: its first piece of that kanji.
std::string ReadingIn(const std::string& word, const std::string& kanji) {
    // The first matching piece decides, so a word with the kanji twice gives its first reading.
    // The row is used without a check: the word must be in the kanji word table.
    for (const KanjiRubyData& piece : KanjiWordMasterTable::FindByKanjiWord(word)->KanjiRubyDatas())
        if (piece.Kanji() == kanji) return piece.Ruby().value_or("");
    return "";
}

struct Board : KanjiDragTest::Board {
    void Setup(const std::vector<std::string>& kanjis, const std::vector<std::string>& words) {
        core = Place<KanjiCore28Controller>(kTemplate);
        // The 2 is the number of panels on each side, and the core refuses fewer words than that.
        Await(core->SetupAsync(SetupData(), kanjis, words, 2));
    }
    // The core is placed at once, but the task is handed back unfinished, so a caller can either
    // take its result or expect it to be refused.
    Platform::Task<> SetupAsRow(const char* tasks, int taskId) {
        core = Place<KanjiCore28Controller>(kTemplate);
        // The base is named because this function hides the base's SetupAsRow of the same name.
        return KanjiDragTest::Board::SetupAsRow(core, "KanjiCore28", "KanjiCore28", tasks, taskId);
    }
    SpriteKanjiWordPanel& Picture(int i) const { return *core->m_leftPanels[static_cast<size_t>(i)].Get(); }
    Particle3::TextPanel& Reading(int i) const { return *core->m_rightPanels[static_cast<size_t>(i)].Get(); }
    // Only panel 0 is looked at: a word that is not there is taken to be in panel 1. The word must
    // therefore be one of the two that were set up.
    int PictureOf(const std::string& word) const { return Picture(0).Word()->KanjiWord() == word ? 0 : 1; }
    int ReadingPanel(const std::string& reading) const {
        // The lower index wins when both panels show the same reading, so a test with equal
        // readings has to name its panels by index.
        for (int i = 0; i < 2; ++i)
            if (Reading(i).Text() == reading) return i;
        // The failure is recorded and panel 0 is returned, so the test runs on with a valid index.
        ADD_FAILURE() << "no reading " << reading;
        return 0;
    }
    glm::vec2 PictureDot(int i) const { return At(Picture(i).DragConnectDot()->GetNode()); }
    glm::vec2 ReadingDot(int i) const { return At(Reading(i).DragConnectDot()->GetNode()); }
    void Line(glm::vec2 from, glm::vec2 to) {
        DragTo(from, to);
        // A failed assertion leaves only this helper, not the test that called it. Waiting here
        // lets the next line start when input is free.
        ASSERT_TRUE(UntilFree());
    }

    KanjiCore28Controller* core = nullptr;
};

TEST(KanjiCore28, EachWordShowsItsFirstKanjiInRedWithoutItsReadingAndTheReadingsStandOpposite) {
    Board board;
    board.Setup({"火"}, {"火山", "花火"});
    // Words and readings are collected in sets because either word, and either reading, may stand
    // in panel 0.
    std::set<std::string> words;
    std::set<std::string> readings;
    for (int i = 0; i < 2; ++i) {
        const SpriteKanjiWordPanel& panel = board.Picture(i);
        const std::string word = panel.Word()->KanjiWord();
        words.insert(word);
        readings.insert(board.Reading(i).Text());
        // There is one text for each piece of the word, so the red one can be told apart from its
        // neighbours.
        ASSERT_EQ(panel.Texts().size(), panel.Word()->KanjiRubyDatas().size());
        EXPECT_EQ(panel.TargetText()->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED)) << word;
        EXPECT_NE(panel.TargetText()->text().find("火"), std::string::npos) << word;
        // The reading is looked up for each word by itself: 火 is か in 火山 but び in 花火, and neither
        // may be given away before a line is drawn.
        EXPECT_EQ(panel.TargetText()->text().find(ReadingIn(word, "火")), std::string::npos) << word << ": the reading is the question";
        EXPECT_NE(panel.GetNode()->GetComponentInChildren<Platform::SpriteRenderer>()->sprite(), nullptr) << word;
    }
    EXPECT_EQ(words, (std::set<std::string>{"火山", "花火"}));
    EXPECT_EQ(readings, (std::set<std::string>{"か", "び"}));
    const WorkTitle title = WorkKindTitle::Of("KanjiCore28");
    EXPECT_EQ(board.host->title.text, title.text);
    EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
    EXPECT_TRUE(board.host->answers.empty());
}

TEST(KanjiCore28, ALineIsRightOnlyFromAWordToTheReadingOfItsRedKanjiAndARightOneShowsThatReading) {
    struct Case {
        bool fromWord;
        const char* word;
        const char* reading;
        bool isCorrect;
    };
    // Right and wrong pairs are each drawn in both directions, since a line may start at a word or
    // at a reading. Joining 火山 with び is wrong although び is a reading of the same kanji in the
    // other word.
    for (const Case c : {Case{true, "火山", "か", true}, Case{false, "花火", "び", true}, Case{true, "火山", "び", false}, Case{false, "花火", "か", false}}) {
        SCOPED_TRACE(std::string(c.word) + " " + c.reading);
        Board board;
        board.Setup({"火"}, {"火山", "花火"});
        // Both panels are looked up after the setup, as each case has its own board and its own
        // layout.
        const int picture = board.PictureOf(c.word);
        const int reading = board.ReadingPanel(c.reading);
        if (c.fromWord) board.Line(board.PictureDot(picture), board.ReadingDot(reading));
        else board.Line(board.ReadingDot(reading), board.PictureDot(picture));
        const Platform::TextMesh* red = board.Picture(picture).TargetText();
        if (c.isCorrect) {
            EXPECT_TRUE(board.host->answers.empty()) << "one right line leaves the task open";
            EXPECT_NE(red->text().find(c.reading), std::string::npos) << "the reading shows above the red kanji";
        } else {
            EXPECT_EQ(board.host->answers, std::vector<bool>{false}) << "one miss";
            // The word's own reading is looked for, not the one that was joined: a miss must not
            // reveal the answer.
            EXPECT_EQ(red->text().find(ReadingIn(c.word, "火")), std::string::npos) << "a wrong line shows nothing";
        }
    }
}

TEST(KanjiCore28, TheSecondRightLineReadsBothWordsBeforeTheTaskIsAnsweredOnce) {
    Board board;
    board.Setup({"火"}, {"火山", "花火"});
    // Line waits until input is free, so the first pair is settled before the second is begun.
    board.Line(board.PictureDot(board.PictureOf("火山")), board.ReadingDot(board.ReadingPanel("か")));
    EXPECT_EQ(board.core->Round().CorrectCount(), 1);
    // DragTo is called directly because Line would wait past the reading of the words, which is
    // the part under test.
    board.DragTo(board.PictureDot(board.PictureOf("花火")), board.ReadingDot(board.ReadingPanel("び")));
    // 1 s before each word and 1 s after the last, the words' voices between (silent here).
    board.engine.Step(DragTest::FramesOf(2.5f));
    board.ExpectReadThenAnsweredOnce();
}

TEST(KanjiCore28, WordsWhoseRedKanjiReadAlikeTakeEitherOfTheTwoEqualReadings) {
    // 火山 and 火よう日 both read their 火 as か: two equal reading panels, either fits either word.
    for (int first : {0, 1}) {
        SCOPED_TRACE(first);
        Board board;
        board.Setup({"火"}, {"火山", "火よう日"});
        ASSERT_EQ(board.Reading(0).Text(), board.Reading(1).Text());
        // With first 0, 火よう日 goes to panel 0 and 火山 to panel 1; with first 1 they change places. A
        // check by panel and not by reading would count a miss here.
        board.Line(board.PictureDot(board.PictureOf("火よう日")), board.ReadingDot(first));
        board.Line(board.PictureDot(board.PictureOf("火山")), board.ReadingDot(1 - first));
        // The words are read before the answer comes, so the wait gets a generous limit.
        ASSERT_TRUE(board.UntilAnswers(1, 2400));
        EXPECT_EQ(board.host->answers, std::vector<bool>{true}) << "no miss for a right-looking line";
    }
}

TEST(KanjiCore28, WhatTheTwoPanelsOrTheKanjiWordTableCannotShowFailsTheSetupNamingIt) {
    struct Case {
        std::vector<std::string> kanjis;
        std::vector<std::string> words;
        const char* named;
    };
    // The first two cases fail on the counts. The last two have enough words, but かざん is not in
    // the word table and 右手 does not hold 火.
    for (const Case& c : {Case{{"火"}, {"火山"}, "1 words for 2 panels"}, Case{{}, {"火山", "花火"}, "no kanji"},
                          Case{{"火"}, {"火山", "かざん"}, "かざん"}, Case{{"火"}, {"火山", "右手"}, "右手"}}) {
        SCOPED_TRACE(c.named);
        Board board;
        auto* core = board.Place<KanjiCore28Controller>(kTemplate);
        board.ExpectRefused(core->SetupAsync(board.SetupData(), c.kanjis, c.words, 2), {"kanji core 28", c.named});
    }
}

TEST(KanjiCore28, ATaskTableIsCheckedForTwoWordsHoldingEveryKanjiOfTheirRow) {
    // This test builds no Board, so it puts the shipped master data in place itself; the scope
    // keeps it there until the test ends.
    MasterTest::RootScope shipped{MasterTest::ShippedRoot()};
    struct Case {
        const char* rows;
        const char* refusal;  // "" when the rows hold up
    };
    // The first row holds up with three words for two panels, one of them the bare kanji 火. In the
    // third, 火山 holds both 火 and 山 but 花火 lacks 山, and one such word is enough to refuse the
    // table.
    for (const Case& c : {Case{R"({"a": 1, "b": ["火"], "c": ["火山", "花火", "火"], "d": [], "e": []})", ""},
                          Case{R"({"a": 2, "b": ["火"], "c": ["火山"], "d": [], "e": []})", "t: task 2: 1 words, fewer than 2"},
                          Case{R"({"a": 3, "b": ["火", "山"], "c": ["火山", "花火"], "d": [], "e": []})", "t: task 3: word 花火 does not hold 山"},
                          Case{R"({"a": 4, "b": [], "c": ["火山", "花火"], "d": [], "e": []})", "t: task 4: no kanji"}}) {
        SCOPED_TRACE(c.rows);
        std::string refusal;
        try {
            // The row is wrapped into a whole table before it is parsed. The "t" passed here is
            // the table name that leads each refusal, and 2 is the least number of words a row may
            // have.
            KanjiCore28Controller::CheckRows(
                MasterTableObject<WorkKanjiMissionMaster>(WorkKanjiMissionMaster::ParseTable(std::string(R"({"m_all": [)") + c.rows + "]}", "test")), "t", 2);
        } catch (const MasterDataException& e) {
            // Only a master data refusal is caught; another kind of exception would fail the test.
            refusal = e.what();
        }
        if (std::string(c.refusal).empty()) EXPECT_EQ(refusal, "");
        else EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    }
}

TEST(KanjiCore28, AsAWorkRowItShowsTheFirstTwoWordsOfItsTaskRowAndRefusesATableWithFewerWordsThanPanels) {
    {
        Board board;
        board.SetupAsRow("Master/kanji_core_28_test_tasks", 2).GetResult();
        EXPECT_EQ(board.core->Kanji(), "山");
        // The two words are compared as a set, since the task row fixes which words are shown but
        // not their panels.
        EXPECT_EQ((std::set<std::string>{board.Picture(0).Word()->KanjiWord(), board.Picture(1).Word()->KanjiWord()}),
                  (std::set<std::string>{"ふじ山", "火山"}));
    }
    Board board;
    // Task 1 is asked for and task 2 is the short one, so a fault in another row of the table also
    // stops the setup.
    board.ExpectTableRefused(board.SetupAsRow("Master/kanji_core_28_test_short_tasks", 1), {"kanji_core_28_test_short_tasks", "task 2: 1 words, fewer than 2"});
}

}  // namespace
}  // namespace MyProject
