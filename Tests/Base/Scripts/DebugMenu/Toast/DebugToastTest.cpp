// The shipped toast through its static entry: the newest message wins and stays for the toast's whole
// duration of real time, a switched-off toast is switched on, and a scene without one is said once;
// without the debug tools, that nothing shows and nothing is said.
#include "Base/Scripts/DebugMenu/Toast/DebugToast.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Scripts/DebugMenu/Toast/Internal/DebugToastComponent.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Time.h"
#include "Platform/Diagnostics/Log.h"
#include "Support/DebugToolsBuild.h"
#include "Support/OverlayScreen.h"
#include "Tests/Base/Scripts/System/SaveData/SaveDataTestSupport.h"

namespace MyProject {
namespace {

// Resource path of the shipped toast, so the tests run against its real layout and duration.
constexpr const char* kToast = "UI/DebugMenu/DebugToast";

class DebugToastTest : public ::testing::Test {
protected:
    TestSupport::OverlayScreen screen;
};

TEST_F(DebugToastTest, ASecondMessageHidesTheFirstAtOnceAndStaysTheFullDurationAtEveryTimeScale) {
    SKIP_WITHOUT_DEBUG_TOOLS();
    // At scale 0 game time stands still, so the toast can only run out there if it counts real
    // time. Both rounds expect the same number of frames.
    for (const float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        TestSupport::OverlayScreen run;
        Toast* toast = run.Add<DebugToastComponent>(kToast)->GetToast();
        // The first message has been up for about 0.2 s when the second arrives, so a shorter
        // duration could let it run out by itself.
        ASSERT_GT(toast->Duration(), 0.5f);
        Platform::Time::SetTimeScale(scale);
        run.Step();
        EXPECT_FALSE(toast->IsShown()) << "hidden once awake";

        DebugToast::Open("ひとつめ");
        run.Step(2);
        EXPECT_TRUE(toast->IsShown());
        EXPECT_EQ(toast->Text(), "ひとつめ");
        run.Step(10);  // 0.2 s in all

        DebugToast::Open("ふたつめ");
        // Checked without a step in between: the old message must go within the call itself, and
        // the new one shows after the next frame.
        EXPECT_FALSE(toast->IsShown()) << "the first goes at once";
        EXPECT_EQ(toast->Text(), "ふたつめ");
        run.Step();
        ASSERT_TRUE(toast->IsShown());
        int frames = 0;
        // The bound ends the loop if the toast never hides.
        while (toast->IsShown() && frames < 1000) {
            run.Step();
            ++frames;
        }
        // At 60 frames a second a 2 s toast would take about 120 frames. If the first message's
        // wait still counted, the toast would go some 12 frames early, well outside the tolerance
        // of 2.
        EXPECT_NEAR(frames, toast->Duration() * 60, 2) << "the second's whole duration: the first's wait no longer counts";
    }
}

TEST_F(DebugToastTest, ASwitchedOffToastIsSwitchedOnAndItsBoardFitsTheText) {
    SKIP_WITHOUT_DEBUG_TOOLS();
    Toast* toast = screen.Add<DebugToastComponent>(kToast)->GetToast();
    // The static entry has to find the toast even while its node is inactive.
    toast->GetNode()->SetActive(false);
    DebugToast::Open("さくひんを ぜんぶ クリアしました");
    EXPECT_TRUE(toast->GetNode()->ActiveSelf());
    screen.Step(2);
    EXPECT_TRUE(toast->IsShown());
    Platform::Node* board = toast->GetNode()->Find("Board");
    auto* label = board->Find("Label")->GetComponent<Platform::Text>();
    // The board is the text's width plus 72, so a label 400 wide needs a board of 472.
    EXPECT_NEAR(board->Rect()->sizeDelta().x, label->preferredWidth() + 72, 0.5f);
    EXPECT_GT(board->Rect()->sizeDelta().x, 400) << "a long text, a long board";
}

TEST_F(DebugToastTest, WithoutAToastTheFirstMessageIsLoggedOnceAndALaterToastIsFound) {
    SKIP_WITHOUT_DEBUG_TOOLS();
    std::vector<std::string> warnings;
    Platform::Log::SetEcho(false);
    const uint64_t id = Platform::Log::Subscribe([&warnings](const std::string& m, const std::string&, Platform::LogType t) {
        // Other log types are let through uncounted, so only warnings can fail the count.
        if (t == Platform::LogType::Warning) warnings.push_back(m);
    });
    DebugToast::Open("いち");
    DebugToast::Open("に");
    Platform::Log::Unsubscribe(id);
    Platform::Log::SetEcho(true);
    // Stops before the first element is read from a list that may be empty.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("いち"), std::string::npos);

    // Added after two failed lookups: the miss must not be remembered, or this toast would never
    // be used.
    Toast* toast = screen.Add<DebugToastComponent>(kToast)->GetToast();
    DebugToast::Open("さん");
    screen.Step(2);
    EXPECT_TRUE(toast->IsShown());
    EXPECT_EQ(toast->Text(), "さん");
}

TEST_F(DebugToastTest, WithoutTheToolsNoMessageShowsAndNoneIsSaid) {
    SKIP_WITH_DEBUG_TOOLS();
    SaveDataTest::WarningLog log;
    // Tried in three ways: with no toast in the scene, through the static entry with one, and
    // directly on the component.
    DebugToast::Open("いち");
    auto* component = screen.Add<DebugToastComponent>(kToast);
    Toast* toast = component->GetToast();
    screen.Step();
    DebugToast::Open("に");
    component->Open("さん");
    screen.Step(2);
    EXPECT_FALSE(toast->IsShown());
    EXPECT_EQ(toast->Text(), "");

    toast->GetNode()->SetActive(false);
    DebugToast::Open("よん");
    EXPECT_FALSE(toast->GetNode()->ActiveSelf()) << "a switched-off toast stays off";
    // The log has listened since before the first call, so it covers the message sent while no
    // toast existed.
    EXPECT_TRUE(log.Lines().empty()) << "not even the first message without a toast";
}

}  // namespace
}  // namespace MyProject
