// The colouring drawing's cells: the cell file read, the pen's disc and line stamped on the paintable
// cells only, the share of cells that shows the finish, and the paint laid on the tile map.
#include <set>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include <climits>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Tilemap/Tile.h"
#include "Platform/Tilemap/Tilemap.h"
#include "Tests/Platform/Resources/ResourcesTestSupport.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomPictureColor/Scripts/WisdomPictureColor1/PenButtons.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomPictureColor/Scripts/WisdomPictureColor1/PictureColorCells.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomPictureColor/Scripts/WisdomPictureColor1/PictureColorPainter.h"

namespace MyProject::WisdomPictureColor1 {
namespace {

// Every cell of the box from (0, 0) to (w - 1, h - 1).
CellSet Box(int w, int h) {
    CellSet out;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) out.insert({x, y, 0});
    return out;
}

std::set<std::tuple<int, int>> AsSet(const std::vector<glm::ivec3>& cells) {
    std::set<std::tuple<int, int>> out;
    for (const auto& c : cells) out.emplace(c.x, c.y);
    return out;
}

TEST(PictureColorCells, TheDiscTakesThePaintableCellsStrictlyInsideThePenInColumnOrder) {
    const CellSet all = Box(20, 20);
    struct Case {
        const char* what;
        glm::ivec3 point;
        int penSize;
        std::vector<glm::ivec3> expected;
    };
    const Case cases[] = {
        {"a pen of 1 is the centre alone", {5, 5, 0}, 1, {{5, 5, 0}}},
        {"a pen of 2: the centre, its four sides and four corners", {5, 5, 0}, 2,
         {{4, 4, 0}, {4, 5, 0}, {4, 6, 0}, {5, 4, 0}, {5, 5, 0}, {5, 6, 0}, {6, 4, 0}, {6, 5, 0}, {6, 6, 0}}},
        {"at the corner of the drawing the cells outside are dropped", {0, 0, 0}, 2, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}}},
        {"outside the paintable cells nothing", {-5, 3, 0}, 2, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(DrawPoint(c.point, c.penSize, all), c.expected) << c.what;
    // A pen of 3: the 5 x 5 block (the corner two away lies at 8 < 9), not three along an axis (9 is not < 9).
    const auto three = AsSet(DrawPoint({10, 10, 0}, 3, all));
    EXPECT_TRUE(three.contains({12, 12}));
    EXPECT_FALSE(three.contains({13, 10}));
    EXPECT_EQ(three.size(), 25u);
}

TEST(PictureColorCells, AFastStrokePaintsABandEachCellOnce) {
    const CellSet all = Box(30, 10);
    // Eight cells apart with eight steps: every cell between, none twice.
    const auto band = DrawLine({2, 4, 0}, {10, 4, 0}, 8, 1, all);
    std::vector<glm::ivec3> expected;
    for (int x = 2; x <= 10; ++x) expected.push_back({x, 4, 0});
    EXPECT_EQ(band, expected);
    // A wider pen overlaps itself from step to step; the cells still come once.
    const auto wide = DrawLine({2, 4, 0}, {10, 4, 0}, 8, 2, all);
    EXPECT_EQ(AsSet(wide).size(), wide.size());
    EXPECT_EQ(wide.size(), 3u * 11u);
    // The steps' centres truncate toward zero: from (-3, 0) half way is -1.5, so -1.
    const auto back = DrawLine({-3, 0, 0}, {0, 0, 0}, 2, 1, Box(1, 1));
    EXPECT_EQ(back, (std::vector<glm::ivec3>{{0, 0, 0}}));
    const CellSet left{{-1, 0, 0}, {-2, 0, 0}};
    EXPECT_EQ(DrawLine({-3, 0, 0}, {0, 0, 0}, 2, 1, left), (std::vector<glm::ivec3>{{-1, 0, 0}}));
}

TEST(PictureColorCells, TheCellFileIsReadFromItsGzipFormAndARepeatedCellCountsOnce) {
    const std::string json = R"({"a": [{"x": 3, "y": 4}, {"x": -1, "y": 0}, {"x": 3, "y": 4}, {"y": 2}]})";
    const auto data = JsonPictureColorCorrectData::FromFile(ResourcesTest::GzipOf(json), "TextAsset/picture_color_1/id1.json");
    EXPECT_EQ(data.Cells(), (std::vector<glm::ivec2>{{3, 4}, {-1, 0}, {3, 4}, {0, 2}}));
    const CellSet cells = CorrectPositions(data);
    EXPECT_EQ(cells.size(), 3u);
    EXPECT_TRUE(cells.contains({-1, 0, 0}));
    try {
        JsonPictureColorCorrectData::FromFile(ResourcesTest::Bytes(json), "TextAsset/picture_color_1/id7.json");
        ADD_FAILURE() << "plain text read as gzip";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("id7.json"), std::string::npos) << e.what();
    }
    EXPECT_THROW(JsonPictureColorCorrectData::FromJson(R"({"a": 3})"), Platform::FormatException);
}

