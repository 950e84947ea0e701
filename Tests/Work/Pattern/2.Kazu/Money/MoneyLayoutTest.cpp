// Where the money screens stand in their host, at two window sizes: on the two-panel screens every
// piece and the revealed total lie inside their panel's frame, clear of its border and of each other,
// and the panels and answer keys inside the work area; on the how-much-in-all screens the pieces and
// the amount keys lie inside the work area, apart. MYPROJECT_WORK_SHOTS=<folder> keeps the pictures.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Work/Common/WorkInWindow.h"
#include "Tests/Work/Pattern/2.Kazu/Money/MoneyWorkFinders.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyButton.h"

namespace MyProject {
namespace {

// A row names the work to open, the finder that later gives its answer, and the node paths checked
// against the work area. The finder is kept as a function pointer and called only in the test
// body, once the screen is open.
struct PanelWork {
    const char* workId;
    WorkPlayerSupport::AnswerFinder (*finder)();
    // The nodes besides the panels that must stand in the work area.
    std::vector<const char*> keys;
};

// The second row lists no keys because its answer is a tap on a panel; its key loop then runs zero
// times, while the panel frames are checked for both rows.
const PanelWork kPanelWorks[] = {
    {"money_coin_select_same_1", &MoneyWorkFinders::SameOrDifferent, {"Answers/Same/Key", "Answers/Different/Key"}},
    {"money_coin_select_large_2", &MoneyWorkFinders::LargerPanel, {}},
};

class MoneyPanelLayout : public ::testing::TestWithParam<std::tuple<PanelWork, TestSupport::WindowSize>> {
protected:
    const PanelWork& Work() const { return std::get<0>(GetParam()); }
    const TestSupport::WindowSize& Size() const { return std::get<1>(GetParam()); }
    // The gap scales with the window, so the same layout passes or fails alike at each size: 6
    // units at scale 1, 3 at scale 0.5.
    float Margin() const { return 6 * Size().Scale(); }

