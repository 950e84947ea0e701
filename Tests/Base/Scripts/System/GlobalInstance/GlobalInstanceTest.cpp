/*
 * Boots the app's global instance on a real engine and checks the order of its wake-up, what it
 * registers and hooks, and how it reacts to background changes, quitting, low memory and errors.
 * The fixture prepares saved options, recorders and an account layer first, because the wake-up
 * reads and uses them as soon as the root becomes active. Tests then call the installed hooks or
 * the static entry points and read the effect from the recorders. Much of the state is static, so
 * TearDown puts back what later tests would trip over. Separate tests without the fixture cover
 * the automatic-play tap and the creator.
 */
#include "Base/Scripts/System/GlobalInstance/GlobalInstance.h"
#include "Base/Scripts/System/AgingTest/IAgingDropTarget.h"
#include "Platform/Render/Camera.h"
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scripts/Audio/Audio/Player/IntroAudioPlayer.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/SilentMode/iOSSilentModePlayAudio.h"
#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Packages/Sorvel.Library/Runtime/DebugLogger/TaggedDebugLogger.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetComponentWithLogExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Packages/Sorvel.ResourcesWithLog/Runtime/ResourcesWithLog.h"
#include "Base/Scripts/System/BackgroundChecker/ApplicationBackgroundChecker.h"
#include "Base/Scripts/System/BackgroundChecker/SorvelSceneManager.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/ConnectingIndicator/ConnectingIndicator.h"
#include "Base/Scripts/System/Device/NativeDeviceInfo.h"
#include "Base/Scripts/System/ErrorHandling/ErrorHandlingManager.h"
#include "Base/Scripts/System/ErrorHandling/GlobalErrorDialog.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstanceCreator.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstanceTemplate.h"
#include "Base/Scripts/Audio/TextToSpeech/TextToSpeech.h"
#include "Base/Scripts/System/GlobalInstance/Neighbours/PaintTextureHooks.h"
#include "Base/Scripts/System/GlobalInstance/Neighbours/TweenClearEffectHooks.h"
#include "Base/Scripts/System/ReferenceCounters/ReferenceCounters.h"
#include "Base/Scripts/System/SaveData/OptionSaveDataManager.h"
#include "Base/Scripts/System/Scene/SceneBaseCommon.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UserData/Cloud/CloudManager.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Support/TempFolder.h"
#include "Base/Scripts/UI/CloseDialog/ChildCloseDialog.h"
#include "Base/Scripts/UI/CloseDialog/CloseDialog.h"
#include "Base/Scripts/UI/ErrorDialog/ErrorDialog.h"
#include "Base/Scripts/UI/YesNoDialog/YesNoDialog.h"
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounter.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Device/MemoryMonitor.h"
#include "Platform/Device/SystemInfo.h"
#include "Platform/Render/Screen.h"
#include "Platform/Tween/TweenManager.h"
#include "Platform/UI/EventInterfaces.h"
#include "Platform/UI/PointerEventData.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Base/Scripts/System/SaveData/SaveDataTestSupport.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Base/Scripts/System/ShellTestSupport.h"
#include "Tests/Base/Scripts/System/UserDataManagerWrapper/AccountLayerTestSupport.h"
#include "Packages/Sorvel.UIAgingButton/Runtime/UIAgingButton.h"

