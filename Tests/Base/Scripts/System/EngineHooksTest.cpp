/*
 * Checks that hooks, settings and replaced services belong to one engine and do not leak into the
 * next. A table pairs an action that changes one piece of static state with a probe that tells
 * whether the change is visible. The first test runs the probe before and after the action in one
 * engine, ends that engine, and probes again in a new one. The second test reads and writes some
 * of the same state with no engine at all.
 */
#include <gtest/gtest.h>
#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scenes/WorkAgingScene/Scripts/WorkAgingScene.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Base/Scripts/Audio/TextToSpeech/TextToSpeech.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/Analytics/CrashReportWithLog.h"
#include "Base/Scripts/System/Analytics/SetCrashReportUserId.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/BackgroundChecker/ApplicationBackgroundChecker.h"
#include "Base/Scripts/System/Data/WorkPlayCountClock.h"
#include "Base/Scripts/System/Device/AndroidApiLevel.h"
#include "Base/Scripts/System/Device/NativeDeviceInfo.h"
#include "Base/Scripts/System/Device/StorageChecker.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstance.h"
#include "Base/Scripts/System/GlobalInstance/Neighbours/TweenClearEffectHooks.h"
#include "Base/Scripts/System/InternetChecker/PingUtils.h"
#include "Base/Scripts/System/Loggers/Loggers.h"
#include "Base/Scripts/UI/AccountInputField/MailAddressInputField.h"
#include "Base/Scripts/UI/OfflineDialog/OfflineDialog.h"
#include "Base/Scripts/UI/SealSelect/SealSelectDialog.h"
#include "Base/Scripts/UI/SealSelect/TweenSealIcon.h"
#include "Base/Scripts/UI/TextId/TextIdTable.h"
#include "Packages/Sorvel.AssetLoaderLogger/Runtime/AssetLoaderLogger.h"
#include "Packages/Sorvel.Library/Runtime/DebugLogger/DebugLogMethodChainingExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/DebugLogger/StopwatchScope.h"
#include "Packages/Sorvel.Library/Runtime/DebugLogger/TaggedDebugLogger.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetComponentWithLogExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/TextId/DefaultStringFormatter.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Packages/Sorvel.ResourcesWithLog/Runtime/ResourcesWithLog.h"
#include "Platform/Core/Engine.h"
#include "Platform/Device/CrashReporter.h"

