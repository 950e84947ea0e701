// The picture collection: which pictures the list holds for a filter, and the scene played through its
// scene file (filters, a tapped picture's name and voice, a recycled cell, Back).
#include "Base/Scenes/SpriteCollectionScene/Scripts/SpriteCollectionScene.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <glm/common.hpp>
#include "Base/Scenes/SpriteCollectionScene/Scripts/UI/CommonSpriteCell.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UILineRenderer.h"
#include "Support/ScreenBoxes.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scenes/ModeSelectScene/MenuSceneTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WaitFrames.h"

namespace MyProject::MenuTest {
namespace {

using Filter = CommonSpriteCategoryFilterType;

// Collapses the list to its distinct categories, so a test can compare which ones occur regardless
// of how many pictures each has.
std::set<int> CategoriesOf(const SpriteCollectionData::List& list) {
    std::set<int> ids;
    for (const auto& item : list) ids.insert(item->CommonSpriteMaster()->SpriteCategoryId());
    return ids;
}

TEST(SpriteCollectionData, TheListHoldsEveryCategorisedPictureInCategoryOrder) {
    size_t categorised = 0;
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All()) categorised += row.IsIndependent() ? 0 : 1;
    // Without at least one independent row in the table, the size check below could not show that
    // such rows are left out.
    ASSERT_LT(categorised, CommonSpriteMasterTable::All().size()) << "the table has pictures without a category";

    // The last argument decides for each picture whether it is visible. A constant true takes
    // chance out, so only the filter and the order are tested.
    const SpriteCollectionData::List all = SpriteCollectionData::MakeList(true, Filter::ALL, [] { return true; });
    ASSERT_EQ(all.size(), categorised);
    // Starts at 1 to compare each entry with the one before it. Equal categories are allowed,
    // since many pictures share one.
    for (size_t k = 1; k < all.size(); ++k)
        ASSERT_LE(all[k - 1]->CommonSpriteMaster()->SpriteCategoryId(), all[k]->CommonSpriteMaster()->SpriteCategoryId()) << k;
    EXPECT_EQ(CategoriesOf(all).count(-1), 0u);

    // Table order inside a category.
    std::vector<std::string> animals;
    // Being ordered by category says nothing about the order within one, so a single category is
    // compared with the table. An unstable sort could pass the check above and fail here.
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All())
        if (row.SpriteCategoryId() == 1) animals.push_back(row.CommonSpriteId());
    std::vector<std::string> listed;
    for (const auto& item : all)
        if (item->CommonSpriteMaster()->SpriteCategoryId() == 1) listed.push_back(item->CommonSpriteId());
    EXPECT_EQ(listed, animals);
}

TEST(SpriteCollectionData, FiltersShowTheirOwnCategoriesAndHiddenPicturesOnlyWhenAllAreListed) {
    struct Case {
        Filter filter;
        std::set<int> categories;
    };
    // A filter is not the same as a category: FRUIT_VEGETABLE covers both 5 and 6, while the other
    // four cover one each.
    for (const Case& c : {Case{Filter::ANIMAL, {1}}, Case{Filter::WATER_ANIMAL, {3}}, Case{Filter::FRUIT_VEGETABLE, {5, 6}}, Case{Filter::PLANT, {7}},
                          Case{Filter::OBJECT, {9}}}) {
        SCOPED_TRACE(static_cast<int>(c.filter));
        EXPECT_EQ(CategoriesOf(SpriteCollectionData::MakeList(true, c.filter, [] { return true; })), c.categories);
    }

    int draws = 0;
    // Gives false on the first draw, true on the second, and so on, which makes every second
    // picture visible.
    auto alternate = [&draws] { return ++draws % 2 == 0; };
    const SpriteCollectionData::List mixed = SpriteCollectionData::MakeList(true, Filter::ALL, alternate);
    EXPECT_TRUE(std::any_of(mixed.begin(), mixed.end(), [](auto& i) { return !i->IsVisible(); })) << "hidden pictures are listed too";
    // Starts the sequence over so that both lists are drawn from the same answers.
    draws = 0;
    const SpriteCollectionData::List visibleOnly = SpriteCollectionData::MakeList(false, Filter::ALL, alternate);
    // With one draw per picture, five pictures give hidden, visible, hidden, visible, hidden: two
    // visible ones, which is 5 / 2 rounded down. A second draw for the same picture would upset
    // this count.
    EXPECT_EQ(visibleOnly.size(), mixed.size() / 2);
    for (const auto& item : visibleOnly) EXPECT_TRUE(item->IsVisible());
}

