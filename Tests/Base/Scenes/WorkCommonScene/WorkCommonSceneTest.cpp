/*
 * Drives the common work scene in a real engine and checks the background choice, set-up, task
 * jumps, the clear sequence and the loaded state. The fixture registers a small scene held as text
 * and makes the task's camera and work area. Data builds the entry with callbacks that record into
 * the fixture, and Load runs the engine until the scene is there. A test then acts on the returned
 * scene and reads back the recorded grades, play logs and button calls.
 */
#include "Base/Scenes/WorkCommonScene/WorkCommonScene.h"
#include <optional>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Runtime/WorkBackgroundMaster.h"
#include "Base/Scenes/WorkCommonScene/WorkCommonSceneData.h"
#include "Base/Scripts/System/BackgroundChecker/SorvelSceneManager.h"
#include "Base/Scripts/System/LayoutRule/LeftHandedComponent.h"
#include "Base/Scripts/System/SaveData/PlayerSaveDataManager.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Core/Template.h"
#include "Platform/Resources/Resources.h"
#include "Base/Scripts/System/WorkBackground/WorkBackgroundComponent.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Resources/TemplateAsset.h"

namespace MyProject::WorkCommon {
namespace {

// The shell with its background parent and model camera only: header, star and effects are left out,
// so what is checked is the scene's own logic.
const char* const kScene = R"({"roots": [{"name": "WorkCommonScene",
  "components": [{"type": "WorkCommonScene", "m_playInDelay": 0,
    "m_tweenBackgroundInParent": {"node": "WorkCommonScene/Background"},
    "m_camera": {"node": "WorkCommonScene/Camera", "component": "Camera"}}],
  "children": [{"name": "Background"},
               {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "m_orthographicSize": 6}]}]}]})";

// A task scene's camera and work area, and the common scene loaded over them from the files above.
class WorkCommonSceneTest : public ::testing::Test {
protected:
    // The engine is made first because the scene registration and the two nodes below need it.
    void SetUp() override {
        engine = std::make_unique<Platform::Engine>();
        auto library = std::make_shared<Platform::TemplateLibrary>([](const std::string& path, bool scene) -> std::optional<Platform::TemplateLibrary::Source> {
            // Only the scene path "Shell" is answered, so this library holds no templates and no
            // other scene.
            if (!scene || path != "Shell") return std::nullopt;
            return Platform::TemplateLibrary::Source{"Shell.scene.json", kScene};
        });
        engine->Scenes().Register(WorkCommonScene::SceneName, Platform::SceneFileBuilder(library, "Shell"));
        workCamera = Platform::Node::Create("TaskCamera")->AddComponent<Platform::Camera>();
        workArea = Platform::Node::Create("WorkArea")->AddComponent<WorkAreaComponent>();
    }
    // The engine is declared first and would otherwise be destroyed last, after the vectors and
    // the counter that the callbacks from Data write to. Resetting it here ends it while they
    // still exist.
    void TearDown() override { engine.reset(); }

    // The callbacks capture the fixture, so the data must not be used after it is gone. The grade
    // callback answers AllCorrect whatever the miss count, which lets a test tell the opener's
    // grade from the standard one.
    std::shared_ptr<WorkCommonSceneData> Data(std::string backgroundTemplatePath = {}, bool isLeftHanded = false) {
        return std::make_shared<WorkCommonSceneData>(
            WorkId("work_1"), MissionNumber(2), [this](int missCount) {
                gradedMissCounts.push_back(missCount);
                return WorkResult::AllCorrect;
            },
            workArea, workCamera, isLeftHanded, false, std::move(backgroundTemplatePath), nullptr,
            [this](Platform::Component*) { ++clearButtonCalls; },
            [this](Platform::Component*, WorkResult result) -> Platform::Task<> {
                playLogs.push_back(result);
                co_return;
            },
            nullptr);
    }
    // ASSERT macros need a function returning void, so a load that does not finish is reported
    // with EXPECT here. The cast gives null when the result is not a WorkCommonScene, and callers
    // must check for that before using the pointer.
    WorkCommonScene* Load(std::shared_ptr<WorkCommonSceneData> data) {
        auto load = WorkCommonScene::Load(std::move(data));
        EXPECT_TRUE(engine->RunUntil([&] { return load.IsCompleted(); }, 60));
        return dynamic_cast<WorkCommonScene*>(load.GetResult());
    }