    // The coins and notes a panel shows, each as the part of its picture that shows.
    static std::vector<TestSupport::ScreenBox> Pieces(Platform::Node* panel) {
        // Holds one box for each shown picture, so a piece drawn with several pictures gives
        // several boxes and the size is no count of pieces. Inactive pictures and the Checkmark
        // are left out, as they would widen the area a piece seems to cover.
        std::vector<TestSupport::ScreenBox> out;
        for (MoneyButton* piece : panel->Find("Pieces")->GetComponentsInChildren<MoneyButton>())
            for (Platform::SpriteRenderer* picture : piece->GetNode()->GetComponentsInChildren<Platform::SpriteRenderer>())
                if (picture->GetNode()->ActiveInHierarchy() && picture->GetNode()->Name() != "Checkmark")
                    out.push_back(TestSupport::VisibleBoxOf(picture->GetNode()));
        return out;
    }
};

TEST_P(MoneyPanelLayout, PiecesAndTotalsStayInsideTheirFramesAndTheFramesInsideTheWorkArea) {
    WorkLayoutTest::WorkInWindow work(Size());
    ASSERT_TRUE(work.Open(Work().workId));
    WorkPlayerSupport::WorkPlayer& player = work.Player();
    Platform::Node* task = player.TaskRoot();
    const TestSupport::ScreenBox area = WorkLayoutTest::WorkInWindow::WorkArea();
    // Stops here because no containment check below would mean anything against an empty area.
    ASSERT_FALSE(area.IsEmpty());
    for (const char* key : Work().keys) {
        const TestSupport::ScreenBox box = TestSupport::VisibleBoxOf(task->Find(key));
        EXPECT_TRUE(area.Holds(box, Margin())) << key << " " << box << " leaves the work area " << area;
    }
    // Filled in the order Panel1, Panel2; the loop after the answer relies on that order to pair
    // index 0 with Panel1.
    std::vector<std::vector<TestSupport::ScreenBox>> pieces;
    for (const char* name : {"Panel1", "Panel2"}) {
        Platform::Node* panel = task->Find(name);
        const TestSupport::ScreenBox frame = TestSupport::VisibleBoxOf(panel->Find("Frame"));
        EXPECT_TRUE(area.Holds(frame, Margin())) << name << " " << frame << " leaves the work area " << area;
        pieces.push_back(Pieces(panel));
        // Without this stop a panel with no pieces would pass, since the loop over them would
        // check nothing.
        ASSERT_FALSE(pieces.back().empty()) << name;
        // Growing by a negative amount pulls the frame's box inwards, so a piece touching the
        // drawn border fails too: 10 units in at scale 1, 5 at scale 0.5.
        for (const TestSupport::ScreenBox& piece : pieces.back())
            EXPECT_TRUE(frame.Grown(-10 * Size().Scale()).Holds(piece)) << name << ": a piece " << piece << " crosses the border of " << frame;
    }

    // The totals stay hidden until the right answer is given, so they can be measured only after
    // this step.
    ASSERT_TRUE(Work().finder().answer(player, task, true));
    for (const char* name : {"Panel1", "Panel2"}) {
        Platform::Node* total = task->Find(std::string(name) + "/Total");
        // A total grows from scale 0, and a box taken midway would be too small and could pass
        // wrongly. Each panel gets its own wait because the totals appear in turn.
        ASSERT_TRUE(player.WaitUntil([&] { return total->LocalScale().x > 0.99f; }, 3000, "the total shows")) << player.Failure();
    }
    // Keep this pause short: the totals shrink away again once the host has been told of the
    // answer.
    player.Step(5);
    work.Shot(std::string(Work().workId) + "_totals");
    for (int i = 0; i < 2; ++i) {
        Platform::Node* panel = task->Find(i == 0 ? "Panel1" : "Panel2");
        const TestSupport::ScreenBox frame = TestSupport::VisibleBoxOf(panel->Find("Frame"));
        const TestSupport::ScreenBox total = TestSupport::GlyphBox(panel->Find("Total"));
        EXPECT_TRUE(frame.Grown(-10 * Size().Scale()).Holds(total)) << panel->Name() << ": the total " << total << " on the border of " << frame;
        // These boxes were measured before the answer, so the comparison counts on the pieces
        // staying where they were during the reveal.
        for (const TestSupport::ScreenBox& piece : pieces[static_cast<size_t>(i)])
            EXPECT_FALSE(piece.Overlaps(total)) << panel->Name() << ": the total " << total << " on a piece " << piece;
    }
}

// The how-much-in-all screens: the pieces and the three amount keys stand in the work area, apart.
class MoneyAmountLayout : public ::testing::TestWithParam<std::tuple<const char*, TestSupport::WindowSize>> {};

TEST_P(MoneyAmountLayout, PiecesAndAmountKeysStayInsideTheWorkAreaApart) {
    const TestSupport::WindowSize size = std::get<1>(GetParam());
    WorkLayoutTest::WorkInWindow work(size);
    ASSERT_TRUE(work.Open(std::get<0>(GetParam())));
    Platform::Node* task = work.Player().TaskRoot();
    const TestSupport::ScreenBox area = WorkLayoutTest::WorkInWindow::WorkArea();
    const float margin = 6 * size.Scale();
    std::vector<TestSupport::ScreenBox> pieces;
    // Hidden pieces are passed over, and each shown one is measured by its Picture child alone.
    for (MoneyButton* piece : task->Find("Pieces")->GetComponentsInChildren<MoneyButton>())
        if (piece->GetNode()->ActiveInHierarchy()) pieces.push_back(TestSupport::VisibleBoxOf(piece->GetNode()->Find("Picture")));
    ASSERT_FALSE(pieces.empty());
    for (const TestSupport::ScreenBox& piece : pieces) EXPECT_TRUE(area.Holds(piece, margin)) << "a piece " << piece << " leaves the work area " << area;
    for (const char* key : {"Amounts/Amount1/Key", "Amounts/Amount2/Key", "Amounts/Amount3/Key"}) {
        const TestSupport::ScreenBox box = TestSupport::VisibleBoxOf(task->Find(key));
        EXPECT_TRUE(area.Holds(box, margin)) << key << " " << box << " leaves the work area " << area;
        // Each key is compared with every piece, so one overlap is reported with both boxes.
        for (const TestSupport::ScreenBox& piece : pieces) EXPECT_FALSE(box.Overlaps(piece)) << key << " " << box << " on a piece " << piece;
    }
}

// The name joins work and width, such as money_coin_select_correct_1_1280 for a window 1280 wide.
// Names must be unique within the suite, so two sizes of equal width would clash.
INSTANTIATE_TEST_SUITE_P(SixteenByNine, MoneyAmountLayout,
                         ::testing::Combine(::testing::Values("money_coin_select_correct_1", "money_coin_select_correct_2"), ::testing::ValuesIn(TestSupport::kSixteenByNine)),
                         [](const auto& info) { return std::string(std::get<0>(info.param)) + "_" + std::to_string(std::get<1>(info.param).width); });

// The prefix may repeat the one above because the two instantiations belong to different fixtures.
INSTANTIATE_TEST_SUITE_P(SixteenByNine, MoneyPanelLayout, ::testing::Combine(::testing::ValuesIn(kPanelWorks), ::testing::ValuesIn(TestSupport::kSixteenByNine)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).workId) + "_" + std::to_string(std::get<1>(info.param).width);
                         });

}  // namespace
}  // namespace MyProject
