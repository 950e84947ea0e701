// The study summary: what its charts and panels count, and the scene file over a child's play logs.
#include <gtest/gtest.h>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scenes/Notebook/WorkHistoryDetailScene/Scripts/WorkHistoryDetailScene.h"
#include "Base/Scenes/Notebook/WorkHistorySummaryScene/Scripts/WorkHistorySummaryCounts.h"
#include "Base/Scenes/Notebook/WorkHistorySummaryScene/Scripts/WorkHistorySummaryScene.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scenes/Parent/AppSceneTestSupport.h"

namespace MyProject {
namespace {

using AppSceneTest::App;
using namespace WorkHistorySummary;

// The first work of the table at the level and type; fails the test when there is none.
const WorkMaster* WorkAt(int level, WorkType type = WorkType::MOJI) {
    // The search runs in table order, so the same level and type give the same work each time. The
    // tests lean on that: three calls of WorkAt(1) make three plays of one work, not plays of
    // three.
    for (const WorkMaster& work : WorkMasterTable::All())
        if (work.WorkLevel() == level && work.WorkType() == type) return &work;
    // ADD_FAILURE records the failure without leaving the function, so a work still has to be
    // returned; the first row keeps callers from getting a null pointer.
    ADD_FAILURE() << "no work of level " << level;
    return &WorkMasterTable::All().front();
}

// Newest first, one minute apart.
std::vector<WorkHistoryData> Logs(const std::vector<std::pair<const WorkMaster*, int>>& worksAndSeals) {
    std::vector<WorkHistoryData> logs;
    // A fixed instant, 500000 hours after the epoch (15 January 2027, 08:00 UTC), keeps the logs
    // the same on each run.
    auto at = std::chrono::system_clock::time_point{std::chrono::hours{500000}};
    for (const auto& [work, seal] : worksAndSeals) {
        logs.emplace_back(WorkId(work->WorkId().Value()), MissionNumber(1), seal, at);
        // Stepping back after each entry makes list order and time order agree: the first pair is
        // the newest, the third is two minutes older.
        at -= std::chrono::minutes{1};
    }
    return logs;
}

TEST(WorkHistorySummaryCounts, ScaleIsTenUnlessACountIsLarger) {
    struct Case {
        std::vector<int> counts;
        int max;
    };
    // Ten is the floor: no counts, only zeros, or a highest count of 7 all give 10. A highest
    // count of 25 becomes the scale itself.
    for (const Case& c : {Case{{}, 10}, Case{{3, 7, 2}, 10}, Case{{10}, 10}, Case{{25, 5}, 25}, Case{{0, 0}, 10}})
        EXPECT_EQ(WorkHistorySummaryCounts::ScaleMax(c.counts), c.max) << c.counts.size();
}

TEST(WorkHistorySummaryCounts, GroupsAreMostFirstAndTiesKeepTheNewestPlaysOrder) {
    const WorkMaster* a = WorkAt(1);
    const WorkMaster* b = WorkAt(2);
    // Newest first: seal 5 is chosen last, seal 3 before it; both four times. 0 and -1 are no choice.
    const auto logs = Logs({{a, 5}, {b, 3}, {a, 0}, {a, 5}, {b, 3}, {a, -1}, {b, 3}, {a, 5}, {b, 3}, {b, 5}, {a, 9}});
    // Read newest first, the seals are 5, 3, 0, 5, 3, -1, 3, 5, 3, 5, 9. Seals 5 and 3 both reach
    // four, and 5 leads because its newest play comes first; sorting ties by id would put 3 ahead.
    EXPECT_EQ(WorkHistorySummaryCounts::BySeal(logs), (std::vector<std::pair<int, int>>{{5, 4}, {3, 4}, {9, 1}}));
    // Plays with seal 0 or -1 are left out of the seal count but still count as plays: a has 6 and
    // b has 5, which makes the full 11.
    EXPECT_EQ(WorkHistorySummaryCounts::ByWork(logs), (std::vector<std::pair<std::string, int>>{{a->WorkId().Value(), 6}, {b->WorkId().Value(), 5}}));
    // Slot 0 is level 1. Levels without plays keep a zero, so the list stays five long and can be
    // matched to bars by position.
    EXPECT_EQ(WorkHistorySummaryCounts::ByLevel(logs), (std::vector<int>{6, 5, 0, 0, 0}));
    // WorkAt picks MOJI works by default, so the 11 plays land in the first slot.
    EXPECT_EQ(WorkHistorySummaryCounts::ByWorkType(logs), (std::vector<int>{11, 0, 0}));
    EXPECT_TRUE(WorkHistorySummaryCounts::BySeal({}).empty());
}

// A child with plays of levels 1, 2 and 3 (3, 7 and 2 times) and two seals chosen four times each.
class WorkHistorySummarySceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.layer->SignIn();
        childId = app.layer->AddChild("はな");
        app.UseSceneFile("WorkHistorySummaryScene");
        app.UseSceneFile("WorkHistoryDetailScene");
        std::vector<std::pair<const WorkMaster*, int>> plays;
        // Logs takes its pairs newest first, so this first play, with seal 4, is the newest of the
        // twelve.
        for (int i = 0; i < 3; ++i) plays.emplace_back(WorkAt(1), i == 0 ? 4 : 0);
        // Plays 0 to 3 carry seal 2, play 4 carries seal 4, and plays 5 and 6 carry -1, which is
        // no choice.
        for (int i = 0; i < 7; ++i) plays.emplace_back(WorkAt(2), i < 4 ? 2 : (i == 4 ? 4 : -1));
        // These two bring seal 4 to 1 + 1 + 2 = 4, a tie with seal 2 that the newest play has to
        // settle.
        for (int i = 0; i < 2; ++i) plays.emplace_back(WorkAt(3), 4);
        logs = std::make_shared<const std::vector<WorkHistoryData>>(Logs(plays));
    }
    // The page is the one the summary starts on. With withBack false the callback is empty, which
    // sends Back to the child's detail page instead of counting in backs.
    void Open(int page, bool withBack = true) {
        WorkHistorySummaryScene::Load(std::make_shared<WorkHistorySummarySceneData>(nullptr, logs, page, withBack ? std::function<void()>([this] { ++backs; }) : nullptr));
        ASSERT_TRUE(app.StepUntil([&] { return app.Find("WorkHistorySummaryScene") != nullptr; }));
        app.Step(60);
        // Looked up after the load, since the component belongs to the scene just opened.
        scene = app.Find("WorkHistorySummaryScene")->GetComponent<WorkHistorySummaryScene>();
        ASSERT_NE(scene, nullptr);
    }
    // The path is relative to the pages' node. It also reaches charts on a page that is not
    // showing, such as Page1 while page 0 is open.
    BarChart* Chart(const std::string& path) { return app.Find("Canvas/Pages/" + path)->GetComponent<BarChart>(); }

