// The work search played through its scene file: what the grid lists, where a tap and Back lead, and
// how the return from the results marks the category.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryMaster.h"
#include "Base/Scenes/WorkSearchResultScene/Scripts/SceneData/WorkSearchResultSceneData.h"
#include "Base/Scenes/WorkSearchScene/Scripts/UI/WorkCategoryButtonCell.h"
#include "Base/Scenes/WorkSearchScene/Scripts/WorkSearchScene.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectSceneData.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Support/ShotFolder.h"
#include "Tests/Support/ScreenBoxes.h"
#include "Tests/Base/Scenes/Parent/AppSceneTestSupport.h"
#include "Tests/Support/WaitFrames.h"

namespace MyProject {
namespace {

using AppSceneTest::App;

// Plays the work search from its own scene file and judges it by what its grid cells show and by
// the records handed to the scenes it opens next. The result and work select scenes are replaced
// by recorders whose static Records() pointers lead into the fixture's vectors, so a test sees
// which scene was asked for and with what data. A test calls Open first, which waits until the
// scene is initialized, then looks cells up through Cells() or CellOf(), taps or scrolls, and
// steps frames before it checks the outcome.
class WorkSearchResultScene final : public AppSceneTest::RecordingScene<WorkSearchResultSceneData> {};
class WorkSelectScene final : public AppSceneTest::RecordingScene<WorkSelectSceneData> {};

class WorkSearchSceneTest : public ::testing::Test {
protected:
    // The scenes are registered here, before a test loads its first record. Only the work search
    // is built from its file; the other two are a single node carrying a recorder.
    WorkSearchSceneTest() {
        WorkSearchResultScene::Records() = &results;
        WorkSelectScene::Records() = &workSelects;
        auto& scenes = app.engine->Scenes();
        scenes.Register("WorkSearchScene", Platform::SceneFileBuilder(Platform::Resources::Templates(), "Scenes/WorkSearchScene"));
        scenes.Register("WorkSearchResultScene", [](Platform::Scene&) { Platform::Node::Create("Result")->AddComponent<WorkSearchResultScene>(); });
        scenes.Register("WorkSelectScene", [](Platform::Scene&) { Platform::Node::Create("WorkSelect")->AddComponent<WorkSelectScene>(); });
    }
    // Runs before the members are destroyed. The vectors are declared after app and so die before
    // it; clearing the static pointers first keeps them from pointing at dead vectors, in this
    // test's teardown and in the next test.
    ~WorkSearchSceneTest() override {
        WorkSearchResultScene::Records() = nullptr;
        WorkSelectScene::Records() = nullptr;
    }

    WorkSearchScene* Scene() const {
        Platform::Node* node = app.Find("WorkSearchScene");
        // A node queued for destruction can still be found by name, so it counts as no scene.
        // Otherwise a wait could end on the scene that is being replaced.
        return node && !node->IsDestroyQueued() ? node->GetComponent<WorkSearchScene>() : nullptr;
    }
    // The record's arguments are, in order, the child, whether this is a fresh entry, the category
    // to mark and the Back action. The method has to return void because ASSERT_TRUE leaves it
    // with a plain return.
    void Open(std::shared_ptr<WorkSearchSceneData> record) {
        SceneBaseLoader::Load(std::move(record));
        ASSERT_TRUE(app.StepUntil([&] { return Scene() && Scene()->IsInitialized(); }, 900)) << "the work search did not start";
    }
    // The cells on screen in grid order (the hidden template is not one).
    std::vector<WorkCategoryButtonCell*> Cells() const {
        std::vector<WorkCategoryButtonCell*> cells;
        Platform::Node* grid = app.Find("Canvas/WorkCategoryButtonGridView");
        // Without a grid the list is empty, so ShownIds() is empty too and CellOf() returns null.
        if (!grid) return cells;
        for (auto* cell : grid->GetComponentsInChildren<WorkCategoryButtonCell>()) cells.push_back(cell);
        // Sorted by the cell's own index, so that the expected lists do not depend on the order of
        // the child nodes.
        std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
        return cells;
    }
    std::vector<std::string> ShownIds() const {
        std::vector<std::string> ids;
        // A filler appears as "-", which lets one list check both the categories and the gaps
        // between their groups.
        for (auto* cell : Cells()) ids.push_back(cell->IsVisible() && cell->Master() ? cell->Master()->WorkCategoryId() : "-");
        return ids;
    }
    WorkCategoryButtonCell* CellOf(const std::string& id) const {
        // Matches on the bound row alone, without asking whether the cell is visible, and returns
        // null when no cell holds the id.
        for (auto* cell : Cells())
            if (cell->Master() && cell->Master()->WorkCategoryId() == id) return cell;
        return nullptr;
    }
    // Cell: Fade / Visible / (Shadow, Frame / (Card, Icon, Name)).
    static Platform::Node* Frame(WorkCategoryButtonCell* cell) { return cell->GetNode()->GetChild(0)->GetChild(0)->GetChild(1); }
    void TapCell(WorkCategoryButtonCell* cell) {
        ASSERT_NE(cell, nullptr);
        Platform::UITestInput::Tap(Frame(cell));
        app.Step(2);
    }

