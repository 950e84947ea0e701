// The kanji-combining work: task rows refused at load naming table and task, the wrong kanji a pool
// offers, and the screen on a fixture row: the parts in either order, the question mark aqua until the
// right tap, no answer or part among the wrong buttons, a wrong tap one miss, the right one the kanji
// in red in the question's place. The shipped rows all hold up.
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiRowFixture.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiTableRefusal.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiAdd/KanjiAdd1/KanjiAdd1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiAdd/KanjiAddRows.h"

namespace MyProject::KanjiRowFixtureTest {
namespace {

using Kanji::KanjiAdd::KanjiAdd1::KanjiAdd1Controller;
namespace KanjiAddRows = Kanji::KanjiAdd::KanjiAddRows;
using Row = WorkKanjiMissionMaster;

// Builds a row in memory with its last column empty, so the checks can run without a table file.
Row Task(int id, std::vector<std::string> kanjis, std::vector<std::string> parts, std::vector<std::string> pools) {
    return Row(id, std::move(kanjis), std::move(parts), std::move(pools), {});
}

TEST(KanjiAddRows, RowsWithoutTwoOneKanjiPartsOrAPoolWithAWrongKanjiAreRefusedNamingTableAndTask) {
    // This row stands first in each table below, so a fault has to come from the row after it. Its
    // id of 1 is also what turns the last case into a duplicate task.
    const Row good = Task(1, {"明"}, {"日", "月"}, {"早白百音"});
    struct Case {
        Row row;
        std::string fault;
    };
    // An empty fault means the table is accepted. Pool 林木 leaves nothing once the answer 林 and the
    // part 木 are taken out, and the usable pool 森村 beside it does not make up for that: each pool
    // has to offer a wrong kanji itself.
    const std::vector<Case> cases{
        {Task(2, {"林"}, {"木", "木"}, {"森村本休"}), ""},
        // A pool of the answer and the parts only would show the answer alone.
        {Task(2, {"林"}, {"木", "木"}, {"森村", "林木"}), "add: task 2: pool 林木 offers nothing beside 林"},
        {Task(2, {"林"}, {"木", "木"}, {}), "add: task 2: no wrong kanji"},
        {Task(2, {}, {"木", "木"}, {"森村"}), "add: task 2: no kanji"},
        {Task(2, {"林"}, {"木"}, {"森村"}), "add: task 2: the parts are not two kanji"},
        {Task(2, {"森"}, {"木", "木", "木"}, {"林村"}), "add: task 2: the parts are not two kanji"},
        {Task(2, {"森"}, {"木", "木林"}, {"林村"}), "add: task 2: the parts are not two kanji"},
        {Task(2, {"林森"}, {"木", "木"}, {"村本"}), "add: task 2: kanji 林森 is not one character"},
        {Task(1, {"林"}, {"木", "木"}, {"森村"}), "add: task 1: a second row of the task"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.ToString());
        EXPECT_EQ(KanjiTableTest::Refusal([&] { KanjiAddRows::CheckRows(MasterTableObject<Row>({good, c.row}), "add"); }), c.fault);
    }
    // Taking 明, 日 and 月 out of 明日早月早白 leaves 早早白, and dropping the repeat gives 早 and 白, still in
    // the order of the pool.
    EXPECT_EQ(KanjiAddRows::WrongKanjis("明日早月早白", "明", {"日", "月"}), (std::vector<std::string>{"早", "白"}))
        << "the answer, the parts and repeats are left out";
}

TEST(KanjiAddContent, EveryShippedTaskOffersFourWrongKanjiInEachPool) {
    WorkPlayerSupport::WorkTestResources resources{TestWork::AllContents()};
    Platform::Engine engine;
    const auto table = Row::LoadTableObject(TestSupport::ShippedWorkRow("kanji_add_1_1").Row().TablePath("tasks"));
    // Collects the task ids that the missions of kanji_add_1 play. Rows outside this list are
    // passed over below, so only tasks a mission can reach must fill their buttons.
    const std::vector<int> played = [] {
        std::vector<int> ids;
        for (const WorkMissionMaster& task : WorkMissionMasterTable::All())
            if (task.WorkId() == "kanji_add_1") ids.push_back(task.TaskId());
        return ids;
    }();
    // With an empty list the loop would skip each row and the test would pass without checking
    // anything.
    ASSERT_FALSE(played.empty());
    for (const Row& row : *table) {
        if (std::find(played.begin(), played.end(), row.TaskId()) == played.end()) continue;
        SCOPED_TRACE(row.ToString());
        // A table of this one row ties a refusal to the row named in the trace.
        EXPECT_EQ(KanjiTableTest::Refusal([&] { KanjiAddRows::CheckRows(MasterTableObject<Row>({row}), "tasks"); }), "");
        // The count is taken after the answer, the parts and repeats are dropped, so a long pool
        // can still fall short. Four wrong kanji and the answer fill the buttons.
        for (const std::string& pool : row.IncorrectKanjis())
            EXPECT_GE(KanjiAddRows::WrongKanjis(pool, row.Kanjis()[0], row.KanjiWords()).size(), 4u) << pool << ": five buttons";
    }
}

struct AddBoard {
    AddBoard()
        : fixture({"moji_kanji_add.json"},
                  R"({"rows": [{"id": "fixture_add", "name": "Fixture", "kind": "KanjiAdd1", "tables": {"tasks": "Master/fixture_add"},
                      "title": {"text": "がったい", "voices": []}}]})",
                  // The pool names the answer and both parts: none of them may be a wrong button.
                  {{"Master/fixture_add", R"([{"a": 1, "b": ["明"], "c": ["日", "月"], "d": ["明日月早白百音目"], "e": []}])"}}),
          board(fixture, "fixture_add") {}
    // Puts a KanjiAdd1 on the board and sets it up for task 1. A test may call it repeatedly to
    // get a new draw of the parts and buttons each time.
    KanjiAdd1Controller* Place() {
        KanjiAdd1Controller* work = board.Place<KanjiAdd1Controller>("Work/KanjiAdd1");
        // The temporary set-up data lives until the end of this statement, so it is still there
        // while the setup is awaited.
        board.Await(work->SetupAsync(board.Data(1)));
        return work;
    }
    // Must stay declared before board: members are built in declaration order, and board takes the
    // fixture in its constructor.
    KanjiRowFixture fixture;
    RowBoard board;
};