// Stands as the first base class of the fixture because bases are built in the order they are
// listed. The window therefore exists before MenuFixture is constructed and is destroyed after it.
struct WindowFirst {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
};

class SpriteCollectionTest : public WindowFirst, public MenuFixture {
protected:
    SpriteCollectionTest() {
        RegisterFile("SpriteCollectionScene");
        RegisterStandIns();
        RegisterStandIn<StandIns::ModeSelectScene>("ModeSelectScene", modeSelect);
    }
    MyProject::SpriteCollectionScene* Collection() const { return Scene<MyProject::SpriteCollectionScene>("SpriteCollectionScene"); }
    // The child and the bundle index have to be ready before the scene loads, since its cells
    // start to fetch pictures from the bundles as soon as they get their items.
    void Open() {
        Child();
        // The splash reads the bundle index in the app; the pictures come from the build's bundles.
        UserDataTest::Done(AssetBundleManager::InitializeAsync(Asker()));
        SceneBaseLoader::Load(std::make_shared<SpriteCollectionSceneData>());
        ASSERT_TRUE(WaitFor<MyProject::SpriteCollectionScene>("SpriteCollectionScene")) << Errors();
    }
    // Leaves out cells that are inactive or have no item, so callers can use Data() directly. The
    // grid reuses its cells, so a pointer from here may show another picture after scrolling.
    static std::vector<CommonSpriteCell*> Cells() {
        std::vector<CommonSpriteCell*> cells;
        for (auto* cell : Platform::UITestInput::Find("Canvas/Grid")->GetComponentsInChildren<CommonSpriteCell>())
            if (cell->Data() && cell->GetNode()->ActiveInHierarchy()) cells.push_back(cell);
        return cells;
    }
    static Platform::Node* Label() { return Platform::UITestInput::Find("Canvas/NameLabel"); }
    static std::string LabelText() { return Platform::UITestInput::Find("Canvas/NameLabel/Text")->GetComponent<Platform::Text>()->text(); }
    // The buttons are numbered from 0 in the scene file; the tests rely on 0 being ALL and 1 being
    // ANIMAL.
    static bool IsSelected(int k) {
        return Platform::UITestInput::Find("Canvas/Filters/Filter" + std::to_string(k))->GetComponent<SpriteCollectionFilterButton>()->IsSelected();
    }
    void TapFilter(int k) {
        Platform::UITestInput::Tap("Canvas/Filters/Filter" + std::to_string(k));
        engine.Step(2);
    }
    // Taps the card inside the cell, which is the part that takes the touch, and then runs two
    // frames for the scene to react.
    void TapCell(CommonSpriteCell* cell) {
        Platform::UITestInput::Tap(cell->GetNode()->Find("Card"));
        engine.Step(2);
    }
};

TEST_F(SpriteCollectionTest, AFilterRebuildsTheGridAndTheSameFilterAgainDoesNothing) {
    Open();
    EXPECT_EQ(Collection()->SelectedFilterType(), Filter::ALL);
    // The looks in the scene are drawn at random, so only the sizes are compared. They agree
    // because the scene lists hidden pictures as well.
    EXPECT_EQ(Collection()->SpriteCollectionDatas().size(), SpriteCollectionData::MakeList(true, Filter::ALL, [] { return true; }).size())
        << "every categorised picture, hidden ones included";
    EXPECT_TRUE(IsSelected(0));
    ASSERT_FALSE(Cells().empty());

    TapFilter(1);
    EXPECT_EQ(Collection()->SelectedFilterType(), Filter::ANIMAL);
    EXPECT_EQ(CategoriesOf(Collection()->SpriteCollectionDatas()), std::set<int>{1});
    EXPECT_TRUE(IsSelected(1));
    EXPECT_FALSE(IsSelected(0));
    for (auto* cell : Cells()) EXPECT_EQ(cell->Data()->CommonSpriteMaster()->SpriteCategoryId(), 1);

    // The list holds pointers, so the comparison below is one of identity. A rebuilt list would
    // hold the same pictures in new objects, with newly drawn looks, and would fail.
    const auto before = Collection()->SpriteCollectionDatas();
    TapFilter(1);
    EXPECT_EQ(Collection()->SpriteCollectionDatas(), before) << "the chosen filter again keeps the list and its looks";
    EXPECT_EQ(Errors(), "");
}

