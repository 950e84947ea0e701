/*
 * Wakes the app's persistent root and joins systems that do not call each other directly. Awake
 * runs in a fixed order: error handling, registration of the carried services, saved data, the
 * settings that depend on it, then the static hooks. Those hooks later bring control back here for
 * taps, memory notices, background changes and speech volume. Hooks that need the instance hold a
 * weak reference to it, while the others use static functions or capture nothing. OnDestroy
 * removes the memory subscriptions, which are stored with the engine and not in the instance.
 */
#include "Base/Scripts/System/GlobalInstance/GlobalInstance.h"
#include <string>
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceTypeExtensionMethods.h"
// BgmPlayer.h needs the intro player complete for its serialised fields.
#include "Base/Scripts/Audio/Audio/Player/IntroAudioPlayer.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Audio/Audio/SilentMode/iOSSilentModePlayAudio.h"
#include "Base/Scripts/Audio/TextToSpeech/TextToSpeech.h"
#include "Base/Scripts/Audio/Audio/Utils/AudioMasterRows.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/AgingTest/IAgingDropTarget.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/Analytics/CrashReportWithLog.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/BackgroundChecker/ApplicationBackgroundChecker.h"
#include "Base/Scripts/System/BackgroundChecker/SorvelSceneManager.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Device/NativeDeviceInfo.h"
#include "Base/Scripts/System/ErrorHandling/ErrorHandlingManager.h"
#include "Base/Scripts/System/ErrorHandling/GlobalErrorDialog.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/GlobalInstance/Neighbours/PaintTextureHooks.h"
#include "Base/Scripts/System/GlobalInstance/Neighbours/TweenClearEffectHooks.h"
#include "Base/Scripts/System/ReferenceCounters/ReferenceCounters.h"
#include "Base/Scripts/System/SaveData/ImportantNewsSaveDataManager.h"
#include "Base/Scripts/System/SaveData/NeedUpdateSaveDataManager.h"
#include "Base/Scripts/System/SaveData/OptionSaveDataManager.h"
#include "Base/Scripts/System/SaveData/PlayerSaveDataManager.h"
#include "Base/Scripts/System/Scene/SceneBaseCommon.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/TextIds/TextTable.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UI/CloseDialog/ChildCloseDialog.h"
#include "Base/Scripts/UI/CloseDialog/CloseDialog.h"
#include "Base/Scripts/UI/CloseDialog/CloseDialogInstance.h"
#include "Base/Scripts/UI/ErrorDialog/ErrorDialog.h"
#include "Base/Scripts/UI/ErrorDialog/ErrorDialogInstance.h"
#include "Base/Scripts/UI/YesNoDialog/YesNoDialog.h"
#include "Base/Scripts/UI/YesNoDialog/YesNoDialogInstance.h"
#include "Base/Scripts/UI/CloseDialog/DialogTextIdExtensionMethods.h"
#include "Base/Scripts/System/Validation/PlayerNameValidator.h"
#include "Base/Scripts/System/SendMailVerification/SendMailVerification.h"
#include "Base/Scripts/UI/OfflineDialog/OfflineDialog.h"
#include "Base/Scripts/UserData/Cloud/CloudManager.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Packages/Sorvel.Library/Runtime/DebugLogger/TaggedDebugLogger.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetComponentWithLogExtensionMethods.h"
#include "Packages/Sorvel.ReferenceCounter/Runtime/ReferenceCounter.h"
#include "Packages/Sorvel.ResourcesWithLog/Runtime/ResourcesWithLog.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Render/Camera.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Device/MemoryMonitor.h"
#include "Platform/Render/Screen.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/UI/EventInterfaces.h"
#include "Platform/UI/PointerEventData.h"
#include "Platform/Device/SystemInfo.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Tween/TweenManager.h"
#include "Packages/Sorvel.UIAgingButton/Runtime/UIAgingButton.h"

