// Random input on every shipped work: each work is opened headless in its real host scene and gets,
// for its share of the time, taps, presses, drags and strokes of a seeded random child through the
// event system. After every action the app must still be alive; one line per work says how it went and
// how to replay it. See README.md beside this file.
#include <execinfo.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Scripts/System/ErrorHandling/ErrorHandlingManager.h"
#include "Base/Scripts/System/ErrorSignal/ErrorSignal.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstanceTemplate.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Time.h"
#include "Platform/Tasks/WorkerActivity.h"
#include "Platform/UI/EventInterfaces.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Monkey/MonkeyScript.h"
#include "Tests/Work/PlayableWorks.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#define MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define MONKEY_SANITIZED 1
#endif
#endif
#ifdef MONKEY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using namespace MyProject;
using Clock = std::chrono::steady_clock;
namespace Input = Platform::UITestInput;

struct Options {
    uint64_t seed = 1;
    double timeLimit = 60.0;
    std::string pattern;
    std::string device = "both";
    // A fixed number of actions per work instead of a share of the time: a replay.
    int actions = -1;
    int jobs = 1;
    bool verbose = false;
    // Test of the program itself: a fault made at the third action of the first work.
    std::string fault;
};

struct Device {
    const char* name;
    WorkPlayerSupport::WorkPlayer::Device device;
};
const Device kMouse{"mouse", {Platform::PointerDevice::Mouse, 1280, 720}};
const Device kTouch{"touch", {Platform::PointerDevice::Touch, 1024, 768}};

// A work on the menu with its host scene and how many missions it has.
struct MonkeyWork {
    std::string workId;
    std::string sceneName;
    int missions = 1;
};

std::vector<MonkeyWork> ShippedWorksWithMissions() {
    std::vector<MonkeyWork> works;
    for (const ShippedWork& shipped : ShippedWorks()) {
        MonkeyWork& work = works.emplace_back(MonkeyWork{shipped.workId, shipped.sceneName});
        for (const WorkMissionMaster& mission : WorkMissionMasterTable::All())
            if (mission.WorkId() == work.workId) work.missions = std::max(work.missions, mission.MissionNumber());
    }
    return works;
}

// Every failure line also goes to this file, which the first process prints again at the end: among
// hundreds of lines of parallel jobs a failure is easy to lose, and a log's tail must name it.
char g_failureFile[1024];

void WriteWhole(int fd, const char* text, size_t size) { [[maybe_unused]] const ssize_t written = ::write(fd, text, size); }

// Async-signal-safe: the crash handler records through it too. O_APPEND keeps the lines of parallel
// jobs whole.
void RecordFailure(const char* line, size_t size) {
    if (g_failureFile[0] == '\0') return;
    const int fd = ::open(g_failureFile, O_WRONLY | O_APPEND | O_CREAT, 0600);
    if (fd < 0) return;
    WriteWhole(fd, line, size);
    ::close(fd);
}

// Lines go out whole, so the lines of parallel jobs do not interleave.
void Emit(const std::string& line) {
    const std::string out = line + "\n";
    WriteWhole(STDOUT_FILENO, out.data(), out.size());
}

// What the crash handler prints: the work and the replay, around the number of actions so far.
char g_crashHead[1024];
char g_crashReplay[1024];
std::atomic<int> g_crashActions{0};
std::atomic<int64_t> g_lastProgress{0};

