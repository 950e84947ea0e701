/*
 * Runs the outsourcing host scene over its shell scene and checks how answers, misses, covers, the
 * star and the clear take a work through its five tasks. HostRun builds both scenes and the task
 * templates from text in memory, loads the host and finds nodes on either side. A controller in
 * each task template notes its set-up in one shared log, which shows the template, the order and
 * the drop. HostRun empties that log, and its lookups need a loaded host. Some tests use the
 * shipped scenes or bare ones instead.
 */
#include "Base/Scenes/WorkOutsourcingScene/WorkOutsourcingScene.h"
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scenes/WorkCommonOutsourcingScene/WorkCommonOutsourcingScene.h"
#include "Base/Scenes/WorkCommonOutsourcingScene/WorkCommonOutsourcingSceneData.h"
#include "Base/Scripts/System/Layers/Layers.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Screen.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/GraphicRaycaster.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UITestInput.h"
#include "Base/Scripts/Work/Tween/TweenClearEffect.h"
#include "Base/Scripts/Work/Tween/TweenProgressBarLoop.h"
#include "Base/Scripts/Work/Tween/TweenStar.h"

namespace MyProject::Outsourcing {
namespace {

// What the test's controllers noted, in order.
std::vector<std::string>& Log() {
    // The log outlives a single engine and test, which is why HostRun clears it before each run.
    static std::vector<std::string> log;
    return log;
}

// A task controller: notes each set-up as "setup:<label>:<mission>:<task>" (with ":dropped" while the
// work area it sits in is still sunk by the drop) and keeps its host.
class TestTaskController final : public Platform::Component, public IWorkOutsourcingPatternBase {
public:
    Platform::Task<> SetupAsync(IWorkOutsourcingScene& scene, int missionNumber, int taskNumber) override {
        Host() = &scene;
        // The task is placed under WorkArea/Parent, so two steps up from its own node is the work
        // area that the drop moves.
        Platform::Node* workArea = GetNode()->Parent()->Parent();
        // The drop sinks the area by 15; the entrance alone starts it at -12 (task 1).
        const bool dropped = workArea->Position().y < -13.5f;
        // The entry is written before the wait below, so it shows that a set-up has begun, not
        // that it has ended.
        Log().push_back("setup:" + m_label + ":" + std::to_string(missionNumber) + ":" + std::to_string(taskNumber) + (dropped ? ":dropped" : ""));
        // Waiting one frame keeps the set-up from finishing within the call, so the scene has to
        // cope with a controller that takes time.
        auto frame = Platform::DelayFrame(1, Platform::PlayerLoopTiming::Update, GetNode()->DestroyToken());
        co_await frame;
    }
    static IWorkOutsourcingScene*& Host() {
        static IWorkOutsourcingScene* host = nullptr;
        return host;
    }

    std::string m_label;

private:
    PLATFORM_FIELDS(TestTaskController, m_label)
};
// The templates name the component by the second name here, not by the class name, so TaskTemplate
// has to use the same spelling.
PLATFORM_REGISTER_COMPONENT(TestTaskController, OutsourcingTestTaskController);

// Fields refer to nodes by their path from the root, so renaming a node means changing its
// references here and the lookups in the tests. The camera's position (1, 2, -10) and size 7 are
// there to be recognised on the host's camera. Dot5 starts with alpha 0 and is the only circle in
// the progress bar, so its alpha tells whether task 5 has been reached.
const char* const kShellScene = R"({"roots": [{
  "name": "Shell",
  "components": [{"type": "WorkCommonOutsourcingScene",
    "m_tweenWorkAreaIn": {"node": "Shell/WorkAreaIn", "component": "TweenWorkAreaIn"},
    "m_tweenProgressBarLoop": {"node": "Shell/Progress", "component": "TweenProgressBarLoop"},
    "m_tweenClearEffect": {"node": "Shell/Clear", "component": "WorkCommonTweenClearEffect"},
    "m_tweenStar": {"node": "Shell/Star", "component": "WorkCommonTweenStar"},
    "m_clearEffectCamera": {"node": "Shell/ClearCamera", "component": "Camera"},
    "m_camera": {"node": "Shell/Camera", "component": "Camera"}}],
  "children": [
    {"name": "WorkAreaIn", "components": [{"type": "TweenWorkAreaIn"}]},
    {"name": "Progress", "components": [{"type": "TweenProgressBarLoop",
       "m_tweenCircleOnArray": [{"node": "Shell/Progress/Dot5", "component": "TweenProgressBarLoopCircleOn"}]}],
     "children": [{"name": "Dot5", "components": [{"type": "Image", "m_color": [1, 1, 1, 0]},
       {"type": "TweenProgressBarLoopCircleOn", "m_number": 5, "m_image": {"node": "Shell/Progress/Dot5", "component": "Image"}}]}]},
    {"name": "Clear", "components": [{"type": "WorkCommonTweenClearEffect"}]},
    {"name": "Star", "components": [{"type": "DefaultTransform"}, {"type": "WorkCommonTweenStar"}]},
    {"name": "StarTarget", "position": [0, 4, 0], "components": [{"type": "TweenStarTarget"}]},
    {"name": "Camera", "position": [1, 2, -10], "components": [{"type": "Camera", "m_orthographicSize": 7}]},
    {"name": "ClearCamera", "components": [{"type": "Camera"}]}]
}]})";

