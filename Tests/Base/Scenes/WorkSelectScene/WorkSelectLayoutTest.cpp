// Where work select's cards and the folder's works stand, at two window sizes: every title the grid
// shows without scrolling is whole, inside the grid, its panel and the screen.
#include <gtest/gtest.h>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>
#include <memory>
#include <functional>
#include <optional>
#include <set>
#include <vector>
#include <string>
#include "Base/Scenes/WorkSelectScene/WorkSelectScene.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkFolderMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/UI/Icon/LevelIcon.h"
#include "Base/Scripts/UI/Work/WorkNameText.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/Image.h"
#include "Platform/Render/Screen.h"
#include "Support/ScreenBoxes.h"
#include "Tests/Base/Scenes/ModeSelectScene/MenuSceneTestSupport.h"
#include "Tests/Base/Scenes/WorkSelectScene/WorkGridTestSupport.h"
#include "Tests/Base/Scripts/UI/Common/OnScreen.h"

namespace MyProject::MenuTest {
namespace {

using namespace WorkGridTest;

class WorkSelectLayout : public MenuFixture, public ::testing::WithParamInterface<TestSupport::WindowSize> {
protected:
    WorkSelectLayout() {
        RegisterFile("WorkSelectScene");
        RegisterStandIns();
    }
    void SetUp() override { Platform::Screen::SetSize(GetParam().width, GetParam().height); }

