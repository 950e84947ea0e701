/*
 * Plays the app by itself, item after item, until the soak passes or fails. Each load of
 * WorkAgingScene runs DoStart, which starts the run the first time, takes the next item from the
 * plan and opens it. WorkAgingDriver sits on a node that survives scene loads; its Update feeds
 * the clocks, answers test questions, taps, and returns to WorkAgingScene when an item's time is
 * up, which opens the next one. What has to outlast those loads is kept in WorkAgingRun, one per
 * engine, and EndRun closes it once the driver sees a final state.
 */
#include "Base/Scenes/WorkAgingScene/Scripts/WorkAgingScene.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMasterExtras.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMasterExtras.h"
#include "Base/Scenes/AchievementScene/Scripts/SceneData/AchievementSceneData.h"
#include "Base/Scenes/ComprehensionTest/Common/MoveToComprehensionTestWorkSceneAction.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestWorkScene/ComprehensionTestWorkScene.h"
#include "Base/Scenes/ThemeWorkSelectScene/ThemeWorkSelectSceneData.h"
#include "Base/Scenes/WorkAgingScene/Scripts/Run/WorkAgingMarkers.h"
#include "Base/Scenes/WorkAgingScene/Scripts/Run/WorkAgingSoak.h"
#include "Base/Scenes/WorkAgingScene/Scripts/Scope/VolumeScope.h"
#include "Base/Scenes/WorkAgingScene/Scripts/Scope/WorkAgingTestScope.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/Scene/Common/WorkSceneData/WorkSceneData.h"
#include "Base/Scripts/System/AgingTest/WorkAgingTest.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestData.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestResultTypes.h"
#include "Base/Scripts/System/Data/MissionData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/WorkData.h"
#include "Base/Scripts/System/Data/WorkDatas.h"
#include "Base/Scripts/System/ErrorHandling/ErrorHandlingManager.h"
#include "Base/Scripts/System/ErrorSignal/ErrorSignal.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/System/WorkBackground/WorkBackgroundTemplatePathManager.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Packages/Sorvel.UIAgingButton/Runtime/UIAgingButton.h"
#include "Platform/App/ProcessSignals.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Log.h"
#include "Platform/UI/PointerEventData.h"
#include "Platform/UI/UITestInput.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkAgingScene, WorkAgingScene);
PLATFORM_REGISTER_COMPONENT(WorkAgingDriver, WorkAgingDriver);

// Called by EndRun as its last step, after the run is closed, with 0 for a pass or 1 for a
// failure.
Platform::EngineLocal<std::function<void(int code, const std::string& verdict)>> WorkAgingScene::OnEnd;
// When set, it replaces ShippedCatalogue. It is asked once, when the plan is made, so setting it
// later in a run changes nothing.
Platform::EngineLocal<std::function<std::vector<WorkAgingItem>(const PlayerData& playerData)>> WorkAgingScene::Catalogue;

namespace {

// One run per engine: what its first opening started, kept across the loads of its items.
struct WorkAgingRun final : Platform::EngineSystem {
    bool isStarted = false;
    std::unique_ptr<WorkAgingPlan> plan;
    std::shared_ptr<WorkAgingSoak> soak;
    std::unique_ptr<VolumeScope> volume;
    std::unique_ptr<WorkAgingTestScope> scope;
    uint64_t log = 0;
    std::shared_ptr<Sorvel::IDisposable> errorSignal;
    int itemsOpened = 0;
    std::chrono::steady_clock::time_point lastUpdate;
    std::unique_ptr<WorkAgingHangWatch> hangWatch;
    // What the hang watch prints, made on the main thread as each item opens.
    std::shared_ptr<std::string> hangLine = std::make_shared<std::string>();
    // DoStart rewrites the line while the watch's thread may be about to print it. The line and
    // the mutex are both shared pointers so that the watch's callback holds them itself and needs
    // no access to the run.
    std::shared_ptr<std::mutex> hangLineMutex = std::make_shared<std::mutex>();

