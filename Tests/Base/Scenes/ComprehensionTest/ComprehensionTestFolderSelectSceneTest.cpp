#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestFolderMaster.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestFolderSelectScene/ComprehensionTestFolderSelectScene.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestLevelSelectScene/ComprehensionTestLevelSelectSceneData.h"
#include "Base/Scenes/ModeSelectScene/ModeSelectSceneData.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestData.h"
#include "Base/Scripts/System/Data/ComprehensionTestData/ComprehensionTestFolderData.h"
#include "Base/Scripts/System/Scene/SceneBaseLoader.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scenes/ComprehensionTest/ComprehensionTestSceneTestSupport.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WaitFrames.h"

namespace MyProject {
namespace {

TEST(ComprehensionTestFolderSelect, FoldersSortByLevelThenKindAndEachGroupFillsWholeRows) {
    std::vector<ComprehensionTestFolderMaster> rows;
    auto add = [&](const std::string& id, WorkType type, int level, bool isEnable = true) {
        rows.emplace_back(id, id, type, "", level, std::vector<std::string>{}, "moji", "", isEnable);
    };
    add("k1", WorkType::KAZU, 1);
    add("m1", WorkType::MOJI, 1);
    add("c2", WorkType::CHIE, 2);
    add("m2", WorkType::MOJI, 1);
    add("off", WorkType::MOJI, 1, false);
    add("m3", WorkType::MOJI, 1);
    add("k2", WorkType::KAZU, 1);
    add("m4", WorkType::MOJI, 1);
    add("m5", WorkType::MOJI, 1);
    std::vector<std::unique_ptr<ComprehensionTestFolderData>> owned;
    std::vector<const ComprehensionTestFolderData*> folders;
    // All rows are in place before a folder is built from one, because a growing vector may move
    // its elements. The folders sit behind unique_ptr, so the raw pointers collected here stay
    // valid while owned grows.
    for (const auto& row : rows) {
        owned.push_back(std::make_unique<ComprehensionTestFolderData>(row, std::vector<const ComprehensionTestData*>{}));
        folders.push_back(owned.back().get());
    }
    auto ids = [](const std::vector<const ComprehensionTestFolderData*>& list) {
        std::vector<std::string> out;
        for (const auto* folder : list) out.push_back(folder ? folder->ComprehensionTestFolderId() : "-");
        return out;
    };
    // Level is the first key, then kind in the order MOJI, KAZU, CHIE: k1 was added first but
    // lands after the level 1 MOJI folders. The disabled folder is still present here, since
    // Filter is what drops it.
    const auto sorted = ComprehensionTestFolderSelectScene::Sort(folders);
    EXPECT_EQ(ids(sorted), (std::vector<std::string>{"m1", "m2", "off", "m3", "m4", "m5", "k1", "k2", "c2"})) << "ties keep the table's order";
    // Level 0 stands for every level and 4 is the row width. The five MOJI folders take 3 gaps to
    // fill two rows, the two KAZU folders 2 gaps, the lone CHIE folder 3, so 16 entries in all.
    EXPECT_EQ(ids(ComprehensionTestFolderSelectScene::Filter(sorted, 0, 4)),
              (std::vector<std::string>{"m1", "m2", "m3", "m4", "m5", "-", "-", "-", "k1", "k2", "-", "-", "c2", "-", "-", "-"}))
        << "a switched-off folder never shows; every group starts a row";
    EXPECT_EQ(ids(ComprehensionTestFolderSelectScene::Filter(sorted, 2, 4)), (std::vector<std::string>{"c2", "-", "-", "-"}));
    EXPECT_TRUE(ComprehensionTestFolderSelectScene::Filter(sorted, 3, 4).empty());
}

class ModeSelectScene final : public TitleTest::StandIn<ModeSelectSceneData> {};
class ComprehensionTestLevelSelectScene final : public TitleTest::StandIn<ComprehensionTestLevelSelectSceneData> {};

class ComprehensionTestFolderSelectSceneTest : public ComprehensionTestSceneTest::ChildFixture {
public:
    ComprehensionTestFolderSelectSceneTest() {
        UseSceneFile("ComprehensionTestFolderSelectScene");
        UseStandIn<ModeSelectScene>("ModeSelectScene", &modeSelect);
        UseStandIn<ComprehensionTestLevelSelectScene>("ComprehensionTestLevelSelectScene", &levels);
    }
    ComprehensionTestFolderSelectScene* Scene() const {
        Platform::Node* node = Platform::UITestInput::Find("ComprehensionTestFolderSelectScene");
        // A scene on its way out can still be found by name, so one queued for destruction counts
        // as absent. Without that, a wait for the reloaded scene could end on the old one.
        return node && !node->IsDestroyQueued() ? node->GetComponent<ComprehensionTestFolderSelectScene>() : nullptr;
    }
    ComprehensionTestFolderSelectScene* Open(std::shared_ptr<ComprehensionTestFolderSelectSceneData> record) {
        SceneBaseLoader::Load(std::move(record));
        // If the wait runs out, the caller gets whatever Scene() finds then, possibly null, which
        // is why the tests assert on the result of Open.
        engine.RunUntil([&] { return Scene() && Scene()->IsInitialized(); }, TestSupport::kWorkerWaitFrames);
        return Scene();
    }
    ComprehensionTestFolderButtonCell* CellOf(const std::string& folderId) const {
        for (auto* cell : Scene()->GridView()->Cells())
            if (cell->Data() && cell->Data()->ComprehensionTestFolderId() == folderId) return cell;
        return nullptr;
    }
    const ComprehensionTestData* Level(const std::string& id) const {
        return ComprehensionTestDataExtensionMethods::FindByComprehensionTestId(child->ComprehensionTestDatas(), id);
    }

