#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/GlobalInstance/AppStartup.h"
#include "Base/Scripts/System/TextIds/TextTable.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Resources/Resources.h"
#include "Support/TempFolder.h"
#include "Tests/Base/Scenes/TitleScene/TitleSceneTestSupport.h"

namespace MyProject::ComprehensionTestSceneTest {

// The shipped resources and scene files over the real account layer with one current child, and a folder
// of fixture templates (a family's question and cell templates) searched after the shipped ones.
class ChildFixture : public ::testing::Test {
public:
    ChildFixture() {
        Platform::Resources::AddSearchRoot(fixtures.Path().string());
        TextTable::Install(TextTable::LoadFromResources());
        AppStartup::RunBeforeFirstScene();
        layer.SignIn();
        layer.AddChild("はな");
        auto owner = Platform::Node::Create("Asker")->AddComponent<FacadeTest::Owner>();
        child = UserDataTest::Done(UserDataManagerWrapper::GetUser()->LoadPlayersAsync(owner)).front();
        UserDataManagerWrapper::SelectCurrentPlayer(child, false);
        SceneInitializer::IsInitialized = true;
    }

    // A fixture template at that resource path (with its extension).
    void Write(const std::string& path, const std::string& text) {
        const auto file = fixtures.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void UseSceneFile(const std::string& name) {
        engine.Scenes().Register(name, Platform::SceneFileBuilder(Platform::Resources::Templates(), "Scenes/" + name));
    }
    template <class TStandIn, class TData>
    void UseStandIn(const std::string& name, TitleTest::Catcher<TData>* catcher) {
        engine.Scenes().Register(name, [catcher, name](Platform::Scene&) { Platform::Node::Create(name)->AddComponent<TStandIn>()->catcher = catcher; });
    }

    // Put back after the resources scope drops them, for the tests after this one in the same run.
    struct SearchRootsKeep {
        std::vector<std::string> roots = Platform::Resources::SearchRoots();
        ~SearchRootsKeep() {
            for (const std::string& root : roots) Platform::Resources::AddSearchRoot(root);
        }
    } keep;
    TitleTest::ResourcesScope resources;
    SaveDataTest::DataFolder data;
    TestSupport::TempFolder fixtures{"myproject-ctest"};
    Platform::Engine engine;
    FacadeTest::AccountLayer layer;
    std::shared_ptr<PlayerData> child;
};

}  // namespace MyProject::ComprehensionTestSceneTest