TEST(PictureColorCells, TheFinishWaitsForItsShareOfTheDistinctCells) {
    struct Case {
        float rate;
        size_t cells;
        int threshold;
    };
    for (const Case& c : {Case{0.95f, 100, 95}, Case{0.95f, 20, 19}, Case{0.95f, 7, 6}, Case{1.0f, 3, 3}, Case{0.5f, 0, 0}})
        EXPECT_EQ(CorrectThreshold(c.rate, c.cells), c.threshold) << c.rate << " of " << c.cells;
}

std::shared_ptr<Platform::Tile> PaintTile() {
    return Platform::Tile::Create(Platform::Sprite::Create(Platform::Texture2D::whiteTexture(), {0.5f, 0.5f}, 1.0f));
}

const Platform::Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
const Platform::Color kClear(0.0f, 0.0f, 0.0f, 0.0f);

TEST(PictureColorPainter, TheFinishShowsOnTheSampleThatBringsTheTiledCellsToTheirShare) {
    Platform::Engine engine;
    auto* map = Platform::Node::Create("paint")->AddComponent<Platform::Tilemap>();
    const auto tile = PaintTile();
    // 100 paintable cells, a pen of one cell: the 95th painted cell shows the finish, once.
    PictureColorPainter painter(Box(10, 10), 0.95f, 1, 8);
    EXPECT_EQ(painter.Threshold(), 95);
    int shown = 0, at = 0;
    for (int n = 0; n < 100; ++n) {
        painter.EndStroke();
        if (painter.Paint(*map, {n % 10, n / 10, 0}, tile, kRed)) {
            ++shown;
            at = n + 1;
        }
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(at, 95);
    EXPECT_TRUE(painter.IsClear());
}

TEST(PictureColorPainter, PaintLandsOnlyOnThePaintableCellsAndTheEraserKeepsTheCount) {
    Platform::Engine engine;
    auto* map = Platform::Node::Create("paint")->AddComponent<Platform::Tilemap>();
    const auto tile = PaintTile();
    PictureColorPainter painter(Box(10, 1), 0.95f, 1, 8);
    // Outside the drawing's cells: nothing, and the stroke's last cell still moves.
    EXPECT_FALSE(painter.Paint(*map, {-4, 0, 0}, tile, kRed));
    EXPECT_EQ(map->GetUsedTilesCount(), 0);
    // From there a fast stroke to (4, 0) paints the band it crosses inside the drawing.
    painter.Paint(*map, {4, 0, 0}, tile, kRed);
    EXPECT_EQ(map->GetUsedTilesCount(), 5);
    // The eraser over painted and unpainted cells: all transparent, and the count only rises.
    painter.EndStroke();
    painter.Paint(*map, {3, 0, 0}, tile, kClear);
    painter.Paint(*map, {6, 0, 0}, tile, kClear);
    EXPECT_EQ(map->GetUsedTilesCount(), 7);
    EXPECT_EQ(map->GetTileColor({3, 0, 0}), kClear);
    EXPECT_EQ(map->GetTileColor({6, 0, 0}), kClear);
    EXPECT_EQ(map->GetTileColor({2, 0, 0}), kRed);
    EXPECT_FALSE(map->HasTile({INT_MAX, INT_MAX, 0})) << "the padding changes placed a tile";
    EXPECT_THROW(PictureColorPainter(Box(2, 2), 0.95f, 0, 8), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(PictureColorPainter(Box(2, 2), 0.95f, 1, 0), Platform::ArgumentOutOfRangeException);
}

TEST(PictureColorPens, TheEraserComesFirstAndWhiteSlotsHoldNoPen) {
    const Platform::Color blue(0.2f, 0.4f, 0.9f, 1.0f), nearWhite(1.0f, 1.0f, 0.999995f, 1.0f), offWhite(1.0f, 1.0f, 0.999f, 1.0f);
    const auto colors = PenColors({kRed, Platform::Color::White(), blue, nearWhite});
    EXPECT_EQ(colors, (std::vector<Platform::Color>{kClear, kRed, blue})) << "a slot within the tolerance of white is empty";
    EXPECT_EQ(PenColors({offWhite}).size(), 2u) << "a colour just off white is a pen";
    EXPECT_EQ(PenColors({Platform::Color::White(), Platform::Color::White()}), std::vector<Platform::Color>{kClear});
}

}  // namespace
}  // namespace MyProject::WisdomPictureColor1
