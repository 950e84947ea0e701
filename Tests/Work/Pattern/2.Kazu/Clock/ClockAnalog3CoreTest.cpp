// The find-the-time core on its shipped template: the texts it offers, a wrong and a right tap
// through the event system and what the host is told, and a shot of the screen after the right tap.
#include <limits>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/ClockMaster/ClockMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/Text/TextMesh.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/2.Kazu/Clock/Scripts/Core/ClockAnalog3Core/ClockAnalog3CoreController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;

constexpr const char* kCore = "Work/Common/Clock/ClockAnalog3Core";

// Places the core on a board and hands it three times, one of them right. Each test makes its own
// board, so no answers carry over.
struct FindTheTime : ::testing::Test {
    ClockAnalog3CoreController* Setup(KanaCoreBoard& board, std::vector<ClockTime> given, int right, std::optional<float> fontSizeMax = std::nullopt) {
        auto* core = board.Place<ClockAnalog3CoreController>(kCore);
        // The times move into the fixture first, so that the list and the right time picked from
        // it stay alive after Setup returns. The index counts from 0.
        times = std::move(given);
        board.Await(core->SetupAsync(board.SetupData(), times, times[static_cast<size_t>(right)], fontSizeMax));
        return core;
    }
    static std::string Shown(ClockAnalog3CoreController* core, int i) { return core->TextButtons()[static_cast<size_t>(i)]->Text()->text(); }
    std::vector<ClockTime> times;
};

// The space stands only before the half-hour word; an hour with minutes is written without one.
// The ending changes with the number, ふん after 5 and 55 but ぷん after 40, so both endings are
// covered.
TEST_F(FindTheTime, ChoicesReadEachTimeWithOneSpace) {
    struct Case {
        std::vector<ClockTime> times;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {{ClockUtils::HourTime(1, false), ClockUtils::HourTime(10, false), ClockUtils::HourTime(12, false)}, {"1じ", "10じ", "12じ"}},
        {{ClockUtils::HourTime(1, true), ClockUtils::HourTime(7, true), ClockUtils::HourTime(11, true)}, {"1じ はん", "7じ はん", "11じ はん"}},
        {{ClockUtils::MinuteTime({4}, 5), ClockUtils::MinuteTime({9}, 40), ClockUtils::MinuteTime({12}, 55)}, {"4じ5ふん", "9じ40ぷん", "12じ55ふん"}},
    };
    for (const Case& c : cases) {
        KanaCoreBoard board;
        // The first time is passed as the right one merely because the setup needs one; nothing is
        // tapped here.
        ClockAnalog3CoreController* core = Setup(board, c.times, 0);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(core, i), c.shown[static_cast<size_t>(i)]);
    }
}

// The host is told once per tap, first false and then true.
TEST_F(FindTheTime, AWrongTapIsOneMissAndTheRightTapAnswersAfterItsVoice) {
    KanaCoreBoard board;
    ClockAnalog3CoreController* core =
        Setup(board, {ClockUtils::MinuteTime({2}, 10), ClockUtils::MinuteTime({5}, 25), ClockUtils::MinuteTime({8}, 50)}, 2, 8.0f);
    // The size limit given to the setup must reach the button's text.
    EXPECT_EQ(core->TextButtons()[0]->Text()->fontSizeMax(), 8.0f);

    board.TapNode(core->TextButtons()[0]->GetNode());
    ASSERT_TRUE(board.UntilAnswers(1));
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    // The second tap waits until the board is free again after the miss, so that it is not made
    // during the reaction to the first.
    ASSERT_TRUE(board.UntilFree());

    board.TapNode(core->TextButtons()[2]->GetNode());
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
    // The checkmark belongs to the right button alone: the one tapped wrongly before must not show
    // it.
    EXPECT_TRUE(core->TextButtons()[2]->GetNode()->Find("Checkmark")->ActiveSelf());
    EXPECT_FALSE(core->TextButtons()[0]->GetNode()->Find("Checkmark")->ActiveSelf());
}

TEST_F(FindTheTime, ShotOfTheScreenAfterTheRightTap) {
    // The window is made before the board, whose engine draws into it; in the other order there
    // would be no picture to read back.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    KanaCoreBoard board;
    ClockAnalog3CoreController* core =
        Setup(board, {ClockUtils::MinuteTime({3}, 45), ClockUtils::MinuteTime({11}, 15), ClockUtils::MinuteTime({6}, 20)}, 1, 8.0f);
    board.TapNode(core->TextButtons()[1]->GetNode());
    // A fixed number of frames puts the picture shortly after the tap, without waiting for the
    // host to be told.
    board.engine.Step(20);
    const Platform::Image shot = window->Device().ReadBackBuffer();
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "clock_find_the_time.png").string());
    for (const auto& button : core->TextButtons()) {
        // The button's place is turned into screen pixels. Its middle must lie between 320 and
        // 1600, which leaves 320 pixels on either side of a 1920 wide screen; the height is not
        // checked.
        const glm::vec2 at = KanaCoreBoard::Screen(KanaCoreBoard::At(button->GetNode()));
        EXPECT_GT(at.x - 320, 0) << at.x;
        EXPECT_LT(at.x + 320, 1920) << at.x;
    }
}

}  // namespace
}  // namespace MyProject