    void Open(const std::string& workId, bool isReset) {
        SceneBaseLoader::Load(std::make_shared<WorkSelectSceneData>(Child(), isReset, WorkId(workId), 0, nullptr, false));
        ASSERT_TRUE(WaitFor<MyProject::WorkSelectScene>("WorkSelectScene")) << Errors();
        engine.Step(90);
    }
    TestSupport::ScreenBox WholeScreen() const { return GetParam().Whole(); }
    // A card's title lies whole inside every box that frames it.
    template <class Cell>
    void ExpectTitleInside(Cell* cell, const std::string& what, std::initializer_list<std::pair<const char*, TestSupport::ScreenBox>> frames) {
        auto* name = cell->GetNode()->template GetComponentInChildren<WorkNameText>();
        ASSERT_NE(name, nullptr) << what;
        const TestSupport::ScreenBox title = TestSupport::GlyphBox(name->GetNode());
        ASSERT_FALSE(title.IsEmpty()) << what << ": no title";
        for (const auto& [name, frame] : frames) EXPECT_TRUE(frame.Holds(title, 2)) << what << ": title " << title << " leaves the " << name << " " << frame;
    }
};

// The whole rows the grid shows before any scroll: their titles are never cut off at the bottom.
TEST_P(WorkSelectLayout, EveryCardOfTheFirstTwoRowsShowsItsWholeTitle) {
    Open("", true);  // nothing marked: the grid stands at its top
    const TestSupport::ScreenBox grid = TestSupport::BoxOf(Platform::UITestInput::Find("Canvas/Grid"));
    const auto cells = Grid()->Cells();
    ASSERT_GE(cells.size(), 8u);
    int checked = 0;
    for (size_t i = 0; i < 8; ++i) {
        if (!cells[i]->IsVisible() || !cells[i]->Data()) continue;  // the empty cells that end a group's row
        ExpectTitleInside(cells[i], "card " + std::to_string(i), {{"grid", grid}, {"screen", WholeScreen()}});
        ++checked;
    }
    EXPECT_GE(checked, 5);
}

// Every name the menu can show, set on a card of the first row, shows whole under its card: inside its
// cell and clear of the card below (its badges too). The longest ones, which at the full size wrap to a
// third line and run into the next row, are drawn smaller; the others keep the full size.
TEST_P(WorkSelectLayout, EveryTitleStaysInsideItsCellAndClearOfTheCardBelow) {
    std::set<std::string> names;
    for (const WorkFolderMaster& folder : WorkFolderMasterTable::All()) names.insert(folder.WorkFolderName());
    for (const WorkMaster& work : WorkMasterTable::All()) {
        names.insert(work.WorkName());
        if (!work.WorkNameInFolderOverride().empty()) names.insert(work.WorkNameInFolderOverride());
    }
    struct Grid {
        const char* what;
        const char* opened;  // the work the screen opens on: none for the grid at its top, a folder's work for its dialog
        std::function<std::vector<Platform::Node*>()> cells;
    };
    const auto nodes = [](const auto& cells) {
        std::vector<Platform::Node*> out;
        for (auto* cell : cells) out.push_back(cell->Data() ? cell->GetNode() : nullptr);
        return out;
    };
    const Grid grids[] = {{"the main grid", "", [&] { return nodes(WorkGridTest::Grid()->Cells()); }},
                          {"a folder", "number_addition_draw_1", [&] { return nodes(Dialog()->GridView()->Cells()); }}};
    for (const Grid& grid : grids) {
        SCOPED_TRACE(grid.what);
        Open(grid.opened, std::string(grid.opened).empty());
        const std::vector<Platform::Node*> cells = grid.cells();
        ASSERT_GE(cells.size(), 5u);
        size_t column = 0;
        while (column < 4 && !(cells[column] && column + 4 < cells.size() && cells[column + 4])) ++column;
        ASSERT_LT(column, 4u) << "no column with a card in both rows";
        auto* name = cells[column]->GetComponentInChildren<WorkNameText>();
        ASSERT_NE(name, nullptr);
        auto* text = name->GetNode()->GetComponent<Platform::TextBase>();
        const TestSupport::ScreenBox cellBox = TestSupport::BoxOf(cells[column]);
        TestSupport::ScreenBox below;  // the card under it, badges included
        for (Platform::RectTransform* part : cells[column + 4]->GetComponentsInChildren<Platform::RectTransform>(false)) {
            Platform::Node* node = part->GetNode();
            // The cell's own rect and its content's span the whole cell; the name is not the card.
            if (node == cells[column + 4] || node->Name() == "Content" || !node->ActiveInHierarchy() || node->GetComponentInParent<WorkNameText>()) continue;
            const TestSupport::ScreenBox box = TestSupport::BoxOf(node);
            below.Add(box.min);
            below.Add(box.max);
        }
        ASSERT_FALSE(below.IsEmpty());
        int smaller = 0;
        for (const std::string& shown : names) {
            name->Setup(shown);
            name->ForceMeshUpdate();
            smaller += text->fontSize() < text->fontSizeMax();
            const TestSupport::ScreenBox title = TestSupport::GlyphBox(name->GetNode());
            EXPECT_TRUE(cellBox.Holds(title)) << shown << ": " << title << " leaves its cell " << cellBox;
            EXPECT_FALSE(below.Overlaps(title)) << shown << ": " << title << " runs into the card below " << below;
        }
        EXPECT_GT(smaller, 0) << "no name is long enough to need the smaller size: the long case is not met";
        EXPECT_LT(smaller, static_cast<int>(names.size()) / 4) << "most names are drawn smaller than the full size";
    }
}

// A folder of five works shows them in two rows, every title inside the window, the frame drawn in it
// and its grid.
TEST_P(WorkSelectLayout, EveryTitleOfAFiveWorkFolderLiesInsideItsPanel) {
    Open("number_addition_draw_1", false);
    ASSERT_TRUE(Dialog()->IsOpen());
    const TestSupport::ScreenBox window = TestSupport::BoxOf(Platform::UITestInput::Find("Canvas/WorkFolderDialog/Window"));
    // The frame's picture, stretched over its rect, draws its border inside a clear margin.
    const TestSupport::ScreenBox frame = TestSupport::VisibleBoxOf(Platform::UITestInput::Find("Canvas/WorkFolderDialog/Window/Frame"));
    ASSERT_FALSE(frame.IsEmpty());
    const TestSupport::ScreenBox grid = TestSupport::BoxOf(Platform::UITestInput::Find("Canvas/WorkFolderDialog/Window/Grid"));
    EXPECT_TRUE(WholeScreen().Holds(window)) << "the folder's window " << window;
    int checked = 0;
    for (auto* cell : Dialog()->GridView()->Cells()) {
        if (!cell->Data()) continue;
        ExpectTitleInside(cell, cell->Data()->WorkId().Value(), {{"window", window}, {"frame", frame}, {"grid", grid}});
        ++checked;
    }
    EXPECT_EQ(checked, 5);
}

// The share of a picture's height its top border takes: from the top of its middle column, the opaque
// pixels of the first opaque pixel's colour.
float TopBorderShare(const Platform::Sprite& sprite) {
    const Platform::Texture2D* texture = sprite.texture();
    if (!texture) return 0;
    const Platform::Rect r = sprite.rect();
    const int x = static_cast<int>(r.x + r.width / 2);
    std::optional<Platform::Color32> border;
    for (int y = static_cast<int>(r.yMax()) - 1; y >= static_cast<int>(r.y); --y) {
        const Platform::Color32 p = texture->GetPixel32(x, y);
        if (p.a < 128) continue;
        if (!border) border = p;
        const int differs = std::abs(p.r - border->r) + std::abs(p.g - border->g) + std::abs(p.b - border->b);
        if (differs > 48) return (r.yMax() - static_cast<float>(y) - 1) / r.height;
    }
    return 0;
}

// Every folder's name, as the folder's dialog shows it, lies inside the window below its coloured border
// and clear of the frame that holds the works (it ran across the border's lower edge).
TEST_P(WorkSelectLayout, EveryFolderNameStaysInsideTheWindowAboveTheFrame) {
    Open("number_addition_draw_1", false);
    ASSERT_TRUE(Dialog()->IsOpen());
    Platform::Node* titleNode = Platform::UITestInput::Find("Canvas/WorkFolderDialog/Window/Title");
    ASSERT_NE(titleNode, nullptr);
    auto* title = titleNode->GetComponent<Platform::TextBase>();
    Platform::Node* windowNode = Platform::UITestInput::Find("Canvas/WorkFolderDialog/Window");
    TestSupport::ScreenBox inside = TestSupport::BoxOf(windowNode);
    const auto windowPicture = windowNode->GetComponent<Platform::UI::Image>()->sprite();
    ASSERT_NE(windowPicture, nullptr);
    const float border = TopBorderShare(*windowPicture);
    ASSERT_GT(border, 0.0f) << "the window's picture has no border";
    inside.max.y -= border * (inside.max.y - inside.min.y);
    // The frame's picture, stretched over its rect, draws its border inside a clear margin.
    const TestSupport::ScreenBox frame = TestSupport::VisibleBoxOf(Platform::UITestInput::Find("Canvas/WorkFolderDialog/Window/Frame"));
    ASSERT_FALSE(frame.IsEmpty());
    int folders = 0;
    for (const WorkFolderMaster& folder : WorkFolderMasterTable::All()) {
        title->SetText(folder.WorkFolderNameWithoutNewLine());
        title->ForceMeshUpdate();
        const TestSupport::ScreenBox shown = TestSupport::GlyphBox(titleNode);
        ASSERT_FALSE(shown.IsEmpty()) << folder.WorkFolderId();
        EXPECT_TRUE(inside.Holds(shown, 2)) << folder.WorkFolderId() << ": " << shown << " runs across the window's border " << inside;
        EXPECT_FALSE(frame.Overlaps(shown)) << folder.WorkFolderId() << ": " << shown << " runs into the frame " << frame;
        ++folders;
    }
    EXPECT_GT(folders, 10);
}

INSTANTIATE_TEST_SUITE_P(SixteenByNine, WorkSelectLayout, ::testing::ValuesIn(TestSupport::kSixteenByNine), TestSupport::SizeName);

// The level stars of every card the grid and a folder show, at the 16:9 sizes, a 4:3 and a long
// phone screen: each star lies inside the screen (the leftmost cards' crossed its left edge).
class LevelStarLayout : public WorkSelectLayout {};

TEST_P(LevelStarLayout, EveryShownLevelStarLiesInsideTheScreen) {
    struct Grid {
        const char* what;
        const char* opened;
    };
    for (const Grid& grid : {Grid{"the main grid", ""}, Grid{"a folder", "number_addition_draw_1"}}) {
        SCOPED_TRACE(grid.what);
        Open(grid.opened, std::string(grid.opened).empty());
        Platform::Node* root = std::string(grid.opened).empty() ? Platform::UITestInput::Find("Canvas/Grid") : Platform::UITestInput::Find("Canvas/WorkFolderDialog");
        ASSERT_NE(root, nullptr);
        int checked = 0;
        for (LevelIcon* star : root->GetComponentsInChildren<LevelIcon>(false)) {
            if (!star->GetNode()->ActiveInHierarchy()) continue;
            const TestSupport::ScreenBox box = TestSupport::BoxOf(star->GetNode());
            if (box.max.y < 0 || box.min.y > GetParam().height) continue;  // scrolled out of sight
            EXPECT_TRUE(WholeScreen().Holds(box)) << star->GetNode()->Parent()->Name() << " star " << box << " leaves the screen " << WholeScreen();
            ++checked;
        }
        EXPECT_GT(checked, 0) << "no level star shown";
    }
}

const TestSupport::WindowSize kStarSizes[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {2340, 1080}};
INSTANTIATE_TEST_SUITE_P(Screens, LevelStarLayout, ::testing::ValuesIn(kStarSizes), TestSupport::SizeName);

// Work select in windows of other shapes than the layout's; MYPROJECT_SCREENSHOT_DIR=<folder> keeps the
// pictures.
class WorkSelectShape : public Testing::ShapedWindow, public MenuFixture, public ::testing::WithParamInterface<Testing::ScreenShape> {
protected:
    WorkSelectShape() {
        UseWindowSize();
        RegisterFile("WorkSelectScene");
        RegisterStandIns();
    }
    // One child for every opening.
    void Open(const std::string& workId, bool isReset) {
        if (!m_child) m_child = Child();
        SceneBaseLoader::Load(std::make_shared<WorkSelectSceneData>(m_child, isReset, WorkId(workId), 0, nullptr, false));
        ASSERT_TRUE(WaitFor<MyProject::WorkSelectScene>("WorkSelectScene")) << Errors();
        engine.Step(90);
    }
    // The seal and medal counts of up to five digits, each on one line inside its panel, clear of both icons.
    void ExpectCountsOnOneLineClearOfTheIcons();
    // Opens work select on each folder's first work and checks the folder's dialog; the folders this
    // child sees are counted.
    template <class Check>
    int ForEveryFolderDialog(Check check) {
        int folders = 0;
        for (const WorkFolderMaster& folder : WorkFolderMasterTable::All()) {
            if (folder.WorkIds().empty()) continue;
            SCOPED_TRACE(folder.WorkFolderId());
            Open(folder.WorkIds().front(), false);
            if (!Dialog()->IsOpen()) continue;  // a folder whose works this child does not see
            check(folder);
            ++folders;
        }
        return folders;
    }
    std::shared_ptr<PlayerData> m_child;
};

// The seal and medal counts of a child who has done everything run to five digits: each stays on one
// line inside the counts' panel, clear of both icons.
TEST_P(WorkSelectShape, CountsOfUpToFiveDigitsStayOnOneLineClearOfTheIcons) {
    ASSERT_TRUE(window);
    Open("", true);
    ExpectCountsOnOneLineClearOfTheIcons();
    Shot("MYPROJECT_SCREENSHOT_DIR", "WorkSelectScene_counts");
}

void WorkSelectShape::ExpectCountsOnOneLineClearOfTheIcons() {
    const std::string counts = "Canvas/Header/Counts/";
    const TestSupport::ScreenBox panel = TestSupport::BoxOf(Platform::UITestInput::Find(counts.substr(0, counts.size() - 1)));
    const TestSupport::ScreenBox sealIcon = TestSupport::BoxOf(Platform::UITestInput::Find(counts + "SealIcon"));
    const TestSupport::ScreenBox medalIcon = TestSupport::BoxOf(Platform::UITestInput::Find(counts + "MedalIcon"));
    for (const char* shown : {"7", "1216", "12160", "99999"}) {
        SCOPED_TRACE(shown);
        for (const char* name : {"SealCount", "MedalCount"}) {
            Platform::Node* node = Platform::UITestInput::Find(counts + name);
            auto* text = node->GetComponent<Platform::TextBase>();
            text->SetText(shown);
            text->ForceMeshUpdate();
            const TestSupport::ScreenBox box = TestSupport::GlyphBox(node);
            ASSERT_FALSE(box.IsEmpty()) << name;
            EXPECT_EQ(text->textInfo().lineCount, 1) << name << " breaks onto " << text->textInfo().lineCount << " lines";
            EXPECT_TRUE(panel.Holds(box, 2)) << name << " " << box << " leaves its panel " << panel;
            EXPECT_FALSE(box.Overlaps(sealIcon)) << name << " " << box << " runs into the seal " << sealIcon;
            EXPECT_FALSE(box.Overlaps(medalIcon)) << name << " " << box << " runs into the medal " << medalIcon;
        }
    }
}

// Every folder's dialog: each title of a card it shows lies inside the window, the frame drawn in it and
// the grid (long titles of the trump, memory and length folders ran past the panel onto the frame).
TEST_P(WorkSelectShape, EveryFoldersCardTitlesLieInsideItsPanel) {
    ASSERT_TRUE(window);
    const int folders = ForEveryFolderDialog([&](const WorkFolderMaster& folder) {
        // The window's panel inside its coloured border, as wide on every side as at the top.
        Platform::Node* windowNode = Platform::UITestInput::Find("Canvas/WorkFolderDialog/Window");
        TestSupport::ScreenBox window = TestSupport::BoxOf(windowNode);
        const auto windowPicture = windowNode->GetComponent<Platform::UI::Image>()->sprite();
        ASSERT_NE(windowPicture, nullptr);
        const float border = TopBorderShare(*windowPicture) * (window.max.y - window.min.y);
        ASSERT_GT(border, 0.0f) << "the window's picture has no border";
        window = window.Grown(-border);
        const TestSupport::ScreenBox frame = TestSupport::VisibleBoxOf(Platform::UITestInput::Find("Canvas/WorkFolderDialog/Window/Frame"));
        const TestSupport::ScreenBox grid = TestSupport::BoxOf(Platform::UITestInput::Find("Canvas/WorkFolderDialog/Window/Grid"));
        for (auto* cell : Dialog()->GridView()->Cells()) {
            if (!cell->Data() || !cell->GetNode()->ActiveInHierarchy()) continue;
            // Only the cards the grid shows: a row scrolled half out is clipped by it.
            const TestSupport::ScreenBox card = TestSupport::BoxOf(cell->GetNode());
            if (card.min.y < grid.min.y - 1 || card.max.y > grid.max.y + 1) continue;
            auto* name = cell->GetNode()->GetComponentInChildren<WorkNameText>();
            ASSERT_NE(name, nullptr);
            const TestSupport::ScreenBox title = TestSupport::GlyphBox(name->GetNode());
            ASSERT_FALSE(title.IsEmpty()) << cell->Data()->WorkId().Value();
            for (const auto& [what, box] : {std::pair{"window's panel", window}, {"frame", frame}, {"grid", grid}})
                EXPECT_TRUE(box.Holds(title, 2)) << cell->Data()->WorkId().Value() << ": title " << title << " leaves the " << what << " " << box;
        }
        if (folder.WorkFolderId() == "number_trump" || folder.WorkFolderId() == "thinking_memory" || folder.WorkFolderId() == "number_length")
            Shot("MYPROJECT_SCREENSHOT_DIR", "WorkFolderDialog_" + folder.WorkFolderId());
    });
    EXPECT_GT(folders, 10);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WorkSelectShape, Testing::ScreenShapes(), TestSupport::SizeName);

// Work select in windows taller than wide.
class WorkSelectTallShape : public WorkSelectShape {
protected:
    TestSupport::ScreenBox Whole() const { return GetParam().Whole(); }
    void ExpectTouchTargets(const std::vector<std::pair<std::string, TestSupport::ScreenBox>>& boxes) { Testing::ExpectTouchTargets(Whole(), boxes); }
    // The cards a grid shows whole, without scrolling.
    template <class Cells>
    std::vector<std::pair<std::string, TestSupport::ScreenBox>> WholeCards(const Cells& cells, const TestSupport::ScreenBox& grid) {
        std::vector<std::pair<std::string, TestSupport::ScreenBox>> out;
        for (auto* cell : cells) {
            if (!cell->Data() || !cell->GetNode()->ActiveInHierarchy()) continue;
            const TestSupport::ScreenBox card = TestSupport::BoxOf(cell->GetNode());
            if (card.min.y < grid.min.y - 1 || card.max.y > grid.max.y + 1) continue;
            out.emplace_back("card " + std::to_string(out.size()), card);
        }
        return out;
    }
};

// The header's buttons, the level tabs and the cards the grid shows are whole on the screen, each at
// least a finger wide and high, none over another; a tap on each tab's centre selects its level.
TEST_P(WorkSelectTallShape, EveryCardTabAndHeaderButtonIsATouchTargetOnTheScreen) {
    ASSERT_TRUE(window);
    Open("", true);
    std::vector<std::pair<std::string, TestSupport::ScreenBox>> targets;
    for (const char* path : {"Canvas/BackButton", "Canvas/WorkSearchButton", "Canvas/ComprehensionTestButton"})
        targets.emplace_back(path, TestSupport::BoxOf(Platform::UITestInput::Find(path)));
    for (int tab = 0; tab < 6; ++tab) {
        const std::string path = "Canvas/Tabs/Tab" + std::to_string(tab);
        targets.emplace_back(path, TestSupport::BoxOf(Platform::UITestInput::Find(path)));
    }
    const TestSupport::ScreenBox grid = TestSupport::BoxOf(Platform::UITestInput::Find("Canvas/Grid"));
    const auto cards = WholeCards(Grid()->Cells(), grid);
    EXPECT_GE(cards.size(), 4u) << "the grid shows fewer than two rows of two cards";
    for (const auto& card : cards) targets.push_back(card);
    ExpectTouchTargets(targets);
    ExpectCountsOnOneLineClearOfTheIcons();
    Shot("MYPROJECT_SCREENSHOT_DIR", "WorkSelectScene_tall");

    for (int tab : {3, 1, 5, 0}) {
        Platform::UITestInput::Tap("Canvas/Tabs/Tab" + std::to_string(tab));
        engine.Step(5);
        EXPECT_EQ(MyProject::WorkSelectScene::m_selectedWorkLevel.Get().Value(), tab) << "a tap on tab " << tab;
    }
}

// Every folder in a tall window: the works it shows and its close button are whole on the screen,
// touch-sized and apart; each work's title lies inside the window and the grid, clear of the others.
TEST_P(WorkSelectTallShape, EveryFoldersWorksAreTouchTargetsWithTheirTitlesInsideTheWindow) {
    ASSERT_TRUE(window);
    const int folders = ForEveryFolderDialog([&](const WorkFolderMaster& folder) {
        const TestSupport::ScreenBox windowBox = TestSupport::BoxOf(Platform::UITestInput::Find("Canvas/WorkFolderDialog/Window"));
        const TestSupport::ScreenBox grid = TestSupport::BoxOf(Platform::UITestInput::Find("Canvas/WorkFolderDialog/Window/Grid"));
        auto targets = WholeCards(Dialog()->GridView()->Cells(), grid);
        // Two whole rows before any scroll.
        EXPECT_GE(static_cast<int>(targets.size()), std::min(4, Dialog()->GridView()->DataCount())) << "the folder shows too few works at once";
        targets.emplace_back("close", TestSupport::BoxOf(Platform::UITestInput::Find("Canvas/WorkFolderDialog/Window/CloseButton")));
        ExpectTouchTargets(targets);
        std::vector<TestSupport::ScreenBox> titles;
        for (auto* cell : Dialog()->GridView()->Cells()) {
            if (!cell->Data() || !cell->GetNode()->ActiveInHierarchy()) continue;
            const TestSupport::ScreenBox card = TestSupport::BoxOf(cell->GetNode());
            if (card.min.y < grid.min.y - 1 || card.max.y > grid.max.y + 1) continue;
            const TestSupport::ScreenBox title = TestSupport::GlyphBox(cell->GetNode()->GetComponentInChildren<WorkNameText>()->GetNode());
            ASSERT_FALSE(title.IsEmpty()) << cell->Data()->WorkId().Value();
            EXPECT_TRUE(windowBox.Holds(title, 8)) << cell->Data()->WorkId().Value() << ": title " << title << " leaves the window " << windowBox;
            EXPECT_TRUE(grid.Holds(title)) << cell->Data()->WorkId().Value() << ": title " << title << " leaves the grid " << grid;
            for (const auto& other : titles) EXPECT_FALSE(title.Overlaps(other)) << cell->Data()->WorkId().Value() << ": title " << title << " runs into " << other;
            titles.push_back(title);
        }
        if (folder.WorkFolderId() == "number_trump" || folder.WorkFolderId() == "addition_draw")
            Shot("MYPROJECT_SCREENSHOT_DIR", "WorkFolderDialog_tall_" + folder.WorkFolderId());
    });
    EXPECT_GT(folders, 10);
}

INSTANTIATE_TEST_SUITE_P(TallShapes, WorkSelectTallShape, Testing::TallScreenShapes(), TestSupport::SizeName);

bool SameBox(const TestSupport::ScreenBox& a, const TestSupport::ScreenBox& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a.min - b.min), glm::vec2(0.5f))) && glm::all(glm::lessThanEqual(glm::abs(a.max - b.max), glm::vec2(0.5f)));
}