namespace MyProject {
namespace {

// Writes down the requested audio category and changes nothing on the device. The list belongs to
// the fixture, so this object must be gone before the list is.
class RecordingSilentMode final : public ISilentModePlayAudioController {
public:
    explicit RecordingSilentMode(std::vector<std::string>* calls) : m_calls(calls) {}
    std::string GetCategory() override { return {}; }
    void SetCategoryAmbient() override { m_calls->push_back("ambient"); }
    void SetCategoryPlayback() override { m_calls->push_back("playback"); }

private:
    std::vector<std::string>* m_calls;
};

// Holds what the wake-up touches and what it is observed through. Members are destroyed in reverse
// order, so the data folder, declared first, outlives the engine and the account layer.
class GlobalInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Log::SetEcho(false);
        // Saved options the wake-up must read before it sets the volumes.
        SaveDataTest::WriteBytes(folder.File("OptionSaveData.dat"),
                                 R"({"m_bgmVolume":30,"m_seVolume":40,"m_voiceVolume":60,"m_isPlayAudioOnSilentMode":true,"m_parentalGateDialogType":0})");
        // The controller has to be in place before the boot, since the wake-up makes its choice of
        // category only once.
        iOSSilentModePlayAudio::SetController(std::make_unique<RecordingSilentMode>(&silentCalls));
        // The wake-up reports each step by name. Some facts hold only at that moment, so the
        // logging switch, the players and the loaded volume are sampled inside the callback; after
        // the boot they would look right even if the order were wrong.
        GlobalInstance::OnWakeStep = [this](std::string_view step) {
            steps.emplace_back(step);
            if (step == "ErrorHandlingManager") managedLogAtErrorManager = Platform::Log::IsManagedLogEnabled();
            if (step == "ApplyOptionVolumes") {
                playersAtVolumes = BgmPlayer::Instance() != nullptr && SePlayer::Instance() != nullptr && VoicePlayer::Instance() != nullptr;
                optionAtVolumes = OptionSaveDataManager::BgmVolume();
            }
        };
        // Any rate other than 60 would do: it makes the wake-up's own setting visible.
        engine.SetTargetFrameRate(30);
        // The boot replaces this lookup, so the earlier one is kept for TearDown.
        kanjiVoiceLookup = AudioSeam::FindKanjiVoiceFileName;
    }
    // Undoes the process-wide changes: the kanji lookup, the error manager, both log switches, the
    // initialised flag and the silent-mode controller. The controller must go here, because it
    // points at silentCalls, which dies with the fixture.
    void TearDown() override {
        AudioSeam::FindKanjiVoiceFileName = kanjiVoiceLookup;
        ErrorHandlingManager::Shutdown();
        Platform::Log::SetManagedLogEnabled(true);
        Platform::Log::SetEcho(true);
        SceneInitializer::IsInitialized = false;
        iOSSilentModePlayAudio::SetController(nullptr);
    }

    // The app's template, with an error dialog added the way the dialogs' owner will.
    GlobalInstance* Boot() {
        // The wake-up has already run when this returns, so callers can read its steps without
        // stepping the engine.
        auto* root = GlobalInstanceTemplate::Instantiate();
        return root->GetComponent<GlobalInstance>();
    }
    // Boots a bare root that has only a recording error dialog. The root is inactive while it is
    // put together, because activating it is what runs the wake-up, and the services must be set
    // by then.
    GlobalInstance* BootWithDialog() {
        auto* root = Platform::Node::Create("GlobalInstance");
        root->SetActive(false);
        dialog = Platform::Node::Create("ErrorDialog", root)->AddComponent<ShellTest::FakeErrorDialog>();
        auto* instance = root->AddComponent<GlobalInstance>();
        GlobalInstance::Services services;
        services.errorDialogInstance = dialog;
        instance->SetServices(services);
        root->SetActive(true);
        return instance;
    }

    SaveDataTest::DataFolder folder;
    Platform::Engine engine;
    ShellTest::CrashReporterScope crash;
    FacadeTest::AccountLayer layer;
    std::vector<std::string> steps;
    std::vector<std::string> silentCalls;
    // These start at values the tests do not accept, so a step that was never reported fails the
    // test instead of passing unnoticed.
    bool managedLogAtErrorManager = true;
    bool playersAtVolumes = false;
    int optionAtVolumes = -1;
    ShellTest::FakeErrorDialog* dialog = nullptr;
    std::function<std::string(const std::string&)> kanjiVoiceLookup;
};

TEST_F(GlobalInstanceTest, WakesUpInTheFixedOrder) {
    Boot();
    const std::vector<std::string> expected = {
        "DisableManagedLog", "DontDestroyOnLoad", "DebugLogInitializer", "TweenInitializer", "AssetLoaderInitializer",
        "ErrorHandlingManager", "TargetFrameRate",
        "Register Fade", "Register WhiteFade", "Register BgmPlayer", "Register SePlayer", "Register VoicePlayer",
        "Register CloseDialog", "Register ChildCloseDialog", "Register YesNoDialog",
        "Register ErrorDialog",
        "ReportDamagedDialogs",
        "Load OptionSaveData", "Load PlayerSaveData", "Load ImportantNewsSaveData", "Load NeedUpdateSaveData",
        "ApplyOptionVolumes", "SilentMode",
        "Hook TextId", "Hook SceneLoaded", "Hook AndroidBackKey", "Hook UIAgingButton", "Hook ApplicationBackground", "Hook FadeOut",
        "Hook ClearEffect", "Hook Memory", "Hook SpeechVolume", "Hook KanjiVoice", "Hook PlayerNameValidator",
        "Hook SendMailVerification", "Hook LeftOutContent",
        "DeviceCrashKeys",
    };
    // Compares the whole list, so a missing, extra or swapped step fails. A step added to the
    // wake-up needs its name added here at the same place.
    EXPECT_EQ(steps, expected);
    // What rests on the order.
    EXPECT_FALSE(managedLogAtErrorManager) << "the app's logging is off before the error manager listens";
    // Volumes are applied to the registered players, so a player registered later would miss them.
    EXPECT_TRUE(playersAtVolumes) << "players registered before their volumes are set";
    // 30 is the m_bgmVolume written in SetUp; the starting value of -1 would mean that the step
    // never ran.
    EXPECT_EQ(optionAtVolumes, 30) << "options loaded before their volumes are set";
}

