/*
 * Checks the static wrappers that hand events, custom keys and user ids on to the analytics and
 * crash-report services. The fixture installs a recording analytics object and holds a crash
 * reporter scope; a test calls a wrapper and then reads what arrived there. Event arguments of
 * several types have to arrive as one text parameter, crash keys pass an observer on their way,
 * and a user id equal to the last one is dropped.
 */
#include <gtest/gtest.h>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/System/Analytics/AnalyticsHelperWrapper.h"
#include "Base/Scripts/System/Analytics/CrashReportWithLog.h"
#include "Base/Scripts/System/Analytics/SetCrashReportUserId.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Platform/Core/Engine.h"
#include "Tests/Base/Scripts/System/ShellTestSupport.h"

namespace MyProject {
namespace {

class AnalyticsWrappersTest : public ::testing::Test {
protected:
    // The body runs after all members are built, so the engine already exists when Set is called.
    // The fixture keeps its own pointer to the recorder in order to read the events back.
    AnalyticsWrappersTest() : analytics(std::make_shared<ShellTest::RecordingAnalytics>()) { Platform::Analytics::Set(analytics); }
    // The "id" value of the last event; nullopt when it had no parameter.
    std::optional<std::string> LastId() const {
        // back() needs an event, so call this only after something was logged.
        const auto& params = analytics->events.back().parameters;
        if (params.empty()) return std::nullopt;
        EXPECT_EQ(params.size(), 1u);
        EXPECT_EQ(params[0].name, "id");
        // std::get throws if the value holds another type, so a number sent as a number fails the
        // test: 0 has to arrive as the text "0".
        return std::get<std::string>(params[0].value);
    }

    Platform::Engine engine;
    std::shared_ptr<ShellTest::RecordingAnalytics> analytics;
    ShellTest::CrashReporterScope crash;
};

TEST_F(AnalyticsWrappersTest, EventsCarryAtMostOneTextParameterCalledId) {
    AnalyticsHelperWrapper::LogEventWithLog("push_start");
    EXPECT_EQ(analytics->events.back().name, "push_start");
    EXPECT_EQ(LastId(), std::nullopt);

    AnalyticsHelperWrapper::LogEventWithLog("open_sns", "");
    EXPECT_EQ(LastId(), std::string()) << "an empty value is still sent";

    AnalyticsHelperWrapper::LogEventWithLog("select_selection_work_seal", 0);
    EXPECT_EQ(LastId(), "0");
    // uint8_t is normally an unsigned char, which a stream would write as a single character.
    AnalyticsHelperWrapper::LogEventWithLog("change_rest_time", static_cast<uint8_t>(200));
    EXPECT_EQ(LastId(), "200") << "bytes in decimal, not as characters";
    AnalyticsHelperWrapper::LogEventWithLog("change_avatar", -3);
    EXPECT_EQ(LastId(), "-3");

    AnalyticsHelperWrapper::LogEventWithLog("open_work_detail_dialog", WorkId("kazu_001"));
    EXPECT_EQ(LastId(), "kazu_001");
    // A default WorkId still yields a parameter with empty text, unlike the call without an
    // argument, which yields none.
    AnalyticsHelperWrapper::LogEventWithLog("reset_seal", WorkId());
    EXPECT_EQ(LastId(), std::string());
}

TEST_F(AnalyticsWrappersTest, CrashKeysAndTheUserIdGoToTheObserverFirst) {
    std::vector<std::string> order;
    // The observer looks into the reporter's keys at the moment it is called. If work_id were
    // stored first, its entry would gain the suffix and the comparison below would fail.
    CrashReportWithLog::OnLog() = [&](const std::string& key, const std::string& value) {
        order.push_back(key + "=" + value + (crash->keys.count(key) ? " (already set)" : ""));
    };
    CrashReportWithLog::SetCustomKey("work_id", "kazu_001");
    CrashReportWithLog::SetUserId("user-1");
    EXPECT_EQ(order, (std::vector<std::string>{"work_id=kazu_001", "UserId=user-1"}));
    EXPECT_EQ(crash->keys["work_id"], "kazu_001");
    EXPECT_EQ(crash->userIds, std::vector<std::string>{"user-1"});
}

TEST_F(AnalyticsWrappersTest, TheUserIdIsSetOnlyWhenItChanges) {
    SetCrashReportUserId::Set(std::nullopt);
    EXPECT_TRUE(crash->userIds.empty()) << "absent equals the absent start";
    // Empty text and no value are different states: the first empty id differs from the absent
    // start and is sent, the second equals the last one and is dropped.
    SetCrashReportUserId::Set(std::string());
    SetCrashReportUserId::Set(std::string());
    EXPECT_EQ(crash->userIds, std::vector<std::string>{""}) << "the first text goes through, even empty";
    // Each id is compared with the last one only, not with all earlier ones: a, a, b, a sends a,
    // b, a, so the final a goes out again.
    for (const char* id : {"a", "a", "b", "a"}) SetCrashReportUserId::Set(std::string(id));
    EXPECT_EQ(crash->userIds, (std::vector<std::string>{"", "a", "b", "a"}));
}

}  // namespace
}  // namespace MyProject