namespace MyProject {

Platform::EngineLocal<std::function<void(std::string_view)>> GlobalInstance::OnWakeStep;

namespace {

// The memory notices go to static handlers: one subscription per engine, however many instances wake.
struct MemoryNoticeSubscriptions final : Platform::EngineSystem {
    // True while the two ids below belong to live subscriptions. UnsubscribeMemoryNotices returns
    // early when it is false, so the initial zeros are never passed on as ids.
    bool hooked = false;
    uint64_t lowMemory = 0;
    uint64_t memoryUsage = 0;
};

constexpr int kTweenCapacity = 200;
constexpr int kSequenceCapacity = 125;
constexpr int kFrameRate = 60;

// Empties the failure and load callbacks. It runs early in Awake, before the steps that load saves
// and tables.
void DebugLogInitialize() {
    Sorvel::ResourcesWithLog::OnFailureLoad = nullptr;
    Sorvel::TaggedDebugLogger::SetDefaultFormat({});
    Sorvel::GetComponentWithLogExtensionMethods::OnFailureGetComponent() = nullptr;
    Sorvel::GetComponentWithLogExtensionMethods::OnFailureFind() = nullptr;
    AssetLoader::LoadAssetInResourcesLogger = nullptr;
    AssetLoader::LoadAssetInAssetBundleLogger = nullptr;
    AssetLoader::LoadAssetBundleInStreamingAssetsLogger = nullptr;
    AssetLoader::LoadAssetBundleInAssetPackLogger = nullptr;
    AssetLoader::LoadAssetInAssetDatabaseLogger = nullptr;
}

// Each callback asks the settings when it is called, so the answer is the one valid at that moment
// and not the one at wake-up. A bundle path is the directory name, a slash and the bundle name:
// directory "a" and bundle "b" give "a/b".
void AssetLoaderInitialize() {
    AssetLoader::OnGetAssetBundlePathFromAssetPath = [](const std::string& assetPath) {
        return AssetBundleSetting::AssetBundleDirectoryName() + "/" + AssetBundleManager::GetAssetBundleNameByAssetPath(assetPath);
    };
    AssetLoader::OnIsUseAssetBundleInEditor = [] { return AssetBundleSetting::IsUseAssetBundle(); };
    AssetLoader::OnGetAssetInAssetBundleBasePath = [] { return std::string(MyProjectConst::ASSET_IN_ASSET_BUNDLE_DIRECTORY_NAME); };
    AssetLoader::OnIsUseAssetPack = [] { return AssetBundleSetting::IsUseAssetPack(); };
}

// The numbers are Platform::MemoryUsage values cast to int in InstallHooks, so the cases must stay
// in step with that enum. A value outside 0 to 4 gives an empty text instead of failing.
const char* MemoryUsageName(int usage) {
    switch (usage) {
        case 0: return "unknown";
        case 1: return "low";
        case 2: return "medium";
        case 3: return "high";
        case 4: return "critical";
        default: return "";
    }
}

glm::vec2 AgingPointerPosition() {
    // A drag starts over a target that still takes a piece; with none, anywhere clear of the edges.
    std::vector<Platform::Node*> targets;
    Platform::SceneManager& scenes = Platform::Engine::Current().Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        Platform::Scene* scene = scenes.GetSceneAt(i);
        if (scene == nullptr) continue;
        // Every loaded scene is searched, not just the active one, and a target counts only if it
        // can take a drop right now.
        for (Platform::Node* root : scene->GetRootNodes())
            for (IAgingDropTarget* target : root->GetComponentsInChildren<IAgingDropTarget>())
                if (target->CanDrop()) targets.push_back(dynamic_cast<Platform::Component*>(target)->GetNode());
    }
    Platform::Camera* camera = Platform::Camera::main();
    // A target's world position is of use only with a camera to project it, so without a main
    // camera the random point below is used even when targets exist.
    if (!targets.empty() && camera != nullptr) {
        // The pointer keeps the screen point and drops its depth.
        const glm::vec3 screen = camera->WorldToScreenPoint(Sorvel::EnumerableExtensionMethods::ElementAtRandom(targets)->Position());
        return {screen.x, screen.y};
    }
    const float width = static_cast<float>(Platform::Screen::width());
    const float height = static_cast<float>(Platform::Screen::height());
    // The fractions keep the point off the borders: on a screen 1000 wide and 2000 high, x falls
    // between 71 and 929 and y between 74 and 1592.
    return {Sorvel::RandomUtils::Range(width * 0.071f, width * 0.929f), Sorvel::RandomUtils::Range(height * 0.037f, height * 0.796f)};
}

// The caller must have checked that the component takes both press and release, as the two casts
// are not tested here. The event data is taken by value because this coroutine outlives the call
// that started it, and a reference could dangle after the wait.
Platform::Task<void> PressAndRelease(Platform::Component* component, Platform::PointerEventData data) {
    Platform::Ref<Platform::Component> owner(component);
    auto* down = dynamic_cast<Platform::IPointerDownHandler*>(component);
    auto* up = dynamic_cast<Platform::IPointerUpHandler*>(component);
    // Set once before the press, so the release one frame later happens at the same point.
    data.position = AgingPointerPosition();
    down->OnPointerDown(data);
    // Taken before the wait, since the node may no longer be there to ask afterwards.
    auto token = component->GetNode()->DestroyToken();
    co_await Platform::NextFrame();
    // A handler that went with its node gets no release.
    if (owner.Get() && !token.IsCancellationRequested()) up->OnPointerUp(data);
}

}  // namespace

