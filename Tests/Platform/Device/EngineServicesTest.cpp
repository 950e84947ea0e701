/*
 * Checks that services and the state put into them belong to the running Engine, while the
 * preferences file outlasts it. ServiceCases pairs a change with a probe for that change; the main
 * test makes the change under one engine, confirms it with the probe, then asks the same probe
 * under a second engine. The small service classes at the top serve as replacements that a probe
 * can recognise by address. Other tests watch a temporary data folder for unwanted files and pin
 * down what works with no engine at all.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "DeviceTestSupport.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Device/Analytics.h"
#include "Platform/Device/CrashReporter.h"
#include "Platform/Device/InstallAttribution.h"
#include "Platform/Device/NotificationPermission.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Device/StoreReview.h"

using namespace Platform;

namespace {

// Discards what it is given, because the tests only compare its address with that of the current
// reporter.
class SilentCrashReporter final : public ICrashReporter {
public:
    void SetCustomKey(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void Log(const std::string&) override {}
    void RecordException(const std::string&) override {}
};
// The using declaration keeps any other LogEvent overloads of the base visible, which the override
// would otherwise hide.
class SilentAnalytics final : public IAnalytics {
public:
    using IAnalytics::LogEvent;
    void LogEvent(const std::string&, const std::vector<AnalyticsParameter>&) override {}
};
class NeverReview final : public IStoreReview {
public:
    Task<StoreReviewResult> RequestReviewAsync(CancellationToken) override { co_return StoreReviewResult{"never", true, false, "x"}; }
};
class NeverPermission final : public INotificationPermission {
public:
    Task<NotificationPermissionStatus> RequestAsync(CancellationToken) override { co_return NotificationPermissionStatus::PermissionDenied; }
};

// Lists subfolders as well as files, so an empty result means that nothing at all was created. The
// check for a missing folder is needed because the iterator throws on one.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) files.push_back(e.path());
    return files;
}

// What one engine does to a service, and whether a later engine still sees it.
struct ServiceCase {
    const char* name;
    std::function<void()> use;
    // Asked twice for each case: it must be true under the engine that made the change and false
    // under the next.
    std::function<bool()> seesTheUse;
};

std::vector<ServiceCase> ServiceCases() {
    // Static storage lets the lambdas below use these without a capture. It also keeps each object
    // alive past the engines, so its address cannot be reused by a later service and fool a probe.
    static const auto silentCrash = std::make_shared<SilentCrashReporter>();
    static const auto silentAnalytics = std::make_shared<SilentAnalytics>();
    static const auto neverReview = std::make_shared<NeverReview>();
    static const auto neverPermission = std::make_shared<NeverPermission>();
    return {
        {"crash reporter replaced", [] { CrashReporter::Set(silentCrash); }, [] { return &CrashReporter::Get() == silentCrash.get(); }},
        {"crash context kept",
         [] {
             CrashReporter::Get().SetCustomKey("scene", "Title");
             CrashReporter::Get().SetUserId("u1");
         },
         [] {
             // A reporter of another type counts as seeing the use. The second engine therefore
             // passes only with a JsonLinesCrashReporter that has neither keys nor a user id.
             auto* reporter = dynamic_cast<JsonLinesCrashReporter*>(&CrashReporter::Get());
             return reporter == nullptr || !reporter->CustomKeys().empty() || reporter->UserId().has_value();
         }},
        {"analytics replaced", [] { Analytics::Set(silentAnalytics); }, [] { return &Analytics::Get() == silentAnalytics.get(); }},
        {"store review replaced", [] { StoreReview::Set(neverReview); }, [] { return &StoreReview::Get() == neverReview.get(); }},
        {"notification permission replaced", [] { NotificationPermission::Set(neverPermission); },
         [] { return &NotificationPermission::Get() == neverPermission.get(); }},
        {"install attribution started",
         [] {
             InstallAttribution::Get().Init("SecretKey0123456789abc", "1500000001");
             InstallAttribution::Get().Start();
         },
         [] { return InstallAttribution::Get().IsInitialized() || InstallAttribution::Get().IsStarted(); }},
    };
}

TEST(EngineServices, ANewEngineSeesNoneOfTheLastOnesChanges) {
    DeviceTest::DataFolder data;
    for (const ServiceCase& c : ServiceCases()) {
        {
            // The inner scope destroys this engine before the second one is built, so the two
            // never overlap.
            Engine first;
            c.use();
            // Without this check, a change that never took effect would pass the second half of
            // the test.
            ASSERT_TRUE(c.seesTheUse()) << c.name << ": the change did not take";
        }
        Engine second;
        EXPECT_FALSE(c.seesTheUse()) << c.name;
    }
}

TEST(EngineServices, ABareEngineWritesNothingIntoTheDataFolder) {
    DeviceTest::DataFolder data;
    Engine engine;
    CrashReporter::Get().SetCustomKey("k", "v");
    CrashReporter::Get().Log("crumb");
    CrashReporter::Get().RecordException("boom");
    Analytics::Get().LogEvent("open_faq");
    ASSERT_TRUE(InstallAttribution::Get().Init("SecretKey0123456789abc", "1500000001"));
    EXPECT_TRUE(InstallAttribution::Get().Start());
    // The folder itself may exist or not: FilesIn gives an empty list in both cases.
    EXPECT_EQ(FilesIn(data.Path()), std::vector<std::filesystem::path>{});
    // The context is still kept for the next report.
    auto* reporter = dynamic_cast<JsonLinesCrashReporter*>(&CrashReporter::Get());
    ASSERT_NE(reporter, nullptr);
    EXPECT_EQ(reporter->CustomKeys().at("k"), "v");
}

TEST(EngineServices, WithoutAnEngineReportsAreTakenAndReplacingThrows) {
    DeviceTest::DataFolder data;
    // An engine left alive by another test would keep the throws below from happening, so the test
    // stops here if there is one.
    ASSERT_EQ(Engine::CurrentOrNull(), nullptr);
    EXPECT_NO_THROW(CrashReporter::Get().SetCustomKey("k", "v"));
    EXPECT_NO_THROW(Analytics::Get().LogEvent("e"));
    EXPECT_TRUE(dynamic_cast<DesktopStoreReview*>(&StoreReview::Get()) != nullptr);
    EXPECT_TRUE(dynamic_cast<DesktopNotificationPermission*>(&NotificationPermission::Get()) != nullptr);
    // Without an engine, Get still hands out a usable reporter, analytics, review and permission
    // service, but there is nowhere to keep a replacement. InstallAttribution and the default
    // preferences have no such fallback, so even asking for them throws.
    EXPECT_THROW(CrashReporter::Set(nullptr), InvalidOperationException);
    EXPECT_THROW(Analytics::Set(nullptr), InvalidOperationException);
    EXPECT_THROW(InstallAttribution::Get(), InvalidOperationException);
    EXPECT_THROW(Preferences::Default(), InvalidOperationException);
    EXPECT_EQ(FilesIn(data.Path()), std::vector<std::filesystem::path>{});
}

TEST(EngineServices, EachEngineOpensItsOwnDefaultPreferencesOverTheSameFile) {
    DeviceTest::DataFolder data;
    {
        Engine first;
        // No Flush follows: the value has to be in the file by the time the first engine is gone.
        Preferences::Default().SetInt("launches", 3);
    }
    Engine second;
    EXPECT_EQ(Preferences::Default().GetInt("launches"), 3) << "the file is the user's and stays";
    EXPECT_EQ(Preferences::Default().File(), data.Path() / "preferences.db");
}

}  // namespace
