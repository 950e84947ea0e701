#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestFolderSelectScene/ComprehensionTestFolderSelectSceneData.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestLevelSelectScene/ComprehensionTestLevelSelectScene.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestWorkScene/ComprehensionTestWorkSceneData.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestData.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scenes/ComprehensionTest/ComprehensionTestSceneTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WaitFrames.h"

namespace MyProject {
namespace {

// A question that draws a coloured card and records how it was set up.
class PreviewQuestion final : public Platform::Component, public IComprehensionTestWorkPatternController {
public:
    // Shared by all instances, since the preview creates the component from a template and the
    // tests hold no pointer to it. It outlives a test, so the fixture clears it.
    static std::vector<ComprehensionTestWorkPatternSetupData>& Asked() {
        static std::vector<ComprehensionTestWorkPatternSetupData> asked;
        return asked;
    }
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override {
        EXPECT_TRUE(setupData.WorkScene()->IsPreview());
        // The task is not awaited, so the exception has to leave the call itself rather than be
        // stored in the task.
        EXPECT_THROW(setupData.WorkScene()->OpenChildCloseDialogAsync("x"), Platform::NotImplementedException) << "a preview takes no dialog";
        Asked().push_back(std::move(setupData));
        co_return ComprehensionTestWorkPatternSetupReturnData();
    }
};
// The second argument is the type name that the template below uses, so the two have to change
// together.
PLATFORM_REGISTER_COMPONENT(PreviewQuestion, ComprehensionTestLevelSelectSceneTestPreviewQuestion);

class ComprehensionTestWorkScene final : public TitleTest::StandIn<ComprehensionTestWorkSceneData> {};
class ComprehensionTestFolderSelectScene final : public TitleTest::StandIn<ComprehensionTestFolderSelectSceneData> {};

class ComprehensionTestLevelSelectSceneTest : public ComprehensionTestSceneTest::ChildFixture {
public:
    ComprehensionTestLevelSelectSceneTest() {
        // Has to be written before a scene loads the question. The fill colour is what the
        // screenshot test looks for in the picture.
        Write("ComprehensionTest/Controller/HiraganaTest1.template.json", R"({"name": "Question", "components": [
            {"type": "ComprehensionTestLevelSelectSceneTestPreviewQuestion"}, {"type": "SpriteRenderer", "m_sprite": "UI/Common/rounded_panel",
             "m_drawMode": "Sliced", "m_size": [16, 8], "m_color": "#66BB6A"}]})");
        PreviewQuestion::Asked().clear();
        UseSceneFile("ComprehensionTestLevelSelectScene");
        UseStandIn<ComprehensionTestWorkScene>("ComprehensionTestWorkScene", &work);
        UseStandIn<ComprehensionTestFolderSelectScene>("ComprehensionTestFolderSelectScene", &folders);
    }
    ComprehensionTestLevelSelectScene* Scene() const {
        Platform::Node* node = Platform::UITestInput::Find("ComprehensionTestLevelSelectScene");
        return node && !node->IsDestroyQueued() ? node->GetComponent<ComprehensionTestLevelSelectScene>() : nullptr;
    }
    ComprehensionTestLevelSelectScene* Open(bool isReset, std::string folderId, std::string levelId, bool isSkipVoice, std::function<void()> onBack = nullptr) {
        SceneBaseLoader::Load(std::make_shared<ComprehensionTestLevelSelectSceneData>(isReset, std::move(folderId), std::move(levelId), isSkipVoice, std::move(onBack)));
        // The preview question can arrive later than the scene itself, so Open waits for both. A
        // level without a template would keep this waiting up to the frame limit.
        engine.RunUntil([&] { return Scene() && Scene()->IsInitialized() && Scene()->Preview()->ControllerNode(); }, TestSupport::kWorkerWaitFrames);
        return Scene();
    }
    ComprehensionTestLevelCell* CellOf(const std::string& id) const {
        for (auto* cell : Scene()->ScrollRect()->Cells())
            if (cell->Data() && cell->Data()->ComprehensionTestId() == id) return cell;
        return nullptr;
    }
    const ComprehensionTestData* Level(const std::string& id) const {
        return ComprehensionTestDataExtensionMethods::FindByComprehensionTestId(child->ComprehensionTestDatas(), id);
    }
    bool Shown(const char* path) const {
        // Looks below Canvas and asks for the state in the hierarchy, so a node under a
        // switched-off parent counts as hidden, and so does a missing path.
        Platform::Node* node = Platform::UITestInput::Find("Canvas")->Find(path);
        return node && node->ActiveInHierarchy();
    }

    TitleTest::Catcher<ComprehensionTestWorkSceneData> work;
    TitleTest::Catcher<ComprehensionTestFolderSelectSceneData> folders;
};

