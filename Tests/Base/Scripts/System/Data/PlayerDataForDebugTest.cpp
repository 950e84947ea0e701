/*
 * Checks when the debug completion of a child's works may run and what it writes. The fixture
 * fixes the three inputs of that decision: a deprecation flag, a reachability answer and a probe
 * that replies one frame later. Offline, or on a deprecated device, the run writes its progress;
 * online with a cloud account it writes nothing. Tests then count the works at the finished
 * values, 10 for a selection work and 40 for a theme work, and check that the tap block is
 * released.
 */
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/PlayerDataForDebug/PlayerDataForDebug.h"
#include "Base/Scripts/System/Device/DeprecatedDeviceChecker.h"
#include "Base/Scripts/System/InternetChecker/PingUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Time.h"
#include "Tests/Base/Scripts/System/Data/CollectionsTestSupport.h"

namespace {

using namespace MyProject;

// Whether the device is deprecated, fixed by the test.
class FixedDeprecation final : public IDeprecatedDeviceCheckerController {
public:
    explicit FixedDeprecation(bool isDeprecated) : m_isDeprecated(isDeprecated) {}
    bool IsDeprecated() override { return m_isDeprecated; }

private:
    bool m_isDeprecated;
};

// While the device is online every probe answers on the next frame, so the check waits as a real one.
struct NextFrameEcho final : PingUtils::IEcho {
    // Fixed when the probe is created: one started in frame 7 is done from frame 8 on, so a caller
    // has to wait at least one frame.
    int answerFrame = Platform::Time::frameCount() + 1;
    bool IsDone() const override { return Platform::Time::frameCount() >= answerFrame; }
    int32_t TimeMilliseconds() const override { return 1; }
};

// A cloud account (the build has no local one) on a device that is not deprecated, offline unless a test
// says otherwise: no probe leaves the machine.
class PlayerDataForDebugTest : public CollectionsTest::StoreFixture {
protected:
    // Tests assign a new function here after SetUp. The hook calls through the fixture, so the
    // change takes effect at the next check.
    std::function<bool()> isOnline = [] { return false; };

    // Runs frames until a started run has let go of the taps.
    void FinishStarted() { EXPECT_TRUE(engine.RunUntil([] { return !TapBlocker::IsBlock(); }, 1000)); }

    void SetUp() override {
        StoreFixture::SetUp();
        // The checker takes ownership of the controller, so a test that wants another answer
        // passes in a new one.
        DeprecatedDeviceChecker::SetController(std::make_unique<FixedDeprecation>(false));
        PingUtils::OnIsReachable = [this] { return isOnline(); };
        PingUtils::OnStartEcho = [](const std::string&, int) -> std::unique_ptr<PingUtils::IEcho> { return std::make_unique<NextFrameEcho>(); };
    }

