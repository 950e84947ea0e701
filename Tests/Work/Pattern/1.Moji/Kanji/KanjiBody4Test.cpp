// The body and people kanji reading choice on its template and rows: a kanji of the task and three
// readings, its own and two wrong kanji's; a wrong one is a miss that changes nothing, the right one
// shows the reading over the kanji in red and ends the task; rows that cannot fill three buttons
// are refused at load.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiCircleTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiRowFixture.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiBody/KanjiBody4/KanjiBody4Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiBody::KanjiBody4::KanjiBody4Controller;
using KanjiRowFixtureTest::KanjiRowFixture;
using KanjiRowFixtureTest::RowBoard;

// The lookup is dereferenced at once, so the kanji must have a kanji_word row.
std::string Reading(const std::string& kanji) { return KanjiWordMasterTable::FindByKanjiWord(kanji)->Ruby1(); }

// The texts come in button order, so index i here matches index i of Kanjis().
std::vector<std::string> Shown(const KanjiBody4Controller& work) {
    std::vector<std::string> texts;
    for (const ClickableCharacterText* button : work.Buttons()) texts.push_back(button->Text()->text());
    return texts;
}

// A shipped work's row played for one of its tasks, as its missions play it.
struct ShippedBoard : KanaCoreTest::KanaCoreBoard {
    ShippedBoard(const char* patternId, const char* workId) : shipped(patternId), workId(workId) {}
    // Places the template and waits for the setup to end, so a test can read the work right after
    // the call.
    void Setup(int taskId) {
        work = Place<KanjiBody4Controller>("Work/KanjiBody4");
        Await(work->SetupAsync(shipped.Attach(WorkMixPatternSetupData(host.get(), WorkId(workId), MissionNumber(1), taskId, 1, false, true))));
    }
    TestSupport::ShippedWorkRow shipped;
    // Only the pointer is kept, so the text has to outlive the board; the test passes string
    // literals.
    const char* workId;
    KanjiBody4Controller* work = nullptr;
};

TEST(KanjiBody4, EveryShippedTaskShowsItsKanjiAndThreeDifferentReadingsInOneColumnOneOfThemItsOwn) {
    struct Work {
        const char* patternId;
        const char* workId;
        int firstTask;
    };
    // Both works run on the same controller and differ in their rows and task ids: 5001 to 5010
    // for the body kanji, 5011 to 5020 for the people kanji.
    for (const Work& w : {Work{"kanji_body_4_1", "kanji_body_4", 5001}, Work{"kanji_human_4_1", "kanji_human_4", 5011}}) {
        for (int taskId = w.firstTask; taskId < w.firstTask + 10; ++taskId) {
            SCOPED_TRACE(std::string(w.workId) + " task " + std::to_string(taskId));
            ShippedBoard board(w.patternId, w.workId);
            board.Setup(taskId);
            const KanjiBody4Controller& work = *board.work;
            EXPECT_EQ(work.m_kanjiText->text(), work.CorrectKanji());
            ASSERT_EQ(work.Kanjis().size(), 3u);
            EXPECT_EQ(std::count(work.Kanjis().begin(), work.Kanjis().end(), work.CorrectKanji()), 1);
            const std::vector<std::string> shown = Shown(work);
            ASSERT_EQ(shown.size(), 3u);
            // The set is made of readings and not of kanji, because two different kanji may read
            // the same, as 日 and 火 do, and would then give two buttons that look alike.
            EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 3u) << "three readings a child can tell apart";
            for (size_t i = 0; i < shown.size(); ++i) {
                EXPECT_EQ(shown[i], Reading(work.Kanjis()[i])) << "button " << i << " reads its kanji";
                EXPECT_FLOAT_EQ(work.Buttons()[i]->GetNode()->Position().x, work.Buttons()[0]->GetNode()->Position().x) << "one column";
            }
            // The reading is already filled in at setup and hidden only by a scale of zero, so the
            // text alone does not tell whether it can be seen. The scale has to be checked too.
            EXPECT_EQ(work.m_rubyText->text(), Reading(work.CorrectKanji()));
            EXPECT_EQ(work.m_rubyText->GetNode()->LocalScale().x, 0.0f) << "the reading waits for the right answer";
            const WorkTitle title = board.shipped.Title({});
            EXPECT_EQ(board.host->title.text, title.text);
            EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
            // Exactly one voice is required before the first entry is read on the next line.
            ASSERT_EQ(title.voices.size(), 1u);
            EXPECT_FALSE(title.voices[0].empty()) << "each title is read aloud, the people one too";
        }
    }
}