// A click handler is served first and alone, even if it also takes presses. Other handlers must
// take press, drag and release together. The drag interface only marks the handler as draggable
// here, and no drag event is sent.
void GlobalInstance::OnClickAgingButton(Platform::IEventSystemHandler* handler, const Platform::PointerEventData& data) {
    if (auto* click = dynamic_cast<Platform::IPointerClickHandler*>(handler)) {
        // The handler works on a copy, so nothing it writes reaches the caller's data.
        Platform::PointerEventData copy = data;
        click->OnPointerClick(copy);
        return;
    }
    auto* component = dynamic_cast<Platform::Component*>(handler);
    // A handler that is not a component casts to null and ends here, because the press needs a
    // node to watch over the wait.
    if (Platform::IsNull(component)) return;
    if (!dynamic_cast<Platform::IPointerDownHandler*>(handler) || !dynamic_cast<Platform::IDragHandler*>(handler) ||
        !dynamic_cast<Platform::IPointerUpHandler*>(handler))
        return;
    PressAndRelease(component, data).Forget();
}

// Called before the work it names, so if the wake-up stops half way, the last name reported is the
// step that did not finish.
void GlobalInstance::Step(std::string_view name) {
    if (OnWakeStep) OnWakeStep(name);
}

// The order matters. The error manager must listen and the error dialog must be registered before
// the damaged dialogs are reported. The saves must be loaded before the volumes and the silent
// mode setting are read from them. InstallHooks comes after both, since a damaged text table is
// reported through the same error path.
void GlobalInstance::Awake() {
    // First of all: from here on the app's own log calls never reach the error manager.
    Step("DisableManagedLog");
    Platform::Log::SetManagedLogEnabled(false);

    Step("DontDestroyOnLoad");
    Platform::DontDestroyOnLoad(GetNode());

    Step("DebugLogInitializer");
    DebugLogInitialize();

    Step("TweenInitializer");
    Platform::TweenManager::Get().SetCapacity(kTweenCapacity, kSequenceCapacity);

    Step("AssetLoaderInitializer");
    AssetLoaderInitialize();

    Step("ErrorHandlingManager");
    ErrorHandlingManager::Initialize();

    Step("TargetFrameRate");
    Platform::Engine::Current().SetTargetFrameRate(kFrameRate);

    RegisterServices();
    // Damaged shipped dialogs are failures like any other: the error dialog shows them, or, when it is
    // the one damaged, the app stops naming the file.
    Step("ReportDamagedDialogs");
    // One report for each damaged dialog; an empty list reports nothing.
    for (const std::string& failure : m_services.failures) Platform::Log::Error(failure);

    Step("Load OptionSaveData");
    OptionSaveDataManager::Load();
    Step("Load PlayerSaveData");
    PlayerSaveDataManager::Load();
    Step("Load ImportantNewsSaveData");
    ImportantNewsSaveDataManager::Load();
    Step("Load NeedUpdateSaveData");
    NeedUpdateSaveDataManager::Load();

    // The players are registered and the options loaded by now.
    Step("ApplyOptionVolumes");
    ApplyOptionVolumes();

    Step("SilentMode");
    if (OptionSaveDataManager::IsPlayAudioOnSilentMode()) iOSSilentModePlayAudio::SetCategoryPlayback();

    InstallHooks();

    Step("DeviceCrashKeys");
    CrashReportWithLog::SetCustomKey("device_model", Platform::SystemInfo::DeviceModel());
    CrashReportWithLog::SetCustomKey("native_device_info_model", NativeDeviceInfo::Model());
    CrashReportWithLog::SetCustomKey("native_device_info_brand", NativeDeviceInfo::Brand());
}