    std::unique_ptr<Platform::Engine> engine;
    Platform::Camera* workCamera = nullptr;
    WorkAreaComponent* workArea = nullptr;
    std::vector<int> gradedMissCounts;
    std::vector<WorkResult> playLogs;
    int clearButtonCalls = 0;

};

// The colour a shipped background template gives the work camera.
Platform::Color BackgroundColor(const std::string& templatePath) {
    auto asset = Platform::Resources::Load<Platform::TemplateAsset>(templatePath);
    Platform::Node* copy = Platform::Instantiate(*asset);
    // The colour is copied out before the instance is destroyed, because the component it is read
    // from goes with the node.
    const Platform::Color color = copy->GetComponentInChildren<WorkBackgroundComponent>(true)->Color();
    Platform::DestroyImmediate(copy);
    return color;
}

TEST_F(WorkCommonSceneTest, ABlankBackgroundPathTakesTheTablesFirstBackground) {
    const WorkBackgroundMaster& first = WorkBackgroundMasterTable::All().front();
    const WorkBackgroundMaster& other = WorkBackgroundMasterTable::All().back();
    // With equal colours the camera check below could not tell the fallback from the requested
    // background. This also stops the test if the table has a single row, since front and back are
    // then the same entry.
    ASSERT_NE(BackgroundColor(first.TemplatePath()), BackgroundColor(other.TemplatePath())) << "the two must be told apart";
    struct Case {
        std::string path;
        const WorkBackgroundMaster* expected;
    };
    // The path of two spaces must fall back like the empty one, so a plain test for emptiness
    // would not pass. The third case shows that a real path is still respected.
    for (const Case& c : {Case{"", &first}, Case{"  ", &first}, Case{other.TemplatePath(), &other}}) {
        SCOPED_TRACE("'" + c.path + "'");
        WorkCommonScene* scene = Load(Data(c.path));
        ASSERT_NE(scene, nullptr);
        Platform::Node* background = scene->GetNode()->Find("Background");
        ASSERT_EQ(background->ChildCount(), 1) << "a copy of the background under its parent";
        EXPECT_EQ(background->GetChild(0)->Name(), c.expected->Name());
        EXPECT_EQ(workCamera->backgroundColor(), BackgroundColor(c.expected->TemplatePath()));
        EXPECT_NE(scene->TweenBackgroundIn(), nullptr) << "the background's entrance is the scene's";
        // The cases share one engine, so this copy of the scene has to go before the next case
        // loads another under the same name.
        engine->Scenes().UnloadScene(scene->GetNode()->GetScene());
    }
}

TEST_F(WorkCommonSceneTest, InitialisingCopiesTheEntryAndCountsAPlayedWork) {
    // The play count is saved data and need not start at zero, so only its rise by one is checked.
    const int before = PlayerSaveDataManager::WorkPlayCount();
    WorkCommonScene* scene = Load(Data({}, true));
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->IsInitialized());
    EXPECT_EQ(scene->WorkId().Value(), "work_1");
    EXPECT_EQ(scene->MissionNumber().Value(), 2);
    EXPECT_EQ(scene->CurrentTaskNumber(), 1);
    EXPECT_TRUE(LeftHandedComponent::IsLeft());
    EXPECT_EQ(PlayerSaveDataManager::WorkPlayCount(), before + 1);
    // The 6 is the orthographic size of the Camera node in kScene. That node is only a source of
    // values and is inactive once the scene is initialised.
    EXPECT_FLOAT_EQ(workCamera->orthographicSize(), 6) << "the task camera follows the scene's model camera";
    EXPECT_FALSE(scene->GetNode()->Find("Camera")->ActiveSelf());
}

