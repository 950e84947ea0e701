#include "Base/Scenes/ThemeWorkSelectScene/Scripts/ThemeWorkSelectScene.h"
#include <gtest/gtest.h>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>
#include "Platform/Text/TextBase.h"
#include "Support/ScreenBoxes.h"
#include "Platform/Render/Screen.h"
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ThemeWorkSelectScene/Scripts/UI/ThemeWorkButtonCells.h"
#include "Base/Scenes/ThemeWorkStageSelectScene/ThemeWorkStageSelectSceneData.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/ThemeWorkFolderData.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/Core/RectTransform.h"
#include "Base/Scenes/ThemeWorkSelectScene/Scripts/UI/ThemeWorkFolderCell.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scenes/ModeSelectScene/MenuSceneTestSupport.h"
#include "Tests/Base/Scripts/UI/Common/OnScreen.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject::MenuTest {

namespace StandIns {
// Lives in its own namespace so that its name cannot be confused with the real scene's, which lies
// in the enclosing MyProject.
class ThemeWorkStageSelectScene final : public StandIn<ThemeWorkStageSelectSceneData> {};
}  // namespace StandIns

namespace {

// Rows and cards repeat under the same names. The tests take this path as the first card of the
// first folder, which belongs to theme_moji_1, and it resolves only while that card is an open
// one.
constexpr const char* kCell = "Canvas/Folders/Content/ThemeWorkFolderCell/Body/Row/Content/ThemeWorkButtonUnlockCell";

// Over the shipped tables; expectations are read from the child's folders, so new content keeps them true.
class ThemeWorkSelectTest : public MenuFixture {
protected:
    ThemeWorkSelectTest() {
        RegisterFile("ThemeWorkSelectScene");
        RegisterStandIns();
        // The scenes on either side get catchers: mode select is where Back leads by default, and
        // the stage map is where a tapped theme leads.
        RegisterStandIn<StandIns::ModeSelectScene>("ModeSelectScene", modeSelect);
        RegisterStandIn<StandIns::ThemeWorkStageSelectScene>("ThemeWorkStageSelectScene", stageMap);
    }
    // A new load builds a new scene, so a pointer or cell taken from here must be fetched again
    // after each Open.
    MyProject::ThemeWorkSelectScene* Menu() const { return Scene<MyProject::ThemeWorkSelectScene>("ThemeWorkSelectScene"); }
    void Open(std::shared_ptr<ThemeWorkSelectSceneData> record) {
        SceneBaseLoader::Load(std::move(record));
        // Waits for the new scene before the test touches it. ASSERT_TRUE returns from the
        // function it stands in, which is why Open has to be void.
        ASSERT_TRUE(WaitFor<MyProject::ThemeWorkSelectScene>("ThemeWorkSelectScene")) << Errors();
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        // Keeps the order on screen, so comparing with Expected checks the order of the folders as
        // well as the choice. The scene must be open, since Menu() is used unchecked.
        for (const ThemeWorkFolderData* folder : Menu()->ShownFolders()) names.push_back(folder->ThemeWorkFolderName());
        return names;
    }
    // The enabled folders of a level (0: every level) whose level the child may play, in table order.
    static std::vector<std::string> Expected(const PlayerData& child, int level, const std::vector<int32_t>& allowed = {}) {
        std::vector<std::string> names;
        for (const auto& folder : child.GetThemeWorkFolderDatas()) {
            // Level 0 lets each enabled folder through, just as tab 0 does; any other number keeps
            // that level alone.
            if (!folder->IsEnable() || (level != 0 && folder->WorkLevel() != level)) continue;
            // An empty list means that no limit is set, not that nothing is allowed. With {2, 3}
            // and level 0, the enabled folders of levels 2 and 3 remain.
            if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), folder->WorkLevel()) == allowed.end()) continue;
            names.push_back(folder->ThemeWorkFolderName());
        }
        return names;
    }
    static ThemeWorkButtonUnlockCell* UnlockCell() {
        Platform::Node* node = Platform::UITestInput::Find(kCell);
        // Null when the first card is missing or locked, so tests assert on it before they read
        // the card's parts.
        return node ? node->GetComponent<ThemeWorkButtonUnlockCell>() : nullptr;
    }
    Catcher<ThemeWorkStageSelectSceneData> stageMap;
};

// Every theme work's name on its card and every theme's name and line on its row, at both 16:9 sizes: a
// card's name inside its card, a row's name and line inside the row and clear of each other and of the
// level beside them.
class ThemeWorkSelectLayout : public ThemeWorkSelectTest, public ::testing::WithParamInterface<TestSupport::WindowSize> {
protected:
    // SetUp runs after the constructors and before the test's body, so the engine is there and the
    // scene is laid out at this size from its first frame.
    void SetUp() override { Platform::Screen::SetSize(GetParam().width, GetParam().height); }
};