// TEMPLATES is replaced by the per-task list of the case.
const char* const kHostScene = R"({"roots": [{
  "name": "Host",
  "components": [{"type": "WorkOutsourcingScene", "m_missionNumber": 3,
    "m_controllerNodeTemplate": "Tasks/Default",
    "m_controllerNodeTemplates": TEMPLATES,
    "m_workArea": {"node": "Host/WorkArea", "component": "WorkAreaComponent"},
    "m_mainCamera": {"node": "Host/MainCamera", "component": "Camera"},
    "m_parent": {"node": "Host/WorkArea/Parent"},
    "m_spriteMask": {"node": "Host/WorkArea", "component": "SpriteMask"},
    "m_tweenWorkAreaOut": {"node": "Host/WorkArea", "component": "TweenWorkAreaOut"},
    "m_frontFrame": {"node": "Host/FrontFrame"},
    "m_tweenTaskOut1": {"node": "Host/TaskOut1", "component": "TweenTaskOut"},
    "m_tweenTaskOut2": {"node": "Host/TaskOut2", "component": "TweenTaskOut"},
    "m_tweenTaskIn": {"node": "Host/TaskIn", "component": "TweenTaskIn"},
    "m_eventSystem": {"node": "Host/EventSystem", "component": "CustomStandaloneInputModule"}}],
  "children": [
    {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "CustomStandaloneInputModule"}]},
    {"name": "MainCamera", "components": [{"type": "Camera", "m_cullingMask": -1}]},
    {"name": "WorkArea", "components": [{"type": "WorkAreaComponent"}, {"type": "SpriteMask", "enabled": false},
                                        {"type": "DefaultTransform"}, {"type": "TweenWorkAreaOut", "m_moveDuration": 0.1}],
     "children": [{"name": "Parent"}]},
    {"name": "FrontFrame", "active": false},
    COVER("TaskOut1", "TweenTaskOut"), COVER("TaskOut2", "TweenTaskOut"), COVER("TaskIn", "TweenTaskIn")]
}]})";

// The label ends up in each log entry and so tells which template a task was made from. The line
// child starts inactive so that the mask check also covers a hidden renderer.
std::string TaskTemplate(const std::string& label) {
    return R"({"name": ")" + label + R"(", "components": [{"type": "OutsourcingTestTaskController", "m_label": ")" + label +
           R"("}], "children": [{"name": "Picture", "components": [{"type": "SpriteRenderer"}]},
             {"name": "Line", "active": false, "components": [{"type": "LineRenderer"}]}]})";
}

// Only the first match is replaced, and there must be one: otherwise find returns npos and
// std::string::replace throws std::out_of_range. The text is taken by value, so the shared scene
// constants stay as they are.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    text.replace(text.find(what), what.size(), with);
    return text;
}

// A cover half shown, so a cover that played ends at 0 (in) or 1 (out) and one that did not stays at 0.5.
std::string WithCovers(std::string scene) {
    // Each marker in the host scene must match the string built here to the letter, including the
    // space after the comma. For TaskOut1 that is COVER("TaskOut1", "TweenTaskOut"), which becomes
    // a node with a sprite at alpha 0.5 and a tween pointing to that sprite.
    for (const char* name : {"TaskOut1", "TaskOut2", "TaskIn"}) {
        const std::string type = std::string(name) == "TaskIn" ? "TweenTaskIn" : "TweenTaskOut";
        scene = Replace(scene, std::string("COVER(\"") + name + "\", \"" + type + "\")",
                        std::string(R"({"name": ")") + name + R"(", "components": [{"type": "SpriteRenderer", "m_color": [1, 1, 1, 0.5]},
                          {"type": ")" + type + R"(", "m_spriteRenderer": {"node": "Host/)" + name + R"(", "component": "SpriteRenderer"},
                           "m_duration": 0.05}]})");
    }
    return scene;
}

