#include "Base/Scenes/ThemeWorkSelectScene/Scripts/ThemeWorkSelectScene.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ThemeWorkSelectScene/Scripts/UI/ThemeWorkButtonCells.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/ThemeWorkStageSelectSceneData.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/ThemeWorkFolderData.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scenes/ModeSelectScene/MenuSceneTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject::MenuTest {

namespace StandIns {
class ThemeWorkStageSelectScene final : public StandIn<ThemeWorkStageSelectSceneData> {};
}  // namespace StandIns

namespace {

constexpr const char* kCell = "Canvas/Folders/Content/ThemeWorkFolderCell/Row/Content/ThemeWorkButtonUnlockCell";

// The shipped tables: one enabled folder "moji" (level 1) holding theme_moji_1; the folder "kazu" is switched off.
class ThemeWorkSelectTest : public MenuFixture {
protected:
    ThemeWorkSelectTest() {
        RegisterFile("ThemeWorkSelectScene");
        RegisterStandIns();
        RegisterStandIn<StandIns::ModeSelectScene>("ModeSelectScene", modeSelect);
        RegisterStandIn<StandIns::ThemeWorkStageSelectScene>("ThemeWorkStageSelectScene", stageMap);
    }
    MyProject::ThemeWorkSelectScene* Menu() const { return Scene<MyProject::ThemeWorkSelectScene>("ThemeWorkSelectScene"); }
    void Open(std::shared_ptr<ThemeWorkSelectSceneData> record) {
        SceneBaseLoader::Load(std::move(record));
        ASSERT_TRUE(WaitFor<MyProject::ThemeWorkSelectScene>("ThemeWorkSelectScene")) << Errors();
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const ThemeWorkFolderData* folder : Menu()->ShownFolders()) names.push_back(folder->ThemeWorkFolderName());
        return names;
    }
    static ThemeWorkButtonUnlockCell* UnlockCell() {
        Platform::Node* node = Platform::UITestInput::Find(kCell);
        return node ? node->GetComponent<ThemeWorkButtonUnlockCell>() : nullptr;
    }
    Catcher<ThemeWorkStageSelectSceneData> stageMap;
};

TEST_F(ThemeWorkSelectTest, TheLevelTabListsOnlyTheEnabledFoldersOfThatLevel) {
    auto child = Child();
    Open(std::make_shared<ThemeWorkSelectSceneData>(child, true, "", nullptr, std::vector<std::string>{}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"もじ の テーマ"})) << "the switched-off folder is never listed";
    EXPECT_FALSE(Active("Canvas/LockText"));
    auto* folderCell = Menu()->FolderCellOf(*Menu()->ShownFolders().front());
    ASSERT_NE(folderCell, nullptr);
    EXPECT_TRUE(folderCell->IsVisible());

    Platform::UITestInput::Tap("Canvas/Tabs/Tab2");
    engine.Step(2);
    EXPECT_EQ(ThemeWorkSelectScene::m_selectedWorkLevel.Get().Value(), 2);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(folderCell->IsVisible()) << "the level 1 folder is hidden and takes no taps";
    Platform::UITestInput::Tap("Canvas/Tabs/Tab1");
    engine.Step(2);
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_TRUE(folderCell->IsVisible());

    // A return from a certificate keeps the tab; a reset entry goes back to all levels.
    Platform::UITestInput::Tap("Canvas/Tabs/Tab3");
    engine.Step(2);
    Open(std::make_shared<ThemeWorkSelectSceneData>(child, false, "", nullptr, std::vector<std::string>{}));
    EXPECT_EQ(ThemeWorkSelectScene::m_selectedWorkLevel.Get().Value(), 3);
    EXPECT_TRUE(Shown().empty());
    Open(std::make_shared<ThemeWorkSelectSceneData>(child, true, "", nullptr, std::vector<std::string>{}));
    EXPECT_EQ(ThemeWorkSelectScene::m_selectedWorkLevel.Get().Value(), 0);
    EXPECT_EQ(Shown().size(), 1u);
}

TEST_F(ThemeWorkSelectTest, TheChildsAllowedLevelsFilterTheFoldersAndShowTheNotice) {
    auto child = Child();
    struct Case {
        std::vector<int32_t> levels;
        size_t shown;
        bool notice;
    };
    for (const Case& c : {Case{{2, 3}, 0, true}, Case{{1, 2}, 1, true}, Case{{1, 2, 3, 4, 5}, 1, false}}) {
        SCOPED_TRACE(testing::PrintToString(c.levels));
        ASSERT_TRUE(UserDataTest::Done(child->SaveCanPlayThemeWorkLevelsAsync(Asker(), c.levels)));
        Open(std::make_shared<ThemeWorkSelectSceneData>(child, true, "", nullptr, std::vector<std::string>{}));
        EXPECT_EQ(Shown().size(), c.shown);
        EXPECT_EQ(Active("Canvas/LockText"), c.notice);
    }
}

