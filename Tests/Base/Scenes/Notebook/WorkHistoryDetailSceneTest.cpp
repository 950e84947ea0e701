// The dated study list played through its scene file.
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scenes/Notebook/WorkHistoryDetailScene/Scripts/UI/WorkHistoryCell.h"
#include "Base/Scenes/Notebook/WorkHistoryDetailScene/Scripts/WorkHistoryDetailScene.h"
#include "Base/Scenes/Notebook/WorkHistorySummaryScene/Scripts/WorkHistorySummaryScene.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Screen.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scenes/Notebook/RowNameLayout.h"
#include "Tests/Base/Scenes/Parent/AppSceneTestSupport.h"

namespace MyProject {
namespace {

using AppSceneTest::App;
using WorkHistoryDetail::WorkHistoryCell;
using WorkHistoryDetail::WorkHistoryDetailScene;

// Signs in, adds a child, loads the list scene with a given set of plays and reads the result back
// from the live node tree. SetUp names the scene files, Open hands over the plays and the Back
// callback, and Rows puts the cells in screen order, so a test has to open the scene before it
// looks at rows. The summary's scene file is set up too, because Back without a callback leads
// there. One test walks the shipped work names through a row at two window sizes and compares
// their boxes with the row's neighbours.
class WorkHistoryDetailSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.layer->SignIn();
        app.layer->AddChild("はな");
        app.UseSceneFile("WorkHistoryDetailScene");
        app.UseSceneFile("WorkHistorySummaryScene");
    }
    // Waits for the scene's root node by stepping the app, so rows can be looked up as soon as
    // this returns. It returns void because ASSERT_TRUE can only be used in such a function.
    void Open(std::shared_ptr<const std::vector<WorkHistoryData>> logs, std::function<void()> onBack) {
        WorkHistoryDetailScene::Load(std::make_shared<WorkHistoryDetailSceneData>(nullptr, std::move(logs), std::move(onBack)));
        ASSERT_TRUE(app.StepUntil([&] { return app.Find("WorkHistoryDetailScene") != nullptr; }));
        // The root node alone is not taken as ready: sixty more steps run before a test reads
        // texts or positions.
        app.Step(60);
    }
    // The shown rows, top first.
    std::vector<WorkHistoryCell*> Rows() {
        auto cells = app.Find("Canvas/List")->GetComponentsInChildren<WorkHistoryCell>(false);
        // y grows upwards, so the larger y comes first and index 0 is the top row, whatever order
        // the cells have in the node tree.
        std::sort(cells.begin(), cells.end(), [](WorkHistoryCell* a, WorkHistoryCell* b) { return a->GetNode()->Position().y > b->GetNode()->Position().y; });
        return cells;
    }

    App app;
};

TEST_F(WorkHistoryDetailSceneTest, RowsAreNumberedFromTheNewestPlayWithTheirDay) {
    std::vector<WorkHistoryData> logs;
    const WorkMaster& work = WorkMasterTable::All().front();
    // sys_days counts in UTC, so this is 12:05 UTC. The single-digit minute is deliberate input
    // for the padding check: it has to read 05, not 5.
    const auto newest = std::chrono::sys_days{std::chrono::year{2026} / 4 / 12} + std::chrono::hours{12} + std::chrono::minutes{5};
    // Play 0 is on 12 April with seal 3, play 1 on the 11th and play 2 on the 10th, both with seal
    // 0. The list is handed over newest first.
    for (int i = 0; i < 3; ++i) logs.emplace_back(WorkId(work.WorkId().Value()), MissionNumber(i + 1), i == 0 ? 3 : 0, newest - std::chrono::days{i});
    int backs = 0;
    // The list is copied into the shared vector, so logs[0] can still be read below for the
    // expected date.
    Open(std::make_shared<const std::vector<WorkHistoryData>>(logs), [&] { ++backs; });
    EXPECT_FALSE(app.Shown("Canvas/EmptyText"));
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // Top row first, the texts have to be 1, 2, 3: number 1 belongs to the newest play, not to the
    // oldest.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->NumberText(), std::to_string(i + 1));
    // The stored instant read on the device's clock, minutes padded.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(logs[0].PlayDateTime());
    std::tm local{};
    // The expected text goes through the machine's own time zone, so the test holds in any zone; a
    // fixed text would fit only one.
    localtime_r(&seconds, &local);
    char expected[32];
    // tm_mon counts from 0, so April is 3 and needs the + 1. On a UTC machine this gives 4月12日
    // 12:05.
    std::snprintf(expected, sizeof expected, "%d月%d日 %d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
    EXPECT_EQ(rows[0]->DateText(), expected);
    // Taken before the tap, so the picture shows the list without the dialog over it.
    app.window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_SETUP_SHOTS") / "work-history-detail.png").string());
    Platform::UITestInput::Tap(rows[1]->GetNode()->GetChild(0));
    app.Step(30);
    EXPECT_TRUE(app.Shown("Canvas/DialogParent/WorkDetailDialog"));
}

// Every work's name on a study row, at both 16:9 sizes: inside its card, clear of the level before it
// and of the mission number after it.
TEST_F(WorkHistoryDetailSceneTest, EveryWorkNameStaysBetweenTheLevelAndTheMission) {
    for (const TestSupport::WindowSize size : TestSupport::kSixteenByNine) {
        SCOPED_TRACE(size.width);
        // The size is set before Open, so the scene is loaded at the size being tested; each pass
        // loads it again.
        Platform::Screen::SetSize(size.width, size.height);
        const WorkMaster& first = WorkMasterTable::All().front();
        // One play is enough: the check below sets the other works' names on this same row.
        Open(std::make_shared<const std::vector<WorkHistoryData>>(std::vector<WorkHistoryData>{
                 {WorkId(first.WorkId().Value()), MissionNumber(1), 3, std::chrono::system_clock::now()}}),
             [] {});
        const auto rows = Rows();
        ASSERT_EQ(rows.size(), 1u);
        Platform::Node* card = rows[0]->GetNode()->Find("Card");
        // The parts are proved to exist here because their boxes are taken from the looked-up
        // nodes further down.
        ASSERT_TRUE(card && card->Find("Level") && card->Find("Mission"));
        auto* name = card->GetComponentInChildren<WorkNameText>();
        ASSERT_NE(name, nullptr);
        // The card's and neighbours' boxes are measured once, before the names are swapped; only
        // the name's own box is measured again for each work.
        NotebookTest::ExpectEveryWorkNameInside(*name, TestSupport::BoxOf(card),
                                                {{"level", TestSupport::BoxOf(card->Find("Level"))}, {"mission", TestSupport::BoxOf(card->Find("Mission"))}});
    }
}

TEST_F(WorkHistoryDetailSceneTest, WithoutPlaysTheEmptyTextShowsAndBackGoesToTheSummary) {
    // Neither plays nor a callback are given, and the child was added without any plays, so
    // nothing can fill the list.
    Open(nullptr, nullptr);
    EXPECT_TRUE(app.Shown("Canvas/EmptyText"));
    EXPECT_TRUE(Rows().empty());
    app.Tap("Canvas/BackButton");
    ASSERT_TRUE(app.StepUntil([&] { return app.Find("WorkHistorySummaryScene") != nullptr; }));
    app.Step(60);
    // A summary reached this way starts on its first page, as there is no earlier page to return
    // to.
    EXPECT_EQ(app.Find("WorkHistorySummaryScene")->GetComponent<WorkHistorySummary::WorkHistorySummaryScene>()->PageIndex(), 0);
}

}  // namespace
}  // namespace MyProject
