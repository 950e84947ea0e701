#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Base/Scripts/UserData/WorkResult/WorkResult.h"
#include "Platform/App/InputEvents.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"

namespace Platform {
class Camera;
class Engine;
class Node;
}  // namespace Platform

namespace SplineGroup {
class SplineGroupRenderer;
}

namespace MyProject {
class MissionSelectSceneData;
namespace FacadeTest {
class AccountLayer;
}
}  // namespace MyProject

namespace MyProject::WorkPlayerSupport {

class WorkPlayer;

// How a work's targets are found on screen, from the live nodes of the task on screen (the root of the
// task's template), never from the controller's own state. wrong may give nullptr for a task without one.
struct AnswerFinder {
    std::function<Platform::Node*(Platform::Node* task)> right;
    std::function<Platform::Node*(Platform::Node* task)> wrong;
    // For a work answered by a gesture instead of a tap (a character written on a canvas, say): makes
    // the right or a wrong answer on the task through the event system, in place of right and wrong;
    // false when the task offers none.
    std::function<bool(WorkPlayer& player, Platform::Node* task, bool isRight)> answer = nullptr;
    // A wrong answer the host does not count as a miss (a handwriting retry, say): true once the task
    // has taken it and is ready for the next try. Unset: the wrong answer raises the miss count.
    std::function<bool(Platform::Node* task)> wrongTaken = nullptr;
    // For a gesture answer of taps or moves: the nodes the right or a wrong answer touches, in order
    // (each tapped node; each move's piece and place), so a test can read where the right answer
    // stands; unset for a drawing or a stepped value.
    std::function<std::vector<Platform::Node*>(Platform::Node* task, bool isRight)> picks = nullptr;
};

struct PlayOptions {
    // The host scene the work's row names, and the scene file it is built from (empty: the shipped
    // "Scenes/<sceneName>").
    std::string sceneName = "WorkMixScene";
    std::string sceneFile;
    // The entry's background template; blank takes the first row of the background table.
    std::string backgroundTemplatePath;
    // An opener's clear callback instead of the default return to mission select.
    bool withClearCallback = false;
    // The leave-work question from the second task on, and an opener's back callback instead of the
    // back button's return to mission select.
    bool isEnableBackCheckDialog = false;
    bool withBackCallback = false;
};

// What a played mission left behind.
struct PlayResult {
    // The grade the host handed to the play log (the store keeps the log, not the grade).
    std::optional<WorkResult> workResult;
    int missCount = -1;
    // Read back from the local store: the play logs of that work and mission, its completion, and
    // today's play count.
    int storedPlayLogs = 0;
    bool storedCompleted = false;
    int storedPlayCount = 0;
    // Where the host went: the mission-select loads and their last record, or the clear callback.
    int missionSelectLoads = 0;
    std::shared_ptr<MissionSelectSceneData> missionSelect;
    int clearCallbacks = 0;
    // Why the play stopped early; empty when every task was answered.
    std::string failure;
};

// Plays a work headless on the fixed frame clock: opens it through the scene loader with its host
// scene file, answers every task by taps on the targets its finder names (the misses first), and
// reads back what the real local store holds. One engine, store and data folder per player.
class WorkPlayer {
public:
    explicit WorkPlayer(const std::vector<TestWorkContent>& contents);
    // Over the stores an earlier player left in storeFolder, as the app finds them after a restart.
    WorkPlayer(const std::vector<TestWorkContent>& contents, const std::filesystem::path& storeFolder);
    // Over another copy of the shipped resources (WorkTestResources); an empty storeFolder starts empty.
    WorkPlayer(const std::vector<TestWorkContent>& contents, const std::filesystem::path& storeFolder, const std::filesystem::path& shipped);
    // Over a resource copy the caller keeps for several players in turn (a player only reads it).
    explicit WorkPlayer(WorkTestResources& resources);
    ~WorkPlayer();
    WorkPlayer(const WorkPlayer&) = delete;
    WorkPlayer& operator=(const WorkPlayer&) = delete;

