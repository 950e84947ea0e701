#pragma once
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scenes/Parent/AccountSettingScene/Scripts/SceneData/AccountSettingSceneData.h"
#include "Base/Scenes/Parent/ParentalScene/ParentalSceneData.h"
#include "Base/Scenes/Parent/PlayerDetailScene/Scripts/SceneData/PlayerDetailSceneData.h"
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/SceneData/PlayerSettingSceneData.h"
#include "Base/Scenes/TitleScene/TitleSceneData.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/ErrorHandling/ErrorHandlingManager.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstanceTemplate.h"
#include "Base/Scripts/System/InternetChecker/PingUtils.h"
#include "Base/Scripts/System/Scene/IScene.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreManager.h"
#include "Base/Scripts/UI/CloseDialog/CloseDialogInstance.h"
#include "Base/Scripts/UI/Dialog/DialogParent.h"
#include "Base/Scripts/UI/OfflineDialog/OfflineDialog.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Cloud/DocumentDatabase.h"
#include "Platform/Device/Analytics.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Screen.h"
#include "Platform/Render/Window.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/System/SaveData/SaveDataTestSupport.h"
#include "Tests/Base/Scripts/System/UserDataManagerWrapper/AccountLayerTestSupport.h"

namespace MyProject::AppSceneTest {

inline std::filesystem::path RepoRoot() {
    // Tests/Base/Scenes/Parent/<this file>
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path();
}

// The analytics events in the order they were sent, with their one "id" parameter when there is one.
class RecordingAnalytics final : public Platform::IAnalytics {
public:
    void LogEvent(const std::string& name, const std::vector<Platform::AnalyticsParameter>& parameters) override {
        events.push_back(name);
        if (!parameters.empty())
            if (auto* id = std::get_if<std::string>(&parameters.front().value)) ids.push_back(name + "=" + *id);
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
    std::vector<std::string> events;
    std::vector<std::string> ids;
};

// Stands in for the scenes of other branches: keeps each record the loader hands over.
template <class TData>
class RecordingScene : public Platform::Component, public ISceneEntry<TData> {
public:
    static std::vector<std::shared_ptr<TData>>*& Records() {
        static std::vector<std::shared_ptr<TData>>* records = nullptr;
        return records;
    }
    bool IsInitialized() const override { return true; }
    void SetEntryData(std::shared_ptr<TData> entryData) override {
        if (Records()) Records()->push_back(std::move(entryData));
    }
};
class TitleScene final : public RecordingScene<TitleSceneData> {};
class AccountSettingScene final : public RecordingScene<AccountSettingSceneData> {};
class ParentalScene final : public RecordingScene<ParentalSceneData> {};
// Until UseSceneFile: the detail page (opened by the hub, and where the seal, background and notebook
// scenes go back to without a Back of their own) and the profile.
class PlayerDetailScene final : public RecordingScene<PlayerDetailSceneData> {};
class PlayerSettingScene final : public RecordingScene<PlayerSettingSceneData> {};

// An echo that has answered already: the device is online whenever it is reachable.
struct AnsweredEcho final : PingUtils::IEcho {
    bool IsDone() const override { return true; }
    int32_t TimeMilliseconds() const override { return 1; }
};

// The app as it runs: the shipped scene files, the global instance (fades, dialogs, players, Back key),
// a fresh data folder and the real account layer over local services, on a headless 1920 x 1080 window.
// The device counts as online (both the offline check and the network probe follow isOffline); the title,
// the account settings and the parent area are stand-ins that record their records until UseSceneFile.
class App {
public:
    App() {
        Platform::Log::SetEcho(std::getenv("MYPROJECT_TEST_LOG") != nullptr);
        m_oldRoot = Platform::Resources::Root();
        m_oldSearchRoots = Platform::Resources::SearchRoots();
        Platform::Resources::SetRoot((RepoRoot() / "Resources").string());
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        Platform::WindowSettings settings;
        settings.headless = true;
        settings.width = 1920;
        settings.height = 1080;
        try {
            window = Platform::Window::Create(settings);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "No OpenGL ES context on SDL's offscreen driver: " << e.what();
        }
        engine = std::make_unique<Platform::Engine>();
        layer = std::make_unique<FacadeTest::AccountLayer>();
        Platform::Analytics::Set(analytics);
        OfflineDialog::OnIsOfflineAsync = [this] { return Platform::Tasks::FromResult(isOffline); };
        PingUtils::OnIsReachable = [this] { return !isOffline; };
        PingUtils::OnStartEcho = [](const std::string&, int) -> std::unique_ptr<PingUtils::IEcho> { return std::make_unique<AnsweredEcho>(); };
        TitleScene::Records() = &titleRecords;
        AccountSettingScene::Records() = &accountSettingRecords;
        ParentalScene::Records() = &parentalRecords;
        PlayerDetailScene::Records() = &playerDetailRecords;
        PlayerSettingScene::Records() = &playerSettingRecords;
        auto& scenes = engine->Scenes();
        for (const char* name : {"SetupScene", "LoginScene", "PasswordChangeScene", "WalkThroughScene", "AccountCreateScene", "MailAddressChangeScene"})
            UseSceneFile(name);
        scenes.Register("TitleScene", [](Platform::Scene&) { Platform::Node::Create("Title")->AddComponent<TitleScene>(); });
        scenes.Register("AccountSettingScene", [](Platform::Scene&) { Platform::Node::Create("AccountSetting")->AddComponent<AccountSettingScene>(); });
        scenes.Register("ParentalScene", [](Platform::Scene&) { Platform::Node::Create("Parental")->AddComponent<ParentalScene>(); });
        scenes.Register("PlayerDetailScene", [](Platform::Scene&) { Platform::Node::Create("PlayerDetail")->AddComponent<PlayerDetailScene>(); });
        scenes.Register("PlayerSettingScene", [](Platform::Scene&) { Platform::Node::Create("PlayerSetting")->AddComponent<PlayerSettingScene>(); });
        GlobalInstanceTemplate::Instantiate();
        engine->Step();
    }
    ~App() {
        for (auto& reset : m_standInResets) reset();
        ErrorHandlingManager::Shutdown();
        TitleScene::Records() = nullptr;
        AccountSettingScene::Records() = nullptr;
        ParentalScene::Records() = nullptr;
        PlayerDetailScene::Records() = nullptr;
        PlayerSettingScene::Records() = nullptr;
        layer.reset();
        engine.reset();
        window.reset();
        SceneInitializer::IsInitialized = false;
        // Setting a root drops the search roots: the tests after this one find the generated pictures again.
        Platform::Resources::SetRoot(m_oldRoot);
        for (const std::string& root : m_oldSearchRoots) Platform::Resources::AddSearchRoot(root);
        Platform::Log::SetEcho(true);
    }

