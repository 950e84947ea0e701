// The rub-out silhouette without a scene: the silhouette file read and refused, the layer laid and
// rubbed a sample and a segment at a time, and the clear at the share rubbed out.
#include <climits>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Tilemap/Tile.h"
#include "Platform/Tilemap/Tilemap.h"
#include "Tests/Platform/Resources/ResourcesTestSupport.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/EraseShadow/Scripts/EraseShadow1/JsonEraseShadowData.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/EraseShadow/Scripts/EraseShadow1/ShadowRubber.h"

namespace MyProject::EraseShadow1 {
namespace {

const char* const kFile = "TextAsset/erase_shadow_1/id12.json";

// A w x h block of silhouette cells from (0, 0).
JsonEraseShadowData Block(int w, int h) {
    JsonEraseShadowData data;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) data.a.push_back({x, y, 0});
    return data;
}

std::shared_ptr<Platform::Tile> ShadowTile() {
    return Platform::Tile::Create(Platform::Sprite::Create(Platform::Texture2D::whiteTexture(), {0.5f, 0.5f}, 1.0f));
}

TEST(JsonEraseShadowData, TheSilhouetteIsReadFromItsGzipForm) {
    const std::string json = R"({"a": [{"x": 3, "y": 4, "z": 0}, {"x": -1}, {"y": 2, "z": 0}]})";
    const auto data = JsonEraseShadowData::FromFile(ResourcesTest::GzipOf(json), kFile);
    EXPECT_EQ(data.Cells(), (std::vector<glm::ivec3>{{3, 4, 0}, {-1, 0, 0}, {0, 2, 0}}));
    try {
        JsonEraseShadowData::FromFile(ResourcesTest::Bytes(json), kFile);
        ADD_FAILURE() << "plain text read as gzip";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(kFile), std::string::npos) << e.what();
    }
}

TEST(JsonEraseShadowData, AFileThatCouldNeverBeRubbedOutIsRefusedNamingItAndTheCell) {
    // Kept files that cannot be played are invalid data; text that is not the form is a format fault.
    struct Case {
        const char* what;
        const char* json;
        const char* names;
        bool format;
    };
    const Case cases[] = {
        {"a cell above the layer", R"({"a": [{"x": 0, "y": 0, "z": 0}, {"x": 5, "y": 6, "z": 1}]})", "cell 1 (5, 6, 1)", false},
        {"a cell below the layer", R"({"a": [{"x": 2, "y": 0, "z": -3}]})", "cell 0 (2, 0, -3)", false},
        {"no cells", R"({"a": []})", "no cells", false},
        {"not an object", "[1, 2]", "not a JSON object", true},
        {"no list", R"({"b": []})", "\"a\"", true},
        {"a cell that is a number", R"({"a": [3]})", "cell 0", true},
        {"a coordinate that is not an integer", R"({"a": [{"x": 0.5, "y": 0}]})", "x is not an integer", true},
        {"a coordinate that would wrap to -1", R"({"a": [{"x": 18446744073709551615, "y": 0}]})", "cell 0: x: number out of", true},
    };
    for (const Case& c : cases) {
        try {
            JsonEraseShadowData::FromJson(c.json, kFile);
            ADD_FAILURE() << c.what << " was read";
        } catch (const Platform::Exception& e) {
            const std::string message = e.what();
            EXPECT_EQ(dynamic_cast<const Platform::FormatException*>(&e) != nullptr, c.format) << c.what << ": " << message;
            EXPECT_EQ(dynamic_cast<const Platform::InvalidDataException*>(&e) != nullptr, !c.format) << c.what << ": " << message;
            EXPECT_NE(message.find(kFile), std::string::npos) << c.what << ": " << message;
            EXPECT_NE(message.find(c.names), std::string::npos) << c.what << ": " << message;
        }
    }
}