    // The screen the work is played on and the device whose SDL events carry every touch, key and
    // stroke through the app's own event translation. Unset, the screen is 1920x1080 and input goes
    // straight into the input queue. Call before Open or Attach.
    struct Device {
        Platform::PointerDevice pointer = Platform::PointerDevice::Mouse;
        int width = 1920;
        int height = 1080;
    };
    void PlayAs(const Device& device);
    // Plays with sound: the app's music, effect and voice players at the option screen's saved volumes
    // in place of the silent music and effects players (without them voices take no time and nothing
    // sounds), and what the mixer plays goes to wavFile when one is named, complete once the player has
    // gone or Engine()'s AudioSystem::CloseOutputFile. Call before Open or Attach.
    void HearSound(const std::filesystem::path& wavFile = {});

    // Opens the work; false (with failure set) unless its first task is up with taps free. A player whose
    // mission has come back may open another, as the child does from mission select.
    bool Open(const WorkId& workId, MissionNumber missionNumber, const PlayOptions& options = {});
    // For a work a menu opens itself: registers its host scene now; Attach, once the menu has asked for
    // the work, waits for the first task. returned says when the child is back in that menu.
    void RegisterHostScene(const PlayOptions& options = {});
    bool Attach(const WorkId& workId, MissionNumber missionNumber, std::function<bool()> returned, const PlayOptions& options = {});
    // Taps the wrong target `misses` times, then the right one, and waits for the next task (or the
    // clear after the fifth); false, with failure set, when a target is missing or the host stalls.
    bool PlayTask(const AnswerFinder& finder, int misses);
    // Waits for the return and reads the store.
    PlayResult Finish();
    // Open, the five tasks, Finish.
    PlayResult Play(const WorkId& workId, MissionNumber missionNumber, const AnswerFinder& finder, std::array<int, 5> misses,
                    const PlayOptions& options = {});

    // The task is on screen, has played in (AfterPlayInSignal) and takes touches.
    bool IsTaskReady(int taskNumber) const;
    // The root of the task on screen, or nullptr.
    Platform::Node* TaskRoot() const;
    int CurrentTaskNumber() const;
    // The host's count; -1 once it has gone.
    int MissCount() const;
    // The host has handed the child back (mission select or the clear callback).
    bool Returned() const;
    // The opener's back callback calls so far, and the mission-select loads with the last record.
    int BackCallbacks() const;
    int MissionSelectLoads() const;
    std::shared_ptr<MissionSelectSceneData> MissionSelectRecord() const;
    Platform::Engine& Engine();
    FacadeTest::AccountLayer& Layer();
    void Step(int frames = 1);
    // DrawStrokes and TraceStrokes on this player's engine.
    void DrawStrokes(const std::vector<std::vector<glm::vec2>>& strokes);
    void TraceStrokes(const SplineGroup::SplineGroupRenderer& field, const Platform::Camera& camera);
    // Steps until done (false after maxFrames, with what as the failure).
    bool WaitUntil(const std::function<bool()>& done, int maxFrames, const std::string& what) { return StepUntil(done, maxFrames, what); }
    const std::string& Failure() const { return m_failure; }
    // The last error or exception the engine logged, empty when none.
    const std::string& LastError() const;

private:
    struct State;
    // What every player starts with: the text styles, the bundle hooks, the silent music and effects players.
    void Prepare();
    // A new opening's own counts: its played-in tasks, its grade, and a return only after it.
    void StartOpening(const WorkId& workId, MissionNumber missionNumber, const std::string& sceneName);
    bool StepUntil(const std::function<bool()>& done, int maxFrames, const std::string& what);
    std::unique_ptr<State> m_state;
    std::string m_failure;
};

// Strokes of screen points drawn through the event system, one point a frame: a press at each stroke's
// first point, a release at its last; returns once the engine has delivered every event.
void DrawStrokes(Platform::Engine& engine, const std::vector<std::vector<glm::vec2>>& strokes);
// A finger follows every stroke of a tracing field in stroke order, point by point, as DrawStrokes
// draws; the field's points reach the screen through the camera.
void TraceStrokes(Platform::Engine& engine, const SplineGroup::SplineGroupRenderer& field, const Platform::Camera& camera);

}  // namespace MyProject::WorkPlayerSupport