// The line is put together in a fixed buffer: no allocation inside a signal handler.
void WriteCrashLine(const char* why) {
    char number[24];
    int n = g_crashActions.load(), k = 0;
    char digits[24];
    do {
        digits[k++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0 && k < 20);
    for (int i = 0; i < k; ++i) number[i] = digits[k - 1 - i];
    number[k] = '\0';
    char line[2 * sizeof g_crashHead + 128];
    size_t size = 0;
    for (const char* piece : {"CRASH ", why, " ", static_cast<const char*>(g_crashHead), static_cast<const char*>(number), " | replay: ",
                              static_cast<const char*>(g_crashReplay), static_cast<const char*>(number), "\n"})
        for (const char* c = piece; *c != '\0' && size + 1 < sizeof line; ++c) line[size++] = *c;
    WriteWhole(STDOUT_FILENO, line, size);
    RecordFailure(line, size);
}

void OnCrashSignal(int signal) {
    // Where it died: function names from the symbol table (lines with addr2line on a program linked
    // with MYPROJECT_PLAY_DEBUG_INFO).
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
    WriteCrashLine(signal == SIGSEGV ? "SIGSEGV" : signal == SIGABRT ? "SIGABRT" : signal == SIGFPE ? "SIGFPE" : signal == SIGBUS ? "SIGBUS" : "SIGILL");
    // No core: the program is large, and the line says how to get the crash again.
    ::_exit(128 + signal);
}

#ifdef MONKEY_SANITIZED
void OnSanitizerDeath() { WriteCrashLine("sanitizer"); }
#endif

void InstallCrashHandlers() {
    // The first backtrace loads its library, which a handler must not do.
    void* frame[1];
    backtrace(frame, 1);
#ifdef MONKEY_SANITIZED
    // The sanitizer reports the fault itself; the line follows its report.
    __sanitizer_set_death_callback(&OnSanitizerDeath);
    std::signal(SIGABRT, &OnCrashSignal);
#else
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, &OnCrashSignal);
#endif
}

int64_t NowSeconds() { return std::chrono::duration_cast<std::chrono::seconds>(Clock::now().time_since_epoch()).count(); }

// A frame loop that stops moving is a failure too: no action takes two minutes of wall clock.
void StartWatchdog() {
    constexpr int64_t kStallSeconds = 120;
    g_lastProgress = NowSeconds();
    std::thread([] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(5));
            if (NowSeconds() - g_lastProgress.load() > kStallSeconds) {
                WriteCrashLine("hang");
                std::_Exit(3);
            }
        }
    }).detach();
}

// Failures the app would show as its error dialog: logged errors, assertions and exceptions that
// the error manager does not ignore, and failure signals of the stores.
class FailureWatch {
public:
    FailureWatch() {
        m_log = Platform::Log::Subscribe([this](const std::string& message, const std::string&, Platform::LogType type) {
            if (type == Platform::LogType::Warning || type == Platform::LogType::Log) return;
            for (std::string_view ignored : ErrorHandlingManager::IGNORE_ERRORS())
                if (message.find(ignored) != std::string::npos) return;
            Add(std::string(type == Platform::LogType::Exception ? "exception logged: " : type == Platform::LogType::Assert ? "assertion: " : "error logged: ") +
                message);
        });
    }
    // The failure signals are heard in one engine: each player's engine is watched once it is made.
    void WatchSignals() {
        if (m_signal) m_signal->Dispose();
        m_signal = Sorvel::MessageBroker::Add<ErrorSignal>([this](const ErrorSignal& signal) { Add("error signal: " + signal.Message()); });
    }
    ~FailureWatch() {
        Platform::Log::Unsubscribe(m_log);
        if (m_signal) m_signal->Dispose();
    }
    void Add(std::string failure) {
        std::lock_guard lock(m_mutex);
        if (m_first.empty()) m_first = std::move(failure);
    }
    std::string First() {
        std::lock_guard lock(m_mutex);
        return m_first;
    }

private:
    std::mutex m_mutex;
    std::string m_first;
    uint64_t m_log = 0;
    std::shared_ptr<Sorvel::IDisposable> m_signal;
};

// The nodes that take a touch now, in the order of the scenes' trees, on the screen.
struct LiveNodes {
    std::vector<Platform::Node*> taps, drags, drops;
};

LiveNodes CollectLive(glm::vec2 screen) {
    LiveNodes live;
    auto onScreen = [&](Platform::Node* node) {
        const glm::vec2 p = Input::ScreenPosition(node);
        return p.x >= 0 && p.y >= 0 && p.x < screen.x && p.y < screen.y;
    };
    for (Platform::Scene* scene : Platform::Engine::Current().Scenes().AllScenes())
        for (Platform::Node* root : scene->GetRootNodes())
            root->VisitDepthFirst(false, [&](const Platform::Node& constNode) {
                auto* node = const_cast<Platform::Node*>(&constNode);
                if (node->IsDestroyQueued()) return false;
                bool tap = false, drag = false, drop = false;
                for (const auto& component : node->Components()) {
                    if (!component->Enabled()) continue;
                    Platform::Component* c = component.get();
                    tap = tap || dynamic_cast<Platform::IPointerClickHandler*>(c) || dynamic_cast<Platform::IPointerDownHandler*>(c);
                    drag = drag || dynamic_cast<Platform::IBeginDragHandler*>(c) || dynamic_cast<Platform::IDragHandler*>(c);
                    drop = drop || dynamic_cast<Platform::IDropHandler*>(c);
                }
                if ((tap || drag || drop) && onScreen(node)) {
                    if (tap) live.taps.push_back(node);
                    if (drag) live.drags.push_back(node);
                    if (drop) live.drops.push_back(node);
                }
                return false;
            });
    return live;
}