// One task row of the kind over a fixture table, set up on the template.
struct FixtureBoard {
    // Takes one task row as a JSON object and wraps it in brackets to make a table of one row.
    // Column b lists the kanji that may be asked and column d the wrong ones.
    explicit FixtureBoard(const std::string& taskRow)
        : fixture({"kinds.json", "moji_kanji_own_c.json"},
                  R"({"rows": [{"id": "t", "name": "T", "kind": "KanjiBody4", "tables": {"tasks": "Master/body_fixture"},
                      "title": {"text": "t", "voices": []}}]})",
                  {{"Master/body_fixture", "[" + taskRow + "]"}}),
          board(fixture, "t") {}
    // Returns the setup task without waiting, because the refusal test has to look at how it
    // ended.
    Platform::Task<> Setup() {
        work = board.Place<KanjiBody4Controller>("Work/KanjiBody4");
        return work->SetupAsync(board.Data(1));
    }
    // Finds a button through the kanji behind it and not through its text, since two buttons may
    // show the same reading. Returns null if the kanji is not among the choices.
    ClickableCharacterText* ButtonOf(const std::string& kanji) const {
        const auto it = std::find(work->Kanjis().begin(), work->Kanjis().end(), kanji);
        return it == work->Kanjis().end() ? nullptr : work->Buttons()[static_cast<size_t>(it - work->Kanjis().begin())];
    }
    bool Checked(const ClickableCharacterText* button) const { return button->GetNode()->Find("Checkmark")->ActiveSelf(); }
    // Has to come before board, whose constructor takes it.
    KanjiRowFixture fixture;
    RowBoard board;
    KanjiBody4Controller* work = nullptr;
};

TEST(KanjiBody4, TheRightKanjiListedAmongTheWrongOnesIsNeverShownTwice) {
    // The draw is repeated because a single one could come out right by luck.
    for (int draw = 0; draw < 12; ++draw) {
        // Column d names 口 twice beside 目 and 耳. Without the answer only 目 and 耳 are left, just
        // enough for the two wrong buttons.
        FixtureBoard fixture(R"({"a": 1, "b": ["口"], "c": [], "d": ["口", "目", "口", "耳"], "e": []})");
        auto setup = fixture.Setup();
        ASSERT_TRUE(fixture.board.Finish(setup));
        setup.GetResult();
        std::vector<std::string> kanjis = fixture.work->Kanjis();
        // Sorting takes the drawn order out of the comparison. The expected list is written in the
        // byte order that std::sort gives these strings.
        std::sort(kanjis.begin(), kanjis.end());
        EXPECT_EQ(kanjis, (std::vector<std::string>{"口", "目", "耳"}));
    }
}

