// Every shipped level's preview in an upright and a 4:3 window: the question its own controller builds
// is drawn inside the preview's frame, and the frame lies on the screen clear of the start button.
// MYPROJECT_SCREENSHOT_DIR=<folder> keeps the first level of a few folders as pictures.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestLevelSelectScene/ComprehensionTestLevelSelectScene.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestLevelSelectScene/ComprehensionTestLevelSelectSceneData.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestLevelSelectScene/PreviewPanel.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/Scene/Common/SceneInitializer/SceneInitializer.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestData.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestFolderData.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/Data/UserData.h"
#include "Base/Scripts/System/GlobalInstance/AppStartup.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstanceCreator.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/TextIds/TextTable.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Serialization/SceneFile.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/UITestInput.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ScreenBoxes.h"
#include "Support/ShotFolder.h"
#include "Support/TempFolder.h"
#include "Tests/Base/Scripts/System/UserDataManagerWrapper/AccountLayerTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/LevelPlayer.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

// The parameter is the window's size. It is already set when the members are initialised, so the
// window can be made from it before the constructor's body runs.
class TestPreviewShape : public ::testing::TestWithParam<TestSupport::WindowSize> {
protected:
    TestPreviewShape() {
        Platform::Log::SetEcho(false);
        TextTable::Install(TextTable::LoadFromResources());
        AppStartup::RunBeforeFirstScene();
        // The level select is loaded directly, without the screens that lead to it, so its builder
        // has to bring in the global instances itself, ahead of the scene's own nodes.
        player->Engine().Scenes().Register("ComprehensionTestLevelSelectScene", [build = Platform::SceneFileBuilder(Platform::Resources::Templates(),
                                                                                                                     "Scenes/ComprehensionTestLevelSelectScene")](
                                                                                     Platform::Scene& scene) {
            Platform::Node::Create("GlobalInstanceCreator")->AddComponent<GlobalInstanceCreator>();
            build(scene);
        });
        // The player's device is given the same width and height as the window, so the layout
        // under test and the picture that is drawn agree on the shape of the screen.
        player->PlayAs({Platform::PointerDevice::Touch, GetParam().width, GetParam().height});
    }
    ~TestPreviewShape() override { Platform::Log::SetEcho(true); }
    bool RunUntil(const std::function<bool()>& done) { return player->Engine().RunUntil(done, 200000); }
    // Null until the level select exists and again once it is queued for destruction, so callers
    // test it before use.
    static ComprehensionTestLevelSelectScene* Levels() {
        Platform::Node* node = Platform::UITestInput::Find("ComprehensionTestLevelSelectScene");
        return node && !node->IsDestroyQueued() ? node->GetComponent<ComprehensionTestLevelSelectScene>() : nullptr;
    }

    // Before the player's engine, so the engine draws into it.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(GetParam().width, GetParam().height);
    // Made before the player and removed after it, as members are destroyed in reverse order; the
    // stores stay in place for as long as the player uses them.
    TestSupport::TempFolder stores{"myproject-test-preview-stores"};
    std::unique_ptr<WorkPlayerSupport::LevelPlayer> player =
        std::make_unique<WorkPlayerSupport::LevelPlayer>(TestWork::AllContents(), stores.Path());
};