    // The shipped scene file of that name from now on, over its stand-in.
    void UseSceneFile(const std::string& name) {
        engine->Scenes().Register(name, Platform::SceneFileBuilder(Platform::Resources::Templates(), "Scenes/" + name));
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step();
    }
    // Steps until the condition holds; false when it did not within the limit.
    bool StepUntil(const std::function<bool()>& condition, int limit = 600) { return engine->RunUntil(condition, limit); }
    // The node at the "a/b/c" path from a root of the loaded scene, shown or hidden; nullptr when none.
    Platform::Node* Find(const std::string& path) const {
        std::vector<std::string> names;
        for (size_t start = 0; start <= path.size();) {
            const size_t slash = std::min(path.find('/', start), path.size());
            names.push_back(path.substr(start, slash - start));
            start = slash + 1;
        }
        Platform::Node* node = nullptr;
        for (Platform::Node* root : engine->Scenes().GetActiveScene()->GetRootNodes())
            if (root->Name() == names.front()) node = root;
        for (size_t i = 1; node && i < names.size(); ++i) {
            Platform::Node* child = nullptr;
            for (int k = 0; k < node->ChildCount() && !child; ++k)
                if (node->GetChild(k)->Name() == names[i]) child = node->GetChild(k);
            node = child;
        }
        return node;
    }
    // Shown on screen: the node and all its parents are active.
    bool Shown(const std::string& path) const {
        Platform::Node* node = Find(path);
        return node && node->ActiveInHierarchy();
    }
    // Taps the node at the path and lets the taps reach it.
    void Tap(const std::string& path) {
        Platform::Node* node = Find(path);
        ASSERT_NE(node, nullptr) << path;
        Platform::UITestInput::Tap(node);
        Step(2);
    }
    // Holds the node for the frames, then lets go.
    void Hold(Platform::Node* node, int frames) {
        Platform::UITestInput::Hold(node, frames);
        Step(frames + 2);
    }
    // The open common message dialogs under the scene's dialog parent, newest last.
    std::vector<CloseDialogInstance*> Messages() const {
        std::vector<CloseDialogInstance*> out;
        for (Platform::Node* root : engine->Scenes().GetActiveScene()->GetRootNodes())
            for (auto* dialog : root->GetComponentsInChildren<CloseDialogInstance>(false)) out.push_back(dialog);
        return out;
    }
    std::string LastMessage() const {
        auto messages = Messages();
        return messages.empty() ? std::string() : messages.back()->MessageText()->text();
    }
    // The account's children as stored, read afresh by a node of the test's own (the scene that asked may be gone).
    std::vector<std::shared_ptr<PlayerData>> Children() {
        auto user = UserDataManagerWrapper::GetUser();
        if (!user) return {};
        auto* owner = Platform::Node::Create("Owner")->AddComponent<FacadeTest::Owner>();
        auto task = user->LoadPlayersAsync(owner);
        StepUntil([&task] { return task.IsCompleted(); });
        Platform::Destroy(owner->GetNode());
        return task.GetResult();
    }
    // The child's preference as the store holds it, read through a store opened afresh over its folder.
    PlayerPreferenceEntity StoredPreference(const std::string& playerId) const {
        int64_t second = 1'800'000'000;
        CloudStoreManager fresh{Platform::Cloud::DocumentDatabase(UserDataTest::OpenTickingStore(layer->StoreFolder(), second))};
        return UserDataTest::Done(fresh.LoadPlayerPreferenceEntities(UserDataManagerWrapper::GetUserId())).at(playerId);
    }
    // Closes the newest message with its close button.
    void CloseMessage() {
        Step(20);
        auto messages = Messages();
        ASSERT_FALSE(messages.empty());
        Platform::UITestInput::Tap(messages.back()->CloseButton()->GetNode());
        Step(20);
    }

