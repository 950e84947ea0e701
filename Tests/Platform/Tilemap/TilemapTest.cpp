/*
 * Exercises tile maps from cell storage up to drawn pixels. The first tests set, batch, count,
 * colour and locate cells and read the outcome back through getters, each with an engine of its
 * own. A later one loads tiles and a whole map from JSON through a temporary asset resolver and
 * clones the result. The last draws a map with the render fixture and checks single pixels.
 */
#include <memory>
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Tilemap/Tile.h"
#include "Platform/Tilemap/Tilemap.h"
#include "Platform/Tilemap/TilemapRenderer.h"
#include "Platform/Render/HeadlessRenderFixture.h"

using namespace Platform;

namespace {

// A white texture leaves the tint unchanged when multiplied, so the tile's colour is the colour
// expected on screen.
std::shared_ptr<Tile> WhiteTile(const Color& color = Color::White()) {
    return Tile::Create(Sprite::Create(Texture2D::whiteTexture(), {0.5f, 0.5f}, 1.0f), color);
}

// Compares by distance, since scaling and offsetting floats need not give exact results.
bool Same(const glm::vec3& a, const glm::vec3& b) { return glm::distance(a, b) < 1e-4f; }

}  // namespace

TEST(Tilemap, SetGetAndClearCells) {
    Engine engine;
    auto* map = Node::Create("map")->AddComponent<Tilemap>();
    auto tile = WhiteTile();
    map->SetTile({1, 2, 0}, tile);
    map->SetTile({-3, 0, 0}, tile);
    EXPECT_TRUE(map->HasTile({1, 2, 0}));
    EXPECT_EQ(map->GetTile({1, 2, 0}), tile.get());
    // The z coordinate is part of the cell's identity, not just a drawing depth.
    EXPECT_FALSE(map->HasTile({1, 2, 1})) << "another layer";
    EXPECT_EQ(map->GetTile({0, 0, 0}), nullptr);
    EXPECT_EQ(map->GetUsedTilesCount(), 2);
    map->SetTile({1, 2, 0}, tile);
    EXPECT_EQ(map->GetUsedTilesCount(), 2) << "placing again does not add a cell";
    map->SetTile({1, 2, 0}, nullptr);
    EXPECT_FALSE(map->HasTile({1, 2, 0}));
    EXPECT_TRUE(map->HasTile({-3, 0, 0})) << "removing one cell keeps the others findable";
    map->SetTile({5, 5, 0}, nullptr);
    EXPECT_EQ(map->GetUsedTilesCount(), 1) << "clearing an empty cell changes nothing";
    map->ClearAllTiles();
    EXPECT_EQ(map->GetUsedTilesCount(), 0);
    EXPECT_FALSE(map->HasTile({-3, 0, 0}));
}

TEST(Tilemap, BatchesAndTheirFailures) {
    Engine engine;
    auto* map = Node::Create("map")->AddComponent<Tilemap>();
    auto tile = WhiteTile();
    std::vector<glm::ivec3> cells;
    std::vector<std::shared_ptr<Tile>> tiles;
    for (int i = 0; i < 100; ++i) {
        // Fills a block of 10 by 10 cells: i = 37 becomes cell (7, 3).
        cells.push_back({i % 10, i / 10, 0});
        tiles.push_back(tile);
    }
    map->SetTiles(cells, tiles);
    EXPECT_EQ(map->GetUsedTilesCount(), 100);
    // Leaves 99 tiles for 100 cells; lists of unequal length are refused with an exception.
    tiles.pop_back();
    EXPECT_THROW(map->SetTiles(cells, tiles), ArgumentException);

    // Clearing a batch with a far-away filler entry, as rubbing out does.
    std::vector<TileChangeData> changes;
    for (int x = 0; x < 10; ++x) changes.push_back({{x, 0, 0}, nullptr, Color::White()});
    // The largest int has no valid successor, so an exclusive upper bound could not include this
    // cell. It has a null tile and nothing to erase, and must leave no trace.
    changes.push_back({{2147483647, 2147483647, 0}, nullptr, Color::White()});
    map->SetTiles(changes, true);
    EXPECT_EQ(map->GetUsedTilesCount(), 90);
    // With row 0 erased the bounds shrink to start at y = 1 with a size of 10 by 9 by 1. The extra
    // parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(map->cellBounds(), (BoundsInt{{0, 1, 0}, {10, 9, 1}})) << "the filler adds nothing to the bounds";
}