TEST_P(TestPreviewShape, EveryLevelsQuestionIsDrawnInsideThePreviewsFrame) {
    FacadeTest::AccountLayer& layer = player->Player().Layer();
    layer.SignIn();
    UserDataTest::Done(layer.Manager().GetUser()->AddPlayer("はな", 4, 2, 0));
    // A component for the asynchronous loads below to be tied to, since no scene has been loaded
    // yet that could own them.
    auto owner = Platform::Node::Create("Asker")->AddComponent<FacadeTest::Owner>();
    // The account had no child before the one just added, so the first in the list is that child.
    std::shared_ptr<PlayerData> child = UserDataTest::Done(UserDataManagerWrapper::GetUser()->LoadPlayersAsync(owner)).front();
    UserDataManagerWrapper::SelectCurrentPlayer(child, false);
    // Set by hand because the test goes straight to the level select and skips the title.
    SceneInitializer::IsInitialized = true;
    // What the title does at start: the questions' pictures come from the bundles.
    auto bundles = AssetBundleManager::InitializeAsync(owner);
    // The bundles have to be ready before the first preview is built, or its question would be
    // measured without its pictures.
    ASSERT_TRUE(RunUntil([&] { return bundles.IsCompleted(); }));
    bundles.GetResult();
    const TestSupport::ScreenBox screen = GetParam().Whole();
    // Counts the levels that were really checked, so that loops which found nothing to do cannot
    // pass for success.
    int levels = 0;
    for (const ComprehensionTestFolderData* folder : child->ComprehensionTestFolderDatas()) {
        // A disabled folder or one without levels has no preview to measure. Passing over the
        // empty ones also keeps the front() below valid.
        if (!folder->IsEnable() || folder->ComprehensionTestDatas().empty()) continue;
        SceneBaseLoader::Load(std::make_shared<ComprehensionTestLevelSelectSceneData>(true, folder->ComprehensionTestFolderId(), "", true, nullptr));
        ASSERT_TRUE(RunUntil([] { return Levels() && Levels()->IsInitialized() && !TapBlocker::IsBlock(); })) << folder->ComprehensionTestFolderId();
        for (const ComprehensionTestData* level : folder->ComprehensionTestDatas()) {
            SCOPED_TRACE(level->ComprehensionTestId());
            PreviewPanel* preview = Levels()->Preview();
            // The preview is set up directly for each level instead of by a tap on its cell, so
            // one visit to the level select covers the whole folder.
            preview->Setup(*child, *level, folder->ComprehensionTestDatas());
            // Without this wait the preview could still hold the previous level's question, and
            // that one would be measured under this level's name.
            ASSERT_TRUE(RunUntil([&] { return preview->Previewed() == level && !TapBlocker::IsBlock(); }));
            // Two more frames let the new question be laid out before its boxes are read.
            player->Engine().Step(2);
            ASSERT_NE(preview->ControllerNode(), nullptr) << "no preview";
            const TestSupport::ScreenBox frame = TestSupport::BoxOf(Platform::UITestInput::Find("Preview/Frame"));
            // Half a unit of slack keeps rounding at the screen's edge from counting as leaving
            // it. The start button below gets no such slack and must not overlap the frame at all.
            EXPECT_TRUE(screen.Grown(0.5f).Holds(frame)) << "the frame " << frame << " leaves the screen";
            EXPECT_FALSE(TestSupport::BoxOf(Platform::UITestInput::Find("Canvas/StartButton")).Overlaps(frame)) << "the start button lies across the preview";
            for (auto* renderer : preview->ControllerNode()->GetComponentsInChildren<Platform::Renderer>(false)) {
                const TestSupport::ScreenBox box = TestSupport::BoxOf(renderer->GetNode());
                // A renderer that is switched off or has an empty box draws nothing, so where it
                // lies does not matter.
                if (!renderer->Enabled() || box.IsEmpty()) continue;
                // Each renderer is held against the frame by itself, so a failure names the very
                // part that sticks out and both boxes. The slack here is one unit.
                EXPECT_TRUE(frame.Grown(1.0f).Holds(box)) << renderer->GetNode()->Name() << " " << box << " runs off the frame " << frame;
            }
            // Pictures are kept for the first level of three folders, and only when there is a
            // window to read from. The size is part of the name, so the two shapes do not
            // overwrite each other: TestPreview_addition_420x800.png stands beside
            // TestPreview_addition_1024x768.png.
            const std::string id = folder->ComprehensionTestFolderId();
            if (window && level == folder->ComprehensionTestDatas().front() && (id == "hiragana" || id == "addition" || id == "number_clock"))
                window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") /
                                                            ("TestPreview_" + id + "_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png"))
                                                               .string());
            ++levels;
        }
    }
    // Guards against a run in which folders came up disabled or empty: the loops would then finish
    // quickly without a single failure.
    EXPECT_GT(levels, 100);
}

// One upright window and one at 4:3, as 1024 / 768 is 1.33. The whole set of levels is gone
// through once in each.
INSTANTIATE_TEST_SUITE_P(Shapes, TestPreviewShape, ::testing::Values(TestSupport::WindowSize{420, 800}, TestSupport::WindowSize{1024, 768}), TestSupport::SizeName);

}  // namespace
}  // namespace MyProject