    TitleTest::Catcher<ModeSelectSceneData> modeSelect;
    TitleTest::Catcher<ComprehensionTestLevelSelectSceneData> levels;
};

TEST_F(ComprehensionTestFolderSelectSceneTest, AFolderShowsABadgePerLevelAndOpensItsLevelsWhichComeBackToIt) {
    auto owner = Platform::Node::Create("Asker")->AddComponent<FacadeTest::Owner>();
    // Logged before the scene opens, so that the badges are read with this result in place: 5
    // right answers earn gold on the first level, and the second stays without a badge.
    UserDataTest::Done(Level("fixture_level_1")->AddComprehensionTestPlayLogAsync(owner, 5));
    // The selected level is static and outlives a scene. Setting it to 2 first shows that a reset
    // entry really returns it to 0; the silent setter keeps callbacks out of it.
    ComprehensionTestFolderSelectScene::m_selectedWorkLevel.Mutable().SetValueWithoutCallback(2);
    ASSERT_NE(Open(std::make_shared<ComprehensionTestFolderSelectSceneData>(true, "", nullptr)), nullptr);
    EXPECT_EQ(ComprehensionTestFolderSelectScene::m_selectedWorkLevel.Get().Value(), 0) << "a reset entry shows every level";
    EXPECT_EQ(Platform::UITestInput::Find("Canvas/Header/Counts/MedalCount")->GetComponent<Platform::Text>()->text(), "1") << "one gold badge";

    ComprehensionTestFolderButtonCell* hiragana = CellOf("fixture_levels");
    ASSERT_NE(hiragana, nullptr);
    ASSERT_EQ(hiragana->BadgeIcons().size(), 3u);
    EXPECT_TRUE(hiragana->BadgeBackgrounds()[0]->ActiveSelf());
    EXPECT_TRUE(hiragana->BadgeBackgrounds()[1]->ActiveSelf());
    EXPECT_FALSE(hiragana->BadgeBackgrounds()[2]->ActiveSelf()) << "two levels, two badge places";
    EXPECT_EQ(hiragana->BadgeIcons()[0]->BadgeType(), ComprehensionTestBadgeType::GOLD);
    EXPECT_EQ(hiragana->BadgeIcons()[1]->BadgeType(), ComprehensionTestBadgeType::NONE);

    engine.Step(60);
    Platform::UITestInput::Tap(hiragana->GetNode()->Find("Content/Button"));
    ASSERT_TRUE(engine.RunUntil([&] { return levels.Last() != nullptr; }, 600));
    const auto record = levels.Last();
    // Entering from a folder is a fresh start: no level is named and the voice is not skipped.
    // OnBack is the way home, called by hand below in place of a tap on the level screen.
    EXPECT_TRUE(record->IsReset);
    EXPECT_EQ(record->ComprehensionTestFolderId, "fixture_levels");
    EXPECT_TRUE(record->ComprehensionTestId.empty());
    EXPECT_FALSE(record->IsSkipVoice);
    ASSERT_TRUE(record->OnBack);

    record->OnBack();
    ASSERT_TRUE(engine.RunUntil([&] { return Scene() && Scene()->IsInitialized(); }, TestSupport::kWorkerWaitFrames));
    EXPECT_TRUE(CellOf("fixture_levels")->ScaleInTween().IsActive()) << "the folder just left scales in";
}

TEST_F(ComprehensionTestFolderSelectSceneTest, BackGoesToTheOpenerOrToModeSelect) {
    ASSERT_NE(Open(std::make_shared<ComprehensionTestFolderSelectSceneData>()), nullptr);
    engine.Step(30);
    AndroidBackKey::IsPressedVirtual() = true;
    AndroidBackKey::Update();
    ASSERT_TRUE(engine.RunUntil([&] { return modeSelect.Last() != nullptr; }, 600));

    int backs = 0;
    // With a callback in the record, Back calls it, and just once for the tap. The default record
    // above has none and falls back to mode select.
    ASSERT_NE(Open(std::make_shared<ComprehensionTestFolderSelectSceneData>(false, "", [&] { ++backs; })), nullptr);
    engine.Step(30);
    Platform::UITestInput::Tap(Platform::UITestInput::Find("Canvas/BackButton"));
    engine.Step(2);
    EXPECT_EQ(backs, 1);
}

TEST_F(ComprehensionTestFolderSelectSceneTest, TheSameBadgeAgainLoadsNothingAndNoBadgeHidesTheIcon) {
    Platform::Node* node = Platform::Node::Create("Badge");
    auto* badge = node->AddComponent<ComprehensionTestBadgeIcon>();
    badge->Setup(ComprehensionTestBadgeType::SILVER);
    badge->Setup(ComprehensionTestBadgeType::SILVER);
    EXPECT_EQ(badge->LoadCount(), 1);
    ASSERT_TRUE(engine.RunUntil([&] { return node->GetComponent<Platform::UI::Image>()->sprite() != nullptr; }, 300));
    EXPECT_TRUE(node->GetComponent<Platform::UI::Image>()->Enabled());
    badge->Setup(ComprehensionTestBadgeType::NONE);
    EXPECT_EQ(node->GetComponent<Platform::CanvasGroup>()->alpha(), 0.0f);
    EXPECT_FALSE(node->GetComponent<Platform::UI::Image>()->Enabled());
    badge->Setup(ComprehensionTestBadgeType::GOLD);
    // NONE loads nothing, so the count goes 1 for SILVER, still 1 after the repeat and after NONE,
    // then 2 for GOLD.
    EXPECT_EQ(badge->LoadCount(), 2);
}

// MYPROJECT_SCREENSHOT_DIR=<folder> keeps the picture.
TEST(ComprehensionTestFolderSelectScreenshot, FoldersUnderTheLevelTabs) {
    // Declared before the fixture and so destroyed after it, which keeps the window alive for as
    // long as the scene exists.
    auto window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    // TestBody is pure virtual in the gtest base, so an empty override lets the fixture be used as
    // an ordinary object. GoogleTest does not run SetUp for it; what it needs must come from the
    // constructors.
    struct Run : ComprehensionTestFolderSelectSceneTest {
        void TestBody() override {}
    } run;
    ASSERT_NE(run.Open(std::make_shared<ComprehensionTestFolderSelectSceneData>(true, "", nullptr)), nullptr);
    run.engine.Step(90);
    const Platform::Image image = window->Device().ReadBackBuffer();
    image.WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / "ComprehensionTestFolderSelectScene.png").string());
    ASSERT_NE(run.CellOf("fixture_levels"), nullptr);
    EXPECT_NE(run.CellOf("fixture_levels")->GetNode()->Find("Content/Button/Window/Thumbnail")->GetComponent<Platform::UI::Image>()->sprite(), nullptr)
        << "the folder's picture";
}

}  // namespace
}  // namespace MyProject
