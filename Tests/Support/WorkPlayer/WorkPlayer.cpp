#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include <utility>
#include "Base/Scenes/WorkCanvasScene/WorkCanvasScene.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Base/Scenes/WorkMixScene/WorkMixScene.h"
#include "Base/Scripts/Audio/Audio/Player/BgmPlayer.h"
#include "Base/Scripts/Audio/Audio/Player/SePlayer.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstance.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstanceTemplate.h"
#include "Base/Scripts/System/SaveData/OptionSaveDataManager.h"
#include "Base/Scripts/System/GlobalInstance/AppStartup.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Audio/AudioSystem.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/Scene/Common/WorkSceneData/WorkSceneData.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/WorkSceneUtils/WorkSceneUtils.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkPlayLog.h"
#include "Base/Scripts/UserData/Interface/ISelectionWorkRecord.h"
#include "Base/Scripts/UserData/Interface/IWorkPlayCount.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Tween/TweenClearEffect.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Screen.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/System/UserDataManagerWrapper/AccountLayerTestSupport.h"
#include "Tests/Support/WorkPlayer/MenuCatchers.h"

namespace MyProject::WorkPlayerSupport {

namespace {
// Frames a task change may take on the fixed clock. The task template is read by a worker on the
// wall clock while frames step far faster than real time, so the bound is generous.
constexpr int kTaskFrames = 200000;
// Half a second after a wrong answer, as long as its feedback takes.
constexpr int kWrongFeedbackFrames = 30;
}  // namespace

struct WorkPlayer::State {
    State(const std::vector<TestWorkContent>& contents, const std::filesystem::path& storeFolder, const std::filesystem::path& shipped)
        : ownResources(std::make_unique<WorkTestResources>(contents, shipped)),
          layer(storeFolder.empty() ? std::make_unique<FacadeTest::AccountLayer>() : std::make_unique<FacadeTest::AccountLayer>(storeFolder)) {
        Platform::Screen::SetSize(1920, 1080);
    }
    // The caller's copy, already the resource root.
    explicit State(WorkTestResources&) : layer(std::make_unique<FacadeTest::AccountLayer>()) { Platform::Screen::SetSize(1920, 1080); }
    ~State() {
        Platform::Log::Unsubscribe(logSubscription);
        if (playedInSubscription) playedInSubscription->Dispose();
        menus.reset();
        layer.reset();
        engine.reset();
        SceneInitializer::IsInitialized = false;
        Platform::Screen::ResetSize();
    }

