/*
 * Checks the device helpers by putting fixed answers where the platform would answer. Fakes for
 * the model name and the free space are installed through static setters, then the static checkers
 * are called and compared with tables of inputs and results. Most of these tests create an engine
 * first, because the replaced controllers and hooks are state of the running engine.
 */
#include <gtest/gtest.h>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include "Base/Scripts/System/Device/AndroidApiLevel.h"
#include "Base/Scripts/System/Device/ApplicationPath.h"
#include "Base/Scripts/System/Device/DeprecatedDeviceChecker.h"
#include "Base/Scripts/System/Device/NativeDeviceInfo.h"
#include "Base/Scripts/System/Device/StorageChecker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Device/AppPaths.h"
#include "Support/TempFolder.h"

namespace MyProject {
namespace {

class FixedDeviceInfo final : public INativeDeviceInfoController {
public:
    explicit FixedDeviceInfo(std::string model) : m_model(std::move(model)) {}
    std::string Model() override { return m_model; }
    std::string Brand() override { return "Brand"; }

private:
    std::string m_model;
};

class FixedStorage final : public IStorageChecker {
public:
    explicit FixedStorage(int64_t bytes) : m_bytes(bytes) {}
    // Reports the same number of bytes on each call, so a test can pick values on either side of a
    // unit boundary.
    int64_t FreeSpace() override { return m_bytes; }

private:
    int64_t m_bytes;
};

TEST(DeprecatedDeviceChecker, MatchesModelsExactly) {
    struct Case {
        const char* model;
        bool deprecated;
    };
    // The near misses show that the whole string must match: a lower-case letter, a trailing space
    // or one more digit is enough to make a model not deprecated, and so is an empty name.
    for (const Case& c : {Case{"M10", true}, Case{"SKR-H0", true}, Case{"PlimPad_P3_Pro", true}, Case{"m10", false},
                          Case{"M10 ", false}, Case{"M100", false}, Case{"", false}}) {
        EXPECT_EQ(DeprecatedDeviceChecker::IsDeprecatedModel(c.model), c.deprecated) << "'" << c.model << "'";
    }
    // Guards the length of the list as a whole, so adding or removing a model means changing this
    // number too.
    EXPECT_EQ(DeprecatedDeviceChecker::DEPRECATED_MODELS().size(), 12u);
}

TEST(DeprecatedDeviceChecker, ReadsTheModelOnceAndKeepsTheAnswer) {
    Platform::Engine engine;
    NativeDeviceInfo::SetController(std::make_unique<FixedDeviceInfo>("M10"));
    EXPECT_TRUE(DeprecatedDeviceChecker::IsDeprecated());
    NativeDeviceInfo::SetController(std::make_unique<FixedDeviceInfo>("Pixel"));
    EXPECT_TRUE(DeprecatedDeviceChecker::IsDeprecated()) << "kept from the first read";
    // Passing null here drops the kept answer. The next call reads the model again, finds "Pixel"
    // and returns false.
    DeprecatedDeviceChecker::SetController(nullptr);
    EXPECT_FALSE(DeprecatedDeviceChecker::IsDeprecated());
}

TEST(StorageChecker, UnitsTruncateTowardZero) {
    Platform::Engine engine;
    struct Case {
        int64_t bytes;
        int64_t mb;
        int64_t gb;
    };
    // Each pair sits around a boundary: 1048575 bytes is one short of a megabyte and gives 0,
    // while 2047 MB is one short of two gigabytes and gives 1 GB, not 2.
    for (const Case& c : {Case{1048575, 0, 0}, Case{1048576, 1, 0}, Case{2047LL * 1048576, 2047, 1}, Case{2048LL * 1048576, 2048, 2}}) {
        StorageChecker::SetStorageChecker(std::make_unique<FixedStorage>(c.bytes));
        EXPECT_EQ(StorageChecker::FreeSpaceMB(), c.mb) << c.bytes;
        EXPECT_EQ(StorageChecker::FreeSpaceGB(), c.gb) << c.bytes;
    }
    StorageChecker::SetStorageChecker(nullptr);
    EXPECT_EQ(DefaultStorageChecker().FreeSpace(), std::numeric_limits<int64_t>::max());
}

TEST(StorageChecker, TheDeviceCheckerMeasuresTheCacheFolder) {
    Platform::Engine engine;
    TestSupport::TempFolder folder;
    // The path must be set before the measurement, since the checker measures the folder it names.
    Platform::AppPaths::SetTemporaryCachePath(folder.Path());
    EXPECT_EQ(ApplicationPath::TemporaryCachePath(), folder.Path().string());
    EXPECT_GT(DeviceStorageChecker().FreeSpace(), 0);
    Platform::AppPaths::Reset();
}

TEST(AndroidApiLevel, Version13StartsAtLevel33) {
    Platform::Engine engine;
    for (auto [level, expected] : {std::pair{32, false}, std::pair{33, true}, std::pair{34, true}, std::pair{-1, false}}) {
        // The level is copied into the lambda, so the hook holds no reference to the loop
        // variable.
        AndroidApiLevel::OnGetValue = [level = level] { return level; };
        EXPECT_EQ(AndroidApiLevel::IsAndroidVersion13OrHigher(), expected) << level;
    }
    AndroidApiLevel::OnGetValue = nullptr;
    EXPECT_FALSE(AndroidApiLevel::IsAndroidVersion13OrHigher()) << "a desktop asks nothing of the phone system";
}

}  // namespace
}  // namespace MyProject
