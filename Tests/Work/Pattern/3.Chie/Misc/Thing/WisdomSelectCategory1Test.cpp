// The category carry work: the pictures it draws from a small catalogue (no more of the category than
// there are, no independent one), how the tray is judged, the rows refused at load; on its template
// with a task asking more birds than the catalogue holds, the counter asks for the birds on screen and
// carrying them all solves the task; on the shipped rows a wrong picture in the tray is no miss, sounds
// wrong and leaves the counter, and taking it out sounds right. The frames go to $MYPROJECT_WORK_SHOTS.
#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ThinkingThingMaster/Master/Generated/Scripts/Runtime/WorkWisdomSelectCategory1Master.h"
#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteSubCategoryMaster.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/SoundLog.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Common/WorkTaskShot.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/Thing/OpenThingWork.h"
#include "Tests/Work/Pattern/3.Chie/Misc/Thing/ThingFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Thing/Scripts/WisdomSelectCategory1/WisdomSelectCategory1Controller.h"

namespace MyProject {
namespace {

using WisdomSelectCategory1::WisdomSelectCategory1Controller;
using Pictures = WisdomSelectCategory1Controller::Pictures;
// Exercises the category carry controller at three depths. Its static functions for drawing,
// judging and validating get plain data from a ten-row catalogue built in memory. The screen then
// runs on a test board with one task row written by the test, and last on the missions as they
// ship, played through the work player with real drags. Pictures travel as raw pointers into the
// catalogue that made them, so that catalogue has to outlive each list. The screen tests drag,
// step the engine until the drop has been judged, and only then read the tray, the counter text
// and the answers.
constexpr const char* kPatternId = "wisdom_select_category_1_1";
// The number also stands inside an expected refusal below ("of category 6"), so a new value here
// needs that text changed with it.
constexpr int kFruit = 6;
constexpr int kVehicles = 10;
constexpr int kBirds = 2;

// The hiragana name is な plus the id, which is why the refusal for picture a1 reads なa1. The last
// argument, category, marks an independent picture when it is -1, as b6 has it; usable false keeps
// a picture out of the works, as with a3.
CommonSpriteMaster Picture(const std::string& id, std::vector<int> subCategories, bool usable = true, int category = 1) {
    return CommonSpriteMaster(id, id, "な" + id, "", "", "", "ナ" + id, category, std::move(subCategories), usable, false, false, "", "common_sprite",
                              Platform::Color(1, 1, 1, 1), false);
}

// Ten rows, of which eight can be drawn: fruits a1 and a2, vehicles b1 to b5 and bird c1. The
// expected sizes in the draw test count on exactly these numbers, so a row added here changes
// them.
struct SmallCatalogue {
    // The pointers given out by the two methods below point into this vector, so it must not grow
    // or be reassigned while a Pictures list is in use.
    std::vector<CommonSpriteMaster> rows{Picture("a1", {kFruit}), Picture("a2", {kFruit}), Picture("a3", {kFruit}, false),
                                         Picture("b1", {kVehicles}), Picture("b2", {kVehicles}), Picture("b3", {kVehicles}),
                                         Picture("b4", {kVehicles}), Picture("b5", {kVehicles}), Picture("b6", {kVehicles}, true, -1),
                                         Picture("c1", {kBirds})};
    // Keeps the order of the rows. The draw test compares lists element by element and so relies
    // on a1 coming before a2.
    Pictures All() const {
        Pictures out;
        for (const CommonSpriteMaster& row : rows) out.push_back(&row);
        return out;
    }
    // A linear search by id that gives null for an id no row has; the ids written in the tests
    // must therefore match the rows exactly.
    const CommonSpriteMaster* operator[](const std::string& id) const {
        for (const CommonSpriteMaster& row : rows)
            if (row.CommonSpriteId() == id) return &row;
        return nullptr;
    }
};

// Takes two draws per round from the same catalogue: one that asks for more fruits than exist, and
// one that asks for more other pictures than exist. Both must come back smaller than asked, not
// filled up with pictures that do not belong.
TEST(WisdomSelectCategory1, TheDrawTakesNoMoreOfTheCategoryThanThereAreAndNoIndependentOrUnusablePicture) {
    const SmallCatalogue catalogue;
    // Thirty rounds give a picture that has to stay out thirty chances to turn up.
    for (int draw = 0; draw < 30; ++draw) {
        // Four fruits asked, two usable: the counter's two circles are all there is to fill.
        const auto drawn = WisdomSelectCategory1Controller::DrawPictures(catalogue.All(), 6, 4, kFruit, {kVehicles});
        EXPECT_EQ(drawn.correct, (Pictures{catalogue["a1"], catalogue["a2"]}));
        // Six on screen with four fruits asked leaves 6 - 4 = 2 places for others. Only two fruits
        // are usable, so the screen holds 2 + 2 = 4; the two missing fruits are not replaced by
        // vehicles.
        ASSERT_EQ(drawn.shown.size(), 4u) << "two fruits and total - asked = two others";
        for (const CommonSpriteMaster* picture : drawn.shown) {
            EXPECT_NE(picture, catalogue["a3"]) << "a picture not for works";
            EXPECT_NE(picture, catalogue["b6"]) << "an independent picture";
            EXPECT_NE(picture, catalogue["c1"]) << "a picture of neither";
        }
        // Eight with one fruit asks for 8 - 1 = 7 others, but only b1 to b5 qualify, which gives 1
        // + 5 = 6 pictures.
        const auto few = WisdomSelectCategory1Controller::DrawPictures(catalogue.All(), 8, 1, kFruit, {kVehicles});
        EXPECT_EQ(few.correct.size(), 1u);
        EXPECT_EQ(few.shown.size(), 6u) << "one fruit and the five usable vehicles";
    }
}

// Judges each tray by two separate questions: right means it holds nothing outside the category,
// solved means it holds the drawn pictures of the category and nothing else. An empty tray is
// right but not solved, and {a1, b1, a2} is neither, although both fruits are in it.
TEST(WisdomSelectCategory1, TheTrayIsRightWithoutOtherPicturesAndSolvedWithExactlyTheCategorysOnScreen) {
    const SmallCatalogue catalogue;
    const auto* a1 = catalogue["a1"];
    const auto* a2 = catalogue["a2"];
    const auto* b1 = catalogue["b1"];
    const Pictures correct{a1, a2};
    struct Case {
        const char* what;
        Pictures tray;
        bool right;
        bool solved;
    };
    const Case cases[]{{"empty", {}, true, false},           {"one of two", {a2}, true, false},           {"both, any order", {a2, a1}, true, true},
                       {"a wrong one", {b1}, false, false},  {"both and a wrong one", {a1, b1, a2}, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(WisdomSelectCategory1Controller::IsRight(c.tray, kFruit), c.right) << c.what;
        EXPECT_EQ(WisdomSelectCategory1Controller::IsSolved(c.tray, correct), c.solved) << c.what;
    }
    // The count passes over the wrong picture instead of failing on it: three in the tray, two of
    // them fruits, gives 2.
    EXPECT_EQ(WisdomSelectCategory1Controller::CountOf({a1, b1, a2}, kFruit), 2);
}

// Runs Validate on one row at a time and compares the start of the exception text, where the table
// label "t" and the task id stand. A row that passes leaves the text empty.
TEST(WisdomSelectCategory1, RowsThatCannotBePlayedAreRefusedNamingTheTask) {
    const SmallCatalogue catalogue;
    const std::vector<CommonSpriteSubCategoryMaster> categoryRows{
        CommonSpriteSubCategoryMaster(kFruit, "くだもの", "", "", "くだもの", "", "", "", "", {}, {}),
        CommonSpriteSubCategoryMaster(kBirds, "とり", "", "", "とり", "", "", "", "", {}, {})};
    // Vehicles are left out of this table on purpose of the check: the first row is accepted with
    // them as the others, so only the category asked for has to be listed here.
    const WisdomSelectCategory1Controller::CategoryTable categories(categoryRows);
    struct Case {
        const char* what;
        WorkWisdomSelectCategory1Master row;
        const char* message;  // empty: accepted
    };
    // Two rows sit close to the limits. Task 2 asks four fruits where two are usable and is
    // accepted, since the draw takes fewer. Task 5 allows totals 3 and 6 with four asked, and is
    // refused because of the smaller total: 4 does not fit on a screen of 3.
    const Case cases[]{
        {"fruit among vehicles", WorkWisdomSelectCategory1Master(1, {4, 5}, {1, 2}, {kFruit}, {kVehicles}), ""},
        {"more asked than there are", WorkWisdomSelectCategory1Master(2, {6}, {4}, {kFruit}, {kVehicles}), ""},
        {"no totals", WorkWisdomSelectCategory1Master(3, {}, {1}, {kFruit}, {kVehicles}), "t task 3: an empty list"},
        {"no other sub-category", WorkWisdomSelectCategory1Master(4, {4}, {1}, {kFruit}, {}), "t task 4: an empty list"},
        {"more of the category than on screen", WorkWisdomSelectCategory1Master(5, {3, 6}, {4}, {kFruit}, {kVehicles}),
         "t task 5: pictures of the category 4 with 3 pictures on screen"},
        {"none of the category asked", WorkWisdomSelectCategory1Master(6, {4}, {0}, {kFruit}, {kVehicles}), "t task 6: pictures of the category 0"},
        {"an unknown category", WorkWisdomSelectCategory1Master(7, {4}, {1}, {99}, {kVehicles}), "t task 7: category 99, which the category table lacks"},
        {"birds among vehicles", WorkWisdomSelectCategory1Master(8, {4}, {1}, {kBirds}, {kVehicles}), ""},
        {"the category among the others", WorkWisdomSelectCategory1Master(9, {4}, {1}, {kFruit}, {kVehicles, kFruit}), "t task 9: なa1 is of category 6 and of another"},
    };
    // Each row gets a table of its own, so that the refusal of one cannot hide what happens to the
    // next.
    for (const Case& c : cases) {
        const WisdomSelectCategory1Controller::Table table(std::vector<WorkWisdomSelectCategory1Master>{c.row});
        std::string refusal;
        try {
            WisdomSelectCategory1Controller::Validate(table, categories, catalogue.All(), "t");
        } catch (const Platform::InvalidOperationException& e) {
            refusal = e.what();
        }
        // The empty message needs its own branch: rfind with an empty text at position 0 matches
        // any string, so an unwanted refusal would pass. For the others, rfind(message, 0) == 0
        // means "starts with".
        if (std::string(c.message).empty()) EXPECT_EQ(refusal, "") << c.what;
        else EXPECT_EQ(refusal.rfind(c.message, 0), 0u) << c.what << ": " << refusal;
    }
    // A category whose only picture is not for works.
    const std::vector<CommonSpriteMaster> unusable{Picture("x", {kBirds}, false)};
    const Pictures none{&unusable[0]};
    const WisdomSelectCategory1Controller::Table birds(std::vector<WorkWisdomSelectCategory1Master>{WorkWisdomSelectCategory1Master(10, {4}, {1}, {kBirds}, {kVehicles})});
    // The same lists were accepted as task 8 over the small catalogue, so here the refusal comes
    // from the pictures handed in. Only the exception type is checked.
    EXPECT_THROW(WisdomSelectCategory1Controller::Validate(birds, categories, none, "t"), Platform::InvalidOperationException);
}

// The screen on its shipped template with a task row of its own, as the host hands it.
struct FixtureScreen {
    // Members are destroyed from the last to the first: the tables go before the row they were
    // built from, and the folder goes after the board.
    TestSupport::TempFolder folder;
    KanaCoreTest::KanaCoreBoard board;
    std::unique_ptr<WorkRow> row;
    std::unique_ptr<WorkRowTables> tables;
    WisdomSelectCategory1Controller* work = nullptr;

    // Makes a work row that keeps the shipped id, name, kind, category table and titles, and swaps
    // only the task table for a JSON file holding the given row. Template and wording thus stay
    // real while the task numbers are the test's own.
    explicit FixtureScreen(const std::string& taskRow) {
        std::filesystem::create_directories(folder.Path() / "Master");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything loads it.
        std::ofstream(folder.Path() / "Master" / "carry_fixture.json") << R"({"m_all": [)" << taskRow << "]}";
        // Has to come before the tables are built, because "Master/carry_fixture" is a path
        // relative to a search root.
        Platform::Resources::AddSearchRoot(folder.Path().string());
        const WorkRow* shipped = WorkRows::FindShipped(kPatternId);
        row = std::make_unique<WorkRow>(shipped->Id(), shipped->Name(), &shipped->Kind(), std::map<std::string, WorkParamValue, std::less<>>{},
                                        std::map<std::string, std::string, std::less<>>{{"tasks", "Master/carry_fixture"},
                                                                                       {"categories", shipped->TablePath("categories")}},
                                        std::map<std::string, WorkRowTitle, std::less<>>{{"one", shipped->Title("one")}, {"all", shipped->Title("all")}},
                                        "fixture");
        // Built from the finished row, which names the table paths, so it cannot be created
        // earlier.
        tables = std::make_unique<WorkRowTables>(*row);
        work = board.Place<WisdomSelectCategory1Controller>("Work/WisdomSelectCategory1");
    }
    // Starts from the board's ordinary set-up data and puts the fixture row and tables in before
    // SetupAsync runs; afterwards the controller would already have read its task. The row and
    // tables are lent as raw pointers and stay owned by this struct.
    void Setup(int taskId) {
        WorkMixPatternSetupData data = board.SetupData(taskId);
        data.SetRow(row.get(), tables.get());
        board.Await(work->SetupAsync(data));
    }
    // Gives the circles as text, to be compared with what Circles builds.
    std::string Counter() const { return work->m_circleCountText->GetNode()->GetComponent<Platform::TextMesh>()->text(); }
    // Drags from node to node in screen coordinates, then steps the engine and waits until the
    // board is free, so that a caller reads the counter after the drop has been judged.
    void Carry(Platform::Node* picture, Platform::Node* to) {
        Platform::UITestInput::DragScreen(DragTest::DragBoard::Screen(DragTest::DragBoard::At(picture)), DragTest::DragBoard::Screen(DragTest::DragBoard::At(to)), 10);
        board.engine.Step(14);
        board.UntilFree();
    }
};

// Filled circles come first: Circles(1, 2) is one FILLED followed by two EMPTY. A count of zero
// adds nothing.
std::string Circles(int filled, int empty) {
    std::string out;
    for (int i = 0; i < filled; ++i) out += CircleCountText::FILLED;
    for (int i = 0; i < empty; ++i) out += CircleCountText::EMPTY;
    return out;
}

TEST(WisdomSelectCategory1Screen, TheCounterAsksForTheBirdsOnScreenWhenTheRowAsksMoreAndCarryingThemSolves) {
    Platform::Log::SetEcho(false);
    // Nine birds asked on a screen of ten; the catalogue has eight for works.
    FixtureScreen screen(R"({"a": 2, "b": [10], "c": [9], "d": [2], "e": [6]})");
    ASSERT_NE(screen.work, nullptr);
    screen.Setup(2);
    // The expected numbers below are taken from what was drawn, not written as constants, so they
    // hold for whichever birds come up.
    const Pictures& birds = screen.work->Drawn().correct;
    // These two bounds secure the premise: fewer than the nine asked, so the counter has something
    // to adjust, and at least two, so the title for several pictures applies.
    ASSERT_LT(birds.size(), 9u);
    ASSERT_GE(birds.size(), 2u);
    EXPECT_EQ(screen.Counter(), Circles(0, static_cast<int>(birds.size())));
    ASSERT_FALSE(screen.board.host->title.voiceFileNames.empty());
    EXPECT_EQ(screen.board.host->title.voiceFileNames.back(), WorkRows::FindShipped(kPatternId)->Title("all").voices.back()) << "the title for two or more";
    Platform::Node* tray = screen.work->m_tray->GetNode();
    int carried = 0;
    // Sprites() and Drawn().shown run in parallel: the sprite at index i shows the picture at
    // index i. Pictures that are not birds are skipped and stay where they are.
    for (size_t i = 0; i < screen.work->Sprites().size(); ++i) {
        if (std::find(birds.begin(), birds.end(), screen.work->Drawn().shown[i]) == birds.end()) continue;
        screen.Carry(screen.work->Sprites()[i]->GetNode(), tray);
        ++carried;
        EXPECT_EQ(screen.Counter(), Circles(carried, static_cast<int>(birds.size()) - carried)) << carried << " carried";
    }
    ASSERT_TRUE(screen.board.UntilAnswers(1, 600)) << "every bird on screen carried";
    // Comparing the whole list also shows that the earlier carries reported no answer of their
    // own.
    EXPECT_EQ(screen.board.host->answers, std::vector<bool>{true});
    Platform::Log::SetEcho(true);
}

struct OpenCarry : ThingFinders::OpenThingWork<WisdomSelectCategory1Controller> {
    explicit OpenCarry(int mission) : OpenThingWork("wisdom_select_category_1", mission) {}
    std::string Counter() const { return work->m_circleCountText->GetNode()->GetComponent<Platform::TextMesh>()->text(); }
    // The last right drag ends the task, and the controller with it.
    void Carry(const WorkPlayerSupport::Moves& moves) {
        // The wait asks TapBlocker, which is global, and not the controller, since that may be
        // gone after the last drag.
        for (const auto& [from, to] : moves) {
            Platform::UITestInput::DragTo(from, to, 10);
            player.Step(14);
            player.WaitUntil([] { return !TapBlocker::IsBlock(); }, 300, "the drag's judgement");
        }
    }
};

// Plays the first task through three states: a wrong picture in, the tray emptied, the right
// picture in. The counter must stay as it was through the first, and the miss count must be zero
// at the end.
TEST(WisdomSelectCategory1Play, AWrongPictureInTheTraySoundsWrongAndIsNoMissTakingItOutSoundsRight) {
    OpenCarry open(1);
    ASSERT_NE(open.work, nullptr) << open.player.Failure();
    // With one picture to carry, the way to the solution after the wrong drag is exactly two
    // moves, which the test relies on further down.
    ASSERT_EQ(open.work->Drawn().correct.size(), 1u);
    EXPECT_TRUE(open.work->m_dragTutorial->IsPlaying()) << "the hand on the first task";
    WorkTaskShot::ExpectInWorkArea(open.task, "the pictures and the tray");
    WorkTaskShot::Shoot(*open.window, "wisdom_select_category_1_1_start");
    const std::string before = open.Counter();
    TestSupport::SoundLog sounds;
    open.Carry(ThingFinders::CarryMoves(open.task, false));
    EXPECT_FALSE(open.work->m_dragTutorial->IsPlaying()) << "the hand after the first touch";
    EXPECT_EQ(open.work->Tray().size(), 1u);
    EXPECT_EQ(sounds.Count(AudioSeam::SeType::IN_CORRECT), 1);
    EXPECT_EQ(open.Counter(), before) << "a wrong picture counted";
    // Sixty more steps give a late miss or an early end of the task time to show before both are
    // ruled out.
    open.player.Step(60);
    EXPECT_EQ(open.player.MissCount(), 0);
    EXPECT_FALSE(open.player.IsTaskReady(2));

    // Asked for again after the wrong drag, because the moves depend on what lies in the tray:
    // first the wrong picture out, then the right one in.
    const WorkPlayerSupport::Moves right = ThingFinders::CarryMoves(open.task, true);
    ASSERT_EQ(right.size(), 2u) << "the wrong one out, the right one in";
    open.Carry({right[0]});
    EXPECT_TRUE(open.work->Tray().empty());
    EXPECT_EQ(sounds.Count(AudioSeam::SeType::CORRECT), 1) << "an empty tray is right";
    // Dragged directly and not through Carry, so that the frame is taken fourteen steps after the
    // release, without waiting for the taps to be freed.
    Platform::UITestInput::DragTo(right[1].first, right[1].second, 10);
    open.player.Step(14);
    WorkTaskShot::Shoot(*open.window, "wisdom_select_category_1_1_solved");
    ASSERT_TRUE(open.player.WaitUntil([&] { return open.player.IsTaskReady(2); }, 20000, "the next task")) << open.player.Failure();
    EXPECT_EQ(open.player.MissCount(), 0);
}

TEST(WisdomSelectCategory1Play, EveryPictureOfTheCategoryAndOneWrongIsNotSolvedUntilTheWrongOneLeaves) {
    OpenCarry open(10);
    ASSERT_NE(open.work, nullptr) << open.player.Failure();
    EXPECT_FALSE(open.work->m_dragTutorial->IsPlaying()) << "the hand on a task other than task id 1";
    WorkTaskShot::ExpectInWorkArea(open.task, "ten pictures and the tray");
    WorkTaskShot::Shoot(*open.window, "wisdom_select_category_1_10_start");
    // The wrong one to the tray's left, the category's to its right, so that none covers it.
    const auto carryTo = [&](Platform::Node* picture, float dx) {
        const glm::vec2 tray = Platform::UITestInput::ScreenPosition(open.work->m_tray->GetNode());
        Platform::UITestInput::DragScreen(Platform::UITestInput::ScreenPosition(picture), tray + glm::vec2(dx, 0.0f), 10);
        open.player.Step(14);
        open.player.WaitUntil([] { return !TapBlocker::IsBlock(); }, 300, "the drag's judgement");
    };
    // Both lists are taken while the tray is still empty. Later on, the moves towards the solution
    // would also include taking the wrong picture out, and the size check against the drawn
    // pictures would fail.
    const WorkPlayerSupport::Moves category = ThingFinders::CarryMoves(open.task, true);
    const WorkPlayerSupport::Moves wrong = ThingFinders::CarryMoves(open.task, false);
    ASSERT_EQ(category.size(), open.work->Drawn().correct.size());
    ASSERT_EQ(wrong.size(), 1u);
    // Stops one short: the wrong picture has to be in the tray before the last one of the category
    // arrives, or that last carry would solve the task. With four pictures, three go in here, then
    // the wrong one, then the fourth.
    for (size_t k = 0; k + 1 < category.size(); ++k) carryTo(category[k].first, 150.0f);
    carryTo(wrong[0].first, -200.0f);
    carryTo(category.back().first, 150.0f);
    const int count = static_cast<int>(open.work->Drawn().correct.size());
    // The counter is full although the task is not solved, because it counts only pictures of the
    // category.
    EXPECT_EQ(open.Counter(), Circles(count, 0));
    open.player.Step(120);
    EXPECT_FALSE(open.player.IsTaskReady(2)) << "solved with a wrong picture in the tray";
    WorkTaskShot::Shoot(*open.window, "wisdom_select_category_1_10_all_and_a_wrong_one");
    // A fresh list now holds a single move, and that removal alone must solve the task.
    const WorkPlayerSupport::Moves out = ThingFinders::CarryMoves(open.task, true);
    ASSERT_EQ(out.size(), 1u) << "the wrong one out";
    Platform::UITestInput::DragTo(out[0].first, out[0].second, 10);
    open.player.Step(14);
    WorkTaskShot::Shoot(*open.window, "wisdom_select_category_1_10_solved");
    ASSERT_TRUE(open.player.WaitUntil([&] { return open.player.IsTaskReady(2); }, 20000, "the next task")) << open.player.Failure();
    EXPECT_EQ(open.player.MissCount(), 0);
}

}  // namespace
}  // namespace MyProject
