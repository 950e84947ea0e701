#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scenes/ModeSelectScene/ModeSelectSceneData.h"
#include "Base/Scenes/Parent/LoginScene/Scripts/SceneData/LoginSceneData.h"
#include "Base/Scenes/Parent/SetupScene/Scripts/SceneData/SetupSceneData.h"
#include "Base/Scenes/Parent/ParentalScene/ParentalSceneData.h"
#include "Base/Scenes/SplashScene/SplashScene.h"
#include "Base/Scenes/TitleScene/TitleScene.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/Const/AppSettings.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/GlobalInstance/AppStartup.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstanceCreator.h"
#include "Base/Scripts/System/Scene/IScene.h"
#include "Base/Scripts/System/TextIds/TextTable.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UserData/AppRemoteConfig/AppRemoteConfig.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Render/Screen.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/System/SaveData/SaveDataTestSupport.h"
#include "Tests/Base/Scripts/System/UserDataManagerWrapper/AccountLayerTestSupport.h"

namespace MyProject::TitleTest {

inline std::filesystem::path RepoRoot() {
    // Tests/Base/Scenes/TitleScene/<this file>
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path();
}

// Keeps every record a stand-in scene is handed.
template <class TData>
struct Catcher {
    std::vector<std::shared_ptr<TData>> records;
    std::shared_ptr<TData> Last() const { return records.empty() ? nullptr : records.back(); }
};

// Stands in for a scene that is not this test's: takes the record the loader hands it and keeps it.
template <class TData>
class StandIn : public Platform::Component, public ISceneEntry<TData> {
public:
    bool IsInitialized() const override { return true; }
    void SetEntryData(std::shared_ptr<TData> entryData) override {
        if (catcher) catcher->records.push_back(std::move(entryData));
    }
    Catcher<TData>* catcher = nullptr;
};

class ModeSelectScene final : public StandIn<ModeSelectSceneData> {};
class ParentalScene final : public StandIn<ParentalSceneData> {};
class SetupScene final : public StandIn<SetupSceneData> {};
class LoginScene final : public StandIn<LoginSceneData> {};

// The shipped resources and settings for one test, set before its engine starts and put back after.
struct ResourcesScope {
    ResourcesScope() {
        oldRoot = Platform::Resources::Root();
        Platform::Resources::SetRoot((RepoRoot() / "Resources").string());
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        Platform::Screen::SetSize(1920, 1080);
        AppSettings::Reset();
        SceneInitializer::IsInitialized = false;
        AppRemoteConfig::MinimumAppVersion.reset();
        AppRemoteConfig::AppNews.reset();
        Platform::Log::SetEcho(false);
    }
    ~ResourcesScope() {
        Platform::Log::SetEcho(true);
        AppRemoteConfig::MinimumAppVersion.reset();
        AppRemoteConfig::AppNews.reset();
        SceneInitializer::IsInitialized = false;
        AppSettings::Reset();
        Platform::Screen::ResetSize();
        Platform::Resources::SetRoot(oldRoot);
    }
    std::string oldRoot;
};

// The app's splash and title from their scene files over the real account layer in a folder of its own,
// with stand-ins for the scenes they open.
class TitleFixture : public ::testing::Test {
protected:
    TitleFixture() {
        m_logId = Platform::Log::Subscribe([this](const std::string& message, const std::string&, Platform::LogType type) {
            if (type == Platform::LogType::Error || type == Platform::LogType::Exception) errors.push_back(message);
            // The players say so when a clip they were asked for is not there.
            if (type == Platform::LogType::Warning && message.find("が見つかりません") != std::string::npos) missing.push_back(message);
        });
        TextTable::Install(TextTable::LoadFromResources());
        AppStartup::RunBeforeFirstScene();
        RegisterFile("SplashScene");
        RegisterFile("TitleScene");
        engine.Scenes().Register("ModeSelectScene", [this](Platform::Scene&) {
            Platform::Node::Create("ModeSelectScene")->AddComponent<ModeSelectScene>()->catcher = &modeSelect;
        });
        engine.Scenes().Register("ParentalScene", [this](Platform::Scene&) {
            Platform::Node::Create("ParentalScene")->AddComponent<ParentalScene>()->catcher = &parental;
        });
        engine.Scenes().Register("SetupScene", [this](Platform::Scene&) {
            Platform::Node::Create("SetupScene")->AddComponent<SetupScene>()->catcher = &setup;
        });
        engine.Scenes().Register("LoginScene", [this](Platform::Scene&) {
            Platform::Node::Create("LoginScene")->AddComponent<LoginScene>()->catcher = &login;
        });
    }