    // Made before the engine, gone after it; none when the caller keeps the copy.
    std::unique_ptr<WorkTestResources> ownResources;
    std::unique_ptr<Platform::Engine> engine = std::make_unique<Platform::Engine>();
    std::unique_ptr<FacadeTest::AccountLayer> layer;
    std::unique_ptr<MenuCatchers> menus = std::make_unique<MenuCatchers>(*engine);
    WorkId workId;
    MissionNumber missionNumber{1};
    std::string sceneName;
    std::optional<WorkResult> graded;
    // The last error the engine logged, named in a failure.
    std::string lastError;
    uint64_t logSubscription = 0;
    // Tasks the host has played in so far (AfterPlayInSignal).
    int playedIn = 0;
    std::shared_ptr<Sorvel::IDisposable> playedInSubscription;
    int lastMissCount = -1;
    int clearCallbacks = 0;
    int backCallbacks = 0;
    // Returns before the current opening: a player may open a second mission after the first came back.
    int returnsBefore = 0;
    // Set by Attach: the menu that opened the work is back.
    std::function<bool()> returned;
    // The music and effects players without sources, until HearSound puts the app's players in their place.
    std::vector<Platform::Ref<Platform::Node>> silentPlayers;
};

WorkPlayer::WorkPlayer(const std::vector<TestWorkContent>& contents) : WorkPlayer(contents, std::filesystem::path()) {}

WorkPlayer::WorkPlayer(const std::vector<TestWorkContent>& contents, const std::filesystem::path& storeFolder)
    : WorkPlayer(contents, storeFolder, WorkTestResources::RepoRoot() / "Resources") {}

WorkPlayer::WorkPlayer(const std::vector<TestWorkContent>& contents, const std::filesystem::path& storeFolder, const std::filesystem::path& shipped)
    : m_state(std::make_unique<State>(contents, storeFolder, shipped)) {
    Prepare();
}

WorkPlayer::WorkPlayer(WorkTestResources& resources) : m_state(std::make_unique<State>(resources)) { Prepare(); }

void WorkPlayer::Prepare() {
    SceneInitializer::IsInitialized = false;
    // The titles' emphasis as the app draws it.
    AppStartup::RegisterTextStyles();
    // The bundles the build packs beside the test programs (pictures, reference patterns) are read as
    // bundle files by the host's start-up; the player data starts for real.
    AssetLoaderHooks::Install();
    AssetBundleSetting::SetIsUseAssetPack(false);
    State* state = m_state.get();
    state->logSubscription = Platform::Log::Subscribe([state](const std::string& message, const std::string&, Platform::LogType type) {
        if (type == Platform::LogType::Error || type == Platform::LogType::Exception) state->lastError = message;
    });
    state->playedInSubscription = Sorvel::MessageBroker::Add<AfterPlayInSignal>([state](const AfterPlayInSignal&) { ++state->playedIn; });
    // The app's music player, which a listen button turns down while it speaks.
    Platform::Node* music = Platform::Node::Create("BgmPlayer");
    Platform::DontDestroyOnLoad(music);
    BgmPlayer::SetInstance(music, music->AddComponent<BgmPlayer>());
    // The effects player loads every effect a work asks for (and says when one is missing); with no
    // sources it plays nothing.
    Platform::Node* effects = Platform::Node::Create("SePlayer");
    Platform::DontDestroyOnLoad(effects);
    SePlayer::SetInstance(effects, effects->AddComponent<SePlayer>());
    state->silentPlayers = {Platform::Ref<Platform::Node>(music), Platform::Ref<Platform::Node>(effects)};
    // The common dialogs as the app registers them at start-up: a too-short drawing's warning, say,
    // shows the child's dialog instead of failing for want of one.
    Platform::Node* dialogs = Platform::Node::Create("CommonDialogs");
    Platform::DontDestroyOnLoad(dialogs);
    std::vector<std::string> failures;
    GlobalInstanceTemplate::RegisterCommonDialogs(dialogs, failures);
    for (const std::string& failure : failures) Platform::Log::Error(failure);
}

void WorkPlayer::HearSound(const std::filesystem::path& wavFile) {
    for (const Platform::Ref<Platform::Node>& silent : m_state->silentPlayers)
        if (Platform::Node* node = silent.Get()) Platform::Destroy(node);
    m_state->silentPlayers.clear();
    Platform::Node* root = Platform::Node::Create("AudioPlayers");
    Platform::DontDestroyOnLoad(root);
    const auto players = GlobalInstanceTemplate::InstantiateAudioPlayers(root);
    BgmPlayer::SetInstance(root, players.bgm);
    SePlayer::SetInstance(root, players.se);
    VoicePlayer::SetInstance(root, players.voice);
    // As the app starts: the options saved in this player's data folder, defaults when there are none.
    OptionSaveDataManager::Load();
    GlobalInstance::ApplyOptionVolumes();
    if (!wavFile.empty()) Platform::AudioSystem::Get().WriteOutputTo(wavFile.string());
}

WorkPlayer::~WorkPlayer() = default;

Platform::Engine& WorkPlayer::Engine() { return *m_state->engine; }

const std::string& WorkPlayer::LastError() const { return m_state->lastError; }

FacadeTest::AccountLayer& WorkPlayer::Layer() { return *m_state->layer; }

void WorkPlayer::Step(int frames) { m_state->engine->Step(frames); }

void WorkPlayer::PlayAs(const Device& device) {
    Platform::Screen::SetSize(device.width, device.height);
    Platform::UITestInput::PlayAs(device.pointer);
}

void WorkPlayer::DrawStrokes(const std::vector<std::vector<glm::vec2>>& strokes) { WorkPlayerSupport::DrawStrokes(Engine(), strokes); }

void DrawStrokes(Platform::Engine& engine, const std::vector<std::vector<glm::vec2>>& strokes) {
    int frame = 0;
    for (const std::vector<glm::vec2>& stroke : strokes) {
        if (stroke.empty()) continue;
        Platform::UITestInput::Press(stroke.front(), 0, frame);
        for (const glm::vec2& point : stroke) Platform::UITestInput::MoveTo(point, 0, ++frame);
        Platform::UITestInput::Release(stroke.back(), 0, ++frame);
        // A lifted finger between strokes.
        ++frame;
    }
    engine.Step();
    while (Platform::UITestInput::Pending()) engine.Step();
    engine.Step();
}

void WorkPlayer::TraceStrokes(const SplineGroup::SplineGroupRenderer& field, const Platform::Camera& camera) {
    WorkPlayerSupport::TraceStrokes(Engine(), field, camera);
}

void TraceStrokes(Platform::Engine& engine, const SplineGroup::SplineGroupRenderer& field, const Platform::Camera& camera) {
    const SplineGroup::SplineGroup* group = field.GetSplineGroup();
    if (!group) return;
    std::vector<std::vector<glm::vec2>> strokes;
    for (const auto& stroke : group->PointsList()) {
        std::vector<glm::vec2>& points = strokes.emplace_back();
        for (const glm::vec3& p : stroke) points.push_back(glm::vec2(camera.WorldToScreenPoint(field.GetNode()->TransformPoint(p))));
    }
    DrawStrokes(engine, strokes);
}

bool WorkPlayer::StepUntil(const std::function<bool()>& done, int maxFrames, const std::string& what) {
    // The host goes with the return: its last count is kept.
    auto watched = [&] {
        if (const int misses = MissCount(); misses >= 0) m_state->lastMissCount = misses;
        return done();
    };
    if (m_state->engine->RunUntil(watched, maxFrames)) return true;
    if (m_failure.empty()) m_failure = what;
    return false;
}

namespace {

Platform::Node* HostNode(const std::string& sceneName) { return Platform::UITestInput::Find(sceneName); }

template <class T>
T* HostAs(const std::string& sceneName) {
    Platform::Node* node = HostNode(sceneName);
    return node ? node->GetComponent<T>() : nullptr;
}

}  // namespace

bool WorkPlayer::IsTaskReady(int taskNumber) const {
    if (CurrentTaskNumber() != taskNumber || m_state->playedIn < taskNumber || TapBlocker::IsBlock() || !TaskRoot()) return false;
    // The mixed host covers the work with its front frame until the task has played in.
    Platform::Node* frontFrame = Platform::UITestInput::Find("Canvas/FrontFrame");
    return !frontFrame || !frontFrame->ActiveInHierarchy();
}

Platform::Node* WorkPlayer::TaskRoot() const {
    Platform::Node* host = HostNode(m_state->sceneName);
    // The mixed host's task parent moves with its work area.
    Platform::Node* parent = host ? host->Find("TaskParent") : nullptr;
    if (!parent && host) parent = host->Find("WorkArea/TaskParent");
    if (!parent) return nullptr;
    // The newest instance; the one it replaced may still wait for the end of the frame.
    for (int k = parent->ChildCount() - 1; k >= 0; --k)
        if (Platform::Node* child = parent->GetChild(k); !child->IsDestroyQueued()) return child;
    return nullptr;
}

int WorkPlayer::CurrentTaskNumber() const {
    const IHasWorkStatus* status = HostAs<IHasWorkStatus>(m_state->sceneName);
    return status ? status->CurrentTaskNumber() : 0;
}

bool WorkPlayer::Returned() const {
    return m_state->menus->missionSelect.count + m_state->clearCallbacks > m_state->returnsBefore || (m_state->returned && m_state->returned());
}

void WorkPlayer::StartOpening(const WorkId& workId, MissionNumber missionNumber, const std::string& sceneName) {
    State& s = *m_state;
    s.workId = workId;
    s.missionNumber = missionNumber;
    s.sceneName = sceneName;
    s.returnsBefore = s.menus->missionSelect.count + s.clearCallbacks;
    s.playedIn = 0;
    s.lastMissCount = -1;
    s.graded.reset();
}

int WorkPlayer::BackCallbacks() const { return m_state->backCallbacks; }

int WorkPlayer::MissionSelectLoads() const { return m_state->menus->missionSelect.count; }

std::shared_ptr<MissionSelectSceneData> WorkPlayer::MissionSelectRecord() const { return m_state->menus->missionSelect.record; }

int WorkPlayer::MissCount() const {
    if (const auto* mix = HostAs<WorkMixScene>(m_state->sceneName)) return mix->MissCount();
    if (const auto* canvas = HostAs<WorkCanvasScene>(m_state->sceneName)) return canvas->MissCount();
    return -1;
}

void WorkPlayer::RegisterHostScene(const PlayOptions& options) {
    // As RegisterScenes does for the app.
    const std::string sceneFile = options.sceneFile.empty() ? "Scenes/" + options.sceneName : options.sceneFile;
    m_state->engine->Scenes().Register(options.sceneName, Platform::SceneFileBuilder(Platform::Resources::Templates(), sceneFile));
}

bool WorkPlayer::Attach(const WorkId& workId, MissionNumber missionNumber, std::function<bool()> returned, const PlayOptions& options) {
    StartOpening(workId, missionNumber, options.sceneName);
    m_state->returned = std::move(returned);
    return StepUntil(
        [this] {
            const IScene* scene = HostAs<IScene>(m_state->sceneName);
            return scene && scene->IsInitialized() && IsTaskReady(1);
        },
        kTaskFrames, "the work the menu opened did not start: " + workId.Value());
}

bool WorkPlayer::Open(const WorkId& workId, MissionNumber missionNumber, const PlayOptions& options) {
    StartOpening(workId, missionNumber, options.sceneName);
    RegisterHostScene(options);
    State* state = m_state.get();
    // The default play log, with the grade written down on the way.
    WorkCommon::OnAddPlayLogAsync playLog = [state](Platform::Component* component, WorkResult result) {
        state->graded = result;
        return WorkSceneUtils::OnAddPlayLogAsync(component, state->workId, state->missionNumber, result);
    };
    WorkSceneData::ComponentAction onClear;
    if (options.withClearCallback) onClear = [state](Platform::Component*) { ++state->clearCallbacks; };
    WorkSceneData::ComponentAction onBack;
    if (options.withBackCallback) onBack = [state](Platform::Component*) { ++state->backCallbacks; };
    SceneBaseLoader::Load(options.sceneName,
                          std::make_shared<WorkSceneData>(workId, missionNumber, false, options.isEnableBackCheckDialog, options.backgroundTemplatePath,
                                                          std::move(onBack), std::move(onClear), std::move(playLog), nullptr));
    const bool started = StepUntil(
        [this] {
            const IScene* scene = HostAs<IScene>(m_state->sceneName);
            return scene && scene->IsInitialized() && IsTaskReady(1);
        },
        kTaskFrames, "the work did not start: " + workId.Value());
    if (!started) {
        const IScene* scene = HostAs<IScene>(m_state->sceneName);
        m_failure += std::string(scene ? (scene->IsInitialized() ? " (host up" : " (host not initialised") : " (no host") +
                     ", taps blocked " + std::to_string(TapBlocker::BlockCount()) + ", task " + (TaskRoot() ? "shown" : "not shown") +
                     (m_state->lastError.empty() ? ")" : ", last error: " + m_state->lastError + ")");
    }
    return started;
}

bool WorkPlayer::PlayTask(const AnswerFinder& finder, int misses) {
    const int task = CurrentTaskNumber();
    Platform::Node* root = TaskRoot();
    if (!root) {
        m_failure = "no task on screen at task " + std::to_string(task);
        return false;
    }
    for (int k = 0; k < misses; ++k) {
        const int before = MissCount();
        if (finder.answer) {
            if (!finder.answer(*this, root, false)) {
                m_failure = "no wrong answer at task " + std::to_string(task);
                return false;
            }
        } else {
            Platform::Node* wrong = finder.wrong ? finder.wrong(root) : nullptr;
            if (!wrong) {
                m_failure = "no wrong target at task " + std::to_string(task);
                return false;
            }
            Platform::UITestInput::Tap(wrong);
        }
        if (finder.wrongTaken) {
            // A wrong answer taken as right ends the task: its root goes.
            const Platform::Ref<Platform::Node> still{root};
            const bool taken = StepUntil([&] { return !still.Get() || (finder.wrongTaken(root) && !TapBlocker::IsBlock()); }, kTaskFrames,
                                         "a wrong answer was not taken at task " + std::to_string(task));
            if (!still.Get()) m_failure = "a wrong answer was taken as right at task " + std::to_string(task);
            if (!taken || !still.Get()) return false;
        } else if (!StepUntil([&] { return MissCount() > before; }, 30, "a wrong tap was not counted at task " + std::to_string(task))) {
            return false;
        } else {
            // A child sees the wrong answer's feedback out (a dropped card going back to its place)
            // before trying again.
            if (!StepUntil([] { return !TapBlocker::IsBlock(); }, kTaskFrames, "taps stayed blocked after a wrong answer at task " + std::to_string(task)))
                return false;
            Step(kWrongFeedbackFrames);
        }
    }
    if (finder.answer) {
        if (!finder.answer(*this, root, true)) {
            m_failure = "no right answer at task " + std::to_string(task);
            return false;
        }
    } else {
        Platform::Node* right = finder.right(root);
        if (!right) {
            m_failure = "no right target at task " + std::to_string(task);
            return false;
        }
        Platform::UITestInput::Tap(right);
    }
    if (task >= 5)
        return StepUntil([&] { return CurrentTaskNumber() > task || Returned(); }, kTaskFrames,
                         "the answer to task " + std::to_string(task) + " did not count (misses " + std::to_string(MissCount()) + ")");
    return StepUntil([&] { return IsTaskReady(task + 1) && TaskRoot() != root; }, kTaskFrames, "task " + std::to_string(task + 1) + " did not come");
}

PlayResult WorkPlayer::Finish() {
    PlayResult result;
    // The clear effect waits for the child's tap on its button.
    auto clearButton = [this]() -> Platform::Node* {
        Platform::Node* host = HostNode(m_state->sceneName);
        auto* effect = host ? host->GetComponentInChildren<WorkCommon::TweenClearEffect>(true) : nullptr;
        ButtonEvent* button = effect ? effect->ClearButton() : nullptr;
        return button && button->GetNode()->ActiveInHierarchy() && button->Enabled() ? button->GetNode() : nullptr;
    };
    if (StepUntil([&] { return Returned() || (clearButton() && !TapBlocker::IsBlock()); }, kTaskFrames, "the clear did not come") && !Returned()) {
        // Past the effect's rise, so the button takes the tap.
        Step(120);
        if (Platform::Node* button = clearButton()) Platform::UITestInput::Tap(button);
    }
    StepUntil([this] { return Returned(); }, kTaskFrames, "the host did not return after the clear");
    // The play log's writes run beside the clear effect; let them land.
    Step(5);
    result.failure = m_failure;
    result.workResult = m_state->graded;
    result.missCount = m_state->lastMissCount;
    result.missionSelectLoads = m_state->menus->missionSelect.count;
    result.missionSelect = m_state->menus->missionSelect.record;
    result.clearCallbacks = m_state->clearCallbacks;
    FacadeTest::AccountLayer& layer = *m_state->layer;
    const auto& current = layer.Manager().CurrentPlayerId();
    if (!current) return result;
    std::shared_ptr<IPlayer> child = layer.Child(*current);
    for (const auto& log : UserDataTest::Done(child->LoadSelectionWorkPlayLog()))
        if (log->WorkId() == m_state->workId.Value() && log->MissionNumber() == m_state->missionNumber.Value()) ++result.storedPlayLogs;
    const auto record = UserDataTest::Done(child->LoadSelectionWorkRecord(m_state->workId.Value()));
    const int index = m_state->missionNumber.Value() - 1;
    result.storedCompleted = record && index >= 0 && index < static_cast<int>(record->Completes().size()) && record->Completes()[index];
    for (const auto& [day, count] : UserDataTest::Done(child->LoadWorkPlayCounts())) result.storedPlayCount += count->Count();
    return result;
}

PlayResult WorkPlayer::Play(const WorkId& workId, MissionNumber missionNumber, const AnswerFinder& finder, std::array<int, 5> misses,
                            const PlayOptions& options) {
    if (Open(workId, missionNumber, options))
        for (int taskMisses : misses)
            if (!PlayTask(finder, taskMisses)) break;
    return Finish();
}

}  // namespace MyProject::WorkPlayerSupport
