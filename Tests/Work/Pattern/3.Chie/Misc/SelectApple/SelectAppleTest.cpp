// The named-thing works: which orders the three-picture screen may show after the last one, which picture
// it asks, which rows the loads refuse, the boards the named-thing board draws, the shipped rows and titles,
// and the screens as a child plays them (one right tap, or every copy; a wrong picture one miss; the
// canvas copy's memory apart from the mixed host's).
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SelectApple/SelectAppleFinders.h"
#include "Tests/Work/PlayableWorks.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Core/SelectAppleCore/Master/Generated/Scripts/Runtime/WorkSelectAppleMaster.h"
#include "Work/Scripts/Common/Core/SelectAppleCore/SelectApple1Screen.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectApple/Master/Generated/Scripts/Runtime/WorkSelectApple2Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectApple/Scripts/SelectApple1/SelectApple1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectApple/Scripts/SelectApple2/SelectApple2Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WorkCanvasTest/Scripts/WorkCanvasTest1/WorkCanvasTest1Controller.h"

namespace {

using namespace MyProject;
using SelectAppleCore::Order;
using Board = SelectApple2::SelectApple2Controller;
namespace Finders = MyProject::SelectAppleFinders;

// Upper bound on frames passed to each WaitUntil in these tests. It only decides when a stuck
// screen is given up as a failure; a wait ends as soon as its condition holds.
constexpr int kTaskFrames = 200000;
// The screen limit handed to Board::Check, which refuses a board of 9 against it. It equals the 4
// by 2 grid the content test loads layouts for, so the two have to change together.
constexpr int kMaxBoard = 8;

// Compares orders without regard to the sequence they were listed in. A duplicate in the list
// vanishes here, so a comparison through this helper says nothing about repeats.
std::set<Order> AsSet(const std::vector<Order>& orders) { return {orders.begin(), orders.end()}; }

// The rule compares places, not whole orders. After A B C, A may not stand first and B may not
// stand second: A B C, A C B and C B A drop out, and three orders remain. An id the last row did
// not hold puts no limit on the new order.
TEST(SelectAppleRules, AnOrderNeverRepeatsThePlaceOfTheRowsFirstOrSecondIdAfterTheSameIds) {
    const Order ids{"A", "B", "C"};
    struct Case {
        const char* what;
        // No value stands for a screen that has not shown a row yet, which leaves the six orders
        // open.
        std::optional<Order> previous;
        std::set<Order> orders;
    };
    const std::set<Order> all{{"A", "B", "C"}, {"A", "C", "B"}, {"B", "A", "C"}, {"B", "C", "A"}, {"C", "A", "B"}, {"C", "B", "A"}};
    const Case cases[]{
        {"the first task since the start", std::nullopt, all},
        {"after A B C", Order{"A", "B", "C"}, {{"B", "A", "C"}, {"B", "C", "A"}, {"C", "A", "B"}}},
        // Only the first two ids count: C may keep its place.
        {"after C A B", Order{"C", "A", "B"}, {{"A", "B", "C"}, {"B", "C", "A"}, {"C", "B", "A"}}},
        {"after B A C", Order{"B", "A", "C"}, {{"A", "B", "C"}, {"A", "C", "B"}, {"C", "B", "A"}}},
        {"after a row of other ids", Order{"X", "Y", "Z"}, all},
        {"after a row sharing the first id at its place", Order{"A", "Y", "Z"}, {{"B", "A", "C"}, {"B", "C", "A"}, {"C", "A", "B"}, {"C", "B", "A"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(AsSet(SelectAppleCore::AdmissibleOrders(ids, c.previous)), c.orders);
    }
}

// Here the random draw is held against the list of admissible orders; the list itself is proven by
// the test above, so a wrong rule would show there and not here.
TEST(SelectAppleRules, TheDrawTakesEveryAdmissibleOrderAndNoOther) {
    Platform::Engine engine;
    const Order ids{"A", "B", "C"};
    const Order previous{"A", "B", "C"};
    const std::set<Order> admissible = AsSet(SelectAppleCore::AdmissibleOrders(ids, previous));
    std::set<Order> drawn;
    // Three orders are admissible after A B C. With an even draw, 300 tries make it practically
    // impossible to miss one, so a missing order means the draw cannot reach it.
    for (int i = 0; i < 300; ++i) drawn.insert(SelectAppleCore::DrawOrder(ids, previous));
    // Equality works both ways: a drawn order outside the list fails, and so does a listed order
    // that never came up.
    EXPECT_EQ(drawn, admissible);
}

// ChooseAsked keeps its progress in the Memory passed to it, so each part below starts with a
// fresh one. Sharing one would let the pictures asked in one part shape the choices in the next.
TEST(SelectAppleRules, ASetIdIsAskedEveryTimeABlankOneAsksEachPictureOnceBeforeAnyAgain) {
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    // The result is taken to be in the order of the ids given: the check for 102 below compares
    // with pictures[1].
    const std::vector<const CommonSpriteMaster*> pictures = CommonSpriteMasterTable::FindAllByCommonSpriteId(std::vector<std::string>{"101", "102", "103"});
    // Stops the test before pictures[1] is read from a shorter list.
    ASSERT_EQ(pictures.size(), 3u);
    {
        SelectAppleCore::Memory memory;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(SelectAppleCore::ChooseAsked(memory, pictures, "102"), pictures[1]);
    }
    // A plain space and the full-width space U+3000 have to count as blank too; neither may be
    // looked up as a picture id.
    for (const char* blank : {"", " ", "\u3000"}) {
        SCOPED_TRACE(std::string("blank '") + blank + "'");
        SelectAppleCore::Memory memory;
        std::set<const CommonSpriteMaster*> firstThree;
        const CommonSpriteMaster* last = nullptr;
        // The assignment inside insert leaves the third picture in last, so the following loop can
        // compare its very first draw with it.
        for (int i = 0; i < 3; ++i) firstThree.insert(last = SelectAppleCore::ChooseAsked(memory, pictures, blank));
        EXPECT_EQ(firstThree.size(), 3u);
        // If the rounds go on in threes, twenty more draws cross several round borders. That is
        // where a repeat could slip in, since the last picture of one round and the first of the
        // next come from separate rounds.
        for (int i = 0; i < 20; ++i) {
            const CommonSpriteMaster* next = SelectAppleCore::ChooseAsked(memory, pictures, blank);
            EXPECT_NE(next, last) << "the picture asked last is not asked next";
            last = next;
        }
    }
}

// An empty message means the load must pass. Otherwise it must throw InvalidOperationException
// with the message somewhere in its text; returning normally is reported as "taken", and another
// exception type is not caught here, so it fails the test.
void ExpectRefused(const std::function<void()>& load, const std::string& message) {
    SCOPED_TRACE(message);
    if (message.empty()) {
        EXPECT_NO_THROW(load());
        return;
    }
    try {
        load();
        ADD_FAILURE() << "taken";
    } catch (const Platform::InvalidOperationException& e) {
        // A search for a part, not equality: the check may put more text around the expected words
        // without breaking these tests.
        EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
}

// The refused cases differ from a good row in one respect each: too few ids, too many, a repeated
// one, an unknown one, or an asked id outside the row. The texts are compared too, because they
// name the table, the task and the culprit.
TEST(SelectAppleRules, TheThreePictureLoadRefusesARowThatIsNotThreeDifferentPicturesOrAsksForAnother) {
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    struct Case {
        std::vector<std::string> ids;
        std::string asked;
        const char* message;
    };
    const Case cases[]{
        {{"101", "102", "103"}, "", ""},
        {{"101", "102", "103"}, "103", ""},
        {{"101", "102"}, "", "test_tasks task 7: 2 pictures for 3 buttons"},
        {{"101", "102", "103", "104"}, "", "test_tasks task 7: 4 pictures for 3 buttons"},
        {{"101", "102", "101"}, "", "test_tasks task 7: picture 101 twice"},
        {{"101", "102", "nowhere"}, "", "test_tasks task 7: no picture nowhere"},
        {{"101", "102", "103"}, "104", "test_tasks task 7: asks for 104, which it does not show"},
    };
    for (const Case& c : cases) {
        // The row stands alone in its table with task id 7, which is where the "task 7" in the
        // expected messages comes from.
        const std::vector<WorkSelectAppleMaster> rows{WorkSelectAppleMaster(7, c.ids, c.asked)};
        ExpectRefused([&] { SelectAppleCore::Check("test_tasks", rows); }, c.message);
    }
}

// Fixes the task id at 4, matching the "task 4" in the expected messages. The first list holds the
// possible numbers of copies, the second the possible board sizes; swapping them would still
// compile.
WorkSelectApple2Master BoardRow(std::vector<int> answers, std::vector<int> choices, int category) {
    return WorkSelectApple2Master(4, std::move(answers), std::move(choices), category);
}

// Copies and board size are drawn independently, so the largest copy count must fit the smallest
// board. Counts 1 and 3 with boards 3 and 8 pass because 3 fits 3; counts 1 and 4 with boards 3
// and 6 fail although 4 would fit 6.
TEST(SelectAppleRules, TheBoardLoadRefusesARowWhoseCountsOrCategoryCouldNotMakeABoard) {
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    struct Case {
        WorkSelectApple2Master row;
        const char* message;
    };
    const Case cases[]{
        {BoardRow({1, 3}, {3, 8}, 5), ""},
        // Nothing beside the named thing is needed when the board holds only its copies.
        {BoardRow({2}, {2}, 5), ""},
        {BoardRow({}, {4}, 5), "test_tasks task 4: an empty count list"},
        {BoardRow({1}, {}, 5), "test_tasks task 4: an empty count list"},
        {BoardRow({0, 1}, {4}, 5), "test_tasks task 4: copy count 0 leaves the named thing off the board"},
        // The counts are drawn apart: 4 copies could meet the board of 3.
        {BoardRow({1, 4}, {3, 6}, 5), "test_tasks task 4: 4 copies do not fit a board of 3"},
        {BoardRow({1}, {9}, 5), "test_tasks task 4: a board of 9 pictures, more than the screen's 8"},
        {BoardRow({1}, {4}, 10), "test_tasks task 4: no picture category 10"},
    };
    for (const Case& c : cases) {
        const std::vector<WorkSelectApple2Master> rows{c.row};
        ExpectRefused([&] { Board::Check("test_tasks", rows, kMaxBoard); }, c.message);
    }
}

// With 1 or 3 copies on a board of 6 or 8, between 3 and 7 buttons are left for other pictures.
// The loop checks each of those, and the repeat is looked for over the whole run of draws.
TEST(SelectAppleRules, ABoardHoldsItsCopiesAmongPicturesOfTheCategoryFromOtherGroupsThatMayRepeat) {
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    // Insects: few pictures, so a board of eight repeats some of them.
    const WorkSelectApple2Master row = BoardRow({1, 3}, {6, 8}, 2);
    // Gathered over all draws, since a single board need not repeat a picture.
    bool repeated = false;
    for (int draw = 0; draw < 200; ++draw) {
        SCOPED_TRACE(draw);
        const Board::Board board = Board::DrawBoard(row);
        const int size = static_cast<int>(board.pictures.size());
        // The row offers sizes 6 and 8 only, so a board of 7 would mean that the size was drawn
        // from the range between them and not from the list. The same goes for 2 copies below.
        ASSERT_TRUE(size == 6 || size == 8) << size;
        ASSERT_TRUE(board.answerCount == 1 || board.answerCount == 3) << board.answerCount;
        // Counts by pointer over the whole board, so the asked picture turning up once more as a
        // filler would show as one too many.
        EXPECT_EQ(std::count(board.pictures.begin(), board.pictures.end(), board.asked), board.answerCount);
        std::set<const CommonSpriteMaster*> others;
        int otherCount = 0;
        for (const CommonSpriteMaster* picture : board.pictures) {
            EXPECT_EQ(picture->SpriteCategoryId(), 2) << picture->Name();
            if (picture == board.asked) continue;
            EXPECT_NE(picture->CommonSpriteGroupId(), board.asked->CommonSpriteGroupId()) << picture->Name();
            // The group alone is not enough: a button is recognised by its label, so a picture
            // from another group with the same name would look like a right answer and be taken as
            // a wrong one.
            EXPECT_NE(picture->Name(), board.asked->Name()) << "a picture of another group named as the asked one";
            others.insert(picture);
            ++otherCount;
        }
        // Fewer different pictures than filled buttons means a repeat. Seven others made of six
        // pictures set the flag; seven different ones leave it as it was.
        repeated = repeated || static_cast<int>(others.size()) < otherCount;
    }
    EXPECT_TRUE(repeated) << "no distractor ever stood on two buttons";
}

// What a work's title reads with a picture's name and voice in it, against what its voices say.
void ExpectTitlesSpoken(const TestSupport::ShippedWorkRow& shipped, const std::set<const CommonSpriteMaster*>& asked) {
    const auto& cases = shipped.Row().Kind().titleVariants;
    // A work without title variants still gets one pass, with a blank case. The conditional yields
    // a vector of its own, which the loop keeps alive until it ends.
    for (const std::string& titleCase : cases.empty() ? std::vector<std::string>{""} : cases)
        for (const CommonSpriteMaster* picture : asked) {
            const WorkTitle title = shipped.Title({{"name", picture->Name(), picture->VoiceFileName()}}, titleCase);
            std::string heard;
            // The voices are joined in playing order before comparing, so a missing, extra or
            // misplaced one changes the whole string.
            for (const std::string& voice : title.voices) heard += TestSupport::HeardVoice(voice);
            EXPECT_EQ(heard, TestSupport::ShownAsHeard(title.text)) << titleCase << " title asking " << picture->Name();
        }
}

// Runs the load checks on the shipped rows themselves, then collects the pictures a title could
// name and has each title compared with its voices. The first two works share one row type and go
// through the loop; the board work has its own rows and check and follows after it.
TEST(SelectAppleContent, EveryShippedTaskPassesItsLoadCheckAndEveryTitleItCanShowIsSpoken) {
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    for (const char* workId : {"select_apple_1", "work_canvas_test_1"}) {
        SCOPED_TRACE(workId);
        const TestSupport::ShippedWorkRow shipped(workId);
        WorkRowTables tables(shipped.Row());
        const auto& tasks = tables.Get<WorkSelectAppleMaster>("tasks");
        EXPECT_NO_THROW(SelectAppleCore::Check(shipped.Row().TablePath("tasks"), tasks.All()));
        std::set<int> taskIds;
        std::set<const CommonSpriteMaster*> asked;
        for (const WorkSelectAppleMaster& task : tasks.All()) {
            taskIds.insert(task.TaskId());
            // Takes all pictures of the row and not just a set asked id, because a row with a
            // blank id can ask for any of them. The set keeps a picture used in many tasks from
            // being checked again.
            for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::FindAllByCommonSpriteId(task.CommonSpriteIds())) asked.insert(picture);
        }
        // Demands rows 1 to 50 without a gap; rows beyond 50 are not refused.
        for (int id = 1; id <= 50; ++id) EXPECT_TRUE(taskIds.contains(id)) << "no task row " << id;
        ExpectTitlesSpoken(shipped, asked);
    }
    const TestSupport::ShippedWorkRow shipped("select_apple_2");
    WorkRowTables tables(shipped.Row());
    const auto& tasks = tables.Get<WorkSelectApple2Master>("tasks");
    EXPECT_NO_THROW(Board::Check(shipped.Row().TablePath("tasks"), tasks.All(), kMaxBoard));
    std::set<int> taskIds;
    std::set<const CommonSpriteMaster*> asked;
    for (const WorkSelectApple2Master& task : tasks.All()) {
        taskIds.insert(task.TaskId());
        const CommonSpriteCategoryMaster* category = CommonSpriteCategoryMasterTable::FindBy(task.UseCommonSpriteCategoryId());
        // The category is dereferenced on the next line, so a missing one has to end the test
        // here.
        ASSERT_NE(category, nullptr);
        // The board draws its asked picture at play time, so each candidate of the category can
        // end up in the title and needs its voice.
        for (const CommonSpriteMaster* picture : Board::AskCandidates(*category)) asked.insert(picture);
        for (int count : task.ChoiceCount()) {
            // Each board size a task may draw needs a layout within 4 columns and 2 rows, or the
            // draw would succeed with nowhere to put the buttons.
            EXPECT_NE(CommonLayoutLoaderStatic::Load(count, ColumnRowData(4, 2), {}), nullptr) << "task " << task.TaskId() << ": no layout of " << count;
        }
    }
    for (int id = 1; id <= 50; ++id) EXPECT_TRUE(taskIds.contains(id)) << "no task row " << id;
    ExpectTitlesSpoken(shipped, asked);
}

// The title the row gives for the name the header emphasises.
std::string RowTitleOfShownName(const char* workId, std::string_view titleCase = {}) {
    const TestSupport::ShippedWorkRow shipped(workId);
    // The name comes from the header itself, so comparing with this text checks the wording around
    // the name and not which picture is asked. The voice stays blank because only the text is
    // returned.
    return shipped.Title({{"name", WorkPlayerSupport::EmphasisedTitleText(), ""}}, titleCase).text;
}

// The canvas copy is the canvas host's test work: in that host, for testers, and never on the menu
// beside the work it copies.
TEST(SelectAppleContent, TheCanvasCopyIsForTestersInTheCanvasHostAndTheOthersAreOnTheMenuInTheMixedHost) {
    std::map<std::string, std::string> scenes;
    for (const ShippedWork& work : ShippedWorks()) scenes[work.workId] = work.sceneName;
    EXPECT_FALSE(scenes.contains("work_canvas_test_1"));
    // Indexing a map with an absent key gives an empty scene name, so a work dropped from the menu
    // fails this comparison as well.
    EXPECT_EQ(scenes["select_apple_1"], "WorkMixScene");
    EXPECT_EQ(scenes["select_apple_2"], "WorkMixScene");
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    // Looked up in the master table and not in the menu list: the work has to exist there although
    // the list above must not hold it.
    const WorkMaster* canvas = WorkMasterTable::FindByWorkId(WorkId("work_canvas_test_1"));
    ASSERT_NE(canvas, nullptr) << "the canvas host's test work ships with its missions";
    EXPECT_EQ(canvas->WorkSceneName(), "WorkCanvasScene");
    const auto& testers = TesterWorks();
    EXPECT_NE(std::find(testers.begin(), testers.end(), "work_canvas_test_1"), testers.end());
}

// Reads the mark's own active flag, so a hidden parent makes no difference. A button without the
// child counts as unmarked.
bool HasCheckmark(Platform::Node* button) {
    Platform::Node* mark = button->Find("Checkmark");
    return mark && mark->ActiveSelf();
}

void TapAndSettle(WorkPlayerSupport::WorkPlayer& player, Platform::Node* node) {
    Platform::UITestInput::Tap(node);
    // Lets a few frames pass before looking at the blocker. Checked straight after the tap, it
    // might not be up yet and the wait would end before the answer had played.
    player.Step(3);
    ASSERT_TRUE(player.WaitUntil([] { return !TapBlocker::IsBlock(); }, kTaskFrames, "the answer")) << player.Failure();
}

// Waits until the buttons have grown to full size, with 0.999 allowing for rounding in the scale.
// An empty list passes at once, so callers check the number of buttons themselves.
void WaitShown(WorkPlayerSupport::WorkPlayer& player, const std::vector<Platform::Node*>& buttons) {
    ASSERT_TRUE(player.WaitUntil([&] {
        return std::all_of(buttons.begin(), buttons.end(), [](Platform::Node* b) { return b->LocalScale().x >= 0.999f; });
    }, kTaskFrames, "the buttons")) << player.Failure();
}

// The result holds the labels in node order, not ids, although it uses the Order type. Names below
// brings remembered ids into the same form.
Order ShownOrder(Platform::Node* task) {
    Order out;
    for (Platform::Node* button : Finders::Buttons(task)) out.push_back(Finders::LabelOf(button));
    return out;
}

std::vector<std::string> Names(const std::optional<Order>& ids) {
    std::vector<std::string> out;
    // With nothing remembered the list stays empty, which cannot match a row of three labels.
    if (ids)
        for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::FindAllByCommonSpriteId(*ids)) out.push_back(picture->Name());
    return out;
}

// Plays each work in its own scene: a wrong tap, then the right one, up to the second task. The
// two controllers each have their own Remembered, and the test watches both to see that only the
// played one changes.
TEST(SelectAppleScreen, AWrongPictureIsOneMissTheNamedOneEndsTheTaskAndEachHostKeepsItsOwnMemory) {
    Platform::Log::SetEcho(false);
    // The memory outlives a single screen, so an order left by an earlier test is cleared in both
    // controllers first.
    SelectApple1::SelectApple1Controller::Remembered().previousOrder.reset();
    WorkCanvasTest1::SelectApple1Controller::Remembered().previousOrder.reset();
    struct Case {
        const char* work;
        const char* scene;
        // References, not copies: read after the screen has opened, they show what it has just
        // written.
        SelectAppleCore::Memory& own;
        SelectAppleCore::Memory& other;
    };
    const Case cases[]{{"select_apple_1", "WorkMixScene", SelectApple1::SelectApple1Controller::Remembered(),
                        WorkCanvasTest1::SelectApple1Controller::Remembered()},
                       {"work_canvas_test_1", "WorkCanvasScene", WorkCanvasTest1::SelectApple1Controller::Remembered(),
                        SelectApple1::SelectApple1Controller::Remembered()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.work);
        // A copy taken before the work opens, to compare with the live memory afterwards.
        const std::optional<Order> otherBefore = c.other.previousOrder;
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        WorkPlayerSupport::PlayOptions options;
        options.sceneName = c.scene;
        ASSERT_TRUE(player.Open(WorkId(c.work), MissionNumber(1), options)) << player.Failure();
        ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(1); }, kTaskFrames, "the task")) << player.Failure();
        Platform::Node* task = player.TaskRoot();
        EXPECT_EQ(WorkPlayerSupport::HeaderTitleText(), RowTitleOfShownName(c.work));
        ASSERT_EQ(Finders::Buttons(task).size(), 3u);
        EXPECT_EQ(Names(c.own.previousOrder), ShownOrder(task)) << "the shown order is the one remembered";
        EXPECT_EQ(c.other.previousOrder, otherBefore) << "the other host's memory moved";

        const std::vector<Platform::Node*> right = Finders::Named(task, true);
        const std::vector<Platform::Node*> wrong = Finders::Named(task, false);
        ASSERT_EQ(right.size(), 1u);
        ASSERT_EQ(wrong.size(), 2u);
        WaitShown(player, Finders::Buttons(task));
        TapAndSettle(player, wrong.front());
        // The blocker lifting does not prove that the miss has been recorded, so the count gets a
        // wait of its own.
        ASSERT_TRUE(player.WaitUntil([&] { return player.MissCount() == 1; }, kTaskFrames, "the miss")) << player.Failure();
        EXPECT_FALSE(HasCheckmark(wrong.front()));
        // The same root node as before means the task was not replaced.
        EXPECT_EQ(player.TaskRoot(), task) << "a wrong picture leaves the task open";
        // Tapped directly, without settling first: this tap ends the task, and the checkmark has
        // to be seen on this button before the next task takes over.
        Platform::UITestInput::Tap(right.front());
        EXPECT_TRUE(player.WaitUntil([&] { return HasCheckmark(right.front()); }, kTaskFrames, "the checkmark")) << player.Failure();
        ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(2); }, kTaskFrames, "the next task")) << player.Failure();
        EXPECT_EQ(player.MissCount(), 1);
    }
    Platform::Log::SetEcho(true);
}