// Reads the options as they are now, so OptionSaveDataManager must have loaded first. The music
// and effect players are skipped when none is registered, which happens when the services came
// without them.
void GlobalInstance::ApplyOptionVolumes() {
    if (BgmPlayer::Instance()) BgmPlayer::SetOptionVolume(OptionSaveDataManager::BgmVolumeAmount());
    if (SePlayer::Instance()) SePlayer::SetOptionVolume(OptionSaveDataManager::SeVolumeAmount());
    VoicePlayer::SetOptionVolume(OptionSaveDataManager::VoiceVolumeAmount());
}

// Each reference is tested on its own, so a service that is missing or could not be built is left
// unregistered and the rest still go in. All are registered with this node as their owner
// argument.
void GlobalInstance::RegisterServices() {
    Platform::Node* node = GetNode();
    Step("Register Fade");
    if (auto* fade = m_services.fade.Get()) Fade::SetInstance(node, fade);
    Step("Register WhiteFade");
    if (auto* whiteFade = m_services.whiteFade.Get()) WhiteFade::SetInstance(node, whiteFade);
    Step("Register BgmPlayer");
    if (auto* bgm = m_services.bgmPlayer.Get()) BgmPlayer::SetInstance(node, bgm);
    Step("Register SePlayer");
    if (auto* se = m_services.sePlayer.Get()) SePlayer::SetInstance(node, se);
    Step("Register VoicePlayer");
    if (auto* voice = m_services.voicePlayer.Get()) VoicePlayer::SetInstance(node, voice);

    // The light-blue close dialog has no instance of its own yet, so it is not registered.
    Step("Register CloseDialog");
    if (auto* dialog = m_services.closeDialogInstance.Get()) CloseDialog::SetInstance(node, dialog);
    Step("Register ChildCloseDialog");
    if (auto* dialog = m_services.childCloseDialogInstance.Get()) ChildCloseDialog::SetInstance(node, dialog);
    Step("Register YesNoDialog");
    if (auto* dialog = m_services.yesNoDialogInstance.Get()) YesNoDialog::SetInstance(node, dialog);

    Step("Register ErrorDialog");
    if (auto* component = m_services.errorDialogInstance.Get()) {
        // The app's own dialog type is tried first, so it goes to ErrorDialog even if it also
        // implements IErrorDialog. Any other component that can open errors goes to
        // GlobalErrorDialog.
        if (auto* instance = dynamic_cast<ErrorDialogInstance*>(component)) {
            ErrorDialog::SetInstance(node, instance);
        } else if (auto* dialog = dynamic_cast<IErrorDialog*>(component)) {
            // Component and dialog are the same object seen through two types.
            GlobalErrorDialog::SetInstance(node, component, dialog);
        } else {
            Platform::Log::Warning("GlobalInstance: the error dialog does not open error messages; errors show no dialog.");
        }
    }
}