TEST(KanjiAddScreen, ThePartsComeInEitherOrderAndTheWrongButtonsAreNeitherTheAnswerNorAPart) {
    AddBoard b;
    std::set<std::string> firsts;
    // The order of the parts is drawn at each setup. If both orders are equally likely, 24 draws
    // all show the same one in about 1 of 8 million runs, so the check after the loop hardly ever
    // fails by chance.
    for (int i = 0; i < 24; ++i) {
        KanjiAdd1Controller* work = b.Place();
        const std::string left = work->m_leftCharacterText->text();
        const std::string right = work->m_rightCharacterText->text();
        EXPECT_TRUE((left == "日" && right == "月") || (left == "月" && right == "日")) << left << right;
        firsts.insert(left);
        EXPECT_EQ(work->m_questionText->text(), ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, "?"));
        ASSERT_EQ(work->Buttons().size(), 5u);
        // A set drops repeats, so a size of five proves five different texts. The fixture pool has
        // 早, 白, 百, 音 and 目 left for the four wrong places, one more than needed.
        std::set<std::string> shown;
        for (const ClickableCharacterText* button : work->Buttons()) shown.insert(button->Text()->text());
        EXPECT_EQ(shown.size(), 5u);
        EXPECT_EQ(shown.count("明"), 1u);
        EXPECT_EQ(shown.count("日") + shown.count("月"), 0u);
    }
    EXPECT_EQ(firsts.size(), 2u) << "24 tasks showed the parts in one order only";
}

TEST(KanjiAddScreen, AWrongTapIsOneMissAndTheRightOnePutsTheRedKanjiInTheQuestionsPlace) {
    AddBoard b;
    KanjiAdd1Controller* work = b.Place();
    EXPECT_EQ(b.board.host->title.text, "がったい");
    Platform::Node* right = nullptr;
    Platform::Node* wrong = nullptr;
    // Each wrong button overwrites the one before, so wrong ends up as the last of them, while
    // right is set by the button of 明.
    for (size_t i = 0; i < work->Buttons().size(); ++i)
        (work->Choices()[i] == "明" ? right : wrong) = work->Buttons()[i]->GetNode();
    ASSERT_TRUE(right && wrong);
    // Text and color are kept before the first tap, because the later checks compare against the
    // untouched question.
    const std::string question = work->m_questionText->text();
    const Platform::Color ink = work->m_questionText->color();

    b.board.TapNode(wrong);
    // The feedback of the wrong tap has to be over before the next tap, or the right tap might not
    // be taken.
    ASSERT_TRUE(b.board.UntilFree());
    EXPECT_EQ(b.board.host->answers, std::vector<bool>{false});
    EXPECT_EQ(work->m_questionText->text(), question) << "the question mark stays";

    b.board.TapNode(right);
    // Twenty steps are enough for the kanji, its color and the checkmark to appear, yet too few
    // for the answer to reach the host. A longer wait here could let true arrive early and break
    // the check that only the miss is recorded.
    b.board.engine.Step(20);
    EXPECT_EQ(work->m_questionText->text(), "明");
    EXPECT_NE(work->m_questionText->color(), ink) << "the kanji is marked red";
    EXPECT_TRUE(right->Find("Checkmark")->ActiveSelf());
    EXPECT_EQ(b.board.host->answers, std::vector<bool>{false}) << "the answer waits for the correct delay";
    ASSERT_TRUE(b.board.UntilAnswers(2));
    EXPECT_EQ(b.board.host->answers, (std::vector<bool>{false, true}));
}

// Plays mission 1 of the shipped work through the work player instead of a fixture, and writes one
// picture before the right tap and one after it.
TEST(KanjiAddScreen, Shots) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("kanji_add_1"), MissionNumber(1))) << player.Failure();
    player.Step(60);
    const auto* work = player.TaskRoot() ? player.TaskRoot()->GetComponent<KanjiAdd1Controller>() : nullptr;
    ASSERT_NE(work, nullptr);
    const auto shots = TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS");
    window->Device().ReadBackBuffer().WritePng((shots / "kanji_add_1_task.png").string());
    // The loop has no break, but the answer stands on one button only, so there is a single tap.
    for (size_t i = 0; i < work->Buttons().size(); ++i)
        if (work->Choices()[i] == work->CorrectKanji()) Platform::UITestInput::Tap(work->Buttons()[i]->GetNode());
    player.Step(30);
    EXPECT_EQ(work->m_questionText->text(), work->CorrectKanji());
    window->Device().ReadBackBuffer().WritePng((shots / "kanji_add_1_answered.png").string());
}

}  // namespace
}  // namespace MyProject::KanjiRowFixtureTest