Platform::Node* Pick(const std::vector<Platform::Node*>& nodes, float fraction) {
    if (nodes.empty()) return nullptr;
    return nodes[std::min(nodes.size() - 1, static_cast<size_t>(fraction * static_cast<float>(nodes.size())))];
}

void StepOut(WorkPlayerSupport::WorkPlayer& player) {
    player.Step();
    while (Input::Pending()) player.Step();
    player.Step();
}

// Taps spread over the given frames, one frame down and the next up.
void SpreadTaps(const std::vector<std::vector<glm::vec2>>& points, int frames) {
    const int count = static_cast<int>(points.size());
    for (int k = 0; k < count; ++k) {
        const int frame = frames * k / std::max(1, count);
        Input::Press(points[k].front(), 0, frame);
        Input::Release(points[k].front(), 0, frame + 1);
    }
}

void Perform(WorkPlayerSupport::WorkPlayer& player, const Monkey::Action& action, glm::vec2 screen) {
    using Monkey::ActionKind;
    const LiveNodes live = CollectLive(screen);
    const glm::vec2 pickPoint{action.pick * (screen.x - 1), action.pick2 * (screen.y - 1)};
    switch (action.kind) {
        case ActionKind::Tap: Input::TapAt(action.strokes[0][0]); break;
        case ActionKind::TapLive:
            if (Platform::Node* node = Pick(live.taps, action.pick)) Input::Tap(node);
            else Input::TapAt(pickPoint);
            break;
        case ActionKind::LongPress: {
            Platform::Node* node = action.onLive ? Pick(live.taps, action.pick) : nullptr;
            const glm::vec2 p = node ? Input::ScreenPosition(node) : action.strokes[0][0];
            Input::Press(p, 0, 0);
            Input::Release(p, 0, action.frames);
            break;
        }
        case ActionKind::Drag: Input::DragScreen(action.strokes[0][0], action.strokes[0][1], action.frames); break;
        case ActionKind::DragLive: {
            Platform::Node* from = Pick(live.drags, action.pick);
            Platform::Node* onto = action.onLive ? Pick(live.drops, action.pick2) : nullptr;
            const glm::vec2 start = from ? Input::ScreenPosition(from) : pickPoint;
            Input::DragScreen(start, onto ? Input::ScreenPosition(onto) : action.strokes[0][0], action.frames);
            break;
        }
        case ActionKind::Writing:
        case ActionKind::WritingWithDot:
        case ActionKind::OnePointStroke:
        case ActionKind::TwoSamePoints:
        case ActionKind::ManySamePoints:
        case ActionKind::FastStroke:
        case ActionKind::LongStroke: player.DrawStrokes(action.strokes); return;
        case ActionKind::Dot:
            Input::Press(action.strokes[0][0], 0, 0);
            Input::Release(action.strokes[0][0], 0, 1);
            break;
        case ActionKind::EdgePress:
            Input::Press(action.strokes[0][0], 0, 0);
            Input::Release(action.strokes[0][0], 0, action.frames);
            break;
        case ActionKind::Back:
            if (Platform::Node* back = Input::Find("Canvas/WorkHeader/Side/BackButton")) Input::Tap(back);
            player.Step();
            SpreadTaps(action.strokes, action.frames);
            break;
        case ActionKind::TapsDuringFade:
            // Into the next change of task or scene, if one comes soon.
            for (int k = 0; k < action.frames && !Fade::IsPlaying() && !TapBlocker::IsBlock(); ++k) player.Step();
            SpreadTaps(action.strokes, action.frames);
            break;
        case ActionKind::TwoFingers:
            Input::DragScreen(action.strokes[0][0], action.strokes[0][1], action.frames, 0);
            Input::Press(action.strokes[1][0], 1, action.frames / 2);
            Input::Release(action.strokes[1][0], 1, action.frames / 2 + 1);
            break;
        case ActionKind::Wait: player.Step(action.frames); return;
    }
    StepOut(player);
}