TEST_P(ThemeWorkSelectLayout, EveryNameStaysInsideItsCardAndRow) {
    auto child = Child();
    // The arguments are the child, whether the visit resets the tab, the theme to mark, the action
    // for Back and a list that these tests leave empty.
    Open(std::make_shared<ThemeWorkSelectSceneData>(child, true, "", nullptr, std::vector<std::string>{}));
    // A fresh visit slides and fades its first folders in, so boxes measured before this has
    // settled would be off.
    engine.Step(90);
    ASSERT_NE(UnlockCell(), nullptr);
    Platform::Node* cardNode = Platform::UITestInput::Find(std::string(kCell) + "/Button");
    Platform::Node* cardName = Platform::UITestInput::Find(std::string(kCell) + "/Button/Name");
    ASSERT_TRUE(cardNode && cardName);
    const TestSupport::ScreenBox card = TestSupport::BoxOf(cardNode);
    auto* cardText = cardName->GetComponent<Platform::TextBase>();
    int themes = 0;
    // One card serves for all names: each theme's name is written into the same text and measured
    // there. Themes that are locked or scrolled away are covered too, without being opened.
    for (const ThemeWorkData* theme : child->ThemeWorkDatas()) {
        cardText->SetText(theme->ThemeWorkName());
        // Builds the glyphs now instead of on a later frame; without it the box measured next
        // would still be that of the previous name.
        cardText->ForceMeshUpdate();
        const TestSupport::ScreenBox shown = TestSupport::GlyphBox(cardName);
        EXPECT_TRUE(card.Holds(shown, 2)) << theme->ThemeWorkName() << ": " << shown << " leaves its card " << card;
        ++themes;
    }
    // Without this an empty table would let the loop above pass without checking a single name.
    EXPECT_GT(themes, 3);

    const std::string row = "Canvas/Folders/Content/ThemeWorkFolderCell";
    Platform::Node* rowNode = Platform::UITestInput::Find(row + "/Body/Background");
    Platform::Node* name = Platform::UITestInput::Find(row + "/Body/Name");
    Platform::Node* detail = Platform::UITestInput::Find(row + "/Body/Detail");
    Platform::Node* level = Platform::UITestInput::Find(row + "/Body/Level");
    ASSERT_TRUE(rowNode && name && detail && level);
    // The row and its level picture do not change with the texts, so their boxes are measured
    // once, before the loop.
    const TestSupport::ScreenBox background = TestSupport::BoxOf(rowNode);
    const TestSupport::ScreenBox levelBox = TestSupport::BoxOf(level);
    EXPECT_TRUE(background.Holds(levelBox)) << "the level picture " << levelBox << " leaves its row " << background;
    int folders = 0;
    // Goes over disabled folders as well, so a folder's texts are known to fit before it is
    // switched on.
    for (const auto& folder : child->GetThemeWorkFolderDatas()) {
        auto* nameText = name->GetComponent<Platform::TextBase>();
        auto* detailText = detail->GetComponent<Platform::TextBase>();
        nameText->SetText(folder->ThemeWorkFolderName());
        detailText->SetText(folder->Detail());
        nameText->ForceMeshUpdate();
        detailText->ForceMeshUpdate();
        // Both texts are measured after both have been set, so the overlap check compares the name
        // and line of the same folder.
        const TestSupport::ScreenBox nameBox = TestSupport::GlyphBox(name), detailBox = TestSupport::GlyphBox(detail);
        const std::string what = folder->ThemeWorkFolderName();
        EXPECT_TRUE(background.Holds(nameBox)) << what << ": name " << nameBox << " leaves its row " << background;
        EXPECT_TRUE(background.Holds(detailBox)) << what << ": line " << detailBox << " leaves its row " << background;
        EXPECT_FALSE(nameBox.Overlaps(detailBox)) << what << ": the name runs into its line";
        EXPECT_FALSE(nameBox.Overlaps(levelBox)) << what << ": the name runs into the level";
        ++folders;
    }
    EXPECT_GT(folders, 2);
}

INSTANTIATE_TEST_SUITE_P(SixteenByNine, ThemeWorkSelectLayout, ::testing::ValuesIn(TestSupport::kSixteenByNine), TestSupport::SizeName);

TEST_F(ThemeWorkSelectTest, TheLevelTabListsOnlyTheEnabledFoldersOfThatLevel) {
    auto child = Child();
    // These conditions give the tab checks their force: both levels need folders, and level 1 must
    // hold fewer than the whole list, or a tab that filtered nothing could pass.
    ASSERT_FALSE(Expected(*child, 1).empty());
    ASSERT_FALSE(Expected(*child, 2).empty()) << "the shipped folders span two levels";
    ASSERT_LT(Expected(*child, 1).size(), Expected(*child, 0).size());
    Open(std::make_shared<ThemeWorkSelectSceneData>(child, true, "", nullptr, std::vector<std::string>{}));
    EXPECT_EQ(Shown(), Expected(*child, 0));
    EXPECT_FALSE(Active("Canvas/LockText"));
    // The cell is kept across the tab changes below. That works because a tab only hides and shows
    // cells within the same scene and does not load it anew.
    auto* folderCell = Menu()->FolderCellOf(*Menu()->ShownFolders().front());
    ASSERT_NE(folderCell, nullptr);
    // The checks on this cell expect it to vanish on tab 2 and return on tab 1, which holds only
    // if the first folder is of level 1.
    ASSERT_EQ(Menu()->ShownFolders().front()->WorkLevel(), 1);
    EXPECT_TRUE(folderCell->IsVisible());

    Platform::UITestInput::Tap("Canvas/Tabs/Tab2");
    engine.Step(2);
    // The level lives in a static member, so it can be read without the scene and is still there
    // after the next load.
    EXPECT_EQ(ThemeWorkSelectScene::m_selectedWorkLevel.Get().Value(), 2);
    EXPECT_EQ(Shown(), Expected(*child, 2));
    EXPECT_FALSE(folderCell->IsVisible()) << "the level 1 folder is hidden and takes no taps";
    Platform::UITestInput::Tap("Canvas/Tabs/Tab1");
    engine.Step(2);
    EXPECT_EQ(Shown(), Expected(*child, 1));
    EXPECT_TRUE(folderCell->IsVisible());

    // A return from a certificate keeps the tab; a reset entry goes back to all levels.
    Platform::UITestInput::Tap("Canvas/Tabs/Tab3");
    engine.Step(2);
    // The second argument is false here, so the new scene takes over the level left by the old
    // one, 3. The load below passes true and gets 0.
    Open(std::make_shared<ThemeWorkSelectSceneData>(child, false, "", nullptr, std::vector<std::string>{}));
    EXPECT_EQ(ThemeWorkSelectScene::m_selectedWorkLevel.Get().Value(), 3);
    // Holds whether or not level 3 has folders, since two empty lists are equal too.
    EXPECT_EQ(Shown(), Expected(*child, 3));
    Open(std::make_shared<ThemeWorkSelectSceneData>(child, true, "", nullptr, std::vector<std::string>{}));
    EXPECT_EQ(ThemeWorkSelectScene::m_selectedWorkLevel.Get().Value(), 0);
    EXPECT_EQ(Shown(), Expected(*child, 0));
}

