// A picture collection cell over a bundle of its own: the picture, its outline as a polyline, and a
// picture without an outline file.
#include "Base/Scenes/SpriteCollectionScene/Scripts/UI/CommonSpriteCell.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/System/AssetLoader/AssetLoaderTestSupport.h"
#include "Base/Scripts/System/SpriteOutline/JsonCommonSpriteOutlineData.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Tests/Platform/Resources/ResourcesTestSupport.h"

namespace MyProject {
namespace {

using namespace AssetLoaderTest;

// Builds a master row in which only the id and the name vary. The id "1" belongs to the picture
// file id1.png but to the outline file 1.bytes, so the two file names differ in form.
CommonSpriteMaster Picture(const std::string& id, const std::string& name) {
    return CommonSpriteMaster(id, id, name, "", "", "", "", 1, {}, true, false, false, "", "common_sprite", Platform::Color(), false);
}

// The scene template's cell, reduced to what it loads into.
constexpr const char* kCell = R"({"name": "Cell", "components": [{"type": "RectTransform"},
    {"type": "CommonSpriteCell", "m_visibleBase": {"node": "Card/Visible"}, "m_invisibleBase": {"node": "Card/Invisible"},
     "m_visibleImage": {"node": "Card/Visible/Picture", "component": "Image"}, "m_uiLineRenderer": {"node": "Card/Invisible/Outline", "component": "UILineRenderer"}}],
  "children": [{"name": "Card", "components": [{"type": "RectTransform"}], "children": [
    {"name": "Visible", "components": [{"type": "RectTransform"}], "children": [{"name": "Picture", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
    {"name": "Invisible", "components": [{"type": "RectTransform"}], "children": [{"name": "Outline", "components": [{"type": "RectTransform"}, {"type": "UILineRenderer"}]}]}]}]})";

// Pictures 1 and 2 in a bundle "pictures"; only picture 1 has an outline file.
class CommonSpriteCellTest : public ::testing::Test {
protected:
    // The order matters: the files are written, packed into a bundle and indexed first, then the
    // resource root and the table are switched over, then the bundle manager starts, and only then
    // is the cell created. Each step uses what the earlier ones left on disk or in static state.
    CommonSpriteCellTest() {
        AssetBundleSetting::SetStreamingAssetsPath(dir.Path().string());
        const fs::path bundleDir = AssetBundleSetting::AssetBundleDirectoryName();
        fs::create_directories(dir / "src/common_sprite");
        fs::create_directories(dir / "src/TextAsset/common_sprite_outline_data");
        fs::copy_file(FixtureDir() / "Bundles/sprites/Sprite/apple.png", dir / "src/common_sprite/id1.png");
        fs::copy_file(FixtureDir() / "Bundles/sprites/Sprite/banana.png", dir / "src/common_sprite/id2.png");
        // The outline is stored as gzipped integers in thousandths: 1500 and -250 come back as 1.5
        // and -0.25. The negative and fractional values show that sign and scale survive the round
        // trip.
        ResourcesTest::WriteBytes(dir / "src/TextAsset/common_sprite_outline_data/1.bytes",
                                  ResourcesTest::GzipOf(JsonCommonSpriteOutlineData(std::vector<glm::ivec2>{{0, 0}, {1500, -250}, {-2000, 3000}}).ToString()));
        fs::create_directories(bundleDir);
        EXPECT_EQ(RunBundleTool({"pack", (dir / "src").string(), (bundleDir / "pictures").string()}), 0);
        EXPECT_EQ(RunBundleTool({"index", AssetBundleSetting::AssetInAssetBundleDataListJsonPath(), (bundleDir / "pictures").string()}), 0);

        fs::create_directories(dir / "res/Master");
        std::ofstream(dir / "res/Master/common_sprite.json")
            << MasterJson::ToTableText(std::vector<CommonSpriteMaster>{Picture("1", "りんご"), Picture("2", "ばなな")}, "test");
        Platform::Resources::SetRoot((dir / "res").string());
        // The table is static, so rows loaded by an earlier test have to be dropped before it can
        // read the two rows written above.
        CommonSpriteMasterTable::ResetForTests();
        AssetLoaderHooks::Install();
        AssetBundleSetting::SetIsUseAssetPack(false);
        auto init = AssetBundleManager::InitializeAsync(owner);
        // Initialization is expected to have finished on return, so no frames are run for it.
        EXPECT_TRUE(init.IsCompleted());
        init.GetResult();

        auto t = Platform::Template::Parse(kCell, "cell");
        Platform::Node* node = Platform::Instantiate(*t);
        cell = node->GetComponent<CommonSpriteCell>();
        picture = node->Find("Card/Visible/Picture")->GetComponent<Platform::UI::Image>();
        outline = node->Find("Card/Invisible/Outline")->GetComponent<Platform::UILineRenderer>();
    }
    // Drops the two-row table again so that later tests do not read it after the scratch folder is
    // gone.
    ~CommonSpriteCellTest() override { CommonSpriteMasterTable::ResetForTests(); }

    // Gives the cell an item and runs frames until its picture is loaded. It asks for Enabled and
    // not for the active state, because a hidden item loads its picture while that node is
    // inactive. The extra frames give the outline time to arrive.
    void Show(bool isVisible, const std::string& id) {
        cell->UpdateContent(std::make_shared<SpriteCollectionData>(isVisible, id));
        ASSERT_TRUE(engine.RunUntil([&] { return picture->Enabled(); }, 100000)) << "the picture arrives";
        engine.Step(5);
    }

    // Members are built in this order and destroyed in reverse, so the engine is there before
    // owner creates its node and outlives the rest.
    Platform::Engine engine;
    LoaderScope scope;
    ScratchDir dir;
    Platform::Component* owner = Platform::Node::Create("Owner")->AddComponent<Platform::RectTransform>();
    Platform::UI::Image* picture = nullptr;
    Platform::UILineRenderer* outline = nullptr;
    CommonSpriteCell* cell = nullptr;
};

TEST_F(CommonSpriteCellTest, APictureWithAnOutlineShowsBothAndTheLookFollowsTheItem) {
    Show(false, "1");
    // The picture's node is off through its parent, yet its sprite is loaded, as the name check at
    // the end shows. The item's visibility picks the look and not what gets loaded.
    EXPECT_FALSE(picture->GetNode()->ActiveInHierarchy()) << "the hidden look";
    EXPECT_TRUE(outline->GetNode()->ActiveInHierarchy());
    EXPECT_TRUE(outline->Enabled());
    // ASSERT, because the lines below index the points up to 2.
    ASSERT_EQ(outline->points().size(), 3u);
    EXPECT_FLOAT_EQ(outline->points()[1].x, 1.5f);
    EXPECT_FLOAT_EQ(outline->points()[1].y, -0.25f);
    EXPECT_FLOAT_EQ(outline->points()[2].y, 3.0f);
    ASSERT_TRUE(picture->sprite());
    EXPECT_EQ(picture->sprite()->Name(), "id1");
}

TEST_F(CommonSpriteCellTest, APictureWithoutAnOutlineFileShowsThePictureAlone) {
    Show(true, "2");
    EXPECT_TRUE(picture->GetNode()->ActiveInHierarchy());
    EXPECT_EQ(picture->sprite()->Name(), "id2");
    // A missing outline file is a normal case: the renderer is switched off and holds no points,
    // and the picture still loads.
    EXPECT_FALSE(outline->Enabled());
    EXPECT_TRUE(outline->points().empty());
}

}  // namespace
}  // namespace MyProject
