// The colouring drawing's cells: the cell file read and the paint laid on the tile map, the finish
// shown at its share of the paintable cells.
#include <string>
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
#include "Tests/Work/Pattern/3.Chie/Misc/Core/TileCells/TileCellsTestSupport.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomPictureColor/Scripts/WisdomPictureColor1/PenButtons.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomPictureColor/Scripts/WisdomPictureColor1/PictureColorCells.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomPictureColor/Scripts/WisdomPictureColor1/PictureColorPainter.h"

namespace MyProject::WisdomPictureColor1 {
namespace {

using TileCellsTest::Box;

TEST(PictureColorCells, TheCellFileIsReadFromItsGzipFormAndARepeatedCellCountsOnce) {
    // Four entries that cover a repeated cell, a negative coordinate and an entry without "x".
    const std::string json = R"({"a": [{"x": 3, "y": 4}, {"x": -1, "y": 0}, {"x": 3, "y": 4}, {"y": 2}]})";
    const auto data = JsonPictureColorCorrectData::FromFile(ResourcesTest::GzipOf(json), "TextAsset/picture_color_1/id1.json");
    // The read data keeps the file's order and its repeats, and the missing x reads as 0.
    EXPECT_EQ(data.Cells(), (std::vector<glm::ivec2>{{3, 4}, {-1, 0}, {3, 4}, {0, 2}}));
    // Repeats fall away here: four entries become three cells, each with z = 0. A repeated cell
    // would otherwise count twice towards the finish.
    const CellSet cells = CorrectPositions(data);
    EXPECT_EQ(cells.size(), 3u);
    EXPECT_TRUE(cells.contains({-1, 0, 0}));
    try {
        // The same JSON without gzip must throw, and the message must name the file so that a bad
        // resource can be found.
        JsonPictureColorCorrectData::FromFile(ResourcesTest::Bytes(json), "TextAsset/picture_color_1/id7.json");
        ADD_FAILURE() << "plain text read as gzip";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("id7.json"), std::string::npos) << e.what();
    }
    // Valid JSON of the wrong shape: "a" has to be a list, and a number there is a format error.
    EXPECT_THROW(JsonPictureColorCorrectData::FromJson(R"({"a": 3})"), Platform::FormatException);
}

// A plain white tile, as the colour is handed to Paint separately.
std::shared_ptr<Platform::Tile> PaintTile() {
    return Platform::Tile::Create(Platform::Sprite::Create(Platform::Texture2D::whiteTexture(), {0.5f, 0.5f}, 1.0f));
}

const Platform::Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
// The eraser's colour. Erasing lays this transparent colour on a cell and leaves the tile in
// place.
const Platform::Color kClear(0.0f, 0.0f, 0.0f, 0.0f);

// Paints a 10 by 10 drawing cell by cell and notes on which sample Paint returns true.
TEST(PictureColorPainter, TheFinishShowsOnTheSampleThatBringsTheTiledCellsToTheirShare) {
    Platform::Engine engine;
    auto* map = Platform::Node::Create("paint")->AddComponent<Platform::Tilemap>();
    const auto tile = PaintTile();
    // 100 paintable cells, a pen of one cell: the 95th painted cell shows the finish, once.
    PictureColorPainter painter(Box(10, 10), 0.95f, 1, 8);
    // 100 cells × 0.95 gives 95.
    EXPECT_EQ(painter.Threshold(), 95);
    int shown = 0, at = 0;
    for (int n = 0; n < 100; ++n) {
        // Ends the stroke before each sample so that no band is drawn from the last cell.
        // Otherwise the step from (9, 0) to (0, 1) could paint cells in between and upset the
        // count.
        painter.EndStroke();
        // The cells go row by row, so the 95th sample is n = 94, cell (4, 9).
        if (painter.Paint(*map, {n % 10, n / 10, 0}, tile, kRed)) {
            ++shown;
            at = n + 1;
        }
    }
    // Samples 96 to 100 are past the threshold too, yet must not report the finish again.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(at, 95);
    EXPECT_TRUE(painter.IsClear());
}

// Uses a strip of ten cells in one row, so the tiles that a stroke leaves can be counted by hand.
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
    // The band runs from -4 to 4, but only 0 to 4 lie in the drawing: five tiles.
    EXPECT_EQ(map->GetUsedTilesCount(), 5);
    // The eraser over painted and unpainted cells: all transparent, and the count only rises.
    painter.EndStroke();
    // These two samples are one stroke, so the eraser also crosses 4 and 5 on its way from 3 to 6.
    painter.Paint(*map, {3, 0, 0}, tile, kClear);
    painter.Paint(*map, {6, 0, 0}, tile, kClear);
    // Cells 0 to 4 had tiles already and the eraser adds 5 and 6, which makes seven. Erased cells
    // keep their tiles, so the number doesn't drop.
    EXPECT_EQ(map->GetUsedTilesCount(), 7);
    EXPECT_EQ(map->GetTileColor({3, 0, 0}), kClear);
    EXPECT_EQ(map->GetTileColor({6, 0, 0}), kClear);
    // Cell 2 lies outside the eraser's band and keeps its red.
    EXPECT_EQ(map->GetTileColor({2, 0, 0}), kRed);
    EXPECT_FALSE(map->HasTile({INT_MAX, INT_MAX, 0})) << "the padding changes placed a tile";
    // A zero in either of the last two arguments is refused at construction.
    EXPECT_THROW(PictureColorPainter(Box(2, 2), 0.95f, 0, 8), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(PictureColorPainter(Box(2, 2), 0.95f, 1, 0), Platform::ArgumentOutOfRangeException);
}

TEST(PictureColorPens, TheEraserComesFirstAndWhiteSlotsHoldNoPen) {
    // The two near-whites stand on either side of the tolerance: blue is short of 1 by 0.000005 in
    // one and by 0.001 in the other.
    const Platform::Color blue(0.2f, 0.4f, 0.9f, 1.0f), nearWhite(1.0f, 1.0f, 0.999995f, 1.0f), offWhite(1.0f, 1.0f, 0.999f, 1.0f);
    // Four slots, two of them white or as good as white, leave two pens behind the eraser, in slot
    // order and without gaps.
    const auto colors = PenColors({kRed, Platform::Color::White(), blue, nearWhite});
    EXPECT_EQ(colors, (std::vector<Platform::Color>{kClear, kRed, blue})) << "a slot within the tolerance of white is empty";
    // Two entries: the eraser and the off-white pen.
    EXPECT_EQ(PenColors({offWhite}).size(), 2u) << "a colour just off white is a pen";
    // With no pen left the eraser still stands, so the list isn't empty.
    EXPECT_EQ(PenColors({Platform::Color::White(), Platform::Color::White()}), std::vector<Platform::Color>{kClear});
}

}  // namespace
}  // namespace MyProject::WisdomPictureColor1