// Below the first screen of folders the list scrolls, so the marked theme's cell comes into view.
TEST_F(ThemeWorkSelectTest, TheMarkedThemeInTheLastFolderIsScrolledIntoViewAndPops) {
    auto child = Child();
    // With fewer folders the last one could be in view without scrolling, and the test would prove
    // nothing.
    ASSERT_GE(Expected(*child, 0).size(), 3u) << "more folders than fit on the screen";
    const ThemeWorkFolderData* last = nullptr;
    // Each enabled folder overwrites the one before, so the last one in table order remains.
    for (const auto& folder : child->GetThemeWorkFolderDatas())
        if (folder->IsEnable()) last = folder.get();
    // The first theme of a folder is never locked, so the mark is sure to meet an open cell, the
    // kind that takes it.
    const std::string themeWorkId = last->ThemeWorkLinkedDatas().front().ThemeWorkData()->ThemeWorkId();
    Open(std::make_shared<ThemeWorkSelectSceneData>(child, true, themeWorkId, nullptr, std::vector<std::string>{}));
    // The mark is static. The cell it names clears it on use; left standing, it would be applied
    // again on the next visit.
    EXPECT_TRUE(ThemeWorkButtonUnlockCell::SelectedThemeWorkId.empty()) << "its cell took the mark";
    engine.Step(60);
    ThemeWorkFolderCell* cell = Menu()->FolderCellOf(*last);
    ASSERT_NE(cell, nullptr);
    ASSERT_FALSE(cell->Cells().empty());
    Platform::RectTransform* theme = cell->Cells().front().Get();
    Platform::RectTransform* view = Platform::UITestInput::Find("Canvas/Folders")->GetComponent<Platform::RectTransform>();
    const auto themeCorners = theme->GetWorldCorners();
    const auto viewCorners = view->GetWorldCorners();
    // Corners 0 and 1 are the lower and upper left ones, so their mean is the middle of the cell's
    // height. The middle is enough here: the cell's edges may still reach past the view.
    const float centreY = (themeCorners[0].y + themeCorners[1].y) * 0.5f;
    EXPECT_GT(centreY, viewCorners[0].y) << "the marked theme's cell stands inside the list's view";
    EXPECT_LT(centreY, viewCorners[1].y);
    EXPECT_NEAR(theme->GetNode()->LocalScale().x, 1.0f, 1e-3) << "its scale-in has played to the end";

    // Without a mark the list starts at its top.
    Open(std::make_shared<ThemeWorkSelectSceneData>(child, true, "", nullptr, std::vector<std::string>{}));
    // The normalized position runs from 1 at the top to 0 at the bottom.
    EXPECT_NEAR(Platform::UITestInput::Find("Canvas/Folders")->GetComponent<Platform::ScrollRect>()->verticalNormalizedPosition(), 1.0f, 1e-3);
}