TEST(KanjiBody4, AWrongReadingIsOneMissThatChangesNothingAndTheRightOneShowsTheReadingInRedAndEndsTheTask) {
    // 日 and 火 both read ひ: the buttons are judged by their kanji, so 火's is wrong all the same.
    FixtureBoard fixture(R"({"a": 1, "b": ["日"], "c": [], "d": ["火", "月"], "e": []})");
    KanaCoreTest::KanaCoreBoard& board = fixture.board;
    board.Await(fixture.Setup());
    const KanjiBody4Controller& work = *fixture.work;
    ClickableCharacterText* sameReading = fixture.ButtonOf("火");
    ClickableCharacterText* wrong = fixture.ButtonOf("月");
    ClickableCharacterText* right = fixture.ButtonOf("日");
    ASSERT_TRUE(sameReading && wrong && right);
    // Makes sure the fixture really gives two buttons with one text. Otherwise the first tap below
    // would not show that the kanji decides and not the reading.
    EXPECT_EQ(sameReading->Text()->text(), right->Text()->text());
    int misses = 0;
    // 月 is tapped twice on purpose: a wrong button stays live and counts again, so the answers
    // grow to one, two and then three misses.
    for (ClickableCharacterText* button : {sameReading, wrong, wrong}) {
        board.TapNode(button->GetNode());
        ASSERT_TRUE(board.UntilFree());
        EXPECT_EQ(board.host->answers, std::vector<bool>(static_cast<size_t>(++misses), false)) << "one miss a wrong tap, the task open";
        EXPECT_FALSE(fixture.Checked(button));
        EXPECT_FALSE(KanjiCircleTest::IsRed(work.m_kanjiText.Get()));
        EXPECT_EQ(work.m_rubyText->GetNode()->LocalScale().x, 0.0f) << "the reading stays hidden";
    }
    board.TapNode(right->GetNode());
    EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait through the word and the delay";
    // This tap falls into the blocked time. If it were taken, a fourth false would stand before
    // the true, or the count after the extra steps would be five.
    board.TapNode(wrong->GetNode());
    ASSERT_TRUE(board.UntilAnswers(4));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, false, false, true})) << "a tap during the feedback is no answer";
    EXPECT_TRUE(fixture.Checked(right));
    EXPECT_TRUE(KanjiCircleTest::IsRed(work.m_kanjiText.Get()));
    EXPECT_FLOAT_EQ(work.m_rubyText->GetNode()->LocalScale().x, 1.0f) << "the reading is shown over the kanji";
    // More steps after the end show that neither tap adds a late answer.
    board.engine.Step(120);
    EXPECT_EQ(board.host->answers.size(), 4u);
}

TEST(KanjiBody4, RowsThatCannotFillThreeButtonsOrNameNoWordAreRefusedAtLoad) {
    struct Case {
        const char* row;
        const char* fault;  // empty: the row holds up
    };
    // Wrong kanji are counted for each kanji of column b separately. In the first row 口 has 目 and
    // 耳 beside it and 目 has 口 and 耳, so both pass. In the third row 口 still has two, but 目 is left
    // with 耳 alone. Repeats count once, so 目 listed twice is one wrong kanji.
    const std::vector<Case> cases{
        {R"({"a": 1, "b": ["口", "目"], "c": [], "d": ["口", "目", "耳"], "e": []})", ""},
        {R"({"a": 1, "b": ["口"], "c": [], "d": ["口", "目"], "e": []})", "fewer than two wrong kanji beside 口"},
        {R"({"a": 1, "b": ["口", "目"], "c": [], "d": ["目", "耳"], "e": []})", "fewer than two wrong kanji beside 目"},
        {R"({"a": 1, "b": ["口"], "c": [], "d": ["目", "目"], "e": []})", "fewer than two wrong kanji beside 口"},
        {R"({"a": 1, "b": ["子"], "c": [], "d": ["目", "耳"], "e": []})", "子 has no kanji_word row"},
        {R"({"a": 1, "b": ["口"], "c": [], "d": ["目", "女"], "e": []})", "女 has no kanji_word row"},
        {R"({"a": 1, "b": [], "c": [], "d": ["目", "耳"], "e": []})", "no kanji"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        FixtureBoard fixture(c.row);
        auto setup = fixture.Setup();
        // Only waits for the setup to end, well or badly; whether it was refused, and with which
        // fault, is judged on the next line.
        ASSERT_TRUE(fixture.board.Finish(setup));
        KanjiRowFixtureTest::ExpectTakenOrRefused(setup, "Master/body_fixture", c.fault);
    }
}

}  // namespace
}  // namespace MyProject