// Turned upright and back, the screen stands exactly as it did before: every target's place and the
// grid's four columns come back.
TEST_P(WorkSelectLayout, TurningTheWindowUprightAndBackRestoresTheWideLayout) {
    Open("", true);
    const std::vector<std::string> paths = {"Canvas/BackButton", "Canvas/WorkSearchButton", "Canvas/ComprehensionTestButton",
                                            "Canvas/Tabs/Tab0",  "Canvas/Tabs/Tab5",        "Canvas/Header/Counts",
                                            "Canvas/Grid",       "Canvas/WorkFolderDialog/Window/Grid"};
    const auto boxes = [&] {
        std::vector<TestSupport::ScreenBox> out;
        for (const std::string& path : paths) out.push_back(TestSupport::BoxOf(Platform::UITestInput::Find(path)));
        for (auto* cell : Grid()->Cells()) out.push_back(TestSupport::BoxOf(cell->GetNode()));
        return out;
    };
    const auto before = boxes();
    const auto cardsOf = [](const std::vector<const WorkFileOrFolderData*>& entries) {
        std::vector<const WorkFileOrFolderData*> out;
        for (const auto* entry : entries)
            if (entry) out.push_back(entry);
        return out;
    };
    const auto wideCards = cardsOf(Grid()->Items());
    Platform::Screen::SetSize(420, 800);
    engine.Step(3);
    EXPECT_EQ(Grid()->StartAxisCellCount(), 2);
    // The same works and folders in the same order; the empty cells only finish a group's row, so no
    // row is blank and each group still starts a row.
    const auto& tall = Grid()->Items();
    EXPECT_EQ(cardsOf(tall), wideCards);
    for (size_t i = 0; i < tall.size(); ++i) {
        if (tall[i]) continue;
        EXPECT_EQ(i % 2, 1u) << "entry " << i << " is an empty cell at a row's start";
        EXPECT_TRUE(i + 1 == tall.size() || (tall[i + 1] && (i + 1) % 2 == 0)) << "entry " << i << ": the empty cells run on";
    }
    EXPECT_FALSE(SameBox(TestSupport::BoxOf(Platform::UITestInput::Find("Canvas/Tabs/Tab5")), before[4])) << "the tall window kept the wide tabs";
    Platform::Screen::SetSize(GetParam().width, GetParam().height);
    engine.Step(3);
    EXPECT_EQ(Grid()->StartAxisCellCount(), 4);
    const auto after = boxes();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(SameBox(after[i], before[i])) << after[i] << " against " << before[i] << ": " << (i < paths.size() ? paths[i] : "card " + std::to_string(i - paths.size()));
}

}  // namespace
}  // namespace MyProject::MenuTest