// The list holds more folders than its view: a wheel turn or a drag over it moves it down, also with
// the pointer on a theme's card, whose sideways row hands on what goes up and down.
TEST_F(ThemeWorkSelectTest, AWheelOrADragOverTheListScrollsIt) {
    auto child = Child();
    ASSERT_GE(Expected(*child, 0).size(), 3u) << "more folders than fit on the screen";
    // Each case is a gesture given the list's node. The two on a card ignore it and look up the
    // card themselves, after the scene has been loaded.
    struct Case {
        const char* name;
        std::function<void(Platform::Node* list)> gesture;
    };
    const Case cases[] = {
        {"wheel", [](Platform::Node* list) { Platform::UITestInput::Scroll(list, {0, -3}); }},
        {"drag", [](Platform::Node* list) {
             const glm::vec2 at = Platform::UITestInput::ScreenPosition(list);
             // Screen y runs up, so this pulls the content 200 pixels upwards and brings lower
             // folders into view.
             Platform::UITestInput::DragScreen(at, at + glm::vec2(0, 200), 20);
         }},
        {"wheel on a card", [](Platform::Node*) { Platform::UITestInput::Scroll(Platform::UITestInput::Find(kCell), {0, -3}); }},
        {"drag on a card", [](Platform::Node*) {
             const glm::vec2 at = Platform::UITestInput::ScreenPosition(Platform::UITestInput::Find(kCell));
             // The same pull, begun on a card. The row of cards scrolls sideways and would swallow
             // the drag if it did not pass vertical movement on to the list.
             Platform::UITestInput::DragScreen(at, at + glm::vec2(0, 200), 20);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading anew for each case puts the list back at its top, so one gesture's movement
        // cannot count for the next.
        Open(std::make_shared<ThemeWorkSelectSceneData>(child, true, "", nullptr, std::vector<std::string>{}));
        engine.Step(60);
        Platform::Node* list = Platform::UITestInput::Find("Canvas/Folders");
        auto* scroll = list->GetComponent<Platform::ScrollRect>();
        // Makes sure the start is the top; otherwise the check after the gesture could pass on a
        // list that began further down.
        ASSERT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3);
        c.gesture(list);
        engine.Step(60);
        // Asks for more than a twentieth of the scroll range, so a slight tremble or a bounce that
        // springs back does not count as scrolling.
        EXPECT_LT(scroll->verticalNormalizedPosition(), 0.95f) << "the list did not move";
    }
}

TEST_F(ThemeWorkSelectTest, TheChildsAllowedLevelsFilterTheFoldersAndShowTheNotice) {
    auto child = Child();
    struct Case {
        std::vector<int32_t> levels;
        bool notice;
    };
    // The notice stands whenever some level is barred. {2, 3} and {1, 2} leave levels out, so it
    // shows; {1, 2, 3, 4, 5} leaves none out, so it stays away.
    for (const Case& c : {Case{{2, 3}, true}, Case{{1, 2}, true}, Case{{1, 2, 3, 4, 5}, false}}) {
        SCOPED_TRACE(testing::PrintToString(c.levels));
        // The save has to be finished before the scene is loaded, as the folders are filtered by
        // the saved levels. Each save replaces the levels of the case before.
        ASSERT_TRUE(UserDataTest::Done(child->SaveCanPlayThemeWorkLevelsAsync(Asker(), c.levels)));
        Open(std::make_shared<ThemeWorkSelectSceneData>(child, true, "", nullptr, std::vector<std::string>{}));
        EXPECT_EQ(Shown(), Expected(*child, 0, c.levels));
        EXPECT_EQ(Active("Canvas/LockText"), c.notice);
    }
}

TEST_F(ThemeWorkSelectTest, StarsCountPagesAndTheCertificateShowsAtFortyStages) {
    auto child = Child();
    struct Case {
        int progress;
        int stars;
    };
    // A star stands for ten finished stages, rounded down: 9 gives none, 10 gives one and 39 still
    // three. The values lie on both sides of a step, where an error of one would show.
    for (const Case& c : {Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{39, 3}, Case{40, 4}}) {
        SCOPED_TRACE(c.progress);
        // The two lists run in parallel, theme ids and the progress of each. The scene is then
        // loaded anew, so its cards are built from the new numbers.
        UserDataTest::Done(child->CompleteThemeWorkForDebugAsync(Asker(), {"theme_moji_1"}, {c.progress}));
        Open(std::make_shared<ThemeWorkSelectSceneData>(child, true, "", nullptr, std::vector<std::string>{}));
        ASSERT_NE(UnlockCell(), nullptr) << "the first theme work of a folder is never locked";
        auto* thumbnail = Platform::UITestInput::Find(std::string(kCell) + "/Button/Thumbnail")->GetComponent<Platform::UI::Image>();
        EXPECT_TRUE(thumbnail->Enabled() && thumbnail->sprite()) << "the theme's picture is shown";
        int on = 0;
        // Counts the lit stars among the four, Star0 to Star3, so the test does not depend on
        // which of them light up first.
        for (int k = 0; k < 4; ++k) on += Active(std::string(kCell) + "/Stars/Star" + std::to_string(k) + "/On") ? 1 : 0;
        EXPECT_EQ(on, c.stars);
        // On and Off are checked separately, since a card that showed both or neither would
        // otherwise slip through.
        EXPECT_EQ(Active(std::string(kCell) + "/Certificate/On"), c.progress == 40);
        EXPECT_EQ(Active(std::string(kCell) + "/Certificate/Off"), c.progress != 40);
        // The header counts over the child's themes. As only this one has progress, the total
        // equals the case's number.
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
    // The action stands for what mode select would pass in. It must survive the trip to the stage
    // map and back, which the last check of this test proves.
    Open(std::make_shared<ThemeWorkSelectSceneData>(child, true, "", [&backToMode] { ++backToMode; }, std::vector<std::string>{}));
    Platform::UITestInput::Tap(std::string(kCell) + "/Button");
    // The stage lists are fetched from the bundles first, so the limit is wide; the wait ends as
    // soon as the first record arrives.
    ASSERT_TRUE(engine.RunUntil([&] { return !stageMap.records.empty(); }, 100000)) << Errors();
    // Leaves time for a second load, so that a tap handled twice would show up in the count below.
    engine.Step(30);
    ASSERT_EQ(stageMap.records.size(), 1u) << "one tap, one stage map";
    const auto record = stageMap.Last();
    EXPECT_EQ(record->PlayerData, child);
    EXPECT_EQ(record->ThemeWorkId(), "theme_moji_1");
    EXPECT_EQ(record->AllThemeWorkStageDatas.size(), 40u);
    EXPECT_TRUE(record->IsMoveFromThemeWorkSelect());
    // No stage has been played on the way in, which the record tells with -1 and with IsCleared
    // false.
    EXPECT_EQ(record->PlayedStageNumber(), -1);
    EXPECT_FALSE(record->IsCleared());
    ASSERT_TRUE(record->OnBack);

    record->OnBack({});
    ASSERT_TRUE(WaitFor<MyProject::ThemeWorkSelectScene>("ThemeWorkSelectScene")) << Errors();
    EXPECT_TRUE(ThemeWorkButtonUnlockCell::SelectedThemeWorkId.empty()) << "the theme it came back from was marked and popped";
    Platform::UITestInput::Tap("Canvas/BackButton");
    engine.Step(5);
    // Proves that the select scene opened by the stage map's Back still carries the first opener's
    // action and does not fall back to loading mode select itself.
    EXPECT_EQ(backToMode, 1) << "the opener's Back is handed on through the stage map";
}

// A theme behind an unfinished one shows the cut-out of its row's picture in its folder's colour, half
// seen, and no card to tap; forty stages of the one before it open it. Every locked card of the shipped
// folders is checked, so a theme row naming a picture with no cut-out fails here.
TEST_F(ThemeWorkSelectTest, ALockedThemeShowsItsSilhouetteUntilTheOneBeforeItIsFinished) {
    auto child = Child();
    std::vector<std::string> firsts;
    // Only a folder with two or more themes has one that waits for another. The id of its first
    // theme is kept, since that theme's progress opens the next.
    for (const auto& folder : child->GetThemeWorkFolderDatas())
        if (folder->IsEnable() && folder->ThemeWorkLinkedDatas().size() > 1) firsts.push_back(folder->ThemeWorkLinkedDatas()[0].ThemeWorkData()->ThemeWorkId());
    ASSERT_FALSE(firsts.empty()) << "the shipped folders hold a chain of themes";
    // One stage short of the mark and exactly on it, so the lock must give way at 40 and no
    // sooner.
    for (int progress : {39, 40}) {
        SCOPED_TRACE(progress);
        // The progress list needs one entry per id, so the same number is repeated for each
        // folder's first theme.
        UserDataTest::Done(child->CompleteThemeWorkForDebugAsync(Asker(), firsts, std::vector<int32_t>(firsts.size(), progress)));
        Open(std::make_shared<ThemeWorkSelectSceneData>(child, true, "", nullptr, std::vector<std::string>{}));
        engine.Step(10);
        int locked = 0;
        for (const ThemeWorkFolderData* folder : Menu()->ShownFolders()) {
            const auto& cells = Menu()->FolderCellOf(*folder)->Cells();
            // The cells are matched to the themes by index below, so both lists must be of the
            // same length first.
            ASSERT_EQ(cells.size(), folder->ThemeWorkLinkedDatas().size());
            // Starts at 1 because the first theme of a folder is never locked.
            for (size_t i = 1; i < cells.size(); ++i) {
                const ThemeWorkData& theme = *folder->ThemeWorkLinkedDatas()[i].ThemeWorkData();
                SCOPED_TRACE(theme.ThemeWorkId());
                Platform::Node* node = cells[i]->GetNode();
                const bool isLock = progress < 40 && i == 1;
                // Checking for both components proves that a cell is of one kind and not the
                // other, so no tappable card hides behind a silhouette.
                EXPECT_EQ(node->GetComponent<ThemeWorkButtonLockCell>() != nullptr, isLock);
                EXPECT_EQ(node->GetComponent<ThemeWorkButtonUnlockCell>() != nullptr, !isLock);
                if (!isLock) continue;
                ++locked;
                ASSERT_NE(node->Find("Card/Silhouette"), nullptr);
                auto* silhouette = node->Find("Card/Silhouette")->GetComponent<Platform::UI::Image>();
                const auto picture = Platform::Resources::Load<Platform::Sprite>(theme.SilhouetteSpriteResourcesPath());
                // Without this a missing picture would be null on both sides, and the comparison
                // of sprites below would pass.
                ASSERT_NE(picture, nullptr) << theme.SilhouetteSpriteResourcesPath() << " is drawn";
                EXPECT_TRUE(silhouette->Enabled());
                // Compares the pointers, so it relies on the scene and the test getting the same
                // sprite object for the same path.
                EXPECT_EQ(silhouette->sprite(), picture);
                Platform::Color tint = folder->TextColor();
                // Only the opacity departs from the folder's text colour, so a card that used
                // another colour or full strength fails.
                tint.a = 0.5f;
                EXPECT_EQ(silhouette->color(), tint);
            }
        }
        // Ties the loop to the case: at 39 at least one locked card must have been checked, and at
        // 40 there must be none.
        EXPECT_EQ(locked > 0, progress < 40);
    }
}

// Each folder shows the level picture of its level and each open theme's card that of the theme.
TEST_F(ThemeWorkSelectTest, FoldersAndThemeCardsShowTheirLevelPictures) {
    auto child = Child();
    Open(std::make_shared<ThemeWorkSelectSceneData>(child, true, "", nullptr, std::vector<std::string>{}));
    engine.Step(10);
    auto levelPicture = [](int level) { return Platform::Resources::Load<Platform::Sprite>("level/" + std::to_string(level)); };
    // Gives null for a missing node or image, so a lost picture fails the comparison with the
    // loaded one instead of crashing.
    auto shownSprite = [](Platform::Node* node) -> std::shared_ptr<Platform::Sprite> {
        auto* image = node ? node->GetComponent<Platform::UI::Image>() : nullptr;
        return image ? image->sprite() : nullptr;
    };
    int cards = 0;
    ASSERT_FALSE(Menu()->ShownFolders().empty());
    for (const ThemeWorkFolderData* folder : Menu()->ShownFolders()) {
        SCOPED_TRACE(folder->ThemeWorkFolderName());
        ThemeWorkFolderCell* cell = Menu()->FolderCellOf(*folder);
        ASSERT_NE(cell, nullptr);
        // The expected picture must exist, or two nulls would count as a match.
        ASSERT_NE(levelPicture(folder->WorkLevel()), nullptr);
        EXPECT_EQ(shownSprite(cell->GetNode()->Find("Body/Level")), levelPicture(folder->WorkLevel()));
        for (const auto& rect : cell->Cells()) {
            auto* card = rect.Get() ? rect->GetNode()->GetComponent<ThemeWorkButtonUnlockCell>() : nullptr;
            // Locked themes have no open card and are passed over. The count of the others must
            // end above zero, so the check cannot pass on an empty list.
            if (!card) continue;
            // The theme's own level is used here, not the folder's, as the two are separate values
            // in the data.
            EXPECT_EQ(shownSprite(card->GetNode()->Find("Button/Level")), levelPicture(card->Data()->WorkLevel())) << card->Data()->ThemeWorkId();
            ++cards;
        }
    }
    EXPECT_GT(cards, 0);
}

// A fresh visit with no theme to point at brings the first three folders in, one after another, sliding
// and fading; a visit that points at a theme, or a return, shows them at once.
TEST_F(ThemeWorkSelectTest, OnlyAFreshVisitWithoutAThemeBringsTheFirstFoldersIn) {
    auto child = Child();
    std::vector<const ThemeWorkFolderData*> firsts;
    // Stops at four: the three folders that come in, and a fourth to show that the entrance ends
    // there.
    for (const auto& folder : child->GetThemeWorkFolderDatas())
        if (folder->IsEnable() && firsts.size() < 4) firsts.push_back(folder.get());
    ASSERT_EQ(firsts.size(), 4u) << "a fourth folder, which stays put";
    const std::string firstTheme = firsts[0]->ThemeWorkLinkedDatas().front().ThemeWorkData()->ThemeWorkId();
    struct Case {
        const char* name;
        bool isReset;
        std::string themeWorkId;
        bool entrance;
    };
    for (const Case& c : {Case{"fresh", true, "", true}, Case{"pointing at a theme", true, firstTheme, false}, Case{"return", false, "", false}}) {
        SCOPED_TRACE(c.name);
        // While the new scene loads, Menu() can still return the old one. Keeping its address lets
        // the loop below ignore it.
        const MyProject::ThemeWorkSelectScene* before = Menu();
        // Does not use Open, since that returns only after the scene is up, when the first frames
        // of the fade would already be lost.
        SceneBaseLoader::Load(std::make_shared<ThemeWorkSelectSceneData>(child, c.isReset, c.themeWorkId, nullptr, std::vector<std::string>{}));
        // Per folder: the least opacity seen and the frame it was first whole again after that.
        std::vector<float> least(firsts.size(), 1.0f);
        std::vector<int> whole(firsts.size(), -1);
        int frame = 0, settled = 0;
        // The condition doubles as a probe: it samples each folder's opacity as frames go by and
        // returns true only when there is nothing more to watch.
        engine.RunUntil([&] {
            ++frame;
            auto* menu = Menu();
            if (!menu || menu == before) return false;
            for (size_t i = 0; i < firsts.size(); ++i) {
                ThemeWorkFolderCell* cell = menu->FolderCellOf(*firsts[i]);
                Platform::Node* body = cell ? cell->GetNode()->Find("Body") : nullptr;
                auto* group = body ? body->GetComponent<Platform::CanvasGroup>() : nullptr;
                // The scene can be there before its cells are built; such a folder is skipped
                // until it has a group to read.
                if (!group) continue;
                least[i] = std::min(least[i], group->alpha());
                // A folder counts as whole only after it has been seen faded, as it may be opaque
                // before its fade begins. Opacities of 1, 0, 0.6 and 1 on frames 10 to 13 give a
                // least of 0 and whole at 13.
                if (least[i] < 0.5f && whole[i] < 0 && group->alpha() > 0.999f) whole[i] = frame;
            }
            // The counter moves only once the scene is initialized, so the watch goes on for about
            // ninety frames after that, long enough for the slides to end.
            return menu->IsInitialized() && ++settled > 90;
        }, 200000);
        ASSERT_NE(Menu(), nullptr) << Errors();
        for (size_t i = 0; i < firsts.size(); ++i) {
            SCOPED_TRACE(firsts[i]->ThemeWorkFolderName());
            const bool comesIn = c.entrance && i < 3;
            // The first folder starts at once, so a frame may pass before its opacity is seen.
            if (comesIn) {
                EXPECT_LT(least[i], 0.5f) << "it starts unseen";
            }
            else EXPECT_GT(least[i], 0.999f) << "it is never faded";
            if (comesIn) {
                // The entry starts at -1, so a folder that faded but did not come back in time
                // fails here.
                EXPECT_GT(whole[i], 0) << "it ends whole";
            }
            auto* body = Menu()->FolderCellOf(*firsts[i])->GetNode()->Find("Body")->GetComponent<Platform::RectTransform>();
            EXPECT_NEAR(body->anchoredPosition().x, 0.0f, 1e-3) << "it ends in its place";
        }
        if (c.entrance) {
            // The order is judged by when each fade ends. Strictly smaller frame numbers mean that
            // folders arriving together would fail.
            EXPECT_LT(whole[0], whole[1]) << "one after another";
            EXPECT_LT(whole[1], whole[2]);
        }
    }
}

TEST_F(ThemeWorkSelectTest, BackWithoutABackActionOpensModeSelectAtTheThemeWorksButton) {
    auto child = Child();
    Open(std::make_shared<ThemeWorkSelectSceneData>(child, true, "", nullptr, std::vector<std::string>{}));
    Platform::UITestInput::Tap("Canvas/BackButton");
    ASSERT_TRUE(engine.RunUntil([&] { return !modeSelect.records.empty(); }, 600)) << Errors();
    // The type tells mode select which of its buttons to point at, so a return lands where the
    // child came from.
    EXPECT_EQ(modeSelect.Last()->Type, ModeSelectType::THEME_WORK);
    EXPECT_EQ(modeSelect.Last()->PlayerData, child);
}

// The window comes before the engine, so the engine draws into it.
struct WindowFirst {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
};
// WindowFirst has to stay first in this list, since bases are built from left to right and
// destroyed in reverse.
class ThemeWorkSelectScreenshot : public WindowFirst, public ThemeWorkSelectTest {};

// MYPROJECT_SCREENSHOT_DIR=<folder> keeps the picture.
TEST_F(ThemeWorkSelectScreenshot, TheFolderShowsItsThemeWorkWithTwoPagesOfStars) {
    ASSERT_TRUE(window);
    auto child = Child();
    // Twenty finished stages fill two stars and leave the certificate unearned.
    UserDataTest::Done(child->CompleteThemeWorkForDebugAsync(Asker(), {"theme_moji_1"}, {20}));
    Open(std::make_shared<ThemeWorkSelectSceneData>(child, true, "", nullptr, std::vector<std::string>{}));
    engine.Step(90);
    Platform::Image image = window->Device().ReadBackBuffer();
    image.WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / "ThemeWorkSelectScene.png").string());
    // Reference units from the screen's centre, y up: the theme work's white panel at the folder row's left end, beside its picture.
    const Platform::Color32 panel = image.GetPixel(static_cast<int>(image.width / 2 - 790), static_cast<int>(image.height / 2 - 137));
    EXPECT_TRUE(panel.r > 240 && panel.g > 240 && panel.b > 240) << "the open theme work's panel";
}

