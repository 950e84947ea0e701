/*
 * Checks that user data operations are logged only when debug logging is compiled in. The test
 * listens to the log, swaps in its own logger, runs two operations to their end and compares the
 * lines.
 */
#include "Base/Scripts/System/UserDataLogger/UserDataLogger.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/DebugLogger/TaggedDebugLogger.h"
#include "Platform/Core/Log.h"

namespace MyProject {
namespace {

TEST(UserDataLogger, OnlyALoggingBuildMakesALoggerAndOnlyItWritesTheOperation) {
    std::vector<std::string> lines;
    const uint64_t id = Platform::Log::Subscribe([&](const std::string& m, const std::string&, Platform::LogType) { lines.push_back(m); });
    auto previous = Loggers::UserData();
    Loggers::UserData() = std::make_shared<Sorvel::TaggedDebugLogger>("ユーザー");

    auto plain = UserDataLogger::Start("GetPlayers");
    auto withData = UserDataLogger::Start("GetPlayer", std::string("child-1"));
    if (plain) plain->Complete();
    if (withData) withData->Complete("found");

    // Both are undone before the first ASSERT, because a failed one returns at once and would
    // leave the swapped logger in place and a subscriber that refers to the destroyed lines.
    Loggers::UserData() = previous;
    Platform::Log::Unsubscribe(id);
    if constexpr (Sorvel::kDebugLogEnabled) {
        ASSERT_NE(plain, nullptr);
        ASSERT_NE(withData, nullptr);
        // Two lines for each operation, one at the start and one on completion.
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_NE(lines[0].find("GetPlayers start"), std::string::npos) << lines[0];
        EXPECT_NE(lines[3].find("found"), std::string::npos) << lines[3];
        EXPECT_EQ(lines[3].find("child-1"), std::string::npos) << "the data is not written";
    } else {
        EXPECT_EQ(plain, nullptr);
        EXPECT_EQ(withData, nullptr);
        EXPECT_TRUE(lines.empty());
    }
}

}  // namespace
}  // namespace MyProject
