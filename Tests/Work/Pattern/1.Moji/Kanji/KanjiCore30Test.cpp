// Kanji core 30 run as a work row of its kind: the task row's kanji hidden in one of its words behind the
// circle, and up to three kanji buttons in one column, each in the colour of its place.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkKindTitle.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiCircleTestSupport.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCircle/KanjiCircleRound.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore30/KanjiCore30Controller.h"

namespace MyProject {
namespace {

using Kanji::KanjiCore::KanjiCore30::KanjiCore30Controller;
using KanjiCircleTest::RowBoard;
using KanjiCircleTest::RowFixture;

// A row of the kind without a title of its own, over a task table: task 1 has three words that hold
// its kanji and a pool that lists the kanji itself; task 2 has a word holding its kanji twice and a
// pool of one.
RowFixture Fixture() {
    // The row's tables entry and the name of the fixture table must be the same path, or the row
    // would not find its tasks.
    return RowFixture(R"({"rows": [{"id": "circle30", "name": "Circle30", "kind": "KanjiCore30",
                                     "tables": {"tasks": "Master/circle30_fixture_tasks"}}]})",
                      {{"Master/circle30_fixture_tasks",
                        R"({"a": 1, "b": ["火"], "c": ["花火", "火山", "火よう日"], "d": ["水", "火", "木", "土"], "e": []},
                           {"a": 2, "b": ["日"], "c": ["日よう日"], "d": ["月"], "e": []})"}});
}

struct Board : RowBoard {
    using RowBoard::RowBoard;
    // A fresh screen for the task, set up as the host sets up a work row's task.
    void Setup(int taskId) {
        // The template is placed again for every task, while the board and its host stay, as when
        // one work scene shows several tasks.
        core = Place<KanjiCore30Controller>("Work/Common/KanjiCore30/KanjiCore30");
        // The call through the interface takes only the host's data, so the task row has to come
        // from the fixture's table by its id.
        IWorkMixPatternBase& asHostSeesIt = *core;
        Await(asHostSeesIt.SetupAsync(Data(taskId)));
    }
    ClickableCharacterText* ButtonOf(const std::string& kanji) const {
        // Buttons are looked up by what they show, since a test cannot rely on which place the
        // right kanji gets.
        for (ClickableCharacterText* b : core->Buttons())
            if (b->Text()->text() == kanji) return b;
        ADD_FAILURE() << "no button shows " << kanji;
        return nullptr;
    }
    static Platform::Color PlateColor(const ClickableCharacterText* button) {
        // The cast lets callers pass a const button; nothing on it is changed, only the colour of
        // its plate is read.
        return const_cast<ClickableCharacterText*>(button)->GetNode()->Find("Plate")->GetComponent<Platform::SpriteRenderer>()->color();
    }
    const KanjiRubyWordText& Word() const { return *core->m_kanjiRubyWordText.Get(); }
    KanjiCore30Controller* core = nullptr;
};

TEST(KanjiCore30, ATaskRowGivesAWordNotDrawnBeforeAndAColumnOfColouredButtonsUnderTheKindsTitle) {
    const RowFixture fixture = Fixture();
    Board board(fixture, "circle30");
    std::set<std::string> words;
    // Three rounds match the three words of task 1, and all run on one board, so a word drawn
    // twice would leave the set one short.
    for (int task = 0; task < 3; ++task) {
        board.Setup(1);
        const KanjiRubyWordText& word = board.Word();
        std::string shown;
        // The hidden piece is written as ○, so each word gives its own string: 花火 has the mark
        // last, while 火山 and 火よう日 have it first with different endings.
        for (const Platform::TextMesh* t : word.Texts()) shown += t == word.HideText() ? "○" : t->text();
        words.insert(shown);

        const std::vector<ClickableCharacterText*>& buttons = board.core->Buttons();
        // The pool has four kanji, one of them the right one, yet only three buttons are made.
        ASSERT_EQ(buttons.size(), 3u);
        std::vector<std::string> kanjis;
        for (size_t i = 0; i < buttons.size(); ++i) {
            kanjis.push_back(buttons[i]->Text()->text());
            // The colour belongs to the place in the column and not to the kanji, so it is
            // compared by index.
            EXPECT_EQ(Board::PlateColor(buttons[i]), CommonSpriteColorTypeExtensionMethods::GetColor(board.core->m_colorTypes[i])) << i;
            if (i > 0) {
                // Each button must stand lower than the one before it, and all share one x, which
                // makes a single column.
                EXPECT_LT(buttons[i]->GetNode()->Position().y, buttons[i - 1]->GetNode()->Position().y) << "button 0 is the top one";
                EXPECT_FLOAT_EQ(buttons[i]->GetNode()->Position().x, buttons[0]->GetNode()->Position().x);
            }
        }
        // The column is built upwards from the last button, so its foot stays put however many
        // buttons there are.
        EXPECT_FLOAT_EQ(buttons.back()->GetNode()->LocalPosition().y, 0.0f) << "the last button stands at the model's place";
        // 火 is both the answer and an entry of the pool; taking both would put two right buttons
        // in the column.
        EXPECT_EQ(std::count(kanjis.begin(), kanjis.end(), "火"), 1) << "the pool's own kanji is not offered twice";
    }
    EXPECT_EQ(words.size(), 3u) << "no word of the row comes twice before all have come";
    const WorkTitle title = WorkKindTitle::Of("KanjiCore30");
    EXPECT_EQ(board.host->title.text, title.text);
    EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
}