// The arrow from a theme to the next one of its folder is its picture in the folder's colour and nothing
// behind it: the corners of its box show the row under it, its middle the folder's colour, on a wide and
// a tall window. MYPROJECT_SCREENSHOT_DIR=<folder> keeps the pictures.
class ThemeWorkSelectShape : public WindowFirst, public ThemeWorkSelectTest, public ::testing::WithParamInterface<TestSupport::WindowSize> {};

TEST_P(ThemeWorkSelectShape, TheArrowToTheNextThemeShowsOnlyItsPictureOverTheRow) {
    ASSERT_TRUE(window);
    const TestSupport::WindowSize size = GetParam();
    // The window was made at 1920 x 1080. It is resized before the scene is loaded, so the scene
    // is laid out for the new shape from the start.
    window->Device().SetBackBufferSize(size.width, size.height);
    auto child = Child();
    UserDataTest::Done(child->CompleteThemeWorkForDebugAsync(Asker(), {"theme_moji_1"}, {20}));
    Open(std::make_shared<ThemeWorkSelectSceneData>(child, true, "", nullptr, std::vector<std::string>{}));
    engine.Step(90);
    ASSERT_FALSE(Menu()->ShownFolders().empty());
    Platform::Node* arrow = Platform::UITestInput::Find(std::string(kCell) + "/Arrow");
    ASSERT_TRUE(arrow && arrow->ActiveInHierarchy());
    // The arrow's node is there even when it is not meant to be seen, so its opacity is checked
    // before its pixels are.
    ASSERT_GT(arrow->GetComponent<Platform::CanvasGroup>()->alpha(), 0.99f) << "the theme has a next one";
    const Platform::Image image = window->Device().ReadBackBuffer();
    // The positions below are in screen pixels and match the picture only if it has the window's
    // size.
    ASSERT_EQ(image.width, size.width);
    image.WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") /
                    ("ThemeWorkSelectScene_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png"))
                       .string());
    const TestSupport::ScreenBox box = TestSupport::BoxOf(arrow);
    const auto at = [&](float fx, float fy) {
        // Turns a fraction of the arrow's box into a pixel, 0 being left or bottom and 1 right or
        // top. Values past 1 lie outside: for a box from x = 100 to 150, 1.3 reads x = 165.
        return image.GetPixel(static_cast<int>(box.min.x + fx * (box.max.x - box.min.x)), static_cast<int>(box.min.y + fy * (box.max.y - box.min.y)));
    };
    // Adds up the differences of the three channels and allows 24 in all, for example 8 in each,
    // so that blending and rounding do not fail the test.
    const auto near = [](Platform::Color32 a, Platform::Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 24; };
    // The row just right of the arrow.
    const Platform::Color32 row = at(1.3f, 0.5f);
    // The points are the two right corners and the middles of the upper and lower edges, places
    // that the arrow's shape leaves free. A backing panel would colour them.
    for (const auto& [fx, fy] : {std::pair{0.95f, 0.95f}, std::pair{0.95f, 0.05f}, std::pair{0.5f, 0.95f}, std::pair{0.5f, 0.05f}}) {
        const Platform::Color32 corner = at(fx, fy);
        EXPECT_TRUE(near(corner, row)) << "at " << fx << ", " << fy << " of the arrow " << box << ": " << int(corner.r) << " " << int(corner.g) << " "
                                       << int(corner.b) << " over a row of " << int(row.r) << " " << int(row.g) << " " << int(row.b);
    }
    // Taken a little left of the centre, where the arrow's body is filled.
    const Platform::Color32 middle = at(0.4f, 0.5f);
    const Platform::Color32 folder = Platform::Color32::FromColor(Menu()->ShownFolders().front()->TextColor());
    EXPECT_TRUE(near(middle, folder)) << "the arrow's middle " << int(middle.r) << " " << int(middle.g) << " " << int(middle.b) << ", the folder's colour "
                                      << int(folder.r) << " " << int(folder.g) << " " << int(folder.b);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ThemeWorkSelectShape, ::testing::Values(TestSupport::WindowSize{1280, 720}, TestSupport::WindowSize{420, 800}),
                         TestSupport::SizeName);