// The hooks are static and can outlive this instance, so none of them may capture a bare this
// pointer.
void GlobalInstance::InstallHooks() {
    Step("Hook TextId");
    try {
        // The table is read before Install is entered, so a failed read installs nothing and the
        // handler below puts an empty table in place.
        TextTable::Install(TextTable::LoadFromResources());
    } catch (const Platform::Exception& e) {
        // A damaged table must not stop the wake-up half way: the error dialog is up by now and says so.
        Platform::Log::Error(std::string("The text table does not read: ") + e.what());
        TextTable::Install({});
    }

    Step("Hook SceneLoaded");
    SceneBaseLoader::OnLoaded = [](Platform::Scene* scene) {
        CrashReportWithLog::SetCustomKey("current_scene_name", scene ? scene->Name() : std::string());
    };

    Step("Hook AndroidBackKey");
    AndroidBackKey::CanClick() = &GlobalInstance::CanClickAndroidBackKey;

    Step("Hook UIAgingButton");
    Sorvel::UIAgingButton::CanClick() = &GlobalInstance::CanClickAgingButton;
    Sorvel::UIAgingButton::OnClick() = &GlobalInstance::OnClickAgingButton;

    Step("Hook ApplicationBackground");
    // Weak reference shared by the hooks that need the instance. Once it is gone, Get gives null
    // and the hook does nothing.
    Platform::Ref<GlobalInstance> self(this);
    ApplicationBackgroundChecker::OnChanged = [self](bool isBackground) {
        if (auto* instance = self.Get()) instance->OnChangedApplicationBackground(isBackground);
    };

    Step("Hook FadeOut");
    // Hands the task back instead of forgetting it, so the scene code can wait until the screen is
    // covered.
    SceneBaseCommon::OnFadeOutAsync = [] { return Fade::FadeOutAsync(); };

    Step("Hook ClearEffect");
    TweenClearEffectHooks::OnPlayVoice = [self] {
        if (auto* instance = self.Get()) VoiceTypeExtensionMethods::Play(VoiceTypeExtensionMethods::VoiceType::YATTANE, instance, true);
    };
    TweenClearEffectHooks::OnIsAgingTest = [] { return WorkAgingTest::IsEnable(); };

    Step("Hook Memory");
    // Drops the subscriptions of an earlier wake-up on the same engine. Without this, their ids
    // would be overwritten below and the old handlers could no longer be removed.
    UnsubscribeMemoryNotices();
    Platform::Engine& engine = Platform::Engine::Current();
    auto& notices = engine.GetSystem<MemoryNoticeSubscriptions>();
    notices.hooked = true;
    notices.lowMemory = engine.lowMemory.Subscribe(&GlobalInstance::OnLowMemory);
    notices.memoryUsage = Platform::MemoryMonitor::Get().memoryUsageChanged.Subscribe(
        [](Platform::MemoryUsage usage) { OnMemoryUsageChanged(static_cast<int>(usage)); });

    Step("Hook SpeechVolume");
    // Passes the function and not a value, so a changed option takes effect without setting this
    // again.
    TextToSpeech::SetOnGetVolume(&GlobalInstance::GetTextToSpeechVolume);

    Step("Hook KanjiVoice");
    // The voice players stand below the kanji rows: a single kanji is spoken through this lookup.
    AudioSeam::FindKanjiVoiceFileName = [](const std::string& kanji) {
        // A kanji without a row gives an empty file name.
        const KanjiVoiceMaster* row = KanjiVoiceMasterTable::FindByKanji(kanji);
        return row ? row->VoiceFileName() : std::string();
    };

    Step("Hook PlayerNameValidator");
    // The name check sits below the UI and reaches the common dialog through this hook.
    PlayerNameValidator::OpenCloseDialogAsync = [](const Sorvel::TextId& text, Platform::Component* parent) {
        return TextIdExtensionMethods::OpenCloseDialogAsync(text, parent);
    };

    Step("Hook SendMailVerification");
    SendMailVerification::OpenCloseDialogAsync = [](const Sorvel::TextId& text, Platform::Component* parent) {
        return TextIdExtensionMethods::OpenCloseDialogAsync(text, parent);
    };
    SendMailVerification::OpenIfOfflineAsync = [](Platform::Component* parent) { return OfflineDialog::OpenIfOfflineAsync(parent); };

    Step("Hook LeftOutContent");
    // Works whose rows or tables did not read are off the menus; the parent hears of it with the repaired
    // stores. An unattended run has nobody to read it, and its log says it.
    CloudManager::MoreStartNotices = []() -> std::vector<std::string> {
        if (WorkAgingTest::IsEnable()) return {};
        // Collects the names from both sets in order: one file left out of Works and two out of
        // Levels give three entries, the Works one first.
        std::vector<std::string> files;
        try {
            for (WorkRows::Set set : {WorkRows::Set::Works, WorkRows::Set::Levels}) {
                const std::vector<std::string>& leftOut = WorkRows::Shipped(set).LeftOutFiles();
                files.insert(files.end(), leftOut.begin(), leftOut.end());
            }
        } catch (const std::exception&) {
            // Rows that do not read at all fail where they are used, as a real error.
            return {};
        }
        // All files share one notice, so the result holds one entry at most, and none when the
        // text comes back empty.
        std::string notice = CloudManager::LeftOutContentNotice(files);
        if (notice.empty()) return {};
        return {std::move(notice)};
    };
}

