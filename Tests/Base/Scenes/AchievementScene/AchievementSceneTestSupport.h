#pragma once
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Fade/Fade.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Template.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/GraphicRaycaster.h"
#include "Tests/Base/Scenes/Parent/AppSceneTestSupport.h"

namespace MyProject::AchievementSceneTest {

// The app's services with a child made the way a directly started menu makes one, and a screen
// canvas to put a template on.
class Fixture : public ::testing::Test {
protected:
    Fixture() {
        owner = Platform::Node::Create("Owner")->AddComponent<FacadeTest::Owner>();
        auto start = Start(owner);
        EXPECT_TRUE(app.StepUntil([&] { return start.IsCompleted(); }, 900)) << "no child";
        if (start.IsCompleted()) child = start.GetResult();
        // The screen starts covered, with taps blocked, until a scene fades it in.
        auto fadeIn = Fade::FadeInAsync();
        EXPECT_TRUE(app.StepUntil([&] { return fadeIn.IsCompleted(); }, 300));
    }
    static Platform::Task<std::shared_ptr<PlayerData>> Start(const Platform::Component* owner) {
        Platform::Task<void> init = SceneInitializer::InitializeAndCreateDummyPlayerAsync(owner);
        co_await std::move(init);
        Platform::Task<std::shared_ptr<PlayerData>> current = UserDataManagerWrapper::GetCurrentPlayer(owner, true);
        co_return co_await std::move(current);
    }
    // The template under a fresh full-screen canvas.
    template <class T>
    T* Instantiate(const std::string& templateName) {
        Platform::Node* canvas = Platform::Node::Create("Canvas");
        canvas->AddComponent<Platform::RectTransform>();
        canvas->AddComponent<Platform::Canvas>();
        canvas->AddComponent<Platform::GraphicRaycaster>();
        Platform::Node* node = Platform::Instantiate(*Platform::Resources::Templates()->GetTemplate(templateName), canvas);
        return node->GetComponent<T>();
    }

    AppSceneTest::App app;
    FacadeTest::Owner* owner = nullptr;
    std::shared_ptr<PlayerData> child;
};

}  // namespace MyProject::AchievementSceneTest