// Every shape of window: the header (Back, the child's icon, the counts, the time left) along the top edge,
// the level tabs under it and the folder list under them down to the foot; every part whole on the screen,
// each folder the list shows whole with its name and its first card legible. In a tall window every target
// is a finger wide. MYPROJECT_SCREENSHOT_DIR=<folder> keeps the pictures.
class ThemeWorkSelectScreenShape : public Testing::ShapedWindow, public ThemeWorkSelectTest, public ::testing::WithParamInterface<Testing::ScreenShape> {
protected:
    // Runs after the window and the engine have been built, so the size set here is the one the
    // scene is opened with.
    ThemeWorkSelectScreenShape() { UseWindowSize(); }
    static TestSupport::ScreenBox Box(const std::string& path) { return TestSupport::BoxOf(Platform::UITestInput::Find(path)); }
    // Below about this many pixels a kana's strokes run together.
    static constexpr float kReadableGlyph = 7.0f;
};

TEST_P(ThemeWorkSelectScreenShape, TheHeaderSitsAtTheTopAndEveryPartLiesWholeOnScreen) {
    ASSERT_TRUE(window);
    const Testing::ScreenShape shape = GetParam();
    // A square window such as 800 x 800 does not count as tall and is spared the finger-width
    // check.
    const bool tall = shape.height > shape.width;
    const float height = static_cast<float>(shape.height);
    auto child = Child();
    // Settings that hide some levels, so the notice at the foot shows too.
    ASSERT_TRUE(UserDataTest::Done(child->SaveCanPlayThemeWorkLevelsAsync(Asker(), {1, 2})));
    Open(std::make_shared<ThemeWorkSelectSceneData>(child, true, "", nullptr, std::vector<std::string>{}));
    engine.Step(90);
    Shot("MYPROJECT_SCREENSHOT_DIR", "ThemeWorkSelectScene");

    // Screen y runs up. Back, the icon and the time left line the top edge; a tall window puts the counts under them.
    float headerBottom = height;
    for (const char* path : {"Canvas/BackButton", "Canvas/Header/PlayerIcon", "Canvas/Header/PlayTimePanel", "Canvas/Header/Counts"}) {
        EXPECT_TRUE(Testing::WhollyOnScreen(path));
        const TestSupport::ScreenBox box = Box(path);
        if (std::string(path) != "Canvas/Header/Counts") {
            // Allows a gap of a twentieth of the height, 40 pixels in an 800 pixel window. The
            // counts are exempt because a tall window puts them in a second line.
            EXPECT_LE(height - box.max.y, 0.05f * height) << path << " " << box << " stands below the top edge";
        }
        // Keeps the lowest edge of the header's parts, the counts included; the tabs must stay
        // below it.
        headerBottom = std::min(headerBottom, box.min.y);
    }
    std::vector<std::pair<std::string, TestSupport::ScreenBox>> targets = {{"back", Box("Canvas/BackButton")}};
    float tabsBottom = height;
    for (int tab = 0; tab < 6; ++tab) {
        const std::string path = "Canvas/Tabs/Tab" + std::to_string(tab);
        EXPECT_TRUE(Testing::WhollyOnScreen(path));
        const TestSupport::ScreenBox box = Box(path);
        // Half a pixel of slack takes up rounding where two parts touch.
        EXPECT_LE(box.max.y, headerBottom + 0.5f) << path << " " << box << " reaches into the header";
        tabsBottom = std::min(tabsBottom, box.min.y);
        targets.emplace_back("tab " + std::to_string(tab), box);
    }
    EXPECT_TRUE(Testing::WhollyOnScreen("Canvas/Folders"));
    const TestSupport::ScreenBox list = Box("Canvas/Folders");
    EXPECT_LE(list.max.y, tabsBottom + 0.5f) << "the folder list " << list << " reaches into the tabs";
    // Screen y runs up, so this asks the list to reach down into the lowest 15 percent: to 108
    // pixels or less in a window 720 high.
    EXPECT_LE(list.min.y, 0.15f * height) << "the folder list " << list << " leaves the foot of the window empty";
    EXPECT_TRUE(Testing::WhollyOnScreen("Canvas/LockText"));
    // Measures the drawn glyphs, since a text can run out of a box that itself lies on the screen.
    const TestSupport::ScreenBox notice = TestSupport::GlyphBox(Platform::UITestInput::Find("Canvas/LockText"));
    EXPECT_TRUE(shape.Whole().Holds(notice)) << "the notice's text " << notice << " leaves the screen";
    EXPECT_LE(notice.max.y, list.min.y + 0.5f) << "the notice " << notice << " lies across the folder list " << list;

    int whole = 0;
    for (const ThemeWorkFolderData* folder : Menu()->ShownFolders()) {
        ThemeWorkFolderCell* cell = Menu()->FolderCellOf(*folder);
        ASSERT_NE(cell, nullptr);
        const TestSupport::ScreenBox row = TestSupport::BoxOf(cell->GetNode()->Find("Body/Background"));
        // A row cut by the list's upper or lower edge is normal in a scrolling list, so only rows
        // that are whole in height are judged. One pixel of slack keeps a row that just touches
        // the edge.
        if (row.min.y < list.min.y - 1 || row.max.y > list.max.y + 1) continue;  // scrolled partly out
        ++whole;
        const std::string what = folder->ThemeWorkFolderName();
        EXPECT_TRUE(list.Grown(0.5f).Holds(row)) << what << ": its row " << row << " runs out of the list " << list;
        const float name = Testing::TallestGlyph(cell->GetNode()->Find("Body/Name"));
        // Measures the height as drawn on the screen, so a layout that fits by shrinking its text
        // too far fails.
        EXPECT_GE(name, kReadableGlyph) << what << ": its name is drawn " << name << " px high";
        ASSERT_FALSE(cell->Cells().empty()) << what;
        Platform::Node* card = cell->Cells().front()->GetNode();
        const TestSupport::ScreenBox cardBox = TestSupport::BoxOf(card);
        EXPECT_TRUE(row.Grown(0.5f).Holds(cardBox)) << what << ": its first card " << cardBox << " runs out of the row " << row;
        if (Platform::Node* cardName = card->Find("Button/Name")) {
            const float glyph = Testing::TallestGlyph(cardName);
            EXPECT_GE(glyph, kReadableGlyph) << what << ": its first card's name is drawn " << glyph << " px high";
        }
        targets.emplace_back(what, cardBox);
    }
    // Rows cut by the edge are skipped above, so without this a list showing none whole would pass
    // unchecked.
    EXPECT_GE(whole, 1) << "the list shows no folder whole";
    // The targets gathered on the way are Back, the six tabs and the first card of each whole row.
    if (tall) Testing::ExpectTouchTargets(shape.Whole(), targets);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ThemeWorkSelectScreenShape,
                         ::testing::Values(Testing::ScreenShape{1280, 720}, Testing::ScreenShape{1920, 1080}, Testing::ScreenShape{420, 800},
                                           Testing::ScreenShape{720, 1280}, Testing::ScreenShape{800, 800}, Testing::ScreenShape{1024, 768}),
                         TestSupport::SizeName);