// The start-up's notice to the parent names the shipped files whose works were left out at load: a rows
// file cut in half here, beside a sound one, or a table a row names gone, cut in half or holding text for a
// number; sound rows and tables give no notice.
TEST_F(GlobalInstanceTest, TheParentsStartNoticeNamesTheRowsFilesLeftOut) {
    Boot();
    engine.Step();
    // The boot installs this hook, and calling it repeats the check against whatever resource root
    // is set at that time, which lets the loop below swap in one folder after another.
    const auto& notices = CloudManager::MoreStartNotices.Get();
    ASSERT_TRUE(notices) << "no notice hook";
    struct Case {
        const char* what;
        std::string cut;    // what bad.json holds
        std::string table;  // what the table good.json's row names holds; empty: it is not there
        const char* named;
    };
    // Both texts are valid JSON; half of either ends in the middle of its structure and cannot be
    // parsed.
    const std::string sound = R"({"kinds": [{"kind": "Own", "template": "Work/Own"}], "rows": [{"id": "own_1", "kind": "Own"}]})";
    const std::string table = R"({"m_all": [{"a": 1}, {"a": 2}]})";
    const Case cases[] = {
        {"sound rows", sound, table, nullptr},
        {"a rows file cut in half", sound.substr(0, sound.size() / 2), table, "Work/Rows/bad.json"},
        {"a table gone", sound, "", "Master/fixture_tasks"},
        {"a table cut in half", sound, table.substr(0, table.size() / 2), "Master/fixture_tasks"},
        {"a table with text for a number", sound, R"({"m_all": [{"a": 1}, {"a": "2"}]})", "Master/fixture_tasks"},
    };
    // Kept so that the real resource folders can be put back after each case.
    const std::string before = Platform::Resources::Root();
    const std::vector<std::string> searched = Platform::Resources::SearchRoots();
    for (const Case& c : cases) {
        TestSupport::TempFolder root{"start-notice"};
        std::filesystem::create_directories(root.Path() / "Work/Rows");
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // on disk before the notices read it. This file is the same in all cases; only bad.json
        // and the table vary.
        std::ofstream(root.Path() / "Work/Rows/good.json")
            << R"({"kinds": [{"kind": "Tasks", "template": "Work/Tasks", "tables": {"tasks": "the tasks"}}],
                   "rows": [{"id": "tasks_1", "kind": "Tasks", "tables": {"tasks": "Master/fixture_tasks"}}]})";
        std::ofstream(root.Path() / "Work/Rows/bad.json") << c.cut;
        std::filesystem::create_directories(root.Path() / "Master");
        // An empty text means no file at all, which is a different failure from an unreadable one.
        if (!c.table.empty()) std::ofstream(root.Path() / "Master/fixture_tasks.json") << c.table;
        Platform::Resources::SetRoot(root.Path().string());
        const std::vector<std::string> told = notices();
        // The root and the search folders are put back before the checks, because a failing
        // ASSERT_EQ returns from the test at once and would leave later tests on the temporary
        // folder.
        Platform::Resources::SetRoot(before);
        for (const std::string& folder : searched) Platform::Resources::AddSearchRoot(folder);
        if (!c.named) {
            // The message is built only when the check fails, so front() is never called on an
            // empty list.
            EXPECT_TRUE(told.empty()) << c.what << ": " << told.front();
            continue;
        }
        // Exactly one notice is expected: the damaged file is named once and the sound one beside
        // it is not mentioned.
        ASSERT_EQ(told.size(), 1u) << c.what;
        EXPECT_EQ(told[0], CloudManager::LeftOutContentNotice({c.named})) << c.what;
    }
}