std::string Quote(const std::string& text) { return "'" + text + "'"; }

// Plays one work for its share; returns the failure, empty when the app stayed alive.
struct WorkRun {
    int actions = 0;
    int openings = 0;
    int lastMission = 1;
    std::string failure;
};

void Fault(const std::string& fault) {
    if (fault == "segv") std::raise(SIGSEGV);
    if (fault == "throw") throw std::runtime_error("fault made by --fault throw");
    if (fault == "error") Platform::Log::Error("fault made by --fault error");
}

WorkRun PlayWork(const MonkeyWork& work, const Device& device, const Options& options, Clock::duration slice, bool withFault) {
    WorkRun run;
    const uint64_t seed = Monkey::WorkSeed(options.seed, work.workId);
    const glm::vec2 screen(static_cast<float>(device.device.width), static_cast<float>(device.device.height));
    Monkey::Script script(seed, screen);
    // The openings' own draws, so the action stream does not depend on when the work returns.
    Sorvel::RandomSource openings(seed ^ 0x5bd1e995u);
    const Clock::time_point deadline = Clock::now() + slice;
    // However short the share, every work is opened and touched a few times.
    constexpr int kFewestActions = 3;
    auto more = [&] { return options.actions >= 0 ? run.actions < options.actions : run.actions < kFewestActions || Clock::now() < deadline; };
    FailureWatch watch;
    std::unique_ptr<WorkPlayerSupport::WorkPlayer> player;
    int mission = 0;
    Monkey::StuckTaps stuck;
    try {
        while (more() && run.failure.empty()) {
            if (!player || player->Returned()) {
                player.reset();
                ErrorHandlingManager::Shutdown();
                // Mission 1 first, then the others in turn while time is left.
                mission = mission % work.missions + 1;
                run.lastMission = mission;
                player = std::make_unique<WorkPlayerSupport::WorkPlayer>(std::vector<WorkPlayerSupport::TestWorkContent>{});
                watch.WatchSignals();
                player->PlayAs(device.device);
                // The app's own global instance: the fades a scene change plays, the audio players and
                // the dialogs a work opens (the reminder to write, the leave-work question).
                GlobalInstanceTemplate::Instantiate();
                WorkPlayerSupport::PlayOptions playOptions;
                playOptions.sceneName = work.sceneName;
                playOptions.isEnableBackCheckDialog = openings.Below(2) == 0;
                ++run.openings;
                g_lastProgress = NowSeconds();
                if (!player->Open(WorkId(work.workId), MissionNumber(mission), playOptions)) {
                    run.failure = "mission " + std::to_string(mission) + " did not open: " + player->Failure();
                    break;
                }
                if (std::string failure = watch.First(); !failure.empty()) run.failure = failure;
                continue;
            }
            const Monkey::Action action = script.Next();
            g_crashActions = run.actions + 1;
            g_lastProgress = NowSeconds();
            if (options.verbose) std::fprintf(stderr, "%s #%d %s\n", work.workId.c_str(), run.actions + 1, Monkey::Describe(action).c_str());
            const int frameBefore = Platform::Time::frameCount();
            if (withFault && run.actions == 2) Fault(options.fault);
            Perform(*player, action, screen);
            ++run.actions;
            if (std::string failure = watch.First(); !failure.empty()) {
                run.failure = failure;
            } else if (Platform::Time::frameCount() <= frameBefore) {
                run.failure = std::string("the frame loop stopped at ") + Monkey::KindName(action.kind);
            } else if (!player->Returned() && !Input::Find(work.sceneName)) {
                // Between the host and the menu a scene load may take a few frames.
                if (!player->WaitUntil([&] { return player->Returned() || Input::Find(work.sceneName); }, 600, ""))
                    run.failure = "the host went away and nothing came after it";
            }
            stuck.Add(Platform::Time::frameCount() - frameBefore, TapBlocker::IsBlock(), Platform::PendingWorkerJobs() > 0, NowSeconds());
            if (run.failure.empty() && stuck.IsStuck()) run.failure = "taps stayed blocked for a minute";
        }
        if (player && run.failure.empty()) {
            // Still running: a few more frames go by.
            const int frameBefore = Platform::Time::frameCount();
            player->Step(10);
            if (Platform::Time::frameCount() < frameBefore + 10) run.failure = "the frame loop stopped at the end";
            if (std::string failure = watch.First(); !failure.empty()) run.failure = failure;
        }
    } catch (const std::exception& e) {
        run.failure = std::string("an exception escaped the frame: ") + e.what();
        run.actions = g_crashActions;
    } catch (...) {
        run.failure = "an exception escaped the frame";
        run.actions = g_crashActions;
    }
    g_crashActions = run.actions;
    player.reset();
    ErrorHandlingManager::Shutdown();
    return run;
}