TEST_F(ThemeWorkSelectTest, StarsCountPagesAndTheCertificateShowsAtFortyStages) {
    auto child = Child();
    struct Case {
        int progress;
        int stars;
    };
    for (const Case& c : {Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{39, 3}, Case{40, 4}}) {
        SCOPED_TRACE(c.progress);
        UserDataTest::Done(child->CompleteThemeWorkForDebugAsync(Asker(), {"theme_moji_1"}, {c.progress}));
        Open(std::make_shared<ThemeWorkSelectSceneData>(child, true, "", nullptr, std::vector<std::string>{}));
        ASSERT_NE(UnlockCell(), nullptr) << "the first theme work of a folder is never locked";
        int on = 0;
        for (int k = 0; k < 4; ++k) on += Active(std::string(kCell) + "/Stars/Star" + std::to_string(k) + "/On") ? 1 : 0;
        EXPECT_EQ(on, c.stars);
        EXPECT_EQ(Active(std::string(kCell) + "/Certificate/On"), c.progress == 40);
        EXPECT_EQ(Active(std::string(kCell) + "/Certificate/Off"), c.progress != 40);
        EXPECT_EQ(Platform::UITestInput::Find("Canvas/Header/Counts/SealCount")->GetComponent<Platform::Text>()->text(), std::to_string(c.progress));
        EXPECT_EQ(Platform::UITestInput::Find("Canvas/Header/Counts/CertificateCount")->GetComponent<Platform::Text>()->text(),
                  c.progress == 40 ? "1" : "0");
    }
}

TEST_F(ThemeWorkSelectTest, TappingAThemeOpensItsStageMapWhoseBackReturnsHereAtThatTheme) {
    auto child = Child();
    int backToMode = 0;
    // A scene started directly sets up the asset bundles, which hold the stage lists.
    SceneInitializer::IsInitialized = false;
    Open(std::make_shared<ThemeWorkSelectSceneData>(child, true, "", [&backToMode] { ++backToMode; }, std::vector<std::string>{}));
    Platform::UITestInput::Tap(std::string(kCell) + "/Button");
    ASSERT_TRUE(engine.RunUntil([&] { return !stageMap.records.empty(); }, 100000)) << Errors();
    engine.Step(30);
    ASSERT_EQ(stageMap.records.size(), 1u) << "one tap, one stage map";
    const auto record = stageMap.Last();
    EXPECT_EQ(record->PlayerData, child);
    EXPECT_EQ(record->ThemeWorkId(), "theme_moji_1");
    EXPECT_EQ(record->AllThemeWorkStageDatas.size(), 40u);
    EXPECT_TRUE(record->IsMoveFromThemeWorkSelect());
    EXPECT_EQ(record->PlayedStageNumber(), -1);
    EXPECT_FALSE(record->IsCleared());
    ASSERT_TRUE(record->OnBack);

    record->OnBack({});
    ASSERT_TRUE(WaitFor<MyProject::ThemeWorkSelectScene>("ThemeWorkSelectScene")) << Errors();
    EXPECT_TRUE(ThemeWorkButtonUnlockCell::SelectedThemeWorkId.empty()) << "the theme it came back from was marked and popped";
    Platform::UITestInput::Tap("Canvas/BackButton");
    engine.Step(5);
    EXPECT_EQ(backToMode, 1) << "the opener's Back is handed on through the stage map";
}

TEST_F(ThemeWorkSelectTest, BackWithoutABackActionOpensModeSelectAtTheThemeWorksButton) {
    auto child = Child();
    Open(std::make_shared<ThemeWorkSelectSceneData>(child, true, "", nullptr, std::vector<std::string>{}));
    Platform::UITestInput::Tap("Canvas/BackButton");
    ASSERT_TRUE(engine.RunUntil([&] { return !modeSelect.records.empty(); }, 600)) << Errors();
    EXPECT_EQ(modeSelect.Last()->Type, ModeSelectType::THEME_WORK);
    EXPECT_EQ(modeSelect.Last()->PlayerData, child);
}

// The window comes before the engine, so the engine draws into it.
struct WindowFirst {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
};
class ThemeWorkSelectScreenshot : public WindowFirst, public ThemeWorkSelectTest {};

// MYPROJECT_SCREENSHOT_DIR=<folder> keeps the picture.
TEST_F(ThemeWorkSelectScreenshot, TheFolderShowsItsThemeWorkWithTwoPagesOfStars) {
    ASSERT_TRUE(window);
    auto child = Child();
    UserDataTest::Done(child->CompleteThemeWorkForDebugAsync(Asker(), {"theme_moji_1"}, {20}));
    Open(std::make_shared<ThemeWorkSelectSceneData>(child, true, "", nullptr, std::vector<std::string>{}));
    engine.Step(90);
    Platform::Image image = window->Device().ReadBackBuffer();
    image.WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / "ThemeWorkSelectScene.png").string());
    // Reference units from the screen's centre, y up: the theme work's white panel at the folder row's left end.
    const Platform::Color32 panel = image.GetPixel(static_cast<int>(image.width / 2 - 570), static_cast<int>(image.height / 2 - 137));
    EXPECT_TRUE(panel.r > 240 && panel.g > 240 && panel.b > 240) << "the open theme work's panel";
}

}  // namespace
}  // namespace MyProject::MenuTest
