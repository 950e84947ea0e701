/*
 * Drives a rest-time checker, built from JSON, against an account layer whose play clock the tests
 * move by hand. The usual path is to start a child on a time limit, give the child and a rest
 * dialog to Play, push the clock past the limit and step frames. Outcomes are read from the
 * checker's IsOpening, the child's state in the account layer, the recorded analytics events and
 * the captured log lines. The clock has to move before the frame step, because a child's state
 * changes only when a running checker looks at the time.
 */
#include "Base/Scripts/System/PlayerRestTimeChecker/PlayerRestTimeChecker.h"
#include <gtest/gtest.h>
#include <chrono>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Scene/SceneBaseCommon.h"
#include "Base/Scripts/UI/RestStartDialog/RestStartDialog.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Template.h"
#include "Platform/Device/Analytics.h"
#include "Tests/Base/Scripts/System/ShellTestSupport.h"
#include "Tests/Base/Scripts/System/UserDataManagerWrapper/AccountLayerTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject {
namespace {

constexpr const char* kDialog = "UI/RestStartDialog/RestStartDialog";

class PlayerRestTimeCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetEcho(false);
        m_logId = Platform::Log::Subscribe([this](const std::string& m, const std::string&, Platform::LogType) { logs.push_back(m); });
        Platform::Analytics::Set(analytics);
        // The fade is replaced with a coroutine that only counts, so a test can tell whether a
        // scene change got as far as fading out.
        SceneBaseCommon::OnFadeOutAsync = [this]() -> Platform::Task<void> {
            ++fades;
            co_return;
        };
        layer.SignIn();
    }
    void TearDown() override {
        // The subscribed handler captures this fixture and writes to its logs, so it has to go
        // before the fixture is destroyed.
        Platform::Log::Unsubscribe(m_logId);
        Platform::Log::SetEcho(true);
    }

    // A child playing under a one-time limit of `limit` minutes and a one-minute rest.
    std::shared_ptr<PlayerData> PlayingChild(const std::string& name, int limit = 1) {
        // The id is stored first so that ids.back() names the newest child. Tests use ids[0] or
        // ids.back() later to ask the layer for its state.
        ids.push_back(layer.AddChild(name, limit, 1));
        auto child = PlayerData::Create(layer.Child(ids.back()));
        child->StartPlay(false);
        return child;
    }
    PlayerRestTimeChecker* Checker(bool isMeasureOnly = false) {
        // Going through the template parser sets m_isMeasureOnly from JSON. The node owns the
        // returned component, so destroying that node ends the checker.
        const std::string json = std::string(R"({"name": "Checker", "components": [{"type": "PlayerRestTimeChecker", "m_isMeasureOnly": )") +
                                 (isMeasureOnly ? "true" : "false") + "}]}";
        return Platform::Instantiate(*Platform::Template::Parse(json, "checker"))->GetComponent<PlayerRestTimeChecker>();
    }
    RestStartDialog* Dialog() { return screen.Instantiate(kDialog)->GetComponent<RestStartDialog>(); }
    // One second past a one-minute limit: a limit of 1 has run out, while a limit of 20 still has
    // 1200 - 61 = 1139 seconds left.
    void UseUpThePlayTime() { layer.playTime.Advance(std::chrono::seconds(61)); }
    int RestEvents() const {
        int n = 0;
        // Adds 1 only for an event that has this name and carries no parameters.
        for (const auto& e : analytics->events) n += e.name == "come_rest_time" && e.parameters.empty();
        return n;
    }
    // The title scene is not registered in these tests, so the loader's complaint in the log is
    // the evidence that the title was requested.
    bool TitleAskedFor() const {
        for (const auto& m : logs)
            if (m == "Scene 'TitleScene' is not registered.") return true;
        return false;
    }

    DialogTest::DialogScreen screen;
    FacadeTest::AccountLayer layer;
    std::shared_ptr<ShellTest::RecordingAnalytics> analytics = std::make_shared<ShellTest::RecordingAnalytics>();
    std::vector<std::string> ids;
    std::vector<std::string> logs;
    int fades = 0;

private:
    uint64_t m_logId = 0;
};

TEST_F(PlayerRestTimeCheckerTest, AChildAlreadyRestingSeesTheDialogAtOnceAndTheButtonLeadsToTheTitle) {
    auto child = PlayingChild("はな");
    UseUpThePlayTime();
    auto* dialog = Dialog();
    auto* checker = Checker();
    checker->Play(child, dialog);
    // No frame has run yet, so the opening flag, the RESTING state and the event must all come
    // from inside Play.
    EXPECT_TRUE(checker->IsOpening()) << "readable right after Play";
    EXPECT_EQ(layer.StateOf(ids[0]), PlayTimeState::RESTING);
    EXPECT_EQ(RestEvents(), 1);

    screen.Settle();
    EXPECT_TRUE(dialog->GetNode()->ActiveSelf());
    EXPECT_EQ(RestEvents(), 1) << "one dialog, one event";
    EXPECT_EQ(fades, 0) << "the title waits for the button";
    screen.Tap(dialog->CloseButton()->GetNode());
    screen.Step();
    EXPECT_EQ(fades, 0) << "no title scene here: the loader stops before the fade";
    EXPECT_TRUE(TitleAskedFor());
    EXPECT_TRUE(checker->IsOpening()) << "never cleared";
}