TEST_F(GlobalInstanceTest, LeavesTheServicesRegisteredAndTheHooksInstalled) {
    auto* instance = Boot();
    EXPECT_EQ(instance->GetNode()->GetScene(), engine.Scenes().KeepAliveScene()) << "kept across loads";
    EXPECT_TRUE(Fade::HasInstance());
    EXPECT_TRUE(WhiteFade::HasInstance());
    ASSERT_NE(BgmPlayer::Instance(), nullptr);
    // The saved 30 is a percentage, so the player gets 0.3.
    EXPECT_FLOAT_EQ(BgmPlayer::Instance()->OptionVolume(), 0.3f);
    // The saved options allow audio in silent mode, so playback is chosen; comparing the whole
    // list also shows that the category is set only once.
    EXPECT_EQ(silentCalls, std::vector<std::string>{"playback"});
    EXPECT_EQ(engine.TargetFrameRate(), 60);
    EXPECT_EQ(Platform::TweenManager::Get().TweenCapacity(), 200);
    EXPECT_EQ(Platform::TweenManager::Get().SequenceCapacity(), 125);
    EXPECT_TRUE(static_cast<bool>(AndroidBackKey::CanClick()));
    ASSERT_TRUE(static_cast<bool>(Sorvel::UIAgingButton::CanClick()));
    // The first call returns the installed hook and the second runs it. Its answer is compared
    // with the static method's, which shows that the two agree without fixing what the answer is.
    EXPECT_EQ(Sorvel::UIAgingButton::CanClick()(), GlobalInstance::CanClickAgingButton());
    EXPECT_TRUE(static_cast<bool>(Sorvel::UIAgingButton::OnClick()));
    EXPECT_TRUE(static_cast<bool>(SceneBaseCommon::OnFadeOutAsync));
    EXPECT_TRUE(static_cast<bool>(ApplicationBackgroundChecker::OnChanged));
    ASSERT_TRUE(static_cast<bool>(TweenClearEffectHooks::OnIsAgingTest));
    // The hook must be present and must also say that no automatic-play test is running.
    EXPECT_FALSE(TweenClearEffectHooks::OnIsAgingTest());
    EXPECT_EQ(crash->keys["device_model"], Platform::SystemInfo::DeviceModel());
    EXPECT_EQ(crash->keys["native_device_info_model"], NativeDeviceInfo::Model());
    EXPECT_EQ(crash->keys["native_device_info_brand"], NativeDeviceInfo::Brand());
}

TEST_F(GlobalInstanceTest, ASingleKanjiSpeaksItsShippedKanjiVoice) {
    // Points the resources at the shipped data before the boot, as the voice is looked up in
    // shipped rows.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    Boot();
    const std::optional<std::string> voice = VoiceUtils::GetVoiceFileName("山");
    ASSERT_TRUE(voice.has_value());
    // An optional that holds an empty name would still count as a value, so emptiness is checked
    // separately.
    ASSERT_FALSE(voice->empty()) << "the app's lookup finds the kanji's row";
    EXPECT_EQ(TestSupport::HeardVoice(*voice), "やま");
    // rfind with position 0 can only match at the start, so a result of 0 means the text begins
    // with the no-voice mark. A kanji without a file name is looked up as an empty name and must
    // not pass as spoken.
    for (const std::string& kanji : MyProjectConst::KANJIS())
        EXPECT_NE(TestSupport::HeardVoice(VoiceUtils::GetVoiceFileName(kanji).value_or("")).rfind("(no voice", 0), 0u) << kanji << " is spoken";
}

TEST_F(GlobalInstanceTest, TheShippedDialogsAreRegistered) {
    Boot();
    EXPECT_NE(CloseDialog::Instance(), nullptr);
    EXPECT_NE(ChildCloseDialog::Instance(), nullptr);
    EXPECT_NE(YesNoDialog::Instance(), nullptr);
    EXPECT_NE(ErrorDialog::Instance(), nullptr);
    // The error manager's dialog slot is separate from ErrorDialog's own, so filling one does not
    // prove that the other is filled.
    EXPECT_NE(GlobalErrorDialog::Instance(), nullptr) << "errors reach the shipped error dialog";
}

TEST_F(GlobalInstanceTest, TheConnectingIndicatorFollowsTheNetworkCounter) {
    // The true argument includes inactive objects, which is needed because the indicator is hidden
    // while nothing is connecting.
    auto* indicator = Boot()->GetNode()->GetComponentInChildren<ConnectingIndicator>(true);
    ASSERT_NE(indicator, nullptr);
    engine.Step();
    EXPECT_FALSE(indicator->GetNode()->ActiveSelf());
    auto hold = ReferenceCounters::Network().Refer("GlobalInstanceTest");
    // No frame runs between taking the hold and this check: the indicator reacts to the counter's
    // change itself and does not poll it.
    EXPECT_TRUE(indicator->GetNode()->ActiveSelf());
    hold->Dispose();
    EXPECT_FALSE(indicator->GetNode()->ActiveSelf());
}