    // Runs at the end of the run and again from the destructor, so each step has to bear a second
    // call: handles are cleared as they are released, and a second Dispose of the volume does
    // nothing. The hang watch goes first, since its destructor joins the thread and so no hang can
    // be reported while the rest is taken down.
    void Close() {
        hangWatch.reset();
        if (log) Platform::Log::Unsubscribe(log);
        log = 0;
        if (errorSignal) errorSignal->Dispose();
        errorSignal.reset();
        if (volume) volume->Dispose();
        if (scope) scope->Dispose();
    }
    ~WorkAgingRun() override { Close(); }
};

WorkAgingRun& Run() { return Platform::Engine::Current().GetSystem<WorkAgingRun>(); }

void Print(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    // Flushed line by line, so that what was printed is not lost in the buffer when the process
    // ends abruptly.
    std::fflush(stdout);
}

// Sets up everything that lasts for the whole run. The soak comes first because the log and signal
// callbacks capture it; the hang watch comes near the end, so that most of the setting up does not
// count against its limit.
void StartRun(WorkAgingRun& run) {
    run.isStarted = true;
    const WorkAgingTest::Settings& settings = WorkAgingTest::Current();
    const double stallSeconds = WorkAgingSoak::StallSecondsFor(settings.minutes);
    run.soak = std::make_shared<WorkAgingSoak>(settings, stallSeconds);
    // The app's own draws (questions, choices, handedness) follow the run's seed too.
    Sorvel::EngineRandom::InitState(static_cast<int>(settings.seed));
    std::shared_ptr<WorkAgingSoak> soak = run.soak;
    // The callback holds the soak by shared pointer and touches nothing else of the run, so it can
    // be called from another thread: Error takes its own lock. Warnings and plain logs pass; any
    // other type fails the run unless the message contains one of the ignored texts anywhere.
    run.log = Platform::Log::Subscribe([soak](const std::string& message, const std::string&, Platform::LogType type) {
        if (type == Platform::LogType::Warning || type == Platform::LogType::Log) return;
        for (std::string_view ignored : ErrorHandlingManager::IGNORE_ERRORS())
            if (message.find(ignored) != std::string::npos) return;
        soak->Error(message);
    });
    // Error signals are not compared with the ignore list: each one counts as an error.
    run.errorSignal = Sorvel::MessageBroker::Add<ErrorSignal>([soak](const ErrorSignal& signal) { soak->Error("error signal: " + signal.Message()); });
    run.volume = std::make_unique<VolumeScope>();
    run.scope = std::make_unique<WorkAgingTestScope>(settings.type == WorkAgingSceneType::NEW, settings.type == WorkAgingSceneType::UPDATE);
    Platform::Node* driver = Platform::Node::Create("WorkAgingDriver");
    // Without this the driver would go with the first scene change, and nothing would advance the
    // soak or leave an item.
    Platform::DontDestroyOnLoad(driver);
    driver->AddComponent<WorkAgingDriver>();
    // Gives the first Update a starting point; a default time point would make its first step as
    // long as the steady clock's whole count.
    run.lastUpdate = std::chrono::steady_clock::now();
    // Uses the same limit as the soak's own stall check. That check runs inside Update and cannot
    // fire while a frame is stuck, so this callback prints the prepared line and ends the process
    // from the watch's thread.
    run.hangWatch = std::make_unique<WorkAgingHangWatch>(stallSeconds, [line = run.hangLine, mutex = run.hangLineMutex] {
        std::lock_guard lock(*mutex);
        std::fputs(line->c_str(), stderr);
        std::fputs(line->c_str(), stdout);
        // _Exit runs no destructors or exit handlers and need not flush streams, so stdout is
        // flushed here. An ordinary exit could run clean-up that waits for this very thread.
        std::fflush(stdout);
        // The main thread is stuck in a frame: nothing else would end the process.
        std::_Exit(1);
    });
    Print("aging: seed " + std::to_string(settings.seed) + ", replay with: " + run.soak->ReplayCommand());
}

// The tap and answer counts are handed in because the driver keeps them, not the run. The verdict
// is built before anything is closed, and a failure goes to stderr as well as stdout.
void EndRun(WorkAgingRun& run, int taps, int answers) {
    const int code = run.soak->Current() == WorkAgingSoak::State::PASSED ? 0 : 1;
    const std::string verdict = run.soak->Verdict() + "; " + std::to_string(run.itemsOpened) + " items opened, " + std::to_string(answers) +
                                " test answers, " + std::to_string(taps) + " taps";
    Print(verdict);
    if (code != 0) std::fputs((verdict + "\n").c_str(), stderr);
    WorkAgingTest::Stop();
    run.Close();
    // Cleared so that a crash after the run is not put down to its last item.
    Platform::ProcessSignals::SetCrashNote({});
    if (const auto& onEnd = WorkAgingScene::OnEnd.Get()) onEnd(code, verdict);
}

// A coroutine that takes its arguments by value: its frame then owns the mission and the result
// across the await, whatever becomes of the callback that started it. With no mission there is
// nothing to record and it ends at once.
Platform::Task<> AddPlayLogAsync(std::shared_ptr<MissionData> mission, Platform::Component* component, WorkResult workResult) {
    if (!mission) co_return;
    co_await mission->AddSelectionWorkPlayLogAndCount(component, std::move(workResult));
}

// A work's missions as its mission rows have them; a work with fewer than ten wraps the plan's number.
int MissionOf(const std::string& workId, int planned) {
    // The highest mission number of the work's rows, not how many rows there are.
    int count = 0;
    for (const WorkMissionMaster& row : WorkMissionMasterTable::All())
        if (row.WorkId() == workId) count = std::max(count, row.MissionNumber());
    // Wraps from 1, not 0: with 4 missions a planned 4 stays 4, 5 becomes 1 and 10 becomes 2.
    // Without rows the answer is 1, which also avoids a modulo by zero.
    return count > 0 ? (std::max(planned, 1) - 1) % count + 1 : 1;
}

const WorkData* FindWork(const PlayerData& playerData, const std::string& id) {
    for (const WorkData* work : playerData.WorkDatas())
        if (work && work->WorkId().Value() == id) return work;
    return nullptr;
}

}  // namespace

