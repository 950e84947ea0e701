/*
 * Checks LogFile as a listener on the Log stream: it writes down what is logged during its
 * lifetime, stops when it is destroyed, and moves a full file aside to a second name.
 */
#include <gtest/gtest.h>

#include <string>
#include "DeviceTestSupport.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/LogFile.h"

using namespace Platform;

TEST(LogFile, CopiesTheLogStreamWithTypes) {
    DeviceTest::DataFolder data;
    // The echo setting outlives this test, so it is turned back on below.
    Log::SetEcho(false);
    {
        LogFile file;
        EXPECT_EQ(file.File(), data.Path() / "logs" / "app.log");
        Log::Warning("low battery");
        // The third argument is expected on its own line, right after the message.
        Log::Write(LogType::Exception, "boom", "at Frame()\n");
    }
    Log::Error("after the file closed");
    Log::SetEcho(true);
    std::string text = DeviceTest::ReadFile(data.Path() / "logs" / "app.log");
    EXPECT_NE(text.find("[warning] low battery\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[exception] boom\nat Frame()\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("after the file closed"), std::string::npos) << text;
}

TEST(LogFile, MovesAsideWhenFull) {
    DeviceTest::TempFolder temp;
    auto path = temp.Path() / "app.log";
    Log::SetEcho(false);
    {
        LogFile file(path, 400);
        // The message texts alone come to 690 bytes (10 of 34 and 10 of 35), so the limit of 400
        // forces at least one move.
        for (int i = 0; i < 20; ++i) Log::Info("message number " + std::to_string(i) + " with some padding");
    }
    Log::SetEcho(true);
    std::string current = DeviceTest::ReadFile(path);
    std::string previous = DeviceTest::ReadFile(temp.Path() / "app.log.1");
    EXPECT_LE(current.size(), 400u);
    EXPECT_FALSE(previous.empty());
    EXPECT_LE(previous.size(), 400u);
    EXPECT_NE(current.find("message number 19 "), std::string::npos);
}