TEST_F(GlobalInstanceTest, TheFadeHookCoversTheScreenBeforeASceneChange) {
    Boot();
    engine.Step();
    // Goes through the scene code's entry point and not Fade directly, so it passes only if the
    // boot has connected the two.
    auto task = SceneBaseCommon::FadeOutAsync();
    EXPECT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 600));
    EXPECT_TRUE(Fade::IsFadeOut());
}

TEST_F(GlobalInstanceTest, TheSceneLoadedHookNamesTheSceneForCrashReports) {
    Boot();
    // The scene is registered with a builder that adds nothing, since only its name matters here.
    engine.Scenes().Register("GlobalInstanceTestScene", [](Platform::Scene&) {});
    engine.Scenes().LoadScene("GlobalInstanceTestScene");
    engine.Step();
    Platform::Scene* loaded = nullptr;
    for (auto* scene : SorvelSceneManager::GetAllScenes())
        if (scene->Name() == "GlobalInstanceTestScene") loaded = scene;
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(static_cast<bool>(SceneBaseLoader::OnLoaded));
    // The hook is called by hand with the loaded scene, so this checks what the hook records and
    // not when the loader calls it.
    SceneBaseLoader::OnLoaded(loaded);
    EXPECT_EQ(crash->keys["current_scene_name"], "GlobalInstanceTestScene");
}

TEST_F(GlobalInstanceTest, BackKeyWaitsForTapBlocksFadesAndBothCounters) {
    Boot();
    engine.Step();
    // With nothing held the key works. Each block below takes one hold and releases it at its
    // closing brace, so a refusal can come only from that hold.
    EXPECT_TRUE(GlobalInstance::CanClickAndroidBackKey());
    {
        auto block = TapBlocker::Block("test");
        EXPECT_FALSE(GlobalInstance::CanClickAndroidBackKey());
        EXPECT_FALSE(GlobalInstance::CanClickAgingButton());
    }
    {
        auto network = ReferenceCounters::Network().Refer("test");
        EXPECT_FALSE(GlobalInstance::CanClickAndroidBackKey());
        EXPECT_FALSE(GlobalInstance::CanClickAgingButton());
    }
    {
        auto transition = ReferenceCounters::Transition().Refer("test");
        // Only the Back key is checked against the transition counter; nothing is claimed here
        // about the aging button.
        EXPECT_FALSE(GlobalInstance::CanClickAndroidBackKey());
    }
    auto fade = Fade::FadeOutAsync();
    engine.Step();
    EXPECT_FALSE(GlobalInstance::CanClickAndroidBackKey()) << "while the fade plays";
    ASSERT_TRUE(engine.RunUntil([&] { return fade.IsCompleted(); }, 600));
    // The fade has ended, so the refusal now rests on the covered screen alone. The aging button
    // is accepted in the same state, because automatic play must be able to go on.
    EXPECT_FALSE(GlobalInstance::CanClickAndroidBackKey()) << "while the screen stays covered";
    EXPECT_TRUE(GlobalInstance::CanClickAgingButton()) << "the aging button ignores fades";
    // Reveals the screen without playing a fade, and the key works again at once.
    Fade::CompleteFadeIn();
    EXPECT_TRUE(GlobalInstance::CanClickAndroidBackKey());
}

TEST_F(GlobalInstanceTest, BackgroundChangesTouchPlayTimeOnlyOnceTheAppIsInitialized) {
    Boot();
    layer.SignIn();
    // Two children are needed to tell stopping everyone from restarting only the selected one.
    const std::string current = layer.AddChild("はな", 20), other = layer.AddChild("たろう", 20);
    ASSERT_TRUE(layer.Manager().SelectCurrentPlayer(current));
    layer.Child(current)->StartPlay(false);
    layer.Child(other)->StartPlay(false);
    // True means that the app has gone to the background and false that it has come back.
    ApplicationBackgroundChecker::CallOnChanged(true);
    engine.Step();
    EXPECT_EQ(layer.StateOf(current), PlayTimeState::STARTING) << "not initialised: no clock stops";
    EXPECT_EQ(layer.StateOf(other), PlayTimeState::STARTING);

    // The same notice is sent again with only this flag changed, so the flag alone accounts for
    // the different outcome.
    SceneInitializer::IsInitialized = true;
    ApplicationBackgroundChecker::CallOnChanged(true);
    engine.Step();
    EXPECT_EQ(layer.StateOf(current), PlayTimeState::ENDING) << "every child stops";
    EXPECT_EQ(layer.StateOf(other), PlayTimeState::ENDING);
    ApplicationBackgroundChecker::CallOnChanged(false);
    engine.Step();
    EXPECT_EQ(layer.StateOf(current), PlayTimeState::STARTING) << "only the current child starts again";
    EXPECT_EQ(layer.StateOf(other), PlayTimeState::ENDING);
}