// Lists what this child can still play: completed works and theme works are left out, and the
// achievement screen is added without a condition, so the list is never empty. The mission given
// to a work here is only a start, as the plan sets its own.
std::vector<WorkAgingItem> WorkAgingScene::ShippedCatalogue(const PlayerData& playerData) {
    std::vector<WorkAgingItem> items;
    // A work that does not open (content left out at load) is on no menu, so the run leaves it out too.
    for (const WorkData* work : playerData.WorkDatas())
        if (work && !work->IsCompleted() && WorkAgingTest::CanAging(*work) && WorkOrderMasterExtensionMethods::IsPlayable(work->WorkId()))
            items.push_back({WorkAgingItem::Kind::WORK, work->WorkId().Value(), 1, work->WorkSceneName()});
    for (const ThemeWorkData* theme : playerData.ThemeWorkDatas())
        if (theme && !theme->IsCompleted() && WorkAgingTest::CanAging(*theme))
            items.push_back({WorkAgingItem::Kind::THEME_WORK, theme->ThemeWorkId(), 0, {}});
    for (const ComprehensionTestData* level : playerData.ComprehensionTestDatas())
        if (level && WorkAgingTest::CanAging(*level)) items.push_back({WorkAgingItem::Kind::COMPREHENSION_TEST, level->ComprehensionTestId(), 0, {}});
    items.push_back({WorkAgingItem::Kind::ACHIEVEMENT, {}, 0, {}});
    return items;
}

// Serves both as the driver's way out of an item and as the back action handed to the opened
// screens, so leaving either way leads to the next item.
void WorkAgingScene::Return() { SceneBaseLoader::Load(std::make_shared<WorkAgingSceneData>(WorkAgingTest::Current().type)); }

