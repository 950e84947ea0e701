// Where the two-panel money screens stand in their host, at two window sizes: every piece and the
// revealed total lie inside their panel's frame, clear of its border and of each other, and the panels
// and answer keys inside the work area. MYPROJECT_WORK_SHOTS=<folder> keeps the pictures.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Screen.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ScreenBoxes.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/Money/MoneyWorkFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyButton.h"

namespace MyProject {
namespace {

struct PanelWork {
    const char* workId;
    WorkPlayerSupport::AnswerFinder (*finder)();
    // The nodes besides the panels that must stand in the work area.
    std::vector<const char*> keys;
};

const PanelWork kPanelWorks[] = {
    {"money_coin_select_same_1", &MoneyWorkFinders::SameOrDifferent, {"Answers/Same/Key", "Answers/Different/Key"}},
    {"money_coin_select_large_2", &MoneyWorkFinders::LargerPanel, {}},
};

class MoneyPanelLayout : public ::testing::TestWithParam<std::tuple<PanelWork, TestSupport::WindowSize>> {
protected:
    const PanelWork& Work() const { return std::get<0>(GetParam()); }
    const TestSupport::WindowSize& Size() const { return std::get<1>(GetParam()); }
    float Margin() const { return 6 * Size().Scale(); }

    // The coins and notes a panel shows, each as the part of its picture that shows.
    static std::vector<TestSupport::ScreenBox> Pieces(Platform::Node* panel) {
        std::vector<TestSupport::ScreenBox> out;
        for (MoneyButton* piece : panel->Find("Pieces")->GetComponentsInChildren<MoneyButton>())
            for (Platform::SpriteRenderer* picture : piece->GetNode()->GetComponentsInChildren<Platform::SpriteRenderer>())
                if (picture->GetNode()->ActiveInHierarchy() && picture->GetNode()->Name() != "Checkmark")
                    out.push_back(TestSupport::VisibleBoxOf(picture->GetNode()));
        return out;
    }
};

TEST_P(MoneyPanelLayout, PiecesAndTotalsStayInsideTheirFramesAndTheFramesInsideTheWorkArea) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(Size().width, Size().height);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    {
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        // The player lays its screens out for 1920 x 1080; this window is the screen here.
        Platform::Screen::SetSize(Size().width, Size().height);
        ASSERT_TRUE(player.Open(WorkId(Work().workId), MissionNumber(1))) << player.Failure();
        player.Step(30);
        Platform::Node* task = player.TaskRoot();
        const TestSupport::ScreenBox area = TestSupport::BoxOf(Platform::UITestInput::Find("WorkMixScene/WorkArea/Panel"));
        ASSERT_FALSE(area.IsEmpty());
        for (const char* key : Work().keys) {
            const TestSupport::ScreenBox box = TestSupport::VisibleBoxOf(task->Find(key));
            EXPECT_TRUE(area.Holds(box, Margin())) << key << " " << box << " leaves the work area " << area;
        }
        std::vector<std::vector<TestSupport::ScreenBox>> pieces;
        for (const char* name : {"Panel1", "Panel2"}) {
            Platform::Node* panel = task->Find(name);
            const TestSupport::ScreenBox frame = TestSupport::VisibleBoxOf(panel->Find("Frame"));
            EXPECT_TRUE(area.Holds(frame, Margin())) << name << " " << frame << " leaves the work area " << area;
            pieces.push_back(Pieces(panel));
            ASSERT_FALSE(pieces.back().empty()) << name;
            for (const TestSupport::ScreenBox& piece : pieces.back())
                EXPECT_TRUE(frame.Grown(-10 * Size().Scale()).Holds(piece)) << name << ": a piece " << piece << " crosses the border of " << frame;
        }

        ASSERT_TRUE(Work().finder().answer(player, task, true));
        for (const char* name : {"Panel1", "Panel2"}) {
            Platform::Node* total = task->Find(std::string(name) + "/Total");
            ASSERT_TRUE(player.WaitUntil([&] { return total->LocalScale().x > 0.99f; }, 3000, "the total shows")) << player.Failure();
        }
        player.Step(5);
        window->Device().ReadBackBuffer().WritePng(
            (TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (std::string(Work().workId) + "_totals_" + std::to_string(Size().width) + ".png")).string());
        for (int i = 0; i < 2; ++i) {
            Platform::Node* panel = task->Find(i == 0 ? "Panel1" : "Panel2");
            const TestSupport::ScreenBox frame = TestSupport::VisibleBoxOf(panel->Find("Frame"));
            const TestSupport::ScreenBox total = TestSupport::GlyphBox(panel->Find("Total"));
            EXPECT_TRUE(frame.Grown(-10 * Size().Scale()).Holds(total)) << panel->Name() << ": the total " << total << " on the border of " << frame;
            for (const TestSupport::ScreenBox& piece : pieces[static_cast<size_t>(i)])
                EXPECT_FALSE(piece.Overlaps(total)) << panel->Name() << ": the total " << total << " on a piece " << piece;
        }
    }
    Platform::Log::SetEcho(true);
}

INSTANTIATE_TEST_SUITE_P(SixteenByNine, MoneyPanelLayout, ::testing::Combine(::testing::ValuesIn(kPanelWorks), ::testing::ValuesIn(TestSupport::kSixteenByNine)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).workId) + "_" + std::to_string(std::get<1>(info.param).width);
                         });

}  // namespace
}  // namespace MyProject