TEST(Tilemap, BoundsAndRangeCounts) {
    Engine engine;
    auto* map = Node::Create("map")->AddComponent<Tilemap>();
    EXPECT_EQ(map->cellBounds(), BoundsInt{}) << "no tiles";
    auto tile = WhiteTile();
    // The extremes come from different cells: x from the first two, the lowest y from the second,
    // the highest y and z from the last.
    for (glm::ivec3 c : {glm::ivec3{-2, 1, 0}, glm::ivec3{3, -1, 0}, glm::ivec3{0, 0, 0}, glm::ivec3{0, 4, 2}}) map->SetTile(c, tile);
    const BoundsInt b = map->cellBounds();
    EXPECT_EQ(b.min(), glm::ivec3(-2, -1, 0));
    EXPECT_EQ(b.max(), glm::ivec3(4, 5, 3)) << "max is one past the last cell";
    EXPECT_TRUE(b.Contains({3, 4, 2}));
    EXPECT_FALSE(b.Contains({4, 4, 2}));
    struct Case { glm::ivec3 start, end; int count; };
    // Both corners are inclusive here, unlike the exclusive max of cellBounds. From (0, -1, 0) to
    // (3, 4, 0) the count is 2, as (0, 4, 2) lies on another layer and (-2, 1, 0) too far left.
    // The fifth case swaps the corners and still finds all four.
    for (const Case& c : {Case{{-2, -1, 0}, {3, 4, 2}, 4}, Case{{0, 0, 0}, {0, 0, 0}, 1}, Case{{0, -1, 0}, {3, 4, 0}, 2}, Case{{0, 0, 0}, {3, 4, 0}, 1},
                          Case{{3, 4, 2}, {-2, -1, 0}, 4}, Case{{10, 10, 0}, {12, 12, 0}, 0}}) {
        EXPECT_EQ(map->GetTilesRangeCount(c.start, c.end), c.count) << c.start.x << "," << c.start.y << " .. " << c.end.x << "," << c.end.y;
    }
}

TEST(Tilemap, CellColoursFollowTheLockFlag) {
    Engine engine;
    auto* map = Node::Create("map")->AddComponent<Tilemap>();
    auto free = WhiteTile(Color(0, 1, 0, 1));
    auto locked = WhiteTile(Color(0, 0, 1, 1));
    locked->SetLockColor(true);
    map->SetTile({0, 0, 0}, free);
    EXPECT_EQ(map->GetTileColor({0, 0, 0}), Color(0, 1, 0, 1)) << "a new tile brings its colour";
    map->SetTileColor({0, 0, 0}, Color(1, 0, 0, 1));
    EXPECT_EQ(map->GetTileColor({0, 0, 0}), Color(1, 0, 0, 1));
    map->SetTile({1, 0, 0}, locked);
    // A locked tile makes this call do nothing, without an error.
    map->SetTileColor({1, 0, 0}, Color(1, 0, 0, 1));
    EXPECT_EQ(map->GetTileColor({1, 0, 0}), Color(0, 0, 1, 1)) << "locked";
    const TileChangeData change{{1, 0, 0}, locked, Color(1, 1, 0, 1)};
    // A span over one element passes the single change as a batch. The flag says whether locks are
    // ignored, so false keeps the blue and true below writes the yellow.
    map->SetTiles(std::span<const TileChangeData>(&change, 1), false);
    EXPECT_EQ(map->GetTileColor({1, 0, 0}), Color(0, 0, 1, 1)) << "a batch that honours locks";
    map->SetTiles(std::span<const TileChangeData>(&change, 1), true);
    EXPECT_EQ(map->GetTileColor({1, 0, 0}), Color(1, 1, 0, 1)) << "a batch that ignores them";
    map->SetTileColor({7, 7, 0}, Color(1, 0, 0, 1));
    EXPECT_EQ(map->GetTileColor({7, 7, 0}), Color::White()) << "an empty cell has no colour to keep";
}