Platform::Task<void> WorkAgingScene::DoStart(Platform::CancellationToken ct) {
    // The scene can be destroyed during an await. The reference then tests false, and the checks
    // after the awaits stop the coroutine before it uses members of a scene that is gone.
    Platform::Ref<WorkAgingScene> self(this);
    WorkAgingRun& run = Run();
    if (!run.isStarted) StartRun(run);
    // A fresh data folder gets its account and one child here.
    co_await SceneInitializer::InitializeAndCreateDummyPlayerAsync(this);
    if (!self || ct.IsCancellationRequested()) throw Platform::OperationCanceledException();
    std::shared_ptr<PlayerData> playerData = co_await UserDataManagerWrapper::GetCurrentPlayer(this, true);
    if (!self) throw Platform::OperationCanceledException();
    if (!playerData) throw Platform::NullReferenceException("The automatic-play run has no child to play with.");
    WorkAgingRun& current = Run();
    // Made on the first opening only. Later openings go on with the same plan, because a new one
    // would begin the first round again with the same seed.
    if (!current.plan) {
        const auto& catalogue = Catalogue.Get();
        std::vector<WorkAgingItem> items = catalogue ? catalogue(*playerData) : ShippedCatalogue(*playerData);
        // Can only come from a Catalogue hook that returned no items.
        if (items.empty()) throw Platform::InvalidOperationException("The automatic-play run has nothing to play.");
        Print("aging: " + std::to_string(items.size()) + " items");
        current.plan = std::make_unique<WorkAgingPlan>(std::move(items), WorkAgingTest::Current().seed);
    }
    WorkAgingItem item = current.plan->Next();
    // Adjusted before the item is described, so that the messages name the mission that really
    // opens.
    if (item.kind == WorkAgingItem::Kind::WORK) item.mission = MissionOf(item.id, item.mission);
    ++current.itemsOpened;
    // The item is named before it is opened, so a crash or a hang during its load is put down to
    // it. CrashLine reads the name just set, so SetItem has to come first.
    current.soak->SetItem(item.Describe());
    Platform::ProcessSignals::SetCrashNote(current.soak->CrashLine());
    {
        std::lock_guard lock(*current.hangLineMutex);
        *current.hangLine = "aging: FAILED at " + item.Describe() + ", seed " + std::to_string(WorkAgingTest::Current().seed) +
                            ": stalled: a frame did not end for " + std::to_string(static_cast<int>(WorkAgingSoak::StallSecondsFor(WorkAgingTest::Current().minutes))) +
                            " s; replay with: " + current.soak->ReplayCommand() + "\n";
    }
    Print("aging: item " + std::to_string(current.itemsOpened) + " " + item.Describe());
    WorkAgingTest::Start(item.Tag(), false, false);
    co_await OpenAsync(item, std::move(playerData));
}