TEST_F(ComprehensionTestLevelSelectSceneTest, FromAFolderTheFirstLevelIsSelectedPreviewedAndTheFolderSpeaks) {
    ComprehensionTestLevelSelectScene* scene = Open(true, "fixture_levels", "", false);
    ASSERT_NE(scene, nullptr);
    // An empty level id selects the folder's first level. Pointers are compared, so it has to be
    // the entry of the child's own table.
    EXPECT_EQ(scene->SelectedComprehensionTestData(), Level("fixture_level_1"));
    ASSERT_EQ(scene->ComprehensionTestDatas().size(), 2u);
    EXPECT_TRUE(CellOf("fixture_level_1")->IsCursorShown());
    EXPECT_FALSE(CellOf("fixture_level_2")->IsCursorShown());
    // Exactly one setup shows that entering builds the preview once.
    ASSERT_EQ(PreviewQuestion::Asked().size(), 1u);
    EXPECT_EQ(PreviewQuestion::Asked()[0].ComprehensionTestId(), "fixture_level_1");
    EXPECT_EQ(PreviewQuestion::Asked()[0].TaskNumber(), 1) << "the level's first question";
    EXPECT_EQ(PreviewQuestion::Asked()[0].ReviewData(), nullptr);
    EXPECT_EQ(Platform::UITestInput::Find("Canvas/Preview/Count/Value")->GetComponent<Platform::Text>()->text(), "5");
    EXPECT_FALSE(Shown("Preview/HighScore")) << "never played: no score";
    EXPECT_EQ(Platform::UITestInput::Find("Canvas/Title/Text")->GetComponent<Platform::Text>()->text(), "ひらがな  テスト");
    EXPECT_TRUE(engine.RunUntil([&] { return scene->IsPlayingVoice(); }, 300)) << "the folder's name is spoken after the fade-in";
}

TEST_F(ComprehensionTestLevelSelectSceneTest, ChoosingALevelMovesTheCursorAndRebuildsThePreviewOnlyWhenItChanges) {
    auto owner = Platform::Node::Create("Asker")->AddComponent<FacadeTest::Owner>();
    // 8 right answers out of the 10 questions of this level give the score of 80 read further
    // down. The log goes in before the scene opens.
    UserDataTest::Done(Level("fixture_level_2")->AddComprehensionTestPlayLogAsync(owner, 8));
    ComprehensionTestLevelSelectScene* scene = Open(false, "fixture_levels", "", true);
    ASSERT_NE(scene, nullptr);
    engine.Step(30);
    // Taken after Open, which has already waited for the first preview, so a rise from here on
    // would come from the tap.
    const int setups = scene->Preview()->SetupCount();
    Platform::UITestInput::Tap(CellOf("fixture_level_1")->GetNode()->Find("Content/Button"));
    engine.Step(5);
    EXPECT_EQ(scene->Preview()->SetupCount(), setups) << "the selected level again changes nothing";

    // Kept as an address to compare with and not dereferenced later, because choosing another
    // level replaces this node.
    Platform::Node* first = scene->Preview()->ControllerNode();
    Platform::UITestInput::Tap(CellOf("fixture_level_2")->GetNode()->Find("Content/Button"));
    ASSERT_TRUE(engine.RunUntil([&] { return scene->Preview()->ControllerNode() && scene->Preview()->ControllerNode() != first; }, 300));
    EXPECT_EQ(scene->SelectedComprehensionTestData(), Level("fixture_level_2"));
    EXPECT_TRUE(CellOf("fixture_level_2")->IsCursorShown());
    EXPECT_FALSE(CellOf("fixture_level_1")->IsCursorShown());
    EXPECT_TRUE(Shown("Preview/HighScore"));
    EXPECT_EQ(Platform::UITestInput::Find("Canvas/Preview/HighScore/Value")->GetComponent<Platform::Text>()->text(), "80");
    EXPECT_EQ(Platform::UITestInput::Find("Canvas/Preview/Count/Value")->GetComponent<Platform::Text>()->text(), "10");
    engine.Step(2);
    EXPECT_TRUE(first == nullptr || Platform::UITestInput::Find("Question") != nullptr);
    EXPECT_FALSE(scene->IsPlayingVoice()) << "skipped on entry";
}