namespace MyProject {
namespace {

class FixedStorage final : public IStorageChecker {
public:
    // Exactly 5 MB, the number the storage probe looks for.
    int64_t FreeSpace() override { return 5 * 1048576; }
};
class FixedDevice final : public INativeDeviceInfoController {
public:
    std::string Model() override { return "Fixed"; }
    std::string Brand() override { return "Fixed"; }
};
// Formatter whose result can't be mistaken for the default one: it ignores the arguments and
// appends an exclamation mark. Formatting "{0}" with 1 gives "{0}!" here, where the default gives
// "1".
class ShoutingFormatter final : public Sorvel::IStringFormatter {
public:
    using IStringFormatter::Format;
    std::string Format(std::string_view format, std::span<const Sorvel::FormatArgument>) const override { return std::string(format) + "!"; }
};

// What a start-up (or a test) sets in one engine, and whether a later engine still sees it.
struct HookCase {
    // Printed with a failed check, as all cases run through the same few assertions.
    const char* name;
    // Changes the state in the engine that is current when it is called, not when the table is
    // built.
    std::function<void()> set;
    // Must return false in a fresh engine and true after set. For state with a non-empty default,
    // the probe therefore looks for the default being gone.
    std::function<bool()> isSet;
};

// Builds the table of cases. To cover a new hook, add an entry whose probe can tell the changed
// value from the default; a probe that is true in a fresh engine fails before its action runs.
std::vector<HookCase> HookCases() {
    namespace Chain = Sorvel::DebugLogMethodChainingExtensionMethods;
    namespace Lookup = Sorvel::GetComponentWithLogExtensionMethods;
    using Clock = WorkPlayCountClock;
    // The lambdas capture nothing, so the table itself carries no state from one engine to the
    // next and can be built before an engine exists.
    return {
        {"asset loader hooks", [] { AssetLoaderHooks::Install(); },
         [] {
             // One surviving hook out of the four is enough to make this true, so a leak of a
             // single one is caught in the second engine.
             return static_cast<bool>(AssetLoader::OnGetAssetBundlePathFromAssetPath) || static_cast<bool>(AssetLoader::OnIsUseAssetBundleInEditor) ||
                    static_cast<bool>(AssetLoader::OnGetAssetInAssetBundleBasePath) || static_cast<bool>(AssetLoader::OnIsUseAssetPack);
         }},
        {"asset loader editor flag", [] { AssetLoader::IsEditor = true; }, [] { return AssetLoader::IsEditor.Get(); }},
        {"asset loader loggers", [] { AssetLoader::LoadAssetInResourcesLogger = std::make_shared<Sorvel::AssetLoaderLogger>(nullptr, nullptr, nullptr, nullptr); },
         [] { return static_cast<bool>(AssetLoader::LoadAssetInResourcesLogger); }},
        {"bundle settings",
         [] {
             // Both settings are moved away from their defaults: bundles are in use in a fresh
             // engine, so false is the value that shows. The probe is true if either change is
             // still there.
             AssetBundleSetting::SetIsUseAssetBundle(false);
             AssetBundleSetting::SetStreamingAssetsPath("/elsewhere");
         },
         [] { return !AssetBundleSetting::IsUseAssetBundle() || AssetBundleSetting::StreamingAssetsPath() == "/elsewhere"; }},
        {"resources failure hook", [] { Sorvel::ResourcesWithLog::OnFailureLoad = nullptr; },
         [] { return !static_cast<bool>(Sorvel::ResourcesWithLog::OnFailureLoad); }},
        {"text id resolver", [] { Sorvel::TextId::SetOnFind([](const Sorvel::TextId&) { return std::optional<std::string>("found"); }); },
         [] { return Sorvel::TextId("KEY").Value() != "KEY"; }},
        {"text id formatter", [] { Sorvel::TextId::SetFormatter(std::make_shared<ShoutingFormatter>()); },
         [] { return Sorvel::TextId("{0}").FormatWith(1).Value() != "1"; }},
        {"text formatter", [] { Sorvel::TextExtensionMethods::SetFormatter(std::make_shared<ShoutingFormatter>()); },
         [] { return Sorvel::TextExtensionMethods::Formatter().Format("{0}", 1) != "1"; }},
        {"tagged logger format", [] { Sorvel::TaggedDebugLogger::SetDefaultFormat("{1}"); },
         [] { return Sorvel::TaggedDebugLogger::DefaultFormat() != "[{0}] {1}"; }},
        {"stopwatch hooks", [] { Sorvel::StopwatchScope::OnStart() = [](const std::string&) {}; },
         [] { return static_cast<bool>(Sorvel::StopwatchScope::OnStart()); }},
        {"chaining sinks", [] { Chain::OnLogError() = [](const std::any&) {}; }, [] { return static_cast<bool>(Chain::OnLogError()); }},
        {"lookup failure hooks", [] { Lookup::OnFailureFind() = [](const std::string&, Platform::Node*, const std::string&) {}; },
         [] { return static_cast<bool>(Lookup::OnFailureFind()) || static_cast<bool>(Lookup::OnFailureGetComponent()); }},
        {"developer loggers", [] { Loggers::UserData() = std::make_shared<Sorvel::TaggedDebugLogger>("x"); },
         [] { return Loggers::UserData() != nullptr; }},
        {"crash report observer", [] { CrashReportWithLog::OnLog() = [](const std::string&, const std::string&) {}; },
         [] { return static_cast<bool>(CrashReportWithLog::OnLog()); }},
        {"last crash report user id",
         [] {
             // The order matters. The id is reported first and the reporter replaced afterwards,
             // so the new reporter has not received an id. If the id is remembered as already
             // sent, the probe's own call with u1 is skipped and the new reporter stays without
             // one, which the probe reads as set.
             SetCrashReportUserId::Set("u1");
             Platform::CrashReporter::Set(std::make_shared<Platform::JsonLinesCrashReporter>(Platform::JsonLinesFile::Nowhere()));
         },
         [] {
             // A new engine has not reported u1 yet, so the same id reaches its reporter.
             SetCrashReportUserId::Set("u1");
             // The cast gives null when the current reporter is of another kind, and the probe
             // then answers false instead of reading an id from it.
             auto* reporter = dynamic_cast<Platform::JsonLinesCrashReporter*>(&Platform::CrashReporter::Get());
             return reporter != nullptr && !reporter->UserId().has_value();
         }},
        {"play count clock", [] { Clock::SetNowForTests([] { return Clock::TimePoint{}; }); }, [] { return Clock::Now() == Clock::TimePoint{}; }},
        {"storage checker", [] { StorageChecker::SetStorageChecker(std::make_unique<FixedStorage>()); },
         [] { return StorageChecker::FreeSpaceMB() == 5; }},
        {"device info", [] { NativeDeviceInfo::SetController(std::make_unique<FixedDevice>()); }, [] { return NativeDeviceInfo::Model() == "Fixed"; }},
        {"android level", [] { AndroidApiLevel::OnGetValue = [] { return 33; }; }, [] { return AndroidApiLevel::IsAndroidVersion13OrHigher(); }},
        {"speech volume", [] { TextToSpeech::SetOnGetVolume([] { return 0.5f; }); }, [] { return static_cast<bool>(TextToSpeech::OnGetVolume()); }},
        {"text table source", [] { TextIdTable::SetSource([](std::string_view) { return std::optional<std::string>("from source"); }); },
         [] { return TextIdTable::Get("ENGINE_HOOKS_TEST.ABSENT_KEY") == "from source"; }},
        {"background hook", [] { ApplicationBackgroundChecker::OnChanged = [](bool) {}; },
         [] { return static_cast<bool>(ApplicationBackgroundChecker::OnChanged); }},
        {"ping hooks", [] { PingUtils::OnIsReachable = [] { return false; }; }, [] { return static_cast<bool>(PingUtils::OnIsReachable); }},
        {"offline check", [] { OfflineDialog::OnIsOfflineAsync = nullptr; }, [] { return !static_cast<bool>(OfflineDialog::OnIsOfflineAsync); }},
        {"seal select hooks",
         [] {
             // These hooks have defaults, so null is the change here and the probe is inverted: an
             // empty hook means the setting is still in force.
             TweenSealIcon::OnPopStart = nullptr;
             SealSelectDialog::OnPlayVoiceAsync = nullptr;
         },
         [] { return !static_cast<bool>(TweenSealIcon::OnPopStart) || !static_cast<bool>(SealSelectDialog::OnPlayVoiceAsync); }},
        {"mail address", [] { MailAddressText::OnGetUserMailAddress = [] { return std::string("a@example.com"); }; },
         [] { return MailAddressText::OnGetUserMailAddress && MailAddressText::OnGetUserMailAddress() == "a@example.com"; }},
        {"bundle start-up", [] { SceneInitializer::InitializeAssetBundles = nullptr; },
         [] { return !static_cast<bool>(SceneInitializer::InitializeAssetBundles); }},
        {"wake step", [] { GlobalInstance::OnWakeStep = [](std::string_view) {}; }, [] { return static_cast<bool>(GlobalInstance::OnWakeStep); }},
        {"clear effect hooks", [] { TweenClearEffectHooks::OnIsAgingTest = [] { return true; }; },
         [] { return static_cast<bool>(TweenClearEffectHooks::OnIsAgingTest); }},
        {"automatic-play switch", [] { WorkAgingTest::Set({WorkAgingSceneType::ALL, 1, 1}); }, [] { return WorkAgingTest::IsEnable(); }},
        {"automatic-play run hooks",
         [] {
             // Neither hook is called by this case; only their presence is probed, so empty bodies
             // are enough.
             WorkAgingScene::OnEnd = [](int, const std::string&) {};
             WorkAgingScene::Catalogue = [](const PlayerData&) { return std::vector<WorkAgingItem>{}; };
         },
         [] { return static_cast<bool>(WorkAgingScene::OnEnd) || static_cast<bool>(WorkAgingScene::Catalogue); }},
    };
}

// Runs every entry through two engines, one after the other. They don't overlap: the inner block
// ends the first before the second is made, so whatever the probe still sees must have outlived
// its engine.
TEST(EngineHooks, ANewEngineStartsWithoutTheLastOnesHooks) {
    // The table is a temporary bound by the range loop, which keeps it alive until the loop is
    // done, so the reference to each case stays valid.
    for (const HookCase& c : HookCases()) {
        {
            Platform::Engine first;
            // Without this check, a probe that is true from the start would make the next
            // assertion pass without proving anything. A failure here ends the whole test, so the
            // entries after it are not run.
            ASSERT_FALSE(c.isSet()) << c.name << ": set before anything set it";
            c.set();
            // Proves that the action and the probe touch the same state. If they did not, the
            // check in the second engine would pass for a setting that was never made.
            ASSERT_TRUE(c.isSet()) << c.name << ": the setting did not take";
        }
        Platform::Engine second;
        // An expectation and not an assertion, so one leaking hook is reported by name and the
        // remaining entries still run.
        EXPECT_FALSE(c.isSet()) << c.name;
    }
}

// State kept in the engine has nowhere to live when none is running. Reads then give the defaults,
// while writes differ by kind: the logger slot drops the value silently and the editor flag
// throws.
TEST(EngineHooks, WithoutAnEngineHooksReadAsTheirDefaults) {
    // Precondition for all that follows: an engine left alive by something else would answer these
    // reads with its own state.
    ASSERT_EQ(Platform::Engine::CurrentOrNull(), nullptr);
    EXPECT_FALSE(AssetLoader::OnGetAssetBundlePathFromAssetPath);
    EXPECT_FALSE(AssetLoader::IsEditor.Get());
    EXPECT_EQ(AssetLoader::LoadAssetInResourcesReferenceCount(), 0);
    EXPECT_EQ(Sorvel::TextId("KEY").Value(), "KEY");
    EXPECT_EQ(Sorvel::TaggedDebugLogger::DefaultFormat(), "[{0}] {1}");
    // This hook's default is not empty, unlike the asset loader hook checked above.
    EXPECT_TRUE(Sorvel::ResourcesWithLog::OnFailureLoad) << "the error line";
    EXPECT_EQ(Loggers::UserData(), nullptr);
    // The accessor can be assigned to even now, but the value isn't kept: the read on the next
    // line gives null again.
    Loggers::UserData() = std::make_shared<Sorvel::TaggedDebugLogger>("dropped");
    EXPECT_EQ(Loggers::UserData(), nullptr) << "nowhere to keep it";
    // Unlike the logger slot, the flag refuses the write, so a setting made too early is noticed
    // and not lost.
    EXPECT_ANY_THROW(AssetLoader::IsEditor = true);
}

}  // namespace
}  // namespace MyProject