TEST_F(WorkCommonSceneTest, DebugJumpsStayWithinTheFiveTasks) {
    struct Case {
        int from;
        // A member pointer lets one table drive all four jumps. The callback is part of the
        // result: a jump that would leave the range 1 to 5 keeps the number and does not call it.
        void (WorkCommonScene::*jump)(std::function<void()>);
        int expected;
        bool completed;
    };
    const Case cases[] = {
        {3, &WorkCommonScene::ChangeTaskNumberIncrement, 4, true}, {3, &WorkCommonScene::ChangeTaskNumberDecrement, 2, true},
        {3, &WorkCommonScene::ChangeTaskNumberLast, 5, true},      {3, &WorkCommonScene::ChangeTaskNumberCurrent, 3, true},
        {5, &WorkCommonScene::ChangeTaskNumberIncrement, 5, false}, {1, &WorkCommonScene::ChangeTaskNumberDecrement, 1, false},
    };
    WorkCommonScene* scene = Load(Data());
    ASSERT_NE(scene, nullptr);
    for (const Case& c : cases) {
        // One scene serves all cases, so the two loops first walk it from where the last case left
        // it. After the jump to 5, for example, the next case steps down to 3. They pass a null
        // callback because only the jump under test is watched.
        SCOPED_TRACE(c.from);
        while (scene->CurrentTaskNumber() < c.from) scene->ChangeTaskNumberIncrement(nullptr);
        while (scene->CurrentTaskNumber() > c.from) scene->ChangeTaskNumberDecrement(nullptr);
        bool completed = false;
        (scene->*c.jump)([&] { completed = true; });
        EXPECT_EQ(scene->CurrentTaskNumber(), c.expected);
        EXPECT_EQ(completed, c.completed);
    }
}

TEST_F(WorkCommonSceneTest, TheClearRoadRunsOnceWithTheStandardGrade) {
    WorkCommonScene* scene = Load(Data());
    ASSERT_NE(scene, nullptr);
    for (int n = 0; n < 2; ++n) scene->AddMissCount();
    // Each answer is run to its end before the next begins, and five of them finish the work.
    for (int n = 1; n <= 5; ++n) {
        auto answer = scene->AnswerAsync();
        ASSERT_TRUE(engine->RunUntil([&] { return answer.IsCompleted(); }, 60));
    }
    ASSERT_TRUE(scene->IsFinishAllTask());
    auto first = scene->ClearAsync();
    // The second call is made before the engine steps again, so it arrives while the first clear
    // is still waiting.
    auto second = scene->ClearAsync();
    ASSERT_TRUE(engine->RunUntil([&] { return clearButtonCalls > 0; }, 600));
    // Ten more steps give a second play log or button call the time to appear before the counts
    // are read.
    engine->Step(10);
    EXPECT_EQ(gradedMissCounts, std::vector<int>({2, 2})) << "the opener is asked each time";
    // The opener answered AllCorrect for both calls, yet two misses are logged as FewMistakes, so
    // its answer does not decide the logged grade.
    EXPECT_EQ(playLogs, std::vector<WorkResult>{WorkResult::FewMistakes}) << "one play log, graded by the standard rule";
    EXPECT_EQ(clearButtonCalls, 1);
    EXPECT_TRUE(scene->IsCleared());
    EXPECT_FALSE(TapBlocker::IsBlock());
}

TEST_F(WorkCommonSceneTest, WhetherAWorkIsPlayedFollowsTheLoadedScene) {
    // The shipped scene, through the real scene manager, the way the app shell asks on return to the foreground.
    engine->Scenes().Register(WorkCommonScene::SceneName, Platform::SceneFileBuilder(Platform::Resources::Templates(), "Scenes/WorkCommonScene"));
    // Registering only ties the name to a builder, so the scene must not count as loaded until the
    // load below has run.
    EXPECT_FALSE(SorvelSceneManager::IsLoaded("WorkCommonScene"));
    auto load = engine->Scenes().LoadSceneAsync(WorkCommonScene::SceneName, Platform::LoadSceneMode::Additive);
    engine->Step();
    ASSERT_TRUE(load.IsCompleted());
    load.GetResult();
    EXPECT_TRUE(SorvelSceneManager::IsLoaded("WorkCommonScene"));
    engine->Scenes().UnloadScene(engine->Scenes().GetSceneByName(WorkCommonScene::SceneName));
    EXPECT_FALSE(SorvelSceneManager::IsLoaded("WorkCommonScene"));
}

}  // namespace
}  // namespace MyProject::WorkCommon