    ~TitleFixture() override { Platform::Log::Unsubscribe(m_logId); }

    // Errors and failures the engine logged, one line each.
    std::string Errors() const {
        std::string all;
        for (const auto& e : errors) all += e + "\n";
        return all;
    }

    // The clips the players did not find, one line each.
    std::string Missing() const {
        std::string all;
        for (const auto& m : missing) all += m + "\n";
        return all;
    }

    void RegisterFile(const std::string& name) {
        // On the running engine: a case may start an engine of its own.
        Platform::Engine::Current().Scenes().Register(name, [build = Platform::SceneFileBuilder(Platform::Resources::Templates(), "Scenes/" + name)](Platform::Scene& scene) {
            Platform::Node::Create("GlobalInstanceCreator")->AddComponent<GlobalInstanceCreator>();
            build(scene);
        });
    }

    TitleScene* Title() const {
        Platform::Node* node = Platform::UITestInput::Find("TitleScene");
        return node && !node->IsDestroyQueued() ? node->GetComponent<TitleScene>() : nullptr;
    }
    // Steps until a title is up and has finished its start; false when none comes.
    bool WaitForTitle(int maxFrames = 3000) {
        return engine.RunUntil([&] { return Title() && Title()->IsInitialized(); }, maxFrames);
    }
    void OpenTitle(std::shared_ptr<TitleSceneData> record) {
        SceneBaseLoader::Load(std::move(record));
    }
    // A signed-in account with the named children, in order.
    std::shared_ptr<UserData> AccountWith(const std::vector<std::string>& names, int32_t timeLimitOnce = 0) {
        layer.SignIn();
        for (const auto& name : names) layer.AddChild(name, timeLimitOnce, 5);
        return UserDataManagerWrapper::GetUser();
    }
    // The component that asks the account layer in a test; it goes with the next scene load.
    Platform::Component* Asker() { return Platform::Node::Create("Asker")->AddComponent<FacadeTest::Owner>(); }
    bool Active(const std::string& path) const {
        Platform::Node* node = Platform::UITestInput::Find(path);
        return node && node->ActiveInHierarchy();
    }
    // The child buttons on screen, in order (the hidden template is not one).
    std::vector<PlayerButton*> ChildButtons() const {
        std::vector<PlayerButton*> out;
        Platform::Node* row = Platform::UITestInput::Find("FrontCanvas/PlayerButtonArray");
        if (!row) return out;
        for (int i = 0; i < row->ChildCount(); ++i) {
            Platform::Node* child = row->GetChild(i);
            if (child->ActiveSelf() && !child->IsDestroyQueued())
                if (auto* button = child->GetComponent<PlayerButton>()) out.push_back(button);
        }
        return out;
    }

    ResourcesScope resources;
    SaveDataTest::DataFolder data;
    Platform::Engine engine;
    FacadeTest::AccountLayer layer;
    Catcher<ModeSelectSceneData> modeSelect;
    Catcher<ParentalSceneData> parental;
    Catcher<SetupSceneData> setup;
    Catcher<LoginSceneData> login;
    std::vector<std::string> errors;
    std::vector<std::string> missing;

private:
    uint64_t m_logId = 0;
};

}  // namespace MyProject::TitleTest
