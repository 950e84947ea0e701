#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scenes/Parent/ParentalScene/Scripts/ParentalScene.h"
#include "Base/Scenes/Parent/ParentalScene/Scripts/UI/PlayerButton.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Base/Scripts/UI/YesNoDialog/YesNoDialogInstance.h"
#include "Base/Scripts/UserData/AppRemoteConfig/AppRemoteConfig.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scenes/Parent/AppSceneTestSupport.h"

namespace MyProject::ParentHubTest {

constexpr const char* kContent = "Canvas/Scroll/Content/";
constexpr const char* kRow = "Canvas/Scroll/Content/PlayerButtonArray";

// A signed-in account over the real account layer with the hub's scene file; the children are added
// by the test. The news item is process-wide, so every test starts and ends without one.
class ParentHubFixture : public ::testing::Test {
protected:
    void SetUp() override {
        AppRemoteConfig::AppNews.reset();
        app.layer->SignIn();
        // As after the splash: no dummy child is made for a direct start.
        SceneInitializer::IsInitialized = true;
        app.UseSceneFile("ParentalScene");
    }
    void TearDown() override { AppRemoteConfig::AppNews.reset(); }

    // The hub on screen once its start has run; nullptr while none is.
    MyProject::ParentalScene* Hub() const {
        Platform::Node* node = app.Find("ParentalScene");
        auto* hub = node && !node->IsDestroyQueued() ? node->GetComponent<MyProject::ParentalScene>() : nullptr;
        return hub && hub->IsInitialized() ? hub : nullptr;
    }
    // Waits for a hub other than the one given, then lets its cells take taps. The old hub is held weakly
    // from before the change: a new hub may take its address.
    void WaitForHub(Platform::Ref<MyProject::ParentalScene> before = {}) {
        ASSERT_TRUE(app.StepUntil([&] { return Hub() && Hub() != before.Get(); }, 900)) << "no hub";
        app.Step(10);
    }
    void OpenHub(std::shared_ptr<ParentalSceneData> data = std::make_shared<ParentalSceneData>()) {
        Platform::Ref<MyProject::ParentalScene> old(Hub());
        MyProject::ParentalScene::Load(std::move(data));
        WaitForHub(old);
    }
    // The cells of the row in order: a child's name, or "+" for the add cell.
    std::vector<std::string> Cells() const {
        std::vector<std::string> out;
        auto* row = app.Find(kRow)->GetComponent<Parental::PlayerButtonArray>();
        if (!row->Elements()) return out;
        for (const auto& ref : *row->Elements()) {
            auto* cell = ref.Get();
            if (!cell || !cell->GetNode()->ActiveSelf()) continue;
            const bool exist = cell->GetNode()->Find("Exist")->ActiveSelf();
            EXPECT_NE(exist, cell->GetNode()->Find("NotExist")->ActiveSelf());
            out.push_back(exist ? cell->PlayerData()->Name() : "+");
        }
        return out;
    }
    // Taps the cell of the child of that name, or the add cell for "+".
    void TapCell(const std::string& name) {
        auto* row = app.Find(kRow)->GetComponent<Parental::PlayerButtonArray>();
        ASSERT_TRUE(row->Elements());
        for (const auto& ref : *row->Elements()) {
            auto* cell = ref.Get();
            if (!cell || !cell->GetNode()->ActiveSelf()) continue;
            if (name == "+" ? !cell->PlayerData() : cell->PlayerData() && cell->PlayerData()->Name() == name) {
                Platform::UITestInput::Tap(cell->GetNode()->Find(name == "+" ? "NotExist" : "Exist"));
                app.Step(2);
                return;
            }
        }
        ADD_FAILURE() << "no cell " << name;
    }
    // Scrolls the hub's page until the node at the path sits near the middle of the page, so a tap reaches it.
    void ScrollTo(const std::string& path) {
        auto* scroll = app.Find("Canvas/Scroll")->GetComponent<Platform::ScrollRect>();
        const float middle = app.Find("Canvas/Scroll")->Position().y;
        float best = 1.0f;
        float bestDistance = 1e9f;
        for (int i = 0; i <= 40; ++i) {
            scroll->SetVerticalNormalizedPosition(1.0f - i / 40.0f);
            const float distance = std::abs(app.Find(path)->Position().y - middle);
            if (distance < bestDistance) bestDistance = distance, best = 1.0f - i / 40.0f;
        }
        scroll->SetVerticalNormalizedPosition(best);
        app.Step(2);
    }
    std::vector<std::shared_ptr<PlayerData>> Children() { return app.Children(); }
    // The open yes/no questions of the scene, newest last.
    std::vector<YesNoDialogInstance*> Questions() const {
        std::vector<YesNoDialogInstance*> out;
        for (Platform::Node* root : app.engine->Scenes().GetActiveScene()->GetRootNodes())
            for (auto* dialog : root->GetComponentsInChildren<YesNoDialogInstance>(false)) out.push_back(dialog);
        return out;
    }
    void Answer(bool yes) {
        app.Step(20);
        auto questions = Questions();
        ASSERT_FALSE(questions.empty());
        Platform::UITestInput::Tap((yes ? questions.back()->YesButton() : questions.back()->NoButton())->GetNode());
        app.Step(20);
    }
    // Types into a field as the parent does: a tap gives it the focus, then the text arrives.
    void Type(const std::string& path, const std::string& text) {
        app.Tap(path);
        Platform::UITestInput::TypeText(text);
        app.Step(3);
    }
    void Shot(const std::string& name) {
        ASSERT_TRUE(app.window);
        app.Step(30);
        auto image = app.window->Device().ReadBackBuffer();
        image.WritePng((TestSupport::ShotFolder("MYPROJECT_SETUP_SHOTS") / name).string());
    }

    AppSceneTest::App app;
};

}  // namespace MyProject::ParentHubTest