    App app;
    std::string childId;
    std::shared_ptr<const std::vector<WorkHistoryData>> logs;
    // Not owned by the fixture. After a change of scene it has to be looked up again before use.
    WorkHistorySummaryScene* scene = nullptr;
    int backs = 0;
};

TEST_F(WorkHistorySummarySceneTest, ChartsScaleTheirBarsAndTheSealChartHidesWhatIsLeft) {
    Open(0);
    const auto& levels = Chart("Page0/LevelChart")->Elements();
    ASSERT_EQ(levels.size(), 5u);
    // The full height is read from one level bar and also used for the type chart below, so the
    // check relies on both charts having bars of equal full height.
    const float full = levels[0].Get()->FullHeight();
    // The highest level count is 7, so the scale stays at 10 and the plays 3, 7 and 2 give 0.3,
    // 0.7 and 0.2 of the full height.
    for (const auto& [index, share] : std::vector<std::pair<int, float>>{{0, 0.3f}, {1, 0.7f}, {2, 0.2f}, {3, 0.0f}, {4, 0.0f}}) {
        // Levels 4 and 5 have no plays, yet their elements stay shown with a bar of height 0; the
        // seal chart below hides its spare elements instead.
        EXPECT_TRUE(levels[static_cast<size_t>(index)].Get()->IsShown()) << "level " << index + 1;
        EXPECT_NEAR(levels[static_cast<size_t>(index)].Get()->BarHeight(), full * share, 0.01f) << "level " << index + 1;
    }
    const auto& types = Chart("Page0/WorkTypeChart")->Elements();
    ASSERT_EQ(types.size(), 3u);
    EXPECT_NEAR(types[0].Get()->BarHeight(), full, 0.01f) << "twelve plays of one type: the scale is 12";

    const auto& seals = Chart("Page1/SealChart")->Elements();
    // Seal 4 (newest) and seal 2 are each chosen four times; 0 and -1 are not counted.
    ASSERT_GE(seals.size(), 3u);
    EXPECT_TRUE(seals[0].Get()->IsShown());
    EXPECT_TRUE(seals[1].Get()->IsShown());
    for (size_t i = 2; i < seals.size(); ++i) EXPECT_FALSE(seals[i].Get()->IsShown()) << i;
    // The counts behind the chart: seal 4 comes before seal 2 although both have four, because the
    // newest play chose it.
    EXPECT_EQ(WorkHistorySummaryCounts::BySeal(*logs), (std::vector<std::pair<int, int>>{{4, 4}, {2, 4}}));
}

