#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestFolderMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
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

// The scene tests' own levels laid over the shipped catalogue: two levels of a fixture question
// (templates ComprehensionTest/Controller/HiraganaTest1 and ResultCell/HiraganaResultCell, which the
// tests write) in a folder of their own, "ひらがな テスト" with the shipped folder's thumbnail and voice, and a
// level whose template does not ship in another. A
// root of its own holds the two catalogue tables beside links to the rest of the resources; the catalogue
// is read afresh while it lives and again after.
class FixtureLevels {
public:
    static constexpr const char* FIRST = "fixture_level_1";
    static constexpr const char* SECOND = "fixture_level_2";
    static constexpr const char* FOLDER = "fixture_levels";
    // A level whose question template does not ship (UnbuiltTest1), alone in a folder of its own.
    static constexpr const char* UNBUILT = "fixture_level_unbuilt";
    static constexpr const char* UNBUILT_FOLDER = "fixture_unbuilt_levels";

    FixtureLevels() : m_oldRoot(Platform::Resources::Root()), m_oldSearchRoots(Platform::Resources::SearchRoots()) {
        const std::filesystem::path shipped = std::filesystem::absolute(m_oldRoot);
        nlohmann::json levels = Read(shipped / "Master" / "comprehension_test.json");
        for (const auto& [id, count] : {std::pair{FIRST, 5}, std::pair{SECOND, 10}}) {
            const std::string digit(1, id[std::string(id).size() - 1]);
            nlohmann::json tasks = nlohmann::json::array();
            for (int n = 1; n <= count; ++n) tasks.push_back(n);
            levels["m_all"].push_back({{"a", id}, {"b", ""}, {"c", 0}, {"d", count}, {"e", "hiragana"}, {"f", "moji"}, {"g", "HiraganaTest1"},
                                       {"h", "HiraganaResultCell"}, {"i", 5}, {"k", true}, {"l", true}, {"a1", "ComprehensionTest/Controller/HiraganaTest1"},
                                       {"a3", tasks}, {"a4", "ComprehensionTest/ResultCell/HiraganaResultCell"}, {"a10", "レベル " + digit},
                                       {"a6", "レベル " + digit}});
        }
        levels["m_all"].push_back({{"a", UNBUILT}, {"b", ""}, {"c", 1}, {"d", 5}, {"e", UNBUILT_FOLDER}, {"f", "kazu"}, {"g", "UnbuiltTest1"},
                                   {"h", "UnbuiltResultCell"}, {"i", 3}, {"k", true}, {"l", false}, {"a1", "ComprehensionTest/Controller/UnbuiltTest1"},
                                   {"a3", {1, 2, 3, 4, 5}}, {"a4", "ComprehensionTest/ResultCell/UnbuiltResultCell"}, {"a10", "レベル 1"}, {"a6", "レベル 1"}});
        nlohmann::json folders = Read(shipped / "Master" / "comprehension_test_folder.json");
        // First in the table, so that it leads its group on the screen however many folders ship.
        folders["m_all"].insert(folders["m_all"].begin(), nlohmann::json{{"a", FOLDER}, {"b", "ひらがな\nテスト"}, {"c", 0}, {"d", "hiragana_test.png"}, {"e", 1},
                                    {"f", {FIRST, SECOND}}, {"g", "moji"}, {"h", "001_comprehension_test_folder"}, {"i", true}, {"a1", true},
                                    {"a2", "work_thumbnail/hiragana_test.png"}, {"a3", "ひらがな  テスト"},
                                    {"a4", "comprehension_test_folder/001_comprehension_test_folder.ogg"}, {"a5", true}});
        folders["m_all"].push_back(nlohmann::json{{"a", UNBUILT_FOLDER}, {"b", "たしざん\nテスト"}, {"c", 1}, {"d", "hiragana_test.png"}, {"e", 1},
                                                  {"f", {UNBUILT}}, {"g", "kazu"}, {"h", "001_comprehension_test_folder"}, {"i", true}, {"a1", true},
                                                  {"a2", "work_thumbnail/hiragana_test.png"}, {"a3", "たしざん  テスト"},
                                                  {"a4", "comprehension_test_folder/001_comprehension_test_folder.ogg"}, {"a5", true}});
        // Templates and scenes are read from the root alone: a root of links to the shipped resources,
        // the two tables its own.
        for (const auto& entry : std::filesystem::directory_iterator(shipped))
            if (entry.path().filename() != "Master") std::filesystem::create_directory_symlink(entry.path(), m_folder.Path() / entry.path().filename());
        std::filesystem::create_directories(m_folder.Path() / "Master");
        for (const auto& entry : std::filesystem::directory_iterator(shipped / "Master")) {
            const auto name = entry.path().filename();
            if (name != "comprehension_test.json" && name != "comprehension_test_folder.json") std::filesystem::create_symlink(entry.path(), m_folder.Path() / "Master" / name);
        }
        Write(m_folder.Path() / "Master" / "comprehension_test.json", levels);
        Write(m_folder.Path() / "Master" / "comprehension_test_folder.json", folders);
        // A new root drops the search roots: those there were come back after it.
        Platform::Resources::SetRoot(m_folder.Path().string());
        for (const std::string& root : m_oldSearchRoots) Platform::Resources::AddSearchRoot(root);
        Reset();
    }
    ~FixtureLevels() {
        Platform::Resources::SetRoot(m_oldRoot);
        for (const std::string& root : m_oldSearchRoots) Platform::Resources::AddSearchRoot(root);
        Reset();
    }
    FixtureLevels(const FixtureLevels&) = delete;
    FixtureLevels& operator=(const FixtureLevels&) = delete;

private:
    static nlohmann::json Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in);
    }
    static void Write(const std::filesystem::path& file, const nlohmann::json& table) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << table.dump(1);
    }
    static void Reset() {
        ComprehensionTestMasterTable::ResetForTests();
        ComprehensionTestFolderMasterTable::ResetForTests();
    }
    TestSupport::TempFolder m_folder{"myproject-ctest-levels"};
    std::string m_oldRoot;
    std::vector<std::string> m_oldSearchRoots;
};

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
    FixtureLevels levels;
    SaveDataTest::DataFolder data;
    TestSupport::TempFolder fixtures{"myproject-ctest"};
    Platform::Engine engine;
    FacadeTest::AccountLayer layer;
    std::shared_ptr<PlayerData> child;
};

}  // namespace MyProject::ComprehensionTestSceneTest