std::string ReplayCommand(const Options& options, const MonkeyWork& work, const Device& device) {
    return "myproject-monkey --seed " + std::to_string(options.seed) + " --work " + Quote("^" + work.workId + "$") + " --device " + device.name +
           " --actions ";
}

// Each work plays in a process of its own, forked from the job: what one work leaves behind in the
// process (a hook, a slot) cannot break the next, and the replay of one work alone is the same play.
int PlayInChild(const MonkeyWork& work, const Device& device, const Options& options, Clock::duration slice, bool withFault) {
    const pid_t pid = ::fork();
    if (pid < 0) {
        std::perror("fork");
        return 1;
    }
    if (pid == 0) {
        InstallCrashHandlers();
        StartWatchdog();
        const Clock::time_point start = Clock::now();
        const WorkRun run = PlayWork(work, device, options, slice, withFault);
        char took[32];
        std::snprintf(took, sizeof took, " in %.1f s", std::chrono::duration<double>(Clock::now() - start).count());
        const std::string head = (run.failure.empty() ? "ok   " : "FAIL ") + work.workId + " on " + device.name + ": " + std::to_string(run.actions) +
                                 " actions, " + std::to_string(run.openings) + " openings up to mission " + std::to_string(run.lastMission) + took;
        const std::string line = head + (run.failure.empty() ? "" : " — " + run.failure) + " | replay: " + ReplayCommand(options, work, device) + std::to_string(run.actions);
        Emit(line);
        if (!run.failure.empty()) RecordFailure((line + "\n").data(), line.size() + 1);
        std::_Exit(run.failure.empty() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child killed from outside (or by a signal its handler could not catch) wrote no line itself.
    if (WIFSIGNALED(status)) {
        const std::string line = "CRASH signal " + std::to_string(WTERMSIG(status)) + " " + work.workId + " on " + device.name +
                                 " | replay: " + ReplayCommand(options, work, device) + "?\n";
        Emit(line.substr(0, line.size() - 1));
        RecordFailure(line.data(), line.size());
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int RunJob(const Options& options, int job) {
    Platform::Log::SetEcho(false);
    // The tables, read once before the works' processes are forked, from the same resources as the players'.
    std::vector<MonkeyWork> works;
    {
        WorkPlayerSupport::WorkTestResources resources({});
        works = ShippedWorksWithMissions();
    }
    std::regex pattern(options.pattern.empty() ? std::string(".") : options.pattern);
    std::vector<size_t> chosen;
    for (size_t k = 0; k < works.size(); ++k)
        if (std::regex_search(works[k].workId, pattern)) chosen.push_back(k);
    if (chosen.empty()) {
        if (job == 0) Emit("no shipped work matches " + Quote(options.pattern));
        return 2;
    }
    // The works of this job share what is left of the time, so the time an opening takes is made up on
    // the works after it.
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.timeLimit));
    size_t left = 0;
    for (size_t n = job; n < chosen.size(); n += options.jobs) ++left;
    int failures = 0;
    for (size_t n = job; n < chosen.size(); n += options.jobs) {
        const MonkeyWork& work = works[chosen[n]];
        // Both devices: the works take turns in the menu's order.
        const Device& device = options.device == "mouse" ? kMouse : options.device == "touch" ? kTouch : (chosen[n] % 2 == 0 ? kMouse : kTouch);
        const std::string replay = ReplayCommand(options, work, device);
        std::snprintf(g_crashHead, sizeof g_crashHead, "%s on %s (seed %llu) after action ", work.workId.c_str(), device.name,
                      static_cast<unsigned long long>(options.seed));
        std::snprintf(g_crashReplay, sizeof g_crashReplay, "%s", replay.c_str());
        const Clock::duration slice = std::max(Clock::duration::zero(), (end - Clock::now()) / static_cast<int64_t>(left--));
        if (PlayInChild(work, device, options, slice, !options.fault.empty() && n == static_cast<size_t>(job)) != 0) ++failures;
    }
    return failures == 0 ? 0 : 1;
}

void PrintFailures() {
    std::FILE* file = std::fopen(g_failureFile, "r");
    if (file == nullptr) return;
    std::string lines;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) lines.append(buffer, n);
    std::fclose(file);
    const auto count = std::count(lines.begin(), lines.end(), '\n');
    std::printf("\nmyproject-monkey: %ld play(s) failed:\n%s", static_cast<long>(count), lines.c_str());
    std::fflush(stdout);
}

int Usage() {
    std::fprintf(stderr,
                 "usage: myproject-monkey [--seed N] [--time-limit SECONDS] [--work REGEX] [--device mouse|touch|both]\n"
                 "                        [--actions N] [--jobs N] [--verbose] [--fault segv|throw|error]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        auto value = [&]() -> std::optional<std::string> {
            if (k + 1 >= argc) return std::nullopt;
            return std::string(argv[++k]);
        };
        std::optional<std::string> v;
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (!(v = value())) return Usage();
        try {
            if (arg == "--seed") options.seed = std::stoull(*v);
            else if (arg == "--time-limit") options.timeLimit = std::stod(*v);
            else if (arg == "--work") options.pattern = *v;
            else if (arg == "--device" && (*v == "mouse" || *v == "touch" || *v == "both")) options.device = *v;
            else if (arg == "--actions") options.actions = std::stoi(*v);
            else if (arg == "--jobs") options.jobs = std::max(1, std::stoi(*v));
            else if (arg == "--fault" && (*v == "segv" || *v == "throw" || *v == "error")) options.fault = *v;
            else return Usage();
        } catch (const std::exception&) {
            return Usage();
        }
    }
    try {
        std::regex check(options.pattern.empty() ? std::string(".") : options.pattern);
    } catch (const std::regex_error&) {
        std::fprintf(stderr, "myproject-monkey: bad --work pattern\n");
        return 2;
    }
    // Each job plays in a process of its own, with a folder of its own for its data and for every
    // temporary folder its works make, removed at the end even when a work crashed and left its own.
    std::vector<std::unique_ptr<TestSupport::TempFolder>> folders;
    const TestSupport::TempFolder failureFolder("myproject-monkey-failures");
    std::snprintf(g_failureFile, sizeof g_failureFile, "%s", (failureFolder.Path() / "failures.txt").c_str());
    auto useFolder = [](const std::filesystem::path& folder) {
        ::setenv("MYPROJECT_DATA_DIR", folder.c_str(), 1);
        ::setenv("TMPDIR", folder.c_str(), 1);
    };
    std::vector<pid_t> children;
    for (int job = 0; job < options.jobs; ++job) {
        folders.push_back(std::make_unique<TestSupport::TempFolder>("myproject-monkey-data"));
        if (options.jobs == 1) {
            useFolder(folders.back()->Path());
            const int result = RunJob(options, 0);
            PrintFailures();
            return result;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            useFolder(folders.back()->Path());
            std::_Exit(RunJob(options, job));
        }
        if (pid < 0) {
            std::perror("fork");
            return 2;
        }
        children.push_back(pid);
    }
    int status = 0;
    for (pid_t child : children) {
        int childStatus = 0;
        ::waitpid(child, &childStatus, 0);
        if (!WIFEXITED(childStatus) || WEXITSTATUS(childStatus) != 0) status = 1;
    }
    PrintFailures();
    return status;
}