TEST_F(GlobalInstanceTest, ComingBackOutsideAWorkLeavesARestingChildResting) {
    Boot();
    layer.SignIn();
    const std::string id = layer.AddChild("はな", 1);
    ASSERT_TRUE(layer.Manager().SelectCurrentPlayer(id));
    layer.Child(id)->StartPlay(false);
    // The child was added with an allowance of 1, and 61 seconds is just past one minute, so its
    // time is used up.
    layer.playTime.Advance(std::chrono::seconds(61));
    SceneInitializer::IsInitialized = true;
    ApplicationBackgroundChecker::CallOnChanged(true);
    engine.Step();
    // With the time used up, the child goes to RESTING and not to ENDING when the app leaves the
    // foreground.
    ASSERT_EQ(layer.StateOf(id), PlayTimeState::RESTING);
    // A precondition: with the work scene loaded, coming back would be a different case from the
    // one tested here.
    ASSERT_FALSE(SorvelSceneManager::IsLoaded("WorkCommonScene"));
    ApplicationBackgroundChecker::CallOnChanged(false);
    engine.Step();
    EXPECT_EQ(layer.StateOf(id), PlayTimeState::RESTING) << "told that no work is being played";
}

TEST_F(GlobalInstanceTest, QuitStopsPlayTimeOnlyOnceTheAppIsInitialized) {
    auto* instance = Boot();
    layer.SignIn();
    const std::string id = layer.AddChild("はな", 20);
    layer.Child(id)->StartPlay(false);
    // The handler is called directly, so the engine keeps running and the result can still be
    // read.
    instance->OnApplicationQuit();
    engine.Step();
    EXPECT_EQ(layer.StateOf(id), PlayTimeState::STARTING);
    SceneInitializer::IsInitialized = true;
    instance->OnApplicationQuit();
    engine.Step();
    EXPECT_EQ(layer.StateOf(id), PlayTimeState::ENDING);
}

TEST_F(GlobalInstanceTest, MemoryNoticesBecomeCrashKeys) {
    Boot();
    engine.NotifyLowMemory();
    EXPECT_EQ(crash->keys["is_low_memory"], "true");
    struct Case {
        int usage;
        const char* name;
    };
    // The order of the rows matters: 5 follows 4, so the key must be overwritten with an empty
    // text. If an unknown value were ignored, "critical" would still be there.
    for (const Case& c : {Case{0, "unknown"}, Case{1, "low"}, Case{2, "medium"}, Case{3, "high"}, Case{4, "critical"}, Case{5, ""},
                          Case{-1, ""}}) {
        GlobalInstance::OnMemoryUsageChanged(c.usage);
        EXPECT_EQ(crash->keys["memory_usage"], c.name) << c.usage;
    }
    // The calls above went straight to the static method; this one goes through the monitor's
    // event, which shows that the boot subscribed to it. The key was empty before, so "high" can
    // only come from here.
    Platform::MemoryMonitor::Get().memoryUsageChanged.Invoke(Platform::MemoryUsage::High);
    EXPECT_EQ(crash->keys["memory_usage"], "high");
}

TEST_F(GlobalInstanceTest, ASecondWakeDoesNotSubscribeTheMemoryNoticesTwice) {
    Boot();
    BootWithDialog();
    // The second boot writes crash keys of its own, so the record is cleared to leave only what
    // the low-memory notice causes.
    crash->keyCalls.clear();
    engine.NotifyLowMemory();
    int lowMemoryKeys = 0;
    // Counts the calls and does not look at the stored value, because a second subscriber would
    // write the same "true" and leave the map unchanged.
    for (const auto& [key, value] : crash->keyCalls) lowMemoryKeys += key == "is_low_memory";
    EXPECT_EQ(lowMemoryKeys, 1);
}

TEST_F(GlobalInstanceTest, GoingReleasesTheSharedPaintTexture) {
    int released = 0;
    PaintTextureHooks::OnDispose = [&released] { ++released; };
    auto* instance = Boot();
    EXPECT_EQ(released, 0);
    // Destroys the node within the call, so the release can be counted without running a frame.
    Platform::DestroyImmediate(instance->GetNode());
    EXPECT_EQ(released, 1);
}