void GlobalInstance::Start() {
    // The engine layer has no background loading priority to raise; loads run at their own pace.
}

// The back key is polled each frame; whether a press counts is decided by CanClickAndroidBackKey,
// installed as its hook.
void GlobalInstance::Update() { AndroidBackKey::Update(); }

void GlobalInstance::OnApplicationQuit() {
    // Quitting is handled like going to the background. Before the scene initialiser has finished,
    // nothing is started. The task is forgotten, so quitting does not wait for it here.
    if (SceneInitializer::IsInitialized) UserDataManagerWrapper::EnterBackground(this).Forget();
}

void GlobalInstance::OnDestroy() {
    // The hook is optional, and an empty one is skipped.
    if (const auto& dispose = PaintTextureHooks::OnDispose.Get()) dispose();
    UnsubscribeMemoryNotices();
}

// Can be called at any time and repeatedly: with no engine, no stored record or nothing hooked, it
// returns without doing anything.
void GlobalInstance::UnsubscribeMemoryNotices() {
    // A finished engine took its events, and its subscriptions, with it.
    Platform::Engine* engine = Platform::Engine::CurrentOrNull();
    auto* notices = engine ? engine->FindSystem<MemoryNoticeSubscriptions>() : nullptr;
    if (notices == nullptr || !notices->hooked) return;
    engine->lowMemory.Unsubscribe(notices->lowMemory);
    // The monitor is looked up separately, as it may be absent while the engine is still there.
    if (auto* monitor = engine->FindSystem<Platform::MemoryMonitor>())
        monitor->memoryUsageChanged.Unsubscribe(notices->memoryUsage);
    // Marks the ids as used up, so a further call does not unsubscribe them again.
    notices->hooked = false;
}

// Changes are ignored in the editor and until the scene initialiser has finished. After that, each
// change starts the matching user data task and returns without waiting for it.
void GlobalInstance::OnChangedApplicationBackground(bool isBackground) {
    if (AssetLoader::IsEditor || !SceneInitializer::IsInitialized) return;
    if (isBackground) {
        UserDataManagerWrapper::EnterBackground(this).Forget();
    } else {
        // Whether the work scene is loaded is read at the moment of return, not when the app left
        // the foreground.
        UserDataManagerWrapper::BackToForeground(this, SorvelSceneManager::IsLoaded("WorkCommonScene")).Forget();
    }
}

// Nothing here resets the key, so in a crash report it means that a low-memory notice came at some
// point in the run, not that memory was low at the crash.
void GlobalInstance::OnLowMemory() {
    Platform::Resources::UnloadUnusedAssets();
    CrashReportWithLog::SetCustomKey("is_low_memory", "true");
}

// Each notice overwrites the key, so a report carries the latest level.
void GlobalInstance::OnMemoryUsageChanged(int usage) { CrashReportWithLog::SetCustomKey("memory_usage", MemoryUsageName(usage)); }

float GlobalInstance::GetTextToSpeechVolume() {
    return OptionSaveDataManager::VoiceVolumeAmount() * MyProjectConst::CorrectionVoiceVolume();
}

// Any one blocker is enough to refuse the key. Both fade tests are needed: in the terms of
// FadeImage, a moving fade-in is playing but not faded out, while a cover at rest is faded out but
// not playing.
bool GlobalInstance::CanClickAndroidBackKey() {
    if (TapBlocker::IsBlock()) return false;
    if (Fade::IsPlaying() || WhiteFade::IsPlaying()) return false;
    if (Fade::IsFadeOut() || WhiteFade::IsFadeOut()) return false;
    if (ReferenceCounters::Network().IsReferenced()) return false;
    if (ReferenceCounters::Transition().IsReferenced()) return false;
    return true;
}

// Shares the tap, network and transition tests with CanClickAndroidBackKey but does not look at
// the fades.
bool GlobalInstance::CanClickAgingButton() {
    return !TapBlocker::IsBlock() && ReferenceCounters::Network().IsNotReferenced() &&
           ReferenceCounters::Transition().IsNotReferenced();
}

}  // namespace MyProject