TEST_F(ComprehensionTestLevelSelectSceneTest, StartRunsTheSelectedLevelAndLeavingTheTestComesBackToIt) {
    // Loaded without Open, whose longer wait for the preview could last past the scale-in tween.
    SceneBaseLoader::Load(std::make_shared<ComprehensionTestLevelSelectSceneData>(false, "fixture_levels", "fixture_level_2", true, nullptr));
    ASSERT_TRUE(engine.RunUntil([&] { return Scene() && Scene()->IsInitialized(); }, TestSupport::kWorkerWaitFrames));
    EXPECT_EQ(Scene()->SelectedComprehensionTestData(), Level("fixture_level_2"));
    EXPECT_TRUE(CellOf("fixture_level_2")->ScaleInTween().IsActive()) << "the level just left scales in";
    // Taps wait for the preview.
    ASSERT_TRUE(engine.RunUntil([&] { return Scene()->Preview()->ControllerNode() && !TapBlocker::IsBlock(); }, TestSupport::kWorkerWaitFrames));
    Platform::UITestInput::Tap(Platform::UITestInput::Find("Canvas/StartButton"));
    ASSERT_TRUE(engine.RunUntil([&] { return work.Last() != nullptr; }, 600));
    const auto record = work.Last();
    EXPECT_EQ(record->ComprehensionTestId(), "fixture_level_2");
    // Start passes the whole task list of the level, with no earlier results.
    EXPECT_EQ(record->TaskNumbers(), Level("fixture_level_2")->TaskNumbers());
    EXPECT_TRUE(record->ResultDatas.empty());

    // Called directly in place of leaving the work scene. The way back leads to the level the test
    // was started from, so fixture_level_2 is selected again and not the folder's first level.
    record->OnClickBackButton(nullptr);
    ASSERT_TRUE(engine.RunUntil([&] { return Scene() && Scene()->IsInitialized(); }, TestSupport::kWorkerWaitFrames));
    EXPECT_EQ(Scene()->SelectedComprehensionTestData(), Level("fixture_level_2"));
}

TEST_F(ComprehensionTestLevelSelectSceneTest, BackGoesToTheFolderSelectOnThisFolder) {
    ASSERT_NE(Open(true, "fixture_levels", "", true), nullptr);
    engine.Step(30);
    AndroidBackKey::IsPressedVirtual() = true;
    AndroidBackKey::Update();
    ASSERT_TRUE(engine.RunUntil([&] { return folders.Last() != nullptr; }, 600));
    // The record names the folder being left and is not a reset, so the folder screen is told
    // where the child came from.
    EXPECT_FALSE(folders.Last()->IsReset);
    EXPECT_EQ(folders.Last()->ComprehensionTestFolderId, "fixture_levels");
}

TEST_F(ComprehensionTestLevelSelectSceneTest, ALevelWithoutItsQuestionTemplateShowsNoPreviewAndSaysWhich) {
    std::vector<std::string> warnings;
    // The lambda writes to a local vector by reference, so it is unsubscribed within this test,
    // before the vector goes.
    const auto subscription = Platform::Log::Subscribe([&](const std::string& message, const std::string&, Platform::LogType type) {
        if (type == Platform::LogType::Warning) warnings.push_back(message);
    });
    // Open would wait for a question that does not come, so initialisation alone is awaited; the
    // ten steps after it give the preview time to give up and log.
    SceneBaseLoader::Load(std::make_shared<ComprehensionTestLevelSelectSceneData>(true, ComprehensionTestSceneTest::FixtureLevels::UNBUILT_FOLDER, "", true, nullptr));
    engine.RunUntil([&] { return Scene() && Scene()->IsInitialized(); }, TestSupport::kWorkerWaitFrames);
    engine.Step(10);
    Platform::Log::Unsubscribe(subscription);
    ASSERT_NE(Scene(), nullptr);
    EXPECT_EQ(Scene()->Preview()->ControllerNode(), nullptr);
    ASSERT_FALSE(warnings.empty());
    // The latest warning has to name the level, so that whoever reads the log knows which template
    // is lacking.
    EXPECT_NE(warnings.back().find("comprehension_test_id: fixture_level_unbuilt"), std::string::npos) << warnings.back();
}

// MYPROJECT_SCREENSHOT_DIR=<folder> keeps the picture.
TEST(ComprehensionTestLevelSelectScreenshot, LevelsAndAPreview) {
    // Destroyed after the fixture declared below it, so the window is there while the scene is.
    auto window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    struct Run : ComprehensionTestLevelSelectSceneTest {
        void TestBody() override {}
    } run;
    ASSERT_NE(run.Open(true, "fixture_levels", "", true), nullptr);
    run.engine.Step(90);
    const Platform::Image image = window->Device().ReadBackBuffer();
    image.WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / "ComprehensionTestLevelSelectScene.png").string());
    // The preview's green card inside the frame on the right.
    const auto c = image.GetPixel(image.width / 2 + 330, image.height / 2 - 95);
    // The template's #66BB6A is 102, 187, 106, so it passes all three limits with room for small
    // rendering differences. The casts print the channels as numbers even if they are bytes.
    EXPECT_TRUE(c.g > 150 && c.r < 140 && c.b < 140) << int(c.r) << "," << int(c.g) << "," << int(c.b);
}

}  // namespace
}  // namespace MyProject