// A wide window turned upright and back: the header, the tabs, the list and a folder's own parts take their
// tall places, the folder's row inside the narrow screen, and every place comes back exactly as it was.
using ThemeWorkSelectTurn = ThemeWorkSelectScreenShape;

TEST_P(ThemeWorkSelectTurn, TurningTheWindowUprightAndBackRestoresEveryPlace) {
    ASSERT_TRUE(window);
    auto child = Child();
    Open(std::make_shared<ThemeWorkSelectSceneData>(child, true, "", nullptr, std::vector<std::string>{}));
    engine.Step(90);
    const std::string folder = "Canvas/Folders/Content/ThemeWorkFolderCell/Body/";
    const std::vector<std::string> paths = {"Canvas/BackButton", "Canvas/Header/Counts", "Canvas/Header/PlayTimePanel", "Canvas/Tabs/Tab0",
                                            "Canvas/Tabs/Tab5",  "Canvas/Folders",       folder + "Background",        folder + "Name",
                                            folder + "Detail",   folder + "Row"};
    const auto boxes = [&] {
        std::vector<TestSupport::ScreenBox> out;
        // Keeps the order of paths, so that an index names the same part in both snapshots and in
        // the message.
        for (const std::string& path : paths) out.push_back(Box(path));
        return out;
    };
    // Taken after the ninety frames above, when the entrance has ended; an earlier snapshot would
    // differ from the later one for that reason alone.
    const auto before = boxes();
    Platform::Screen::SetSize(420, 800);
    // The layout follows a new size within the next frames, so the boxes are read only after a few
    // of them.
    engine.Step(3);
    for (const std::string& path : paths) EXPECT_TRUE(Testing::WhollyOnScreen(path)) << "upright";
    EXPECT_FALSE(Box(folder + "Name").Overlaps(Box(folder + "Detail"))) << "upright, the folder's name runs into its line";
    EXPECT_FALSE(Box(folder + "Detail").Overlaps(Box(folder + "Row"))) << "upright, the folder's line runs into its row";
    // Goes back to the exact size the scene was opened at. Any place altered for the tall layout
    // and not restored shows up in the comparison.
    Platform::Screen::SetSize(GetParam().width, GetParam().height);
    engine.Step(3);
    const auto after = boxes();
    for (size_t i = 0; i < paths.size(); ++i) {
        EXPECT_TRUE(after[i].SamePlace(before[i])) << paths[i] << " " << after[i] << " against " << before[i];
    }
}

// The alias gives this test a suite name of its own, so it runs from a single wide shape and not
// from the whole list of shapes above.
INSTANTIATE_TEST_SUITE_P(SixteenByNine, ThemeWorkSelectTurn, ::testing::Values(Testing::ScreenShape{1280, 720}), TestSupport::SizeName);

}  // namespace
}  // namespace MyProject::MenuTest