// The item is held by reference across awaits. That works because DoStart keeps it in its own
// coroutine frame and awaits this call; a caller that did not wait would leave the reference
// dangling.
Platform::Task<void> WorkAgingScene::OpenAsync(const WorkAgingItem& item, std::shared_ptr<PlayerData> playerData) {
    auto back = [] { Return(); };
    switch (item.kind) {
        case WorkAgingItem::Kind::WORK: {
            const WorkData* work = FindWork(*playerData, item.id);
            // A Catalogue hook may list a work the child's data does not have; the scene name then
            // comes from the item itself.
            const std::string sceneName = work ? work->WorkSceneName() : item.sceneName;
            const int missionNumber = item.mission;
            std::shared_ptr<MissionData> mission;
            if (work) {
                std::vector<std::shared_ptr<MissionData>> missions = co_await playerData->GetOrLoadMissionDataArrayAsync(this, work->WorkId());
                // The mission stays null when no number matches. The work is opened all the same,
                // and its play log callback then records nothing.
                for (const std::shared_ptr<MissionData>& each : missions)
                    if (each && each->MissionNumber().Value() == missionNumber) mission = each;
            }
            auto onBack = [](Platform::Component*) { Return(); };
            // Not a coroutine itself: it copies the captured mission into AddPlayLogAsync, so the
            // running task does not depend on this lambda's lifetime.
            auto onAddPlayLog = [mission](Platform::Component* component, WorkResult workResult) {
                return AddPlayLogAsync(mission, component, std::move(workResult));
            };
            auto record = std::make_shared<WorkSceneData>(WorkId(item.id), MissionNumber(missionNumber),
                                                          Sorvel::EngineRandom::Range(0, 2) == 1, true,
                                                          WorkBackgroundTemplatePathManager::Get(*playerData), onBack, onBack, onAddPlayLog, nullptr);
            co_await SceneBaseLoader::LoadUnderFadeAsync(sceneName, std::move(record));
            break;
        }
        case WorkAgingItem::Kind::THEME_WORK:
            SceneBaseLoader::Load(std::make_shared<ThemeWorkSelectSceneData>(playerData, false, item.id, back, std::vector<std::string>{}));
            break;
        case WorkAgingItem::Kind::COMPREHENSION_TEST: {
            const ComprehensionTestData* level = ComprehensionTestDataExtensionMethods::FindByComprehensionTestId(playerData->ComprehensionTestDatas(), item.id);
            if (!level) throw Platform::InvalidOperationException("The child has no test level " + item.id + ".");
            auto* action = GetNode()->AddComponent<MoveToComprehensionTestWorkSceneAction>();
            action->Run(*playerData, *level, level->TaskNumbers(), false, {}, back);
            break;
        }
        case WorkAgingItem::Kind::ACHIEVEMENT:
            SceneBaseLoader::Load(std::make_shared<AchievementSceneData>(playerData, false, std::string(), back));
            break;
    }
}

// One step of the run. The clocks move on first, even while taps are blocked; after that at most
// one thing is done in a frame: leave the item, work off a delayed tap, or try a new action.
void WorkAgingDriver::Update() {
    if (m_isEnded) return;
    WorkAgingRun& run = Run();
    if (!run.soak) return;
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - run.lastUpdate).count();
    // Tells the hang watch that frames still end. It comes before the work below, so a step that
    // gets stuck here is noticed too.
    if (run.hangWatch) run.hangWatch->Beat();
    run.lastUpdate = now;
    Platform::Scene* active = Platform::Engine::Current().Scenes().GetActiveScene();
    // Any change of the active scene counts as progress and gives the item a full time again,
    // including the change back to WorkAgingScene.
    if (active && active->Handle() != m_sceneHandle) {
        m_sceneHandle = active->Handle();
        m_itemClock.Restart();
        run.soak->Progress();
    }
    if (run.soak->Advance(seconds) != WorkAgingSoak::State::RUNNING) {
        // The driver's node lives on after the run, so the flag keeps later frames from ending it
        // a second time.
        m_isEnded = true;
        EndRun(run, m_taps, m_answers);
        return;
    }
    const auto& canClick = Sorvel::UIAgingButton::CanClick();
    // With no CanClick hook set, taps count as free.
    const bool tapsFree = !canClick || canClick();
    // Called before the return for blocked taps, since the item's time has to run on while they
    // are blocked.
    const bool leave = m_itemClock.Advance(seconds, tapsFree);
    if (!tapsFree) return;
    // When WorkAgingScene is active the next item is already being opened, and loading the scene
    // again would skip it. The clock has restarted by then, so the next chance to leave comes
    // after another full item time.
    if (leave && active && active->Name() != "WorkAgingScene") {
        WorkAgingScene::Return();
        return;
    }
    if (m_pending) {
        // Counts only frames in which taps are free. A delay of 3 set in one frame goes to 2, 1
        // and 0 in the next three, and the tap falls in the third.
        if (--m_pendingFrames > 0) return;
        // The marker may have been destroyed or disabled during the wait, so it is looked at
        // again; the tap is then dropped and the next frame goes on as usual.
        if (Sorvel::UIAgingButton* marker = m_pending.Get(); marker && marker->IsActiveAndEnabled()) Tap(*marker);
        m_pending = {};
        return;
    }
    // With the count set to n, the next try comes n free frames later; frames spent on a delayed
    // tap are not counted.
    if (--m_cooldown > 0) return;
    m_cooldown = FRAMES_BETWEEN_TAPS;
    // Tried in order of preference, and the first that acts uses up the turn. A live button is the
    // last resort, for when there is neither a question nor a marker.
    if (AnswerTestQuestion() || TapMarker()) return;
    TapLiveButton();
}

