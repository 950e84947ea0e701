#pragma once
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scenes/AchievementScene/Scripts/SceneData/AchievementSceneData.h"
#include "Base/Scenes/MissionSelectScene/MissionSelectSceneData.h"
#include "Base/Scenes/ModeSelectScene/ModeSelectScene.h"
#include "Base/Scenes/ThemeWorkSelectScene/ThemeWorkSelectSceneData.h"
#include "Base/Scenes/WorkSearchScene/Scripts/SceneData/WorkSearchSceneData.h"
#include "Base/Scenes/WorkSelectScene/WorkSelectScene.h"
#include "Tests/Base/Scenes/TitleScene/TitleSceneTestSupport.h"

namespace MyProject::MenuTest {

using TitleTest::Catcher;
using TitleTest::StandIn;

// Stand-ins for the scenes the menus open, named like them; each keeps the records it was handed.
namespace StandIns {
class TitleScene final : public StandIn<TitleSceneData> {};
class MissionSelectScene final : public StandIn<MissionSelectSceneData> {};
class WorkSelectScene final : public StandIn<WorkSelectSceneData> {};
class ModeSelectScene final : public StandIn<ModeSelectSceneData> {};
class AchievementScene final : public StandIn<AchievementSceneData> {};
class WorkSearchScene final : public StandIn<WorkSearchSceneData> {};
class ThemeWorkSelectScene final : public StandIn<ThemeWorkSelectSceneData> {};
}  // namespace StandIns

// The menus from their scene files over the real account layer in a folder of their own; a case registers
// the scenes it runs for real and stand-ins for the rest.
class MenuFixture : public ::testing::Test {
protected:
    MenuFixture() {
        m_logId = Platform::Log::Subscribe([this](const std::string& message, const std::string&, Platform::LogType type) {
            if (type == Platform::LogType::Error || type == Platform::LogType::Exception) errors.push_back(message);
        });
        TextTable::Install(TextTable::LoadFromResources());
        AppStartup::RunBeforeFirstScene();
    }
    ~MenuFixture() override { Platform::Log::Unsubscribe(m_logId); }

    void RegisterFile(const std::string& name) {
        Platform::Engine::Current().Scenes().Register(name, [build = Platform::SceneFileBuilder(Platform::Resources::Templates(), "Scenes/" + name)](Platform::Scene& scene) {
            Platform::Node::Create("GlobalInstanceCreator")->AddComponent<GlobalInstanceCreator>();
            build(scene);
        });
    }
    template <class TStandIn, class TData>
    void RegisterStandIn(const std::string& name, Catcher<TData>& catcher) {
        Platform::Engine::Current().Scenes().Register(name, [&catcher, name](Platform::Scene&) {
            Platform::Node::Create("GlobalInstanceCreator")->AddComponent<GlobalInstanceCreator>();
            Platform::Node::Create(name)->AddComponent<TStandIn>()->catcher = &catcher;
        });
    }
    // The scenes neither menu test runs for real.
    void RegisterStandIns() {
        RegisterStandIn<StandIns::TitleScene>("TitleScene", title);
        RegisterStandIn<StandIns::MissionSelectScene>("MissionSelectScene", missionSelect);
    }

    // A play count of nothing played today.
    static WorkPlayCountData TodayNone() { return WorkPlayCountData("", 0); }

// A signed-in account with one child, made the current child, as the title leaves it.
    std::shared_ptr<PlayerData> Child(const std::string& name = "はな") {
        layer.SignIn();
        layer.AddChild(name);
        auto players = UserDataTest::Done(UserDataManagerWrapper::GetUser()->LoadPlayersAsync(Asker()));
        std::shared_ptr<PlayerData> child = players.back();
        UserDataManagerWrapper::SelectCurrentPlayer(child, false);
        SceneInitializer::IsInitialized = true;
        return child;
    }
    // The component that asks the account layer in a test; it goes with the next scene load.
    Platform::Component* Asker() { return Platform::Node::Create("Asker")->AddComponent<FacadeTest::Owner>(); }

    template <class TScene>
    TScene* Scene(const std::string& name) const {
        Platform::Node* node = Platform::UITestInput::Find(name);
        return node && !node->IsDestroyQueued() ? node->GetComponent<TScene>() : nullptr;
    }
    // Mode select waits for its voices, which the speech service makes on the wall clock: many frames may pass.
    template <class TScene>
    bool WaitFor(const std::string& name, int maxFrames = 200000) {
        return engine.RunUntil([&] { return Scene<TScene>(name) && Scene<TScene>(name)->IsInitialized(); }, maxFrames);
    }
    bool Active(const std::string& path) const {
        Platform::Node* node = Platform::UITestInput::Find(path);
        return node && node->ActiveInHierarchy();
    }
    std::string Errors() const {
        std::string all;
        for (const auto& e : errors) all += e + "\n";
        return all;
    }

    TitleTest::ResourcesScope resources;
    SaveDataTest::DataFolder data;
    Platform::Engine engine;
    FacadeTest::AccountLayer layer;
    Catcher<TitleSceneData> title;
    Catcher<MissionSelectSceneData> missionSelect;
    Catcher<WorkSelectSceneData> workSelect;
    Catcher<ModeSelectSceneData> modeSelect;
    Catcher<AchievementSceneData> album;
    Catcher<WorkSearchSceneData> search;
    Catcher<ThemeWorkSelectSceneData> themeWorkSelect;
    std::vector<std::string> errors;

private:
    uint64_t m_logId = 0;
};

}  // namespace MyProject::MenuTest
