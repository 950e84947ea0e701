/*
 * Sends focus, pause and quit notices through a real engine and checks what
 * ApplicationBackgroundChecker reports, then checks scene queries through SorvelSceneManager. The
 * fixture puts a recording callback into the static OnChanged before it creates the instance and
 * runs a frame, so a test starts with a live instance and its reports land in one list. The scene
 * test stands apart with an engine of its own and compares the answers with that engine's scene
 * list.
 */
#include "Base/Scripts/System/BackgroundChecker/ApplicationBackgroundChecker.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "Base/Scripts/System/BackgroundChecker/SorvelSceneManager.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"

namespace MyProject {
namespace {

class BackgroundCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ApplicationBackgroundChecker::OnChanged = [this](bool isBackground) { reports.push_back(isBackground); };
        instance = ApplicationBackgroundCheckerInstance::CreateInstance();
        engine.Step();
    }

    Platform::Engine engine;
    ApplicationBackgroundCheckerInstance* instance = nullptr;
    std::vector<bool> reports;
};

TEST_F(BackgroundCheckerTest, ReportsOnlyChangesOfTheState) {
    struct Case {
        const char* name;
        std::vector<std::function<void(Platform::Engine&)>> notices;
        std::vector<bool> expected;
    };
    const auto focus = [](bool v) { return [v](Platform::Engine& e) { e.NotifyFocus(v); }; };
    const auto pause = [](bool v) { return [v](Platform::Engine& e) { e.NotifyPause(v); }; };
    const auto quit = [](Platform::Engine& e) { e.NotifyQuit(); };
    // A notice is reported only when it changes the state, and the unset state differs from both
    // values. Pause, resume and focus gain give true, false and then nothing, because the resume
    // already meant foreground. A quit after a pause adds nothing, because the state is already
    // background.
    const std::vector<Case> cases = {
        {"first focus gain reports", {focus(true)}, {false}},
        {"pause then focus loss", {focus(true), pause(true), focus(false)}, {false, true}},
        {"resume then focus gain", {pause(true), pause(false), focus(true)}, {true, false}},
        {"quit in foreground", {focus(true), quit}, {false, true}},
        {"quit after pause", {pause(true), quit}, {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a state that nothing has set yet, so the old instance makes way for a
        // new one. The list is cleared last, which keeps reports made during the swap out of the
        // comparison.
        Platform::DestroyImmediate(instance->GetNode());
        instance = ApplicationBackgroundCheckerInstance::CreateInstance();
        reports.clear();
        for (const auto& notice : c.notices) notice(engine);
        EXPECT_EQ(reports, c.expected);
    }
}

TEST_F(BackgroundCheckerTest, WithoutAListenerOnlyTheStateMoves) {
    ApplicationBackgroundChecker::OnChanged = nullptr;
    engine.NotifyPause(true);
    EXPECT_EQ(instance->LastState(), std::optional<bool>(true));
    ApplicationBackgroundChecker::OnChanged = [this](bool isBackground) { reports.push_back(isBackground); };
    // The state went to background while nobody listened, so this loss changes nothing. Only the
    // gain after it is news and gives the single false.
    engine.NotifyFocus(false);
    EXPECT_TRUE(reports.empty()) << "already background";
    engine.NotifyFocus(true);
    EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST_F(BackgroundCheckerTest, InstanceNodeSurvivesASceneLoad) {
    engine.Scenes().Register("BackgroundCheckerScene", [](Platform::Scene&) {});
    engine.Scenes().LoadScene("BackgroundCheckerScene");
    engine.Step();
    EXPECT_FALSE(Platform::IsNull(instance));
    EXPECT_EQ(instance->GetNode()->Name(), "ApplicationBackgroundCheckerInstance");
}

TEST(SorvelSceneManagerTest, IsLoadedMatchesExactNamesOfLoadedScenes) {
    Platform::Engine engine;
    // Starts as true, so the false expected below also proves that the builder ran.
    bool loadedWhileBuilding = true;
    engine.Scenes().Register("QueryScene", [&](Platform::Scene&) {
        loadedWhileBuilding = SorvelSceneManager::IsLoaded("QueryScene");
    });
    engine.Scenes().Register("QueryWork", [](Platform::Scene&) {});
    engine.Scenes().LoadScene("QueryScene");
    engine.Scenes().LoadScene("QueryWork", Platform::LoadSceneMode::Additive);
    engine.Step();

    EXPECT_FALSE(loadedWhileBuilding) << "a scene still loading is not loaded";
    EXPECT_TRUE(SorvelSceneManager::IsLoaded("QueryScene"));
    EXPECT_TRUE(SorvelSceneManager::IsLoaded("QueryWork"));
    EXPECT_FALSE(SorvelSceneManager::IsLoaded("queryscene"));
    EXPECT_FALSE(SorvelSceneManager::IsLoaded("Query"));

    std::vector<std::string> names;
    for (auto* scene : SorvelSceneManager::GetAllScenes()) names.push_back(scene->Name());
    std::vector<std::string> expected;
    // The order is taken from the engine's indices, so no full list is written down here. The
    // search below rules out two lists that agree only because both are empty.
    for (int i = 0; i < engine.Scenes().SceneCount(); ++i) expected.push_back(engine.Scenes().GetSceneAt(i)->Name());
    EXPECT_EQ(names, expected);
    EXPECT_NE(std::find(names.begin(), names.end(), "QueryWork"), names.end());
}

}  // namespace
}  // namespace MyProject