TEST(KanjiCore30, AKanjiTwiceInTheWordHidesItsFirstAndASmallPoolGivesFewerButtons) {
    const RowFixture fixture = Fixture();
    Board board(fixture, "circle30");
    // Task 2 offers only 月 beside its own kanji 日, so two buttons are made and not three.
    board.Setup(2);
    // 日よう日 begins and ends with the kanji. The first is hidden, and the checks below make sure
    // that the last is still drawn.
    EXPECT_EQ(board.Word().HideText(), board.Word().Texts().front());
    EXPECT_NE(board.Word().Texts().back()->text().find("日"), std::string::npos);
    EXPECT_TRUE(board.Word().Texts().back()->Enabled()) << "the second stays in sight";
    ASSERT_EQ(board.core->Buttons().size(), 2u);
    EXPECT_FLOAT_EQ(board.core->Buttons().back()->GetNode()->LocalPosition().y, 0.0f);
}

TEST(KanjiCore30, AWrongKanjiIsOneMissAndTheRightOneFillsTheCircleKeepingItsButtonsColour) {
    const RowFixture fixture = Fixture();
    Board board(fixture, "circle30");
    board.Setup(2);
    ClickableCharacterText* wrong = board.ButtonOf("月");
    ClickableCharacterText* right = board.ButtonOf("日");
    // The setup may already have stopped a voice, so only the rise after the tap counts.
    const int stops = board.host->stops;
    board.TapNode(wrong->GetNode());
    EXPECT_GT(board.host->stops, stops) << "a tap stops what speaks";
    // The second tap below needs input to be free again, so the miss has to run out first.
    EXPECT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    // After a miss the circle is still there, so the same task can be tried again.
    EXPECT_TRUE(board.Word().CircleText()->GetNode()->ActiveSelf());

    // The colour is taken before the right tap and compared after the answer, so a button
    // recoloured at any point and left so would be noticed.
    const Platform::Color before = Board::PlateColor(right);
    board.TapNode(right->GetNode());
    // No frames are stepped between the tap and these checks: the block, the uncovered red kanji
    // and the checkmark must all be there at once, before the answer arrives.
    EXPECT_TRUE(TapBlocker::IsBlock());
    EXPECT_FALSE(board.Word().CircleText()->GetNode()->ActiveSelf());
    EXPECT_EQ(board.Word().HideText()->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
    EXPECT_TRUE(right->Checkmark()->GetNode()->ActiveSelf());
    // The wait is for two answers because the earlier miss stays in the host's list.
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(Board::PlateColor(right), before) << "the button keeps its own colour";
    // Red is for the kanji in the word only; the text on the button must not take it over.
    EXPECT_NE(right->Text()->color(), CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED));
}

TEST(KanjiCore30, ARowWithoutKanjiOrWhoseWordLacksTheKanjiFailsTheSetupNamingCoreAndTask) {
    struct Case {
        WorkKanjiMissionMaster row;
        const char* named;
    };
    // The first row has no kanji to ask for. 日よう日 is a known word without 火, and ひばな is not in the
    // word table at all, so the three refusals come from different checks.
    const std::vector<Case> cases{
        {WorkKanjiMissionMaster(4, {}, {"花火"}, {"水", "木"}, {}), "task 4: no kanji"},
        {WorkKanjiMissionMaster(5, {"火"}, {"日よう日"}, {"水", "木"}, {}), "does not hold 火"},
        {WorkKanjiMissionMaster(6, {"火"}, {"ひばな"}, {"水", "木"}, {}), "ひばな has no row in kanji_word"},
    };
    const RowFixture fixture = Fixture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        Board board(fixture, "circle30");
        // The core is placed and given its row directly, since these broken rows are not in the
        // fixture's task table.
        auto* core = board.Place<KanjiCore30Controller>("Work/Common/KanjiCore30/KanjiCore30");
        auto setup = core->SetupAsync(board.SetupData(), c.row);
        // The task is moved into the helper, which then owns it, so it must not be used here
        // afterwards.
        KanjiCircleTest::ExpectRefused(board, std::move(setup), {"kanji core 30", c.named});
    }
}

}  // namespace
}  // namespace MyProject