TEST_F(PlayerRestTimeCheckerTest, TheDialogOpensInTheFrameThePlayTimeRunsOut) {
    auto child = PlayingChild("はな");
    auto* dialog = Dialog();
    auto* checker = Checker();
    checker->Play(child, dialog);
    // Thirty frames pass while the manual clock stands still, so frames alone must not use up play
    // time.
    screen.Step(30);
    EXPECT_FALSE(checker->IsOpening());
    EXPECT_EQ(layer.StateOf(ids[0]), PlayTimeState::STARTING);
    UseUpThePlayTime();
    screen.Step();
    EXPECT_TRUE(checker->IsOpening());
    EXPECT_EQ(layer.StateOf(ids[0]), PlayTimeState::RESTING) << "the checker advanced the clock";
    screen.Settle();
    EXPECT_TRUE(dialog->GetNode()->ActiveSelf());
}

TEST_F(PlayerRestTimeCheckerTest, WhenTheDialogMustNotOpenTheClockStillMovesUnlessTheCheckerStopped) {
    struct Case {
        const char* name;
        int limit;
        bool measureOnly;
        bool stop;
        bool destroyDialog;
        PlayTimeState after;
    };
    // The measure-only and dialog-gone rows still end in RESTING, since the checker moves the
    // clock even when it opens nothing. The stopped row stays in STARTING because nothing looks at
    // the time any more.
    const Case cases[] = {
        {"no one-time limit", 0, false, false, false, PlayTimeState::IDLE},
        {"measure only", 1, true, false, false, PlayTimeState::RESTING},
        {"stopped", 1, false, true, false, PlayTimeState::STARTING},
        {"dialog gone", 1, false, false, true, PlayTimeState::RESTING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto child = PlayingChild(c.name, c.limit);
        auto* dialog = Dialog();
        auto* checker = Checker(c.measureOnly);
        checker->Play(child, dialog);
        if (c.stop) checker->Stop();
        // The dialog goes after Play has received it, so the checker must cope with losing it
        // before the limit is reached.
        if (c.destroyDialog) Platform::Destroy(dialog->GetNode());
        screen.Step();
        UseUpThePlayTime();
        screen.Step(3);
        EXPECT_FALSE(checker->IsOpening());
        EXPECT_EQ(layer.StateOf(ids.back()), c.after);
        // In the dialog-gone row the pointer no longer refers to a live object and must not be
        // touched.
        if (!c.destroyDialog) {
            EXPECT_FALSE(dialog->GetNode()->ActiveSelf());
        }
        // Rows share one fixture, so play is ended and the checker destroyed to keep it from
        // running on into the next row.
        child->EndPlay();
        Platform::Destroy(checker->GetNode());
    }
    EXPECT_EQ(RestEvents(), 0);
}

TEST_F(PlayerRestTimeCheckerTest, OnlyTheFirstPlayCountsAndTheConditionalFormsFollowTheirFlag) {
    auto first = PlayingChild("はな");
    auto second = PlayingChild("たろう", 20);
    auto* firstDialog = Dialog();
    auto* secondDialog = Dialog();
    auto* checker = Checker();
    // A false flag must not use up the single accepted Play; the next call, with true, does. The
    // Play after that is ignored, and StopIf(false) leaves the checker running.
    checker->PlayIf(false, second, secondDialog);
    checker->PlayIf(true, first, firstDialog);
    checker->Play(second, secondDialog);
    checker->StopIf(false);
    UseUpThePlayTime();
    screen.Step();
    EXPECT_TRUE(checker->IsOpening()) << "the first child rests; the second, with 20 minutes, would not";
    screen.Settle();
    EXPECT_TRUE(firstDialog->GetNode()->ActiveSelf());
    EXPECT_FALSE(secondDialog->GetNode()->ActiveSelf());

    // The first child is already resting here, so a Play that still worked would open at once.
    // StopIf(true) before Play is enough to prevent that.
    auto* idle = Checker();
    idle->StopIf(true);
    idle->Play(first, firstDialog);
    EXPECT_FALSE(idle->IsOpening()) << "a stopped checker checks nothing";
}

TEST_F(PlayerRestTimeCheckerTest, ACheckerNeverPlayedDoesNothing) {
    auto child = PlayingChild("はな");
    auto* checker = Checker();
    UseUpThePlayTime();
    screen.Step(3);
    EXPECT_FALSE(checker->IsOpening());
    EXPECT_EQ(layer.StateOf(ids[0]), PlayTimeState::STARTING) << "nobody advanced the clock";
    EXPECT_EQ(RestEvents(), 0);
}

}  // namespace
}  // namespace MyProject