TEST_F(GlobalInstanceTest, SpeechVolumeFollowsLaterChangesOfTheVoiceOption) {
    Boot();
    ASSERT_TRUE(static_cast<bool>(TextToSpeech::OnGetVolume()));
    // The saved voice volume of 60 gives 0.6, scaled by the correction factor.
    EXPECT_FLOAT_EQ(TextToSpeech::OnGetVolume()(), 0.6f * MyProjectConst::CorrectionVoiceVolume());
    OptionSaveDataManager::SaveVoiceVolume(100);
    // The hook obtained from the same boot now gives the full factor, so it reads the option at
    // each call and does not keep the value from start-up.
    EXPECT_FLOAT_EQ(TextToSpeech::OnGetVolume()(), 1.0f * MyProjectConst::CorrectionVoiceVolume());
}

TEST_F(GlobalInstanceTest, AfterStartUpTheAppsOwnErrorsOpenNoDialogButEngineErrorsDo) {
    BootWithDialog();
    engine.Step();
    // Makes sure the recording dialog is the one in use; otherwise an empty message list would
    // prove nothing.
    ASSERT_EQ(GlobalErrorDialog::Instance(), dialog);
    // The same text is logged twice by different routes. Managed logging was switched off by the
    // wake-up, so this one never reaches the error manager, while the engine's own error below is
    // not affected by that switch.
    Platform::Log::Managed(Platform::LogType::Error, "NetworkErrorHasOccurredException");
    EXPECT_TRUE(dialog->messages.empty());
    Platform::Log::Error("NetworkErrorHasOccurredException");
    ASSERT_EQ(dialog->messages.size(), 1u);
    // The dialog receives the message belonging to the network error type and not the raw text
    // that was logged.
    EXPECT_EQ(dialog->messages[0], ErrorHandlingManager::GetErrorData(ErrorType::NETWORK).Message());
}

// Records what the automatic-play tap delivers.
class TapTarget : public Platform::Component, public Platform::IPointerDownHandler, public Platform::IDragHandler,
                  public Platform::IPointerUpHandler {
public:
    void OnPointerDown(Platform::PointerEventData& data) override { events.push_back({"down", data.position}); }
    void OnDrag(Platform::PointerEventData&) override { events.push_back({"drag", {}}); }
    void OnPointerUp(Platform::PointerEventData& data) override {
        events.push_back({"up", data.position});
        // The counter lives outside the component, so a test can still read it after the component
        // has been destroyed.
        if (ups) ++*ups;
    }
    std::vector<std::pair<std::string, glm::vec2>> events;
    int* ups = nullptr;
};

// Accepts both a click and a press, so that the test can tell which of the two is chosen when a
// handler offers both.
class ClickTarget final : public Platform::Component, public Platform::IPointerClickHandler, public Platform::IPointerDownHandler {
public:
    void OnPointerClick(Platform::PointerEventData&) override { ++clicks; }
    void OnPointerDown(Platform::PointerEventData&) override { ++downs; }
    int clicks = 0;
    int downs = 0;
};

TEST(GlobalInstanceAgingTap, AClickHandlerIsClickedAndADragHandlerPressedThenReleasedAFrameLater) {
    Platform::Engine engine;
    auto* click = Platform::Node::Create("Click")->AddComponent<ClickTarget>();
    GlobalInstance::OnClickAgingButton(click, Platform::PointerEventData());
    EXPECT_EQ(click->clicks, 1);
    // A handler that takes clicks gets the click alone, although it could also have been pressed.
    EXPECT_EQ(click->downs, 0);

    auto* drag = Platform::Node::Create("Drag")->AddComponent<TapTarget>();
    GlobalInstance::OnClickAgingButton(drag, Platform::PointerEventData());
    // Only the press has arrived so far; the release waits for the next frame.
    ASSERT_EQ(drag->events.size(), 1u);
    EXPECT_EQ(drag->events[0].first, "down");
    const glm::vec2 at = drag->events[0].second;
    // No drop target: a random point inside the band that keeps clear of the screen's edges and header.
    EXPECT_GE(at.x, Platform::Screen::width() * 0.071f);
    EXPECT_LE(at.x, Platform::Screen::width() * 0.929f);
    EXPECT_GE(at.y, Platform::Screen::height() * 0.037f);
    // On a screen 1000 units high the band runs from 37 to 796, leaving much more room at the high
    // end of y, where the header is.
    EXPECT_LE(at.y, Platform::Screen::height() * 0.796f);
    engine.Step();
    ASSERT_EQ(drag->events.size(), 2u);
    EXPECT_EQ(drag->events[1].first, "up");
    EXPECT_EQ(drag->events[1].second, at) << "released where it was pressed";

    int goneUps = 0;
    auto* gone = Platform::Node::Create("Gone")->AddComponent<TapTarget>();
    gone->ups = &goneUps;
    GlobalInstance::OnClickAgingButton(gone, Platform::PointerEventData());
    // The handler goes between its press and its release, so the pending release must notice this
    // and not touch the destroyed object.
    Platform::DestroyImmediate(gone->GetNode());
    engine.Step();
    // One frame more than a release needs, so a late one would be counted too.
    engine.Step();
    EXPECT_EQ(goneUps, 0) << "a handler destroyed before the release gets none";
}

