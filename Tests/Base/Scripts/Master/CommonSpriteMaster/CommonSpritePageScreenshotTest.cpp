#include <cstdlib>
#include <filesystem>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Platform/Render/HeadlessRenderFixture.h"
#include "Platform/Resources/Resources.h"
#include "Support/ShotFolder.h"

using namespace RenderTest;
using MyProject::CommonSpriteMasterTable;

// A page of catalogue pictures as the engine draws them: 8 x 6 cells of 50 pixels on a dark ground.
// The page is written to $MYPROJECT_SCREENSHOT_DIR (or the temporary folder) to be looked at.
TEST_F(HeadlessRender, APageOfCataloguePicturesDrawsEveryPictureInItsCell) {
    MasterTest::RootScope root(MasterTest::ShippedRoot());
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    CommonSpriteMasterTable::ResetForTests();
    MakeCamera({0, 0, -10}, Color(0.15f, 0.17f, 0.2f, 1));
    const auto& all = CommonSpriteMasterTable::All();
    ASSERT_GE(all.size(), 48u);
    for (int i = 0; i < 48; ++i) {
        auto sprite = Platform::Resources::Load<Sprite>(all[static_cast<size_t>(i)].SpritePath().substr(0, all[static_cast<size_t>(i)].SpritePath().size() - 4));
        ASSERT_TRUE(sprite) << all[static_cast<size_t>(i)].SpritePath();
        Node* node = Node::Create("Picture" + std::to_string(i));
        // Cell centres at x -1.75..1.75 and y 1.25..-1.25 world units; 256 px at 100 px/unit, scaled to 46 px.
        node->SetLocalPosition({-1.75f + 0.5f * static_cast<float>(i % 8), 1.25f - 0.5f * static_cast<float>(i / 8), 0});
        node->SetLocalScale({0.18f, 0.18f, 1});
        node->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    }
    const Image page = Frame();
    const std::filesystem::path file = TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / "catalogue_page.png";
    page.WritePng(file.string());
    const Color32 ground = page.GetPixel(2, 2);
    int drawnCells = 0;
    for (int i = 0; i < 48; ++i) {
        // Some picture pixel lies within 12 px of the cell centre, and the cell's corner is ground.
        const int cx = 25 + 50 * (i % 8), cy = 25 + 50 * (i / 8);
        bool drawn = false;
        for (int dy = -12; dy <= 12 && !drawn; dy += 2)
            for (int dx = -12; dx <= 12 && !drawn; dx += 2) {
                const Color32 p = page.GetPixel(cx + dx, cy + dy);
                drawn = std::abs(p.r - ground.r) + std::abs(p.g - ground.g) + std::abs(p.b - ground.b) > 60;
            }
        drawnCells += drawn;
        EXPECT_TRUE(drawn) << all[static_cast<size_t>(i)].Name() << " is missing from its cell";
        EXPECT_TRUE(PixelIs(page, cx - 24, cy - 24, ground, 2)) << "the transparent ground shows at the corner of " << all[static_cast<size_t>(i)].Name();
    }
    EXPECT_EQ(drawnCells, 48);
    CommonSpriteMasterTable::ResetForTests();
}