    App app;
    std::vector<std::shared_ptr<WorkSearchResultSceneData>> results;
    std::vector<std::shared_ptr<WorkSelectSceneData>> workSelects;
};

TEST_F(WorkSearchSceneTest, AFreshEntryListsTheReleasedCategoriesOneColourGroupPerRowRun) {
    Open(std::make_shared<WorkSearchSceneData>(nullptr, true, "", nullptr));
    // Four per row: the three letter categories, then the five number categories on rows of their own,
    // then the two thinking categories.
    EXPECT_EQ(ShownIds(), (std::vector<std::string>{"hiragana", "katakana", "kanji", "-", "number", "addition", "subtraction", "clock", "money",
                                                    "-", "-", "-", "shape", "color", "-", "-"}));
    ASSERT_NE(CellOf("hiragana"), nullptr);
    app.Step(120);
    // Child 2 of the frame is the name and child 1 the icon. These lookups go by position, so
    // reordering the frame's children in the scene file breaks them.
    auto* name = Frame(CellOf("katakana"))->GetChild(2)->GetComponent<Platform::Text>();
    EXPECT_EQ(name->text(), "かたかな") << "the display name, not the table name";
    auto* icon = Frame(CellOf("hiragana"))->GetChild(1)->GetComponent<Platform::UI::Image>();
    EXPECT_TRUE(icon->Enabled() && icon->sprite()) << "a category with a picture name shows its icon";
    EXPECT_NE(Scene()->CurrentPlayerData(), nullptr) << "without a child in the record the current child is used";
}

TEST_F(WorkSearchSceneTest, ATapOpensTheResultsWhoseBackMarksTheCategoryHere) {
    Open(std::make_shared<WorkSearchSceneData>(nullptr, true, "", nullptr));
    app.Step(60);
    // Kept to compare by pointer later: the same child object has to travel to the results and
    // back.
    std::shared_ptr<PlayerData> child = Scene()->CurrentPlayerData();
    TapCell(CellOf("addition"));
    ASSERT_TRUE(app.StepUntil([&] { return !results.empty(); }, 300)) << "no result scene was asked for";
    const WorkSearchResultSceneData& record = *results.back();
    EXPECT_TRUE(record.IsReset);
    EXPECT_EQ(record.WorkCategoryId, "addition");
    EXPECT_TRUE(record.WorkId.Value().empty());
    EXPECT_TRUE(record.IsPlayVoice);
    EXPECT_EQ(record.PlayerData, child);
    // The logged id is the button's name, an equals sign and the category id; back() looks at the
    // latest entry only.
    EXPECT_EQ(app.analytics->ids.back(), "click_work_search_button=addition");
    // An ASSERT, since the action is called next and an empty one must end the test here.
    ASSERT_TRUE(record.OnBack);

    // Calling the action directly plays the results scene's Back, because the recorder has no
    // button of its own.
    record.OnBack();
    ASSERT_TRUE(app.StepUntil([&] { return Scene() && Scene()->IsInitialized(); }, 900));
    EXPECT_EQ(Scene()->CurrentPlayerData(), child);
    WorkCategoryButtonCell* marked = CellOf("addition");
    ASSERT_NE(marked, nullptr);
    EXPECT_TRUE(marked->ScaleInTween().IsActive()) << "the returning category scales in";
    EXPECT_FALSE(CellOf("hiragana")->ScaleInTween().IsActive()) << "only the marked one";
    app.Step(120);
    EXPECT_NEAR(marked->GetNode()->LocalScale().x, 1.0f, 1e-3f) << "and ends at full size";
}

TEST_F(WorkSearchSceneTest, AMarkThatNamesNoListedRowMarksNothing) {
    // Every shipped row is listed now; which rows are listed is GroupsListedRowsByColour's matter.
    for (const char* id : {"", "no_such_category"}) {
        // The second argument is false, so the scene is entered as a return, the case in which a
        // mark counts.
        Open(std::make_shared<WorkSearchSceneData>(nullptr, false, id, nullptr));
        // Checked as soon as the scene is initialized, the moment at which a marked category's
        // tween is already active.
        for (auto* cell : Cells()) EXPECT_FALSE(cell->ScaleInTween().IsActive()) << id;
        // Three letters and one filler, five numbers and three fillers, two thinking categories
        // and two fillers: 4 + 8 + 4 = 16.
        EXPECT_EQ(ShownIds().size(), 16u) << id;
    }
}

TEST_F(WorkSearchSceneTest, AnEmptyCellTakesNoTap) {
    Open(std::make_shared<WorkSearchSceneData>(nullptr, true, "", nullptr));
    app.Step(60);
    // Held in a local because Cells() builds a new vector on each call, and the search needs begin
    // and end of the same one.
    std::vector<WorkCategoryButtonCell*> cells = Cells();
    // The first filler that ends the letter categories' row.
    const auto empty = std::find_if(cells.begin(), cells.end(), [](WorkCategoryButtonCell* cell) { return !cell->IsVisible(); });
    ASSERT_NE(empty, cells.end());
    TapCell(*empty);
    // Gives a wrongly started scene change time to reach the recorder before the list is checked.
    app.Step(30);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(Scene() != nullptr);
}

TEST_F(WorkSearchSceneTest, BackRunsTheRecordsActionOrOpensWorkSelectFromSearch) {
    int called = 0;
    Open(std::make_shared<WorkSearchSceneData>(nullptr, true, "", [&called] { ++called; }));
    app.Step(60);
    app.Tap("Canvas/BackButton");
    EXPECT_EQ(called, 1);
    // The record's own action replaces the default way back, so work select must not be opened as
    // well.
    EXPECT_TRUE(workSelects.empty());

    // With no action in the record, Back falls to the default, which opens work select.
    Open(std::make_shared<WorkSearchSceneData>(nullptr, true, "", nullptr));
    app.Step(60);
    std::shared_ptr<PlayerData> child = Scene()->CurrentPlayerData();
    // The device Back key presses the same button.
    AndroidBackKey::IsPressedVirtual() = true;
    ASSERT_TRUE(app.StepUntil([&] { return !workSelects.empty(); }, 300));
    const WorkSelectSceneData& record = *workSelects.back();
    EXPECT_FALSE(record.IsReset);
    EXPECT_TRUE(record.WorkId.Value().empty());
    EXPECT_EQ(record.WorkLevel, 0);
    EXPECT_TRUE(record.IsBackFromWorkSearchScene);
    EXPECT_FALSE(record.OnBack);
    EXPECT_EQ(record.PlayerData, child);
}

TEST_F(WorkSearchSceneTest, AFreshEntrySpeaksTheTitleAndATapOnTheTitleSpeaksItAgain) {
    Open(std::make_shared<WorkSearchSceneData>(nullptr, true, "", nullptr));
    auto* speaker = app.Find("Canvas/Title/Speaker")->GetComponent<TweenSpeaker>();
    EXPECT_TRUE(speaker->IsPlaying()) << "the title voice of a fresh entry";
    // The first voice has to end first; only then does a playing speaker prove that the tap
    // started it.
    ASSERT_TRUE(app.StepUntil([&] { return !speaker->IsPlaying(); }, TestSupport::kWorkerWaitFrames));
    app.Tap("Canvas/Title");
    ASSERT_TRUE(app.StepUntil([&] { return speaker->IsPlaying(); }, TestSupport::kWorkerWaitFrames)) << "a tap on the title speaks it again";

    // A return from the results is silent.
    Open(std::make_shared<WorkSearchSceneData>(nullptr, false, "addition", nullptr));
    // Looked up again, since the earlier pointer belongs to the scene that this Open replaced.
    EXPECT_FALSE(app.Find("Canvas/Title/Speaker")->GetComponent<TweenSpeaker>()->IsPlaying());
}

// The thinking categories' row starts below the grid's window: a wheel turn or a drag over the grid
// (on a gap between the buttons, where no button takes the press) brings every category into it.
TEST_F(WorkSearchSceneTest, AWheelOrADragBringsEveryCategoryIntoTheGridsWindow) {
    ASSERT_TRUE(app.window);
    struct Case {
        const char* name;
        std::function<void(Platform::Node* grid)> gesture;
    };
    // A negative wheel value moves towards the lower rows, a positive one back to the top.
    const Case cases[] = {
        {"wheel", [](Platform::Node* grid) { Platform::UITestInput::Scroll(grid, {0, -3}); }},
        {"drag", [](Platform::Node* grid) {
             const TestSupport::ScreenBox box = TestSupport::BoxOf(grid);
             // Right of the last number category, on the row's empty cells.
             const glm::vec2 from{box.max.x - 40.0f, box.min.y + 40.0f};
             // Screen y grows upwards, so this drags up from near the bottom. In a grid 400 high
             // the pointer starts 40 above the lower edge, travels 280 and stops 80 below the
             // upper edge, inside the grid throughout.
             Platform::UITestInput::DragScreen(from, from + glm::vec2(0, box.max.y - box.min.y - 120.0f), 20);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened anew for each gesture, so the wheel's scroll position does not help the drag.
        Open(std::make_shared<WorkSearchSceneData>(nullptr, false, "", nullptr));
        app.Step(60);
        Platform::Node* grid = app.Find("Canvas/WorkCategoryButtonGridView");
        const TestSupport::ScreenBox window = TestSupport::BoxOf(grid);
        // The categories whose button lies wholly in the grid's window; what was there before the
        // gesture and what is there after it must be all of them.
        std::set<std::string> seen;
        auto look = [&] {
            for (auto* cell : Cells())
                if (cell->IsVisible() && cell->Master() && window.Holds(TestSupport::BoxOf(Frame(cell)))) seen.insert(cell->Master()->WorkCategoryId());
        };
        look();
        // Without this the test could pass with no scrolling at all, the last row being in view
        // from the start.
        ASSERT_FALSE(seen.contains("color")) << "the last row starts out of the window";
        c.gesture(grid);
        app.Step(120);
        look();
        std::string outside;
        // The expected rows come from the master table, laid out four to a row with null for a
        // filler, so a newly listed category is checked too.
        for (const WorkCategoryMaster* row : WorkSearchScene::GetShownEntries(WorkCategoryMasterTable::All(), 4))
            if (row && !seen.contains(row->WorkCategoryId())) outside += row->WorkCategoryId() + " ";
        EXPECT_EQ(outside, "") << "never wholly in the window";
    }
}

// A return from the results fills the grid at the top and then jumps to the marked row, so the marked
// category is bound to a cell twice. The one it ends up on scales in; no other cell moves, and once the
// child scrolls back up the grid is the grid of a fresh entry.
TEST_F(WorkSearchSceneTest, AReturnScalesTheMarkedCategoryInAndLeavesTheGridAsAFreshEntryHasIt) {
    ASSERT_TRUE(app.window);
    auto boxes = [&] {
        std::map<std::string, std::pair<TestSupport::ScreenBox, float>> shown;
        for (auto* cell : Cells())
            if (cell->IsVisible() && cell->Master())
                shown[cell->Master()->WorkCategoryId()] = {TestSupport::BoxOf(Frame(cell)), cell->GetNode()->LocalScale().x};
        return shown;
    };
    Open(std::make_shared<WorkSearchSceneData>(nullptr, false, "", nullptr));
    app.Step(60);
    const auto fresh = boxes();
    // The comparison below walks the ids in fresh, so the first and the last row must both be in
    // it.
    ASSERT_TRUE(fresh.contains("hiragana") && fresh.contains("color"));

    // addition: the second row; color: the last one.
    for (const char* marked : {"addition", "color"}) {
        SCOPED_TRACE(marked);
        Open(std::make_shared<WorkSearchSceneData>(nullptr, false, marked, nullptr));
        // Starts above full size, so if the marked category never appears the check for less than
        // 0.5 fails.
        float markedSmallest = 2.0f;
        std::string othersMoved;
        // The scales are read before each step, so the first sample is the state right after Open.
        for (int frame = 0; frame < 90; ++frame) {
            for (auto* cell : Cells()) {
                if (!cell->IsVisible() || !cell->Master()) continue;
                const float scale = cell->GetNode()->LocalScale().x;
                if (cell->Master()->WorkCategoryId() == marked) markedSmallest = std::min(markedSmallest, scale);
                else if (std::abs(scale - 1.0f) > 1e-3f && othersMoved.find(cell->Master()->WorkCategoryId()) == std::string::npos)
                    othersMoved += cell->Master()->WorkCategoryId() + " ";
            }
            app.Step(1);
        }
        EXPECT_LT(markedSmallest, 0.5f) << "the marked category scales in";
        EXPECT_EQ(othersMoved, "") << "only the marked one";
        EXPECT_NEAR(CellOf(marked)->GetNode()->LocalScale().x, 1.0f, 1e-3f);

        // Five turns up, against the three down that bring the last row into view, so the grid is
        // back at its top even from color.
        for (int turn = 0; turn < 5; ++turn) {
            Platform::UITestInput::Scroll(app.Find("Canvas/WorkCategoryButtonGridView"), {0, 1});
            app.Step(2);
        }
        app.Step(60);
        const auto after = boxes();
        // Equal sizes, together with each fresh id being found, mean that both grids show the same
        // categories.
        EXPECT_EQ(after.size(), fresh.size());
        for (const auto& [id, was] : fresh) {
            ASSERT_TRUE(after.contains(id)) << id;
            const auto& [box, scale] = after.at(id);
            EXPECT_NEAR(scale, 1.0f, 1e-3f) << id;
            // Half a pixel of tolerance on each edge.
            EXPECT_NEAR(box.min.x, was.first.min.x, 0.5f) << id;
            EXPECT_NEAR(box.min.y, was.first.min.y, 0.5f) << id;
            EXPECT_NEAR(box.max.x, was.first.max.x, 0.5f) << id;
            EXPECT_NEAR(box.max.y, was.first.max.y, 0.5f) << id;
        }
    }
}

// MYPROJECT_SCREENSHOT_DIR=<folder> keeps the picture.
TEST_F(WorkSearchSceneTest, Screenshot) {
    ASSERT_TRUE(app.window);
    Open(std::make_shared<WorkSearchSceneData>(nullptr, true, "", nullptr));
    app.Step(150);
    Platform::Image image = app.window->Device().ReadBackBuffer();
    image.WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / "WorkSearchScene.png").string());
    // From the top left corner (the read-back rows run bottom up).
    auto at = [&image](int x, int y) { return image.GetPixel(x, image.height - 1 - y); };
    // The point is counted from the top: in an image 720 rows high, y 330 reads row 720 - 1 - 330
    // = 389.
    const Platform::Color32 letters = at(160, 330);
    EXPECT_TRUE(letters.r > 200 && letters.g < 190 && letters.b < 190) << "the letter group's frame takes its colour";
    const Platform::Color32 numbers = at(160, 610);
    EXPECT_TRUE(numbers.b > 200 && numbers.r < 190) << "the number group starts the second row in its colour";
    // Same height as the letter sample but far to the right, on the filler that ends the first
    // row.
    const Platform::Color32 empty = at(1100, 330);
    EXPECT_TRUE(empty.r > 230 && empty.g > 230 && empty.b > 200) << "an empty cell shows nothing over the background";
}

}  // namespace
}  // namespace MyProject