// One cell at a time with a pen of one cell: the sample that clears is the one whose rubbed-out count
// first reaches the rate of the layer, never the one at which the share left drops below it.
TEST(ShadowRubber, TheTaskClearsWhenTheShareRubbedOutReachesTheRate) {
    struct Case {
        int w, h;
        float rate;
        int clearsAt;
    };
    for (const Case& c : {Case{10, 2, 0.95f, 19}, Case{40, 25, 0.95f, 950}, Case{7, 1, 0.5f, 3}, Case{3, 1, 1.0f, 3}}) {
        Platform::Engine engine;
        auto* map = Platform::Node::Create("shadow")->AddComponent<Platform::Tilemap>();
        const JsonEraseShadowData data = Block(c.w, c.h);
        ShadowRubber rubber(data, c.rate, 1, 8);
        rubber.Lay(*map, ShadowTile());
        ASSERT_EQ(map->GetUsedTilesCount(), c.w * c.h);
        int clears = 0, at = 0;
        for (size_t n = 0; n < data.a.size(); ++n) {
            rubber.EndStroke();
            if (rubber.Rub(*map, data.a[n])) {
                ++clears;
                at = static_cast<int>(n) + 1;
            }
        }
        EXPECT_EQ(clears, 1) << c.w * c.h << " cells at " << c.rate;
        EXPECT_EQ(at, c.clearsAt) << c.w * c.h << " cells at " << c.rate;
        EXPECT_TRUE(rubber.IsClear());
        EXPECT_EQ(map->GetUsedTilesCount(), 0);
    }
}

TEST(ShadowRubber, ASegmentRubsTheBandItCrossesOnTheSilhouetteOnly) {
    Platform::Engine engine;
    auto* map = Platform::Node::Create("shadow")->AddComponent<Platform::Tilemap>();
    // A 10 x 3 silhouette with one cell listed twice: still 30 tiles, and the share counts 30.
    JsonEraseShadowData data = Block(10, 3);
    data.a.push_back({4, 1, 0});
    ShadowRubber rubber(data, 0.95f, 1, 8);
    EXPECT_EQ(rubber.Threshold(), 28);
    rubber.Lay(*map, ShadowTile());
    EXPECT_EQ(map->GetUsedTilesCount(), 30);
    // The first sample of a stroke, off the silhouette: nothing, but the stroke starts there.
    EXPECT_FALSE(rubber.Rub(*map, {-3, 1, 0}));
    EXPECT_EQ(map->GetUsedTilesCount(), 30);
    // The segment from there to (5, 1), eight cells in eight steps, clears the middle row up to it.
    EXPECT_FALSE(rubber.Rub(*map, {5, 1, 0}));
    EXPECT_EQ(map->GetUsedTilesCount(), 24);
    for (int x = 0; x <= 5; ++x) EXPECT_FALSE(map->HasTile({x, 1, 0})) << x;
    EXPECT_TRUE(map->HasTile({6, 1, 0}));
    EXPECT_TRUE(map->HasTile({3, 0, 0}));
    // Rubbing the empty cells again changes nothing and brings the clear no nearer.
    rubber.EndStroke();
    rubber.Rub(*map, {2, 1, 0});
    rubber.Rub(*map, {0, 1, 0});
    EXPECT_EQ(map->GetUsedTilesCount(), 24);
    EXPECT_FALSE(rubber.IsClear());
    // A wide pen from a fresh stroke takes whole columns; the padding of the batch placed no tile.
    rubber.EndStroke();
    ShadowRubber wide(data, 0.95f, 2, 8);
    wide.Rub(*map, {8, 1, 0});
    for (int y = 0; y < 3; ++y) EXPECT_FALSE(map->HasTile({8, y, 0})) << y;
    EXPECT_FALSE(map->HasTile({INT_MAX, INT_MAX, 0})) << "the padding changes placed a tile";
}

TEST(ShadowRubber, ARubberThatCouldNeverClearOrNeverRubIsRefused) {
    const JsonEraseShadowData data = Block(2, 2);
    EXPECT_THROW(ShadowRubber(data, 0.95f, 0, 8), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(ShadowRubber(data, 0.95f, 1, 0), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(ShadowRubber(data, 1.01f, 1, 8), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(ShadowRubber(data, 0.0f, 1, 8), Platform::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace MyProject::EraseShadow1
