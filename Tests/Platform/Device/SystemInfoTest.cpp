/*
 * Checks what SystemInfo reports about the device and the process, and how AppControl reaches the
 * running Engine. The readers that accept text or a folder get fixed input, so their results can
 * be compared exactly. Values of the real machine differ by host and are mostly checked for sign,
 * shape or order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include "DeviceTestSupport.h"
#include "Platform/Core/Engine.h"
#include "Platform/Device/AppControl.h"
#include "Platform/Device/SystemInfo.h"

using namespace Platform;
using DeviceTest::TempFolder;
using DeviceTest::WriteFile;

TEST(SystemInfo, FreeSpaceOfTheTempFolderIsPositive) {
    TempFolder temp;
    auto bytes = SystemInfo::TryFreeSpace(temp.Path());
    ASSERT_TRUE(bytes.has_value());
    EXPECT_GT(*bytes, 0);
    EXPECT_GT(SystemInfo::FreeSpace(temp.Path()), 0);  // other writers move it between calls
}

TEST(SystemInfo, FreeSpaceOfAMissingFolderNeverBlocksASave) {
    TempFolder temp;
    DeviceTest::LogCapture log;
    EXPECT_FALSE(SystemInfo::TryFreeSpace(temp.Path() / "missing").has_value());
    // TryFreeSpace tells the caller that the amount is unknown, while FreeSpace answers with the
    // largest value, so a test for enough room passes. The two calls together leave one warning.
    EXPECT_EQ(SystemInfo::FreeSpace(temp.Path() / "missing"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(log.Count(LogType::Warning, "free space"), 1);
}

TEST(SystemInfo, ModelAndBrandComeFromDmiWithDesktopFallbacks) {
    struct Case {
        const char* name;
        const char* product;  // nullptr: no file
        const char* vendor;
        const char* model;
        const char* brand;
    };
    for (const Case& c : {
             Case{"both present", "ThinkBook 14 G2\n", "  LENOVO \n", "ThinkBook 14 G2", "LENOVO"},
             Case{"no files", nullptr, nullptr, "Desktop", "Linux"},
             Case{"blank files", " \n", "\n", "Desktop", "Linux"},
             Case{"vendor only", nullptr, "Acme\n", "Desktop", "Acme"},
         }) {
        // A new folder for each case keeps one case's files from standing in for those another
        // leaves out.
        TempFolder dmi;
        if (c.product) WriteFile(dmi.Path() / "product_name", c.product);
        if (c.vendor) WriteFile(dmi.Path() / "sys_vendor", c.vendor);
        // Outer blanks are trimmed and inner ones kept, and a file that is blank counts as
        // missing. Each value falls back on its own: with only the vendor "Acme", the result is
        // "Desktop" and "Acme".
        auto m = SystemInfo::ReadModelAndBrand(dmi.Path());
        EXPECT_EQ(m.model, c.model) << c.name;
        EXPECT_EQ(m.brand, c.brand) << c.name;
    }
    EXPECT_FALSE(SystemInfo::DeviceModel().empty());
    EXPECT_FALSE(SystemInfo::DeviceBrand().empty());
}

TEST(SystemInfo, OperatingSystemDescribesTheKernel) {
    EXPECT_EQ(SystemInfo::OperatingSystemName(), "Linux");
    EXPECT_FALSE(SystemInfo::OperatingSystemVersion().empty());
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix.
    EXPECT_EQ(SystemInfo::OperatingSystem().rfind("Linux " + SystemInfo::OperatingSystemVersion(), 0), 0u)
        << SystemInfo::OperatingSystem();
    EXPECT_EQ(SystemInfo::PlatformName(), "Linux");
    EXPECT_EQ(SystemInfo::ApiLevel(), 0);
}

TEST(SystemInfo, AppVersionIsDottedNumbers) {
    const std::string& v = SystemInfo::AppVersion();
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(v.find_first_not_of("0123456789."), std::string::npos) << v;
    EXPECT_NE(v.find('.'), std::string::npos) << v;
}

TEST(SystemInfo, ResidentAndMappedMemoryFromStatm) {
    struct Case {
        const char* text;
        std::optional<int64_t> resident, size;
    };
    // The first field is the size and the second the resident part, both in pages: 1520 pages of
    // 4096 bytes are 6225920 bytes. Zero is a valid amount, but a missing second field, letters or
    // a negative number void both results, even where the other field is readable.
    for (const Case& c : {Case{"6032 1520 900 120 0 700 0\n", 1520 * 4096, 6032 * 4096}, Case{"10 0 0", 0, 10 * 4096}, Case{"", std::nullopt, std::nullopt},
                          Case{"12", std::nullopt, std::nullopt}, Case{"a b", std::nullopt, std::nullopt}, Case{"-3 1", std::nullopt, std::nullopt}}) {
        EXPECT_EQ(SystemInfo::ParseStatmResident(c.text, 4096), c.resident) << c.text;
        EXPECT_EQ(SystemInfo::ParseStatmSize(c.text, 4096), c.size) << c.text;
    }
    EXPECT_GT(SystemInfo::ProcessMemoryBytes(), 1 << 20);
    EXPECT_GE(SystemInfo::ProcessReservedBytes(), SystemInfo::ProcessMemoryBytes());
}

TEST(SystemInfo, TheHeapCountsWhatIsHandedOutUntilItIsFreed) {
    const SystemInfo::HeapMemory before = SystemInfo::ReadHeapMemory();
    // 32 MiB is large enough to stand out from other allocations made between the readings.
    auto* block = new char[32 << 20];
    block[0] = 1;
    const SystemInfo::HeapMemory held = SystemInfo::ReadHeapMemory();
    EXPECT_GE(held.inUse - before.inUse, 32 << 20);
    EXPECT_LE(held.inUse, held.size);
    delete[] block;
    // Only half the block's size is demanded as a drop, which leaves room for other allocations in
    // the meantime.
    EXPECT_LT(SystemInfo::ReadHeapMemory().inUse, held.inUse - (16 << 20)) << "freed, no longer in use";
}

TEST(AppControl, QuitAndFrameRateGoThroughTheRunningEngine) {
    {
        Engine engine;
        EXPECT_FALSE(AppControl::IsQuitRequested());
        AppControl::Quit();
        EXPECT_TRUE(engine.QuitRequested());
        AppControl::SetTargetFrameRate(30);
        EXPECT_EQ(engine.TargetFrameRate(), 30);
        EXPECT_EQ(AppControl::TargetFrameRate(), 30);
    }
    DeviceTest::LogCapture log;
    AppControl::Quit();  // no engine: warns, nothing else
    AppControl::SetTargetFrameRate(20);
    // The earlier request went away with its engine, and the second Quit had no engine to record
    // it.
    EXPECT_FALSE(AppControl::IsQuitRequested());
    // Counts only messages that contain "Quit", so it does not settle whether SetTargetFrameRate
    // warns as well.
    EXPECT_EQ(log.Count(LogType::Warning, "Quit"), 1);
}