// An engine running the host scene over the shell scene, both from files in memory.
class HostRun {
public:
    // The text given is the JSON list of per-task templates, brackets included, and goes into the
    // host scene unchanged. Building a HostRun registers the scenes but loads none of them.
    explicit HostRun(const std::string& templates) {
        Log().clear();
        TestTaskController::Host() = nullptr;
        m_library = std::make_shared<Platform::TemplateLibrary>(
            [files = Files(templates)](const std::string& path, bool scene) -> std::optional<Platform::TemplateLibrary::Source> {
                // The extension separates scenes from templates of the same path. "Shell" asked
                // for as a scene looks up "Shell.scene.json", and "Tasks/T1" as a template looks
                // up "Tasks/T1.template.json".
                std::string name = path + std::string(scene ? Platform::kSceneExtension : Platform::kTemplateExtension);
                auto it = files.find(name);
                if (it == files.end()) return std::nullopt;
                return Platform::TemplateLibrary::Source{name, it->second};
            });
        // The resolver that was set before is kept for the destructor. This one answers only for
        // template assets under "Tasks/" and gives null for the rest. It holds its own share of
        // the library, so the library lives as long as the resolver does.
        m_previousResolver = Platform::SetAssetResolver(
            [library = m_library](std::string_view path, std::string_view type) -> std::shared_ptr<Platform::Object> {
                if (type != "TemplateAsset" || !path.starts_with("Tasks/")) return nullptr;
                return std::make_shared<Platform::TemplateAsset>(std::string(path), library->GetTemplate(std::string(path)));
            });
        engine.Scenes().Register(WorkCommon::WorkCommonOutsourcingScene::SceneName, Platform::SceneFileBuilder(m_library, "Shell"));
        engine.Scenes().Register("WorkOutsourcingScene", Platform::SceneFileBuilder(m_library, "Host"));
        // Counted before any scene is loaded, so a test can see that loading the shell leaves no
        // extra handler behind.
        sceneLoadedHandlers = engine.Scenes().sceneLoaded.Count();
    }
    ~HostRun() {
        // The scenes are torn down while this run's resolver is still set. The former one is then
        // put back, as later tests would otherwise look for their assets in this library.
        engine.Scenes().DestroyAll();
        Platform::SetAssetResolver(std::move(m_previousResolver));
    }

    // Loads the host and runs until task 1 is set up and the entrance has played.
    void Start() {
        engine.Scenes().LoadScene("WorkOutsourcingScene");
        // An entry in the log means that task 1 has begun its set-up, and the steps after it let
        // the entrance play out. A failed ASSERT leaves only this function, so the calling test
        // goes on.
        ASSERT_TRUE(engine.RunUntil([&] { return !Log().empty(); }, 600));
        engine.Step(30);
    }
    // Only root nodes are searched, in each loaded scene, and the result is null until the host is
    // loaded. Shell, Find and the helpers built on them use that result unchecked, so they must
    // come after the load.
    WorkOutsourcingScene* Host() {
        for (Platform::Scene* scene : engine.Scenes().AllScenes())
            for (Platform::Node* root : scene->GetRootNodes())
                if (auto* host = root->GetComponent<WorkOutsourcingScene>()) return host;
        return nullptr;
    }
    WorkCommon::WorkCommonOutsourcingScene* Shell() { return Host()->WorkCommonScene(); }
    Platform::Node* Find(const std::string& path) { return Host()->GetNode()->Find(path); }
    float CoverAlpha(const char* name) { return Find(name)->GetComponent<Platform::SpriteRenderer>()->color().a; }
    Platform::Node* ShellNode(const char* name) { return Shell()->GetNode()->Find(name); }
    // Answers and runs until the answer's task ends.
    void AnswerAndWait(bool isCorrect, bool isOnlyFadeOut = false) {
        // The second right answer of a run, for instance, returns from here only after task 3 has
        // been set up and uncovered. Tests that look at the states in between call Answer
        // themselves.
        auto answer = Host()->Answer(isCorrect, 0, isOnlyFadeOut);
        ASSERT_TRUE(engine.RunUntil([&] { return answer.IsCompleted(); }, 600));
        answer.GetResult();
    }
    // Which template, mission and task each set-up had, the drop left out.
    std::vector<std::string> Setups() const {
        std::vector<std::string> out;
        for (std::string entry : Log()) {
            // The loop works on copies, so the log keeps its marks. "setup:Default:3:2:dropped"
            // has 25 characters, and taking off the 8 of ":dropped" leaves "setup:Default:3:2".
            if (entry.ends_with(":dropped")) entry.resize(entry.size() - std::string(":dropped").size());
            out.push_back(entry);
        }
        return out;
    }