    // A scene of another folder as a recorder of the records it is opened with, until the app goes.
    template <class TScene, class TData>
    void StandIn(const std::string& name, std::vector<std::shared_ptr<TData>>& records) {
        TScene::Records() = &records;
        m_standInResets.push_back([] { TScene::Records() = nullptr; });
        engine->Scenes().Register(name, [name](Platform::Scene&) { Platform::Node::Create(name)->AddComponent<TScene>(); });
    }
    // The screen as a PNG in the folder MYPROJECT_SETUP_SHOTS names.
    void Shot(const std::string& name) {
        ASSERT_TRUE(window);
        auto image = window->Device().ReadBackBuffer();
        image.WritePng((TestSupport::ShotFolder("MYPROJECT_SETUP_SHOTS") / name).string());
    }

    SaveDataTest::DataFolder data;
    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<Platform::Engine> engine;
    std::unique_ptr<FacadeTest::AccountLayer> layer;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::vector<std::shared_ptr<TitleSceneData>> titleRecords;
    std::vector<std::shared_ptr<AccountSettingSceneData>> accountSettingRecords;
    std::vector<std::shared_ptr<ParentalSceneData>> parentalRecords;
    std::vector<std::shared_ptr<PlayerDetailSceneData>> playerDetailRecords;
    std::vector<std::shared_ptr<PlayerSettingSceneData>> playerSettingRecords;
    bool isOffline = false;

private:
    std::string m_oldRoot;
    std::vector<std::string> m_oldSearchRoots;
    std::vector<std::function<void()>> m_standInResets;
};

}  // namespace MyProject::AppSceneTest