TEST_F(WorkHistorySummarySceneTest, PagesAreDottedAndTheButtonsHideAtTheEnds) {
    Open(0);
    ASSERT_EQ(scene->PageCount(), 3);
    // Page 0 is the first, so only Next is offered; on page 2 it is the other way round.
    EXPECT_FALSE(app.Shown("Canvas/PrevButton"));
    EXPECT_TRUE(app.Shown("Canvas/NextButton"));
    EXPECT_TRUE(app.Shown("Canvas/Pages/Page0"));
    EXPECT_FALSE(app.Shown("Canvas/Pages/Page1"));
    // One dot per page, matching PageCount.
    ASSERT_EQ(scene->Dots().size(), 3u);
    app.Tap("Canvas/NextButton");
    app.Tap("Canvas/NextButton");
    EXPECT_EQ(scene->PageIndex(), 2);
    EXPECT_TRUE(app.Shown("Canvas/Pages/Page2"));
    EXPECT_TRUE(app.Shown("Canvas/PrevButton"));
    EXPECT_FALSE(app.Shown("Canvas/NextButton"));
}

TEST_F(WorkHistorySummarySceneTest, MostPlayedWorksFillThePanelsAndATapOpensTheWorkDetail) {
    Open(2);
    // Panels run from the most played work down: level 2's work with 7 plays, level 1's with 3,
    // then level 3's with 2.
    auto* first = app.Find("Canvas/Pages/Page2/Work0")->GetComponent<WorkPanel>();
    EXPECT_TRUE(first->IsShown());
    EXPECT_EQ(first->CountText(), "7回");
    EXPECT_EQ(app.Find("Canvas/Pages/Page2/Work1")->GetComponent<WorkPanel>()->CountText(), "3回");
    // Work3 is the fourth panel, counted from 0, and the first one left without a work.
    EXPECT_FALSE(app.Find("Canvas/Pages/Page2/Work3")->GetComponent<WorkPanel>()->IsShown()) << "three works, six panels";
    app.Tap("Canvas/Pages/Page2/Work0");
    app.Step(30);
    EXPECT_TRUE(app.Shown("Canvas/DialogParent/WorkDetailDialog"));
}

TEST_F(WorkHistorySummarySceneTest, TheListComesBackToThePageItWasOpenedFrom) {
    Open(0);
    // Moves to page 1 first, so that coming back to it cannot be confused with the default first
    // page.
    app.Tap("Canvas/NextButton");
    app.Tap("Canvas/DetailButton");
    ASSERT_TRUE(app.StepUntil([&] { return app.Find("WorkHistoryDetailScene") != nullptr; }));
    app.Step(60);
    EXPECT_EQ(app.analytics->Count("open_work_history_detail_scene"), 1);
    // The list gets the summary's own plays, so its row count has to be the full twelve.
    EXPECT_EQ(app.Find("WorkHistoryDetailScene")->GetComponent<WorkHistoryDetail::WorkHistoryDetailScene>()->RowCount(), static_cast<int>(logs->size()));
    app.Tap("Canvas/BackButton");
    ASSERT_TRUE(app.StepUntil([&] { return app.Find("WorkHistorySummaryScene") != nullptr; }));
    app.Step(60);
    // Coming back loads a new summary, so the pointer from Open is replaced before it is used.
    scene = app.Find("WorkHistorySummaryScene")->GetComponent<WorkHistorySummaryScene>();
    EXPECT_EQ(scene->PageIndex(), 1);
    app.Tap("Canvas/BackButton");
    // The callback given at first has to survive the trip through the list; without it this tap
    // would open the detail page.
    EXPECT_EQ(backs, 1) << "the summary keeps its own Back";
}

TEST_F(WorkHistorySummarySceneTest, WithoutABackItOpensTheChildsDetailPage) {
    Open(0, false);
    app.Tap("Canvas/BackButton");
    // Opening the detail page shows up as a new entry in playerDetailRecords, which may take some
    // steps to arrive.
    ASSERT_TRUE(app.StepUntil([&] { return !app.playerDetailRecords.empty(); }));
    ASSERT_NE(app.playerDetailRecords.back()->PlayerData, nullptr);
    // With no callback the page is opened for the child that SetUp added.
    EXPECT_EQ(app.playerDetailRecords.back()->PlayerData->PlayerId(), childId);
}

// MYPROJECT_SETUP_SHOTS=<folder> keeps the pictures.
TEST_F(WorkHistorySummarySceneTest, Screenshots) {
    Open(0);
    for (int page = 0; page < 3; ++page) {
        // A few steps pass before each picture, so the page turned to by the last tap is drawn.
        app.Step(10);
        Platform::Image image = app.window->Device().ReadBackBuffer();
        EXPECT_EQ(image.width, 1920);
        // The page index goes into the name, giving three files numbered 0 to 2.
        image.WritePng((TestSupport::ShotFolder("MYPROJECT_SETUP_SHOTS") / ("work-history-summary-" + std::to_string(page) + ".png")).string());
        app.Tap("Canvas/NextButton");
    }
}

}  // namespace
}  // namespace MyProject