TEST(Tilemap, CellsAndPointsConvertThroughTheNode) {
    Engine engine;
    Node* node = Node::Create("map");
    node->SetLocalPosition({10, 20, 0});
    node->SetLocalScale({2, 2, 1});
    auto* map = node->AddComponent<Tilemap>();
    map->SetCellSize({0.5f, 0.25f, 0});
    // Cell (2, 4) times the cell size (0.5, 0.25) gives (1, 1); the centre adds half a cell for
    // (1.25, 1.125). The node then scales by 2 and adds (10, 20), so the corner lands at (12, 22).
    EXPECT_TRUE(Same(map->CellToLocal({2, 4, 0}), {1, 1, 0}));
    EXPECT_TRUE(Same(map->GetCellCenterLocal({2, 4, 0}), {1.25f, 1.125f, 0}));
    EXPECT_TRUE(Same(map->CellToWorld({2, 4, 0}), {12, 22, 0}));
    EXPECT_TRUE(Same(map->GetCellCenterWorld({0, 0, 0}), {10.5f, 20.25f, 0}));
    struct Case { glm::vec3 world; glm::ivec3 cell; };
    // A cell measures 1 by 0.5 in world units. The point (9.9, 19.9) must round down to -1, where
    // truncation towards zero would give 0. The last point has z = 5 but still falls on layer 0,
    // because the cell size in z is 0.
    for (const Case& c : {Case{{10, 20, 0}, {0, 0, 0}}, Case{{10.99f, 20.49f, 0}, {0, 0, 0}}, Case{{11, 20.5f, 0}, {1, 1, 0}},
                          Case{{9.9f, 19.9f, 0}, {-1, -1, 0}}, Case{{12.6f, 22.1f, 5}, {2, 4, 0}}}) {
        EXPECT_EQ(map->WorldToCell(c.world), c.cell) << c.world.x << "," << c.world.y;
    }
    // Starts from a centre, half a cell away from each edge, so rounding cannot tip the result
    // into a neighbour.
    EXPECT_EQ(map->LocalToCell(map->GetCellCenterLocal({-7, 3, 0})), glm::ivec3(-7, 3, 0));
}