// Answers the question by calling the test scene directly instead of tapping a choice, right or
// wrong with equal chance from the plan's generator.
bool WorkAgingDriver::AnswerTestQuestion() {
    for (Platform::Scene* scene : Platform::Engine::Current().Scenes().AllScenes())
        for (Platform::Node* root : scene->GetRootNodes()) {
            auto* test = root->GetComponent<ComprehensionTestWorkScene>();
            if (!test || !test->IsInitialized() || test->IsCleared()) continue;
            // Set up and moved on screen: the question is the one asked now.
            Platform::Node* question = test->ControllerNode();
            if (!question || question->LocalPosition() != glm::vec3(0.0f)) continue;
            // An answered question can stay in place for some frames; the scene and index together
            // keep it from being answered twice.
            if (m_answeredScene == test && m_answeredIndex == test->TaskIndex()) continue;
            const bool isCorrect = Run().plan->Random().Below(2) == 0;
            const ComprehensionTestAnswerResultType type = isCorrect ? ComprehensionTestAnswerResultType::CORRECT : ComprehensionTestAnswerResultType::INCORRECT;
            ComprehensionTestResultPtr result = test->SetupReturnData().Get(type);
            if (!result) continue;
            m_answeredScene = test;
            m_answeredIndex = test->TaskIndex();
            ++m_answers;
            // An answer counts as progress but a tap does not, so a run that taps on without a new
            // scene or an answer still ends as stalled.
            Run().soak->Progress();
            test->Answer(type, std::move(result), nullptr).Forget();
            return true;
        }
    return false;
}

bool WorkAgingDriver::TapMarker() {
    Sorvel::UIAgingButton* marker = WorkAgingMarkers::Pick(WorkAgingMarkers::Candidates(m_tapped), Run().plan->Random());
    if (!marker) return false;
    // A marker with a delay is only noted here and tapped later by Update. It returns true all the
    // same, so no other action is tried in this turn.
    if (marker->DelayFrame() > 0) {
        m_pending = marker;
        m_pendingFrames = marker->DelayFrame();
        return true;
    }
    Tap(*marker);
    return true;
}

void WorkAgingDriver::Tap(Sorvel::UIAgingButton& marker) {
    Platform::IEventSystemHandler* handler = WorkAgingMarkers::HandlerOf(marker);
    const auto& onClick = Sorvel::UIAgingButton::OnClick();
    // Without a handler or an OnClick hook nothing is counted, and a once-only marker is not used
    // up, so it can be picked again.
    if (!handler || !onClick) return;
    if (marker.IsOnce()) m_tapped.insert(&marker);
    ++m_taps;
    Platform::PointerEventData data;
    data.pointerId = 0;
    onClick(handler, data);
}

bool WorkAgingDriver::TapLiveButton() {
    // Inside a work only: a work host is the active scene.
    Platform::Scene* active = Platform::Engine::Current().Scenes().GetActiveScene();
    bool isWork = false;
    if (active)
        for (Platform::Node* root : active->GetRootNodes()) isWork = isWork || root->GetComponent<IWorkMixScene>() != nullptr;
    // Menus and other screens are thus left to the markers; random taps on their buttons could
    // lead the run out of its item.
    if (!isWork) return false;
    const std::vector<Platform::Node*> live = WorkAgingMarkers::LiveButtons();
    // Also keeps the draw below from being asked for a number out of an empty range.
    if (live.empty()) return false;
    Platform::UITestInput::Tap(live[Run().plan->Random().Below(static_cast<uint32_t>(live.size()))]);
    ++m_taps;
    return true;
}

}  // namespace MyProject