// A drop target the automatic-play test may aim at.
class AgingDropTarget final : public Platform::Component, public IAgingDropTarget {
public:
    bool CanDrop() override { return canDrop; }
    bool canDrop = true;
};

TEST(GlobalInstanceAgingTap, ADragStartsOverADropTargetThatStillTakesAPiece) {
    Platform::Engine engine;
    // The targets lie in world space while a tap has a screen position, so a camera is needed to
    // turn one into the other.
    Platform::Node* cameraNode = Platform::Node::Create("MainCamera");
    cameraNode->SetLocalPosition({0, 0, -10});
    auto* camera = cameraNode->AddComponent<Platform::Camera>();
    auto target = [](const char* name, glm::vec3 at, bool canDrop) {
        Platform::Node* node = Platform::Node::Create(name);
        node->SetPosition(at);
        node->AddComponent<AgingDropTarget>()->canDrop = canDrop;
        return node;
    };
    target("Open1", {1.5f, -0.5f, 3.0f}, true);
    target("Open2", {-1.0f, 1.0f, 0.0f}, true);
    target("Taken", {-2.0f, -1.0f, 0.0f}, false);
    // Projects with the same camera and drops the depth, so the expected points follow the actual
    // screen size instead of fixed numbers.
    auto screen = [&](glm::vec3 world) {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return glm::vec2(p.x, p.y);
    };
    const glm::vec2 open1 = screen({1.5f, -0.5f, 3.0f});
    const glm::vec2 open2 = screen({-1.0f, 1.0f, 0.0f});

    auto* drag = Platform::Node::Create("Drag")->AddComponent<TapTarget>();
    // The target is drawn at random, so both are counted over 40 presses. If the two are equally
    // likely, the chance of never seeing one of them is about 2 in a million million.
    int atOpen1 = 0, atOpen2 = 0;
    for (int i = 0; i < 40; ++i) {
        GlobalInstance::OnClickAgingButton(drag, Platform::PointerEventData());
        ASSERT_FALSE(drag->events.empty());
        ASSERT_EQ(drag->events.back().first, "down");
        const glm::vec2 at = drag->events.back().second;
        // The press must land on the target's projected position almost exactly. One over the
        // target named "Taken" matches neither point and ends in the failure branch.
        if (glm::distance(at, open1) < 0.01f) ++atOpen1;
        else if (glm::distance(at, open2) < 0.01f) ++atOpen2;
        else ADD_FAILURE() << "pressed at (" << at.x << ", " << at.y << "), not over a target that takes a piece";
        // Lets the release of this press arrive before the next one starts.
        engine.Step();
    }
    EXPECT_GT(atOpen1, 0) << "either open target may be drawn";
    EXPECT_GT(atOpen2, 0) << "either open target may be drawn";
}

TEST(GlobalInstanceCreator, OnlyTheFirstCreatorMakesTheInstanceAndEveryCreatorGoes) {
    Platform::Engine engine;
    int made = 0;
    // Makes a creator as a scene would hold it. The node stays inactive until its template is set,
    // because the creator acts when it is activated.
    auto makeCreator = [&](const char* name) {
        auto* node = Platform::Node::Create(name);
        node->SetActive(false);
        node->AddComponent<GlobalInstanceCreator>()->SetTemplate([&] {
            ++made;
            return Platform::Node::Create("Made");
        });
        node->SetActive(true);
        // The Ref reads as null once its node is destroyed, so the test can ask whether the
        // creator is gone without touching a dead pointer.
        return Platform::Ref<Platform::Node>(node);
    };
    auto first = makeCreator("Creator1");
    // The instance is made during activation, before a frame has run; the creator itself is gone
    // after the next step.
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(GlobalInstanceCreator::IsInitialized());
    engine.Step();
    EXPECT_EQ(first.Get(), nullptr);

    auto second = makeCreator("Creator2");
    engine.Step();
    // The count stays at 1, so the second creator did not call its template, yet it removes itself
    // just like the first.
    EXPECT_EQ(made, 1) << "later scenes' creators only remove themselves";
    EXPECT_EQ(second.Get(), nullptr);
}

}  // namespace
}  // namespace MyProject