TEST_F(SpriteCollectionTest, ATapPopsTheNameAboveTheCellAndSaysItAndASecondTapMovesTheName) {
    Open();
    std::vector<CommonSpriteCell*> cells = Cells();
    ASSERT_GE(cells.size(), 2u);
    CommonSpriteCell* first = cells[0];
    CommonSpriteCell* second = cells[1];

    TapCell(first);
    EXPECT_EQ(LabelText(), first->Data()->CommonSpriteMaster()->Name());
    // The text is set with the tap itself, but the label grows from nothing, so the scale is
    // checked only after some frames.
    engine.Step(20);
    EXPECT_GT(Label()->LocalScale().x, 0.5f) << "the name pops in";
    EXPECT_NEAR(Label()->Position().x, first->NameTextParent()->GetNode()->Position().x, 0.01f);
    EXPECT_NEAR(Label()->Position().y, first->NameTextParent()->GetNode()->Position().y, 0.01f);
    // The voice is loaded off the main thread, so its start is awaited with a frame limit and not
    // expected at a fixed frame.
    ASSERT_TRUE(engine.RunUntil([&] { return Collection()->IsPlayingVoice(); }, TestSupport::kWorkerWaitFrames)) << Errors();

    TapCell(second);
    EXPECT_EQ(Collection()->TappedCell(), second);
    EXPECT_EQ(LabelText(), second->Data()->CommonSpriteMaster()->Name());
    // One frame is enough for the label to reach the second cell: it must jump there and not
    // glide.
    engine.Step(1);
    EXPECT_NEAR(Label()->Position().x, second->NameTextParent()->GetNode()->Position().x, 0.01f) << "the name follows the second cell";
    ASSERT_TRUE(engine.RunUntil([&] { return Collection()->IsPlayingVoice(); }, TestSupport::kWorkerWaitFrames)) << Errors();
}

TEST_F(SpriteCollectionTest, ACellRecycledForAnotherPictureStopsItsNamePop) {
    Open();
    CommonSpriteCell* cell = Cells().front();
    // Remembers which item the cell shows, since the cell object stays the same while its item is
    // replaced.
    const SpriteCollectionData* shown = cell->Data();
    TapCell(cell);
    engine.Step(10);
    ASSERT_GT(Label()->LocalScale().x, 0.0f);
    auto* grid = Platform::UITestInput::Find("Canvas/Grid")->GetComponent<CommonSpriteCellGridView>();
    // Scrolls to the far end so that the grid gives this cell another item. The ASSERT below makes
    // sure that this really happened, as the label check would prove nothing otherwise.
    grid->SetNormalizedPosition(1.0f);
    engine.Step(2);
    ASSERT_NE(cell->Data(), shown) << "the cell shows another picture now";
    // Compared exactly with zero: the pop is cut off and reset, not left to shrink over some
    // frames.
    EXPECT_EQ(Label()->LocalScale().x, 0.0f) << "its name went with it";
}

TEST_F(SpriteCollectionTest, BackOpensAPlainModeSelect) {
    Open();
    Platform::UITestInput::Tap("Canvas/BackButton");
    ASSERT_TRUE(engine.RunUntil([&] { return !modeSelect.records.empty(); }, TestSupport::kWorkerWaitFrames)) << Errors();
    // Back passes neither a mode nor a player, so mode select opens as from a fresh start.
    EXPECT_EQ(modeSelect.Last()->Type, ModeSelectType::NONE);
    EXPECT_EQ(modeSelect.Last()->PlayerData, nullptr);
}

// The path has to match the cell's node tree in the scene file, because the result of Find is used
// directly.
Platform::UILineRenderer* OutlineOf(CommonSpriteCell* cell) { return cell->GetNode()->Find("Card/Invisible/Outline")->GetComponent<Platform::UILineRenderer>(); }