    Platform::Engine engine;
    size_t sceneLoadedHandlers = 0;

private:
    static std::map<std::string, std::string> Files(const std::string& templates) {
        std::map<std::string, std::string> files{{"Shell.scene.json", kShellScene},
                                                 {"Host.scene.json", WithCovers(Replace(kHostScene, "TEMPLATES", templates))},
                                                 {"Tasks/Default.template.json", TaskTemplate("Default")}};
        // All five templates exist in each run, so a task that falls back to the default does so
        // because of the host's list and not because a file is absent.
        for (int n = 1; n <= 5; ++n) files["Tasks/T" + std::to_string(n) + ".template.json"] = TaskTemplate("T" + std::to_string(n));
        return files;
    }

    std::shared_ptr<Platform::TemplateLibrary> m_library;
    Platform::AssetResolver m_previousResolver;
};

TEST(WorkOutsourcingScene, EachTaskUsesItsOwnTemplateOrElseTheDefault) {
    struct Case {
        const char* templates;
        std::vector<std::string> setups;
    };
    const Case cases[] = {
        {R"(["Tasks/T1", "Tasks/T2", "Tasks/T3", "Tasks/T4", "Tasks/T5"])",
         {"setup:T1:3:1", "setup:T2:3:2", "setup:T3:3:3", "setup:T4:3:4", "setup:T5:3:5"}},
        {"[]", {"setup:Default:3:1", "setup:Default:3:2", "setup:Default:3:3", "setup:Default:3:4", "setup:Default:3:5"}},
        // A missing entry, an empty one and a list shorter than the mission all fall back.
        {R"(["Tasks/T1", null, "Tasks/T3"])", {"setup:T1:3:1", "setup:Default:3:2", "setup:T3:3:3", "setup:Default:3:4", "setup:Default:3:5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templates);
        HostRun run(c.templates);
        run.Start();
        // Start has already set up task 1, so four right answers lead to task 5 and make five
        // entries in all.
        for (int n = 1; n < 5; ++n) run.AnswerAndWait(true);
        EXPECT_EQ(run.Setups(), c.setups);
        EXPECT_EQ(run.Find("WorkArea/Parent")->ChildCount(), 1) << "the previous task's object is gone";
    }
}

TEST(WorkOutsourcingScene, StartLoadsTheShellOverTheHostAndSetsUpTaskOneBeforeTheEntrance) {
    HostRun run("[]");
    run.Start();
    ASSERT_NE(run.Shell(), nullptr);
    EXPECT_NE(run.engine.Scenes().GetSceneByName("WorkCommonOutsourcingScene"), nullptr);
    // The host and the shell are both loaded, so the shell was added to the host and did not
    // replace it.
    EXPECT_EQ(run.engine.Scenes().SceneCount(), 2);
    EXPECT_TRUE(run.Find("WorkArea")->GetComponent<Platform::SpriteMask>()->Enabled()) << "the mask is on once the shell is there";
    EXPECT_EQ(run.engine.Scenes().sceneLoaded.Count(), run.sceneLoadedHandlers) << "the one-time handler has gone";

    // The raw log is compared here, so the missing ":dropped" also shows that no drop came before
    // the first task.
    EXPECT_EQ(Log(), std::vector<std::string>{"setup:Default:3:1"});
    EXPECT_FALSE(run.ShellNode("Clear")->ActiveSelf()) << "the clear effect is readied, hidden";
    auto* mainCamera = run.Find("MainCamera")->GetComponent<Platform::Camera>();
    // The host's camera gives no size or position of its own, so 7 and (1, 2, -10) can be traced
    // to the shell's Camera node.
    EXPECT_FLOAT_EQ(mainCamera->orthographicSize(), 7) << "the work camera follows the shell's camera";
    EXPECT_EQ(mainCamera->GetNode()->LocalPosition(), glm::vec3(1, 2, -10));
    // The host's camera starts with a culling mask of -1, which has all bits set. The clear
    // effect's layer must therefore have been taken out during the start.
    EXPECT_FALSE(mainCamera->SeesLayer(Layers::ClearEffect().Index()));
    EXPECT_FALSE(run.Shell()->GetNode()->Find("Camera")->ActiveSelf()) << "the shell's own camera is only a model";
    EXPECT_FALSE(run.Shell()->GetNode()->Find("ClearCamera")->ActiveSelf());
    EXPECT_TRUE(run.ShellNode("Progress")->ActiveSelf()) << "after its entrance the progress bar shows the first task";

    // The task's pictures and lines, hidden ones included, draw only inside the work area.
    Platform::Node* task = run.Find("WorkArea/Parent")->GetChild(0);
    EXPECT_EQ(task->Find("Picture")->GetComponent<Platform::SpriteRenderer>()->maskInteraction(),
              Platform::SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_EQ(task->Find("Line")->GetComponent<Platform::LineRenderer>()->maskInteraction(),
              Platform::SpriteMaskInteraction::VisibleInsideMask);
}

// Completing the entrance at once shows the same first-task state, also over a hidden progress bar.
TEST(WorkOutsourcingScene, CompletingTheEntranceShowsTheFirstTaskProgress) {
    HostRun run("[]");
    run.Start();
    // The entrance has already shown the bar, so Ready hides it again and the next line confirms
    // it. Otherwise CompleteIn could do nothing and the test would still pass.
    run.ShellNode("Progress")->GetComponent<TweenProgressBarLoop>()->Ready();
    ASSERT_FALSE(run.ShellNode("Progress")->ActiveSelf());
    run.Shell()->CompleteIn();
    EXPECT_TRUE(run.ShellNode("Progress")->ActiveSelf());
    EXPECT_FLOAT_EQ(run.ShellNode("Progress/Dot5")->GetComponent<Platform::UI::Image>()->color().a, 0) << "task 5 is still to come";
}

TEST(WorkOutsourcingScene, AWrongAnswerOnlyRaisesTheMissCount) {
    HostRun run("[]");
    run.Start();
    Platform::Node* task = run.Find("WorkArea/Parent")->GetChild(0);
    Platform::Node* star = run.ShellNode("Star");
    // The star's place and the task's node are noted before the answers, so that movement or a
    // rebuilt task can be detected afterwards.
    const glm::vec3 starAt = star->Position();
    run.AnswerAndWait(false);
    run.AnswerAndWait(false);
    EXPECT_FALSE(TapBlocker::IsBlock());
    // The answers are complete by now, and these extra steps would bring out a star or a cover
    // that started late.
    run.engine.Step(30);
    EXPECT_EQ(run.Shell()->MissCount(), 2);
    EXPECT_EQ(run.Shell()->CurrentTaskNumber(), 1);
    EXPECT_EQ(Log(), std::vector<std::string>{"setup:Default:3:1"}) << "no new set-up";
    EXPECT_EQ(star->Position(), starAt) << "no star";
    for (const char* cover : {"TaskOut1", "TaskOut2", "TaskIn"}) EXPECT_FLOAT_EQ(run.CoverAlpha(cover), 0.5f) << cover;
    // Comparing the pointer shows that the very same task object is still in place, which a child
    // count of one would not prove.
    EXPECT_EQ(run.Find("WorkArea/Parent")->GetChild(0), task);
    EXPECT_FALSE(run.Find("FrontFrame")->ActiveSelf());
}

TEST(WorkOutsourcingScene, ARightAnswerChangesTasksBehindTheCovers) {
    struct Case {
        bool isOnlyFadeOut;
        const char* setup;  // the work area is still sunk by the drop when the next task is set up
        float out1, out2;   // 1: that cover faded in over the old task; 0.5: it did not play
    };
    // The flag picks the way the old task leaves. Without it the work area drops and TaskOut1
    // plays, so the next set-up is marked as dropped. With it the area stays up and TaskOut2
    // plays.
    for (const Case& c : {Case{false, "setup:Default:3:2:dropped", 1, 0.5f}, Case{true, "setup:Default:3:2", 0.5f, 1}}) {
        SCOPED_TRACE(c.isOnlyFadeOut);
        HostRun run("[]");
        run.Start();
        Platform::Node* star = run.ShellNode("Star");
        // The answer is started but not yet awaited, because the next checks look at states that
        // are gone once it ends. Taps are blocked and the task number is raised before the engine
        // makes a step.
        auto answer = run.Host()->Answer(true, 0, c.isOnlyFadeOut);
        EXPECT_TRUE(TapBlocker::IsBlock()) << "taps wait while the star flies";
        EXPECT_EQ(run.Shell()->CurrentTaskNumber(), 2);
        ASSERT_TRUE(run.engine.RunUntil([&] { return run.Find("FrontFrame")->ActiveSelf(); }, 600)) << "the front frame covers the change";
        EXPECT_FLOAT_EQ(star->LocalScale().x, 0) << "the star has flown to the header and vanished";
        ASSERT_TRUE(run.engine.RunUntil([&] { return answer.IsCompleted(); }, 600));
        answer.GetResult();
        // The log is read directly and not through Setups, which would remove the ":dropped" mark
        // that tells the two cases apart.
        EXPECT_EQ(Log().back(), c.setup);
        EXPECT_FLOAT_EQ(run.CoverAlpha("TaskOut1"), c.out1);
        EXPECT_FLOAT_EQ(run.CoverAlpha("TaskOut2"), c.out2);
        EXPECT_FLOAT_EQ(run.CoverAlpha("TaskIn"), 0) << "the new task is uncovered";
        EXPECT_NEAR(run.Find("WorkArea")->Position().y, 0, 1e-4) << "the work area is back for the new task";
        EXPECT_FALSE(run.Find("FrontFrame")->ActiveSelf());
        EXPECT_FALSE(TapBlocker::IsBlock());
    }
}

TEST(WorkOutsourcingScene, TheFifthRightAnswerPlaysTheStarAndTheClearWithoutCovers) {
    HostRun run("[]");
    run.Start();
    for (int n = 1; n < 5; ++n) run.AnswerAndWait(true);
    Platform::Node* star = run.ShellNode("Star");
    // The four earlier answers have already shrunk the star and played the covers. Putting the
    // star back to 1 and the covers to 0.5 makes sure that what is seen below comes from the fifth
    // answer.
    star->SetLocalScale(glm::vec3(1));
    for (const char* cover : {"TaskOut1", "TaskOut2", "TaskIn"})
        run.Find(cover)->GetComponent<Platform::SpriteRenderer>()->SetColor(Platform::Color(1, 1, 1, 0.5f));
    run.AnswerAndWait(true);
    // The answer's task has ended by now, and the clear effect gets a few more steps to light the
    // dot and show itself.
    run.engine.Step(10);
    EXPECT_FLOAT_EQ(star->LocalScale().x, 0) << "the star flew";
    EXPECT_TRUE(run.Shell()->IsFinishAllTask());
    EXPECT_FLOAT_EQ(run.ShellNode("Progress/Dot5")->GetComponent<Platform::UI::Image>()->color().a, 1) << "dot 5 is lit";
    EXPECT_TRUE(run.ShellNode("Clear")->ActiveSelf()) << "the clear effect shows";
    EXPECT_TRUE(run.ShellNode("ClearCamera")->ActiveSelf());
    for (const char* cover : {"TaskOut1", "TaskOut2", "TaskIn"}) EXPECT_FLOAT_EQ(run.CoverAlpha(cover), 0.5f) << cover << " did not play";
    EXPECT_EQ(run.Setups().size(), 5u) << "no sixth task";
    EXPECT_FALSE(TapBlocker::IsBlock()) << "the clear effect's button must take the tap";

    // After the clear nothing moves on: no second star and no more tasks.
    star->SetLocalScale(glm::vec3(1));
    run.AnswerAndWait(true);
    // A long wait, so that a star, a task change or an unload started by the extra answer would
    // have shown up.
    run.engine.Step(90);
    // The fifth right answer raised the number from 5 to 6, which marks the work as finished. A 7
    // here would mean that the answer after the clear was still counted.
    EXPECT_EQ(run.Shell()->CurrentTaskNumber(), 6);
    EXPECT_FLOAT_EQ(star->LocalScale().x, 1);
    EXPECT_EQ(run.engine.Scenes().SceneCount(), 2) << "the clear leaves nothing";
}

TEST(WorkOutsourcingScene, ASecondRightAnswerWithinOneTaskDoesNotAdvanceTwice) {
    HostRun run("[]");
    run.Start();
    auto first = run.Host()->Answer(true, 0, false);
    // Both answers are given before the engine steps, as with a quick double tap, so the second
    // meets a task change already under way. Both calls must still complete, or the wait below
    // would run out.
    auto second = run.Host()->Answer(true, 0, false);
    ASSERT_TRUE(run.engine.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 600));
    EXPECT_EQ(run.Shell()->CurrentTaskNumber(), 2);
    // One set-up for task 2 and none for task 3 shows that the second answer was dropped and not
    // saved for later.
    EXPECT_EQ(run.Setups(), (std::vector<std::string>{"setup:Default:3:1", "setup:Default:3:2"}));
    run.AnswerAndWait(true);
    EXPECT_EQ(run.Shell()->CurrentTaskNumber(), 3) << "the next task takes its answer again";
}

TEST(WorkOutsourcingScene, ATaskWithoutATemplateEndsTheStart) {
    HostRun run("[]");
    // No default template and no per-task one: the start stops at task 1 and nothing is set up.
    run.engine.Scenes().Register("WorkOutsourcingScene", Platform::SceneFileBuilder(
        std::make_shared<Platform::TemplateLibrary>([](const std::string& path, bool scene) -> std::optional<Platform::TemplateLibrary::Source> {
            // This host replaces the one HostRun registered under the same name, while the shell's
            // registration stays. It sets no fields, so its template and its template list are
            // left at their defaults.
            if (!scene || path != "Bare") return std::nullopt;
            return Platform::TemplateLibrary::Source{"Bare.scene.json", R"({"roots": [{"name": "Host", "components": [{"type": "WorkOutsourcingScene"}]}]})"};
        }), "Bare"));
    run.engine.Scenes().LoadScene("WorkOutsourcingScene");
    // Start cannot be used here, as it waits for a log entry and this host never makes one.
    run.engine.Step(10);
    EXPECT_NE(run.Shell(), nullptr) << "the shell loads first";
    EXPECT_EQ(run.Host()->ControllerNode(), nullptr);
    EXPECT_TRUE(run.Setups().empty());
}

TEST(WorkOutsourcingScene, TheShippedScenesLoadTogether) {
    // A plain engine is used because HostRun's resolver knows only its own templates under
    // "Tasks/", while the shipped scenes come from the resource library.
    Platform::Engine engine;
    for (const char* name : {"WorkOutsourcingScene", "WorkCommonOutsourcingScene"})
        engine.Scenes().Register(name, Platform::SceneFileBuilder(Platform::Resources::Templates(), std::string("Scenes/") + name));
    engine.Scenes().LoadScene("WorkOutsourcingScene");
    // No work sets its task templates here, so the start ends after the shell, before task 1.
    engine.Step(10);
    Platform::Scene* shellScene = engine.Scenes().GetSceneByName("WorkCommonOutsourcingScene");
    ASSERT_NE(shellScene, nullptr);
    Platform::Node* shell = shellScene->GetRootNodes().front();
    EXPECT_FALSE(shell->Find("ClearEffect")->ActiveSelf()) << "the clear effect waits, hidden";
    EXPECT_FALSE(shell->Find("Camera")->ActiveSelf());
    // The header shows the title line and the progress bar only: this host has no way out and no title voice.
    EXPECT_FALSE(shell->Find("Canvas/WorkHeader/Side/BackButton")->ActiveSelf());
    EXPECT_FALSE(shell->Find("Canvas/WorkHeader/Center/Speaker")->ActiveSelf());
    EXPECT_TRUE(shell->Find("Canvas/WorkHeader/Center/Title")->ActiveSelf());
    Platform::Node* host = engine.Scenes().GetSceneByName("WorkOutsourcingScene")->GetRootNodes().front();
    EXPECT_TRUE(host->Find("WorkArea")->GetComponent<Platform::SpriteMask>()->Enabled());
    // The canvas lies in the shell scene and the camera in the host scene, so this link has to be
    // made while the two are being joined. The shipped host spells the node "Main Camera", unlike
    // the host in this test's own text.
    EXPECT_EQ(shell->Find("Canvas")->GetComponent<Platform::Canvas>()->worldCamera(), host->Find("Main Camera")->GetComponent<Platform::Camera>());
}

TEST(WorkOutsourcingScene, TheShellLoadIsCanceledWhenItsSceneHasNoShellAtTheRoot) {
    Platform::Engine engine;
    // The count is taken before both loads, since each of the two failures has to bring the
    // handlers back to this number.
    const size_t handlers = engine.Scenes().sceneLoaded.Count();
    // An unknown scene fails the load, and the handler goes all the same.
    auto missing = WorkCommon::WorkCommonOutsourcingScene::Load(WorkCommon::WorkCommonOutsourcingSceneData(nullptr, nullptr));
    // No engine step is made before this check: a load of an unregistered scene must end within
    // the call itself.
    ASSERT_TRUE(missing.IsCompleted());
    EXPECT_EQ(missing.Status(), Platform::TaskStatus::Faulted);
    EXPECT_EQ(engine.Scenes().sceneLoaded.Count(), handlers);

    auto library = std::make_shared<Platform::TemplateLibrary>([](const std::string& path, bool) -> std::optional<Platform::TemplateLibrary::Source> {
        // The component exists, but below the root: the root is what counts.
        if (path == "Empty") return Platform::TemplateLibrary::Source{"Empty.scene.json", R"({"roots": [{"name": "Other", "children": [
            {"name": "Deep", "components": [{"type": "WorkCommonOutsourcingScene"}]}]}]})"};
        return std::nullopt;
    });
    engine.Scenes().Register(WorkCommon::WorkCommonOutsourcingScene::SceneName, Platform::SceneFileBuilder(library, "Empty"));
    auto load = WorkCommon::WorkCommonOutsourcingScene::Load(WorkCommon::WorkCommonOutsourcingSceneData(nullptr, nullptr));
    engine.Step();
    ASSERT_TRUE(load.IsCompleted());
    // The two failures end differently. A scene that cannot be loaded gives a faulted task, while
    // a scene that loads without the component on its root gives a canceled one.
    EXPECT_EQ(load.Status(), Platform::TaskStatus::Canceled);
    EXPECT_EQ(engine.Scenes().sceneLoaded.Count(), handlers);
    EXPECT_NE(engine.Scenes().GetSceneByName(WorkCommon::WorkCommonOutsourcingScene::SceneName), nullptr) << "the scene itself stays loaded";
}