    // Counts exact matches over the whole work table, so a result equal to the table size means
    // that no work was missed.
    int WorksAt(int32_t progress) const {
        int count = 0;
        for (const WorkMaster& row : WorkMasterTable::All()) count += child->GetSelectionWorkProgress(row.WorkId()) == progress ? 1 : 0;
        return count;
    }
    int ThemeWorksAt(int32_t progress) const {
        int count = 0;
        for (const ThemeWorkMaster& row : ThemeWorkMasterTable::All()) count += child->GetThemeWorkProgress(row.ThemeWorkId()) == progress ? 1 : 0;
        return count;
    }
};

TEST_F(PlayerDataForDebugTest, OfflineCompletingAllGivesEveryWorkTenAndEveryThemeWorkFortyThenReportsOnce) {
    const int works = static_cast<int>(WorkMasterTable::All().size());
    const int themeWorks = static_cast<int>(ThemeWorkMasterTable::All().size());
    // With an empty table the checks below would compare 0 with 0 and prove nothing.
    ASSERT_GT(works, 0);
    ASSERT_GT(themeWorks, 0);

    EXPECT_TRUE(UserDataTest::Done(PlayerDataForDebug::CompleteAllWorkDataForDebugAsync(child, owner)));
    EXPECT_EQ(WorksAt(10), works);
    EXPECT_EQ(ThemeWorksAt(40), 0) << "the selection works alone";
    EXPECT_FALSE(TapBlocker::IsBlock());

    int completed = 0;
    PlayerDataForDebug::CompleteAllForDebug(child, owner, [&] { ++completed; });
    // No frame is run between the call and this check, so offline the whole run ends inside the
    // call.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(WorksAt(10), works);
    EXPECT_EQ(ThemeWorksAt(40), themeWorks);
    EXPECT_FALSE(TapBlocker::IsBlock()) << "every block released";

    PlayerDataForDebug::CompleteAllThemeWorkDataForDebug(child, owner, nullptr);  // no action: skipped
    EXPECT_EQ(ThemeWorksAt(40), themeWorks);
}

TEST_F(PlayerDataForDebugTest, OnlineWithACloudAccountWritesNothingAndReportsFalse) {
    isOnline = [] { return true; };
    EXPECT_FALSE(Finish(PlayerDataForDebug::CanRunAsync()));
    EXPECT_FALSE(Finish(PlayerDataForDebug::CompleteAllWorkDataForDebugAsync(child, owner)));
    EXPECT_FALSE(Finish(PlayerDataForDebug::CompleteAllThemeWorkDataForDebugAsync(child, owner)));
    int completed = 0;
    PlayerDataForDebug::CompleteAllForDebug(child, owner, [&] { ++completed; });
    // Online the run waits for the probe, so frames must pass before its outcome can be read; the
    // released tap block marks its end.
    FinishStarted();
    PlayerDataForDebug::CompleteAllWorkDataForDebug(child, owner, [&] { ++completed; });
    FinishStarted();
    // Neither of the two started runs calls its action, as the action reports completed work and
    // not a mere end.
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(WorksAt(10), 0);
    EXPECT_EQ(ThemeWorksAt(40), 0);
    EXPECT_FALSE(TapBlocker::IsBlock());

    // A deprecated device runs whatever the network says.
    DeprecatedDeviceChecker::SetController(std::make_unique<FixedDeprecation>(true));
    // The network still answers as online here; the deprecated device alone lets the run through.
    EXPECT_TRUE(UserDataTest::Done(PlayerDataForDebug::CompleteAllWorkDataForDebugAsync(child, owner)));
    EXPECT_EQ(WorksAt(10), static_cast<int>(WorkMasterTable::All().size()));
}

// Each part asks again: online once the selection works are written, the theme works are not.
TEST_F(PlayerDataForDebugTest, ComingOnlineAfterTheSelectionWorksStopsBeforeTheThemeWorks) {
    const int works = static_cast<int>(WorkMasterTable::All().size());
    // Turns true with the write that brings the last work to 10. The check before the selection
    // works therefore sees offline, and the one before the theme works sees online. The table size
    // is captured by value, as the fixture keeps this function beyond the local variable.
    isOnline = [this, works] { return WorksAt(10) == works; };
    int completed = 0;
    PlayerDataForDebug::CompleteAllForDebug(child, owner, [&] { ++completed; });
    FinishStarted();
    EXPECT_EQ(WorksAt(10), works);
    EXPECT_EQ(ThemeWorksAt(40), 0);
    // Half a run does not count as completed, although every selection work was written.
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(TapBlocker::IsBlock());
}

TEST_F(PlayerDataForDebugTest, AStorageFailureEndsTheRunWithItAndReleasesTheTapBlock) {
    // Makes the storage refuse its commits, so the failure comes in the middle of a run that was
    // allowed to start.
    flaky->failCommits = true;
    EXPECT_ANY_THROW(UserDataTest::Done(PlayerDataForDebug::CompleteAllWorkDataForDebugAsync(child, owner)));
    EXPECT_FALSE(TapBlocker::IsBlock());
    // The failed commit leaves no work at 10 in what the child reports.
    EXPECT_EQ(WorksAt(10), 0);
}

}  // namespace