// The build traces every listed picture's outline; hidden cards draw it over the picture's own box.
TEST_F(SpriteCollectionTest, HiddenPicturesShowTheOutlineTheBuildTracedWithinThePictureBox) {
    Open();
    std::vector<CommonSpriteCell*> hidden;
    // The condition runs once per frame, so the list is emptied each time to avoid collecting a
    // cell twice. One outline still loading makes the whole pass fail, and an empty list does not
    // count as done.
    ASSERT_TRUE(engine.RunUntil([&] {
        hidden.clear();
        for (auto* cell : Cells())
            if (!cell->Data()->IsVisible()) {
                if (!OutlineOf(cell)->Enabled()) return false;
                hidden.push_back(cell);
            }
        return !hidden.empty();
    }, TestSupport::kWorkerWaitFrames)) << "the hidden cards' outlines load";
    for (CommonSpriteCell* cell : hidden) {
        SCOPED_TRACE(cell->Data()->CommonSpriteId());
        const std::vector<glm::vec2>& points = OutlineOf(cell)->points();
        // A plain box needs four points, or five when closed, so eight or more points to a traced
        // contour.
        ASSERT_GE(points.size(), 8u) << "a traced shape, not a box";
        // The points are compared with the picture's local rect without any conversion, so the
        // outline and the picture must share the same origin and scale in the card.
        const Platform::Rect box = cell->GetNode()->Find("Card/Visible/Picture")->GetComponent<Platform::RectTransform>()->rect();
        // Collects the bounds of the outline. Lying inside the box is not enough, since a speck in
        // the middle would do that too; for a box 300 wide the outline must be more than 100 wide.
        glm::vec2 low = points[0], high = points[0];
        for (glm::vec2 p : points) {
            EXPECT_GE(p.x, box.xMin());
            EXPECT_LE(p.x, box.xMax());
            EXPECT_GE(p.y, box.yMin());
            EXPECT_LE(p.y, box.yMax());
            low = glm::min(low, p), high = glm::max(high, p);
        }
        EXPECT_GT(high.x - low.x, box.width / 3) << "the outline spans the picture";
        EXPECT_GT(high.y - low.y, box.height / 3);
    }
}

// MYPROJECT_SCREENSHOT_DIR=<folder> keeps the picture.
TEST_F(SpriteCollectionTest, TheScreenShowsPicturesInTheGrid) {
    ASSERT_TRUE(window);
    Open();
    // Every shown picture has loaded before the count: a worker slowed by a busy machine must not
    // leave white cards in the picture.
    ASSERT_TRUE(engine.RunUntil([&] {
        // Counts anew on every frame. Requiring pictures > 0 matters because 0 loaded of 0
        // pictures would otherwise pass before the grid is filled.
        int pictures = 0, loaded = 0;
        bool outline = false;
        for (auto* cell : Cells()) {
            if (cell->Data()->IsVisible()) {
                ++pictures;
                if (cell->GetNode()->Find("Card/Visible/Picture")->GetComponent<Platform::UI::Image>()->Enabled()) ++loaded;
            } else {
                outline = outline || OutlineOf(cell)->Enabled();
            }
        }
        return pictures > 0 && loaded == pictures && outline;
    }, TestSupport::kWorkerWaitFrames)) << "every visible picture and a hidden one's outline load";
    // Opens the name label so that it is in the screenshot; the 30 frames let its pop finish
    // before the buffer is read.
    TapCell(Cells().front());
    engine.Step(30);
    Platform::Image image = window->Device().ReadBackBuffer();
    image.WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / "SpriteCollectionScene.png").string());
    // Each shown picture draws on its white card. Which pictures are shown is drawn at random, and some
    // are grey or black and white (a rabbit, a panda), so ink counts, not colour.
    const TestSupport::ScreenBox screen = TestSupport::Screen(image.width, image.height);
    int checked = 0;
    for (CommonSpriteCell* cell : Cells()) {
        // Hidden cards show an outline instead of a picture, and the first cell was tapped for the
        // label, so neither is measured.
        if (!cell->Data()->IsVisible() || cell == Cells().front()) continue;
        const TestSupport::ScreenBox box = TestSupport::BoxOf(cell->GetNode()->Find("Card/Visible/Picture"));
        // Cards cut off by the screen edge are skipped, which also keeps the pixel reads below
        // inside the image.
        if (!screen.Holds(box)) continue;
        SCOPED_TRACE(cell->Data()->CommonSpriteId());
        int samples = 0, inked = 0;
        // Reads every fourth pixel in both directions, which is plenty for a share: a box of 200
        // by 200 gives 50 x 50 = 2500 samples.
        for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); y += 4)
            for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); x += 4) {
                const Platform::Color32 p = image.GetPixel(x, y);
                const int high = std::max({p.r, p.g, p.b}), low = std::min({p.r, p.g, p.b});
                ++samples;
                // A pixel counts as ink when it is dark or clearly coloured. White (255, 255, 255)
                // is neither, grey (100, 100, 100) passes as dark, and light red (250, 120, 120)
                // passes with a spread of 130.
                if (high < 200 || high - low > 60) ++inked;
            }
        // Asks for more than one sample in twenty, or 5 percent, without dividing: 2500 samples
        // need at least 126 inked. A box without samples fails too, because 0 is not greater than
        // 0.
        EXPECT_GT(inked * 20, samples) << "the picture, not an empty white card";
        ++checked;
    }
    // The loop may skip every cell, so this makes sure that at least one picture was really
    // measured.
    EXPECT_GT(checked, 0) << "a shown picture lies wholly on the screen";
}

}  // namespace
}  // namespace MyProject::MenuTest