TEST(Tilemap, TileFilesAndTemplates) {
    Engine engine;
    auto sprite = Sprite::Create(Texture2D::whiteTexture(), {0.5f, 0.5f}, 1.0f);
    // Parsing "Tiles/Block" asks for "Pictures/Block" in turn, so the resolver is entered again
    // while it is still answering. Unknown paths give null.
    AssetResolver previous = SetAssetResolver([&](std::string_view path, std::string_view type) -> std::shared_ptr<Object> {
        if (path == "Pictures/Block" && type == "Sprite") return sprite;
        if (path == "Tiles/Block" && type == "Tile") return Tile::Parse(R"({"sprite": "Pictures/Block", "color": [1, 0, 0, 1]})", "Tiles/Block.tile.json");
        return nullptr;
    });
    auto tile = Tile::Parse(R"({"sprite": "Pictures/Block", "color": [0, 1, 0, 0.5], "lockColor": true})", "Green.tile.json");
    EXPECT_EQ(tile->sprite(), sprite);
    EXPECT_EQ(tile->color(), Color(0, 1, 0, 0.5f));
    EXPECT_TRUE(tile->lockColor());
    // In order: not an object, cut off, a sprite that does not resolve, too few colour channels, a
    // misspelt key and a number too large for a float.
    for (const char* bad : {"[1]", "{", R"({"sprite": "Pictures/None"})", R"({"color": [1, 0]})", R"({"lockColour": true})",
                            R"({"color": [1, 0, 1e300, 1]})"}) {
        EXPECT_THROW(Tile::Parse(bad, "Bad.tile.json"), FormatException) << bad;
    }

    // Just the second cell names a colour of its own, which must win over the red of the shared
    // tile file.
    const char* json = R"({ "name": "Paint", "components": [
        { "type": "Tilemap", "m_cellSize": [0.5, 0.5, 0], "m_color": [1, 1, 1, 0.5],
          "m_tiles": [ { "x": 1, "y": 2, "z": 0, "tile": "Tiles/Block" }, { "x": -1, "y": 0, "z": 0, "tile": "Tiles/Block", "color": [0, 0, 1, 1] } ] },
        { "type": "TilemapRenderer", "m_maskInteraction": "VisibleInsideMask" } ] })";
    Node* root = Instantiate(*Template::Parse(json, "Paint.template.json"));
    auto* map = root->GetComponent<Tilemap>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetUsedTilesCount(), 2);
    ASSERT_NE(map->GetTile({1, 2, 0}), nullptr) << "cells read from the file are found";
    EXPECT_EQ(map->GetTileColor({-1, 0, 0}), Color(0, 0, 1, 1));
    EXPECT_EQ(map->color().a, 0.5f);
    EXPECT_EQ(root->GetComponent<TilemapRenderer>()->maskInteraction(), SpriteMaskInteraction::VisibleInsideMask);
    // Changing the map before it is cloned shows that the copy takes the live cells and not those
    // of the template.
    map->SetTile({1, 2, 0}, nullptr);
    EXPECT_EQ(map->GetUsedTilesCount(), 1);

    Node* copy = Instantiate(root);
    auto* copied = copy->GetComponent<Tilemap>();
    EXPECT_EQ(copied->GetUsedTilesCount(), 1);
    EXPECT_TRUE(copied->HasTile({-1, 0, 0}));
    // Puts the earlier resolver back, since the one installed above refers to this test's local
    // sprite.
    SetAssetResolver(std::move(previous));
}

using RenderTest::HeadlessRender;

TEST_F(HeadlessRender, TilemapDrawsEachTileTinted) {
    using namespace RenderTest;
    MakeCamera();
    Node* node = Node::Create("map");
    node->SetLocalPosition({-2, -1.5f, 0});  // cell (0, 0) covers pixels 0..100 x 0..100
    auto* map = node->AddComponent<Tilemap>();
    node->AddComponent<TilemapRenderer>();
    map->SetTile({0, 0, 0}, WhiteTile(Color(1, 0, 0, 1)));
    // Cell (2, 1) covers pixels 200..300 by 100..200, so the probe at (250, 150) is its centre.
    map->SetTile({2, 1, 0}, WhiteTile(Color(0, 1, 0, 1)));
    Image frame = Frame();
    EXPECT_TRUE(PixelIs(frame, 50, 50, kRed));
    EXPECT_TRUE(PixelIs(frame, 250, 150, kGreen));
    EXPECT_TRUE(PixelIs(frame, 150, 50, kBlack)) << "an empty cell";
    // The sum is (0.5, 0.5, 0.5, 1): halving alone would also halve the alpha.
    map->SetColor(Color(1, 1, 1, 1) * 0.5f + Color(0, 0, 0, 0.5f));  // half bright, opaque
    map->SetTile({0, 0, 0}, nullptr);
    frame = Frame();
    EXPECT_TRUE(PixelIs(frame, 50, 50, kBlack)) << "a cleared cell";
    // Half of 255 is 127.5, so the tolerance of 2 absorbs the rounding.
    EXPECT_TRUE(PixelIs(frame, 250, 150, Color32(0, 128, 0, 255), 2)) << "tinted by the tile map colour";
}