// The wrong tap comes first, then every copy but the last is tapped twice, and only the final copy
// may move on to task 2. The title's wording depends on the number of copies, which is why each
// case names its variant.
TEST(SelectAppleScreen, OneCopyEndsWithItsTapSeveralOnlyWithTheLastAndAFoundCopyCountsNothingMore) {
    Platform::Log::SetEcho(false);
    struct Case {
        int mission;
        size_t copies;
        const char* titleCase;
    };
    // Mission 1 shows one copy, mission 3 two.
    for (const Case c : {Case{1, 1, "one"}, Case{3, 2, "all"}}) {
        SCOPED_TRACE(c.mission);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId("select_apple_2"), MissionNumber(c.mission))) << player.Failure();
        ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(1); }, kTaskFrames, "the task")) << player.Failure();
        Platform::Node* task = player.TaskRoot();
        EXPECT_EQ(WorkPlayerSupport::HeaderTitleText(), RowTitleOfShownName("select_apple_2", c.titleCase));
        const std::vector<Platform::Node*> copies = Finders::Named(task, true);
        const std::vector<Platform::Node*> others = Finders::Named(task, false);
        ASSERT_EQ(copies.size(), c.copies);
        // The first of these is tapped below, so the list must not be empty.
        ASSERT_FALSE(others.empty());
        WaitShown(player, Finders::Buttons(task));

        TapAndSettle(player, others.front());
        ASSERT_TRUE(player.WaitUntil([&] { return player.MissCount() == 1; }, kTaskFrames, "the miss")) << player.Failure();
        // Leaves out the last copy. With one copy the body does not run at all; with two it runs
        // once, for the first.
        for (size_t i = 0; i + 1 < copies.size(); ++i) {
            TapAndSettle(player, copies[i]);
            EXPECT_TRUE(HasCheckmark(copies[i]));
            // The second tap lands on a copy already found: the mark must stay, and the miss count
            // checked after the loop must still be 1.
            TapAndSettle(player, copies[i]);
            EXPECT_TRUE(HasCheckmark(copies[i]));
        }
        EXPECT_EQ(player.TaskRoot(), task) << "the task waits for the last copy";
        EXPECT_EQ(player.MissCount(), 1) << "a found copy tapped again is no miss";
        Platform::UITestInput::Tap(copies.back());
        EXPECT_TRUE(player.WaitUntil([&] { return HasCheckmark(copies.back()); }, kTaskFrames, "the last checkmark")) << player.Failure();
        ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(2); }, kTaskFrames, "the next task")) << player.Failure();
        EXPECT_EQ(player.MissCount(), 1);
    }
    Platform::Log::SetEcho(true);
}

// The canvas copy in its own host, which the shots of the thinking works do not open.
TEST(SelectAppleShot, TheCanvasCopy) {
    Platform::Log::SetEcho(false);
    // The window is made before the player opens the work and lives to the end, since the picture
    // is read from its back buffer.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    WorkPlayerSupport::PlayOptions options;
    options.sceneName = "WorkCanvasScene";
    ASSERT_TRUE(player.Open(WorkId("work_canvas_test_1"), MissionNumber(2), options)) << player.Failure();
    ASSERT_TRUE(player.WaitUntil([&] { return player.IsTaskReady(1); }, kTaskFrames, "the task")) << player.Failure();
    WaitShown(player, Finders::Buttons(player.TaskRoot()));
    // Thirty more frames after the buttons reach full size, so that what is still moving has time
    // to come to rest before the picture is taken.
    player.Step(30);
    // The picture is only saved, not compared with another: the test fails if the work does not
    // open or get ready, not because of how it looks.
    window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "work_canvas_test_1.png").string());
    Platform::Log::SetEcho(true);
}

}  // namespace