TEST(WorkOutsourcingScene, PointerOverNodeMeansOverAnythingButTheDefaultLayer) {
    // The screen size is fixed so that the touch points below are known positions. It is not part
    // of the engine, hence the reset at the end, after the inner block has destroyed the run.
    Platform::Screen::SetSize(400, 300);
    {
        HostRun run("[]");
        run.Start();
        Platform::Node* canvas = Platform::Node::Create("Canvas");
        canvas->AddComponent<Platform::RectTransform>();
        canvas->AddComponent<Platform::Canvas>();
        canvas->AddComponent<Platform::GraphicRaycaster>();
        auto makeImage = [&](const char* name, glm::vec2 position, int layer) {
            Platform::Node* node = Platform::Node::Create(name, canvas);
            auto* rt = node->AddComponent<Platform::RectTransform>();
            // With anchors and pivot at (0, 0), the anchored position is the image's lower left
            // corner. "Work" then spans 0 to 100 in x and "Header" 200 to 300, so presses at 50
            // and 250 land in the middle of one each.
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({0, 0});
            rt->SetPivot({0, 0});
            rt->SetSizeDelta({100, 100});
            rt->SetAnchoredPosition(position);
            node->AddComponent<Platform::UI::Image>();
            node->SetLayer(layer);
        };
        // The two images differ in name, place and layer only, and both can be hit. The false
        // result for the first press therefore comes from its layer and not from a miss.
        makeImage("Work", {0, 0}, Layers::Default().Index());
        makeImage("Header", {200, 0}, Layers::UI().Index());
        WorkOutsourcingScene* host = run.Host();
        EXPECT_FALSE(host->IsPointerOverNode()) << "no touch yet";
        struct Case {
            glm::vec2 at;
            bool expected;
        };
        for (const Case& c : {Case{{50, 50}, false}, Case{{250, 50}, true}}) {
            Platform::UITestInput::Press(c.at, 0);
            run.engine.Step();
            EXPECT_EQ(host->IsPointerOverNode(), c.expected) << c.at.x;
            // The touch is released and stepped through before the next case, so that each press
            // starts afresh and the first one does not linger into the second.
            Platform::UITestInput::Release(c.at, 0);
            run.engine.Step();
        }
    }
    Platform::Screen::ResetSize();
}

}  // namespace
}  // namespace MyProject::Outsourcing
