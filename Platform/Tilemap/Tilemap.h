#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>
#include <glm/vec3.hpp>
#include "Platform/Core/Color.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tilemap/Tile.h"

namespace Platform {


// A box of cells: min = position, max = position + size (exclusive).
struct BoundsInt {
    glm::ivec3 position{0};
    glm::ivec3 size{0};

    glm::ivec3 min() const { return position; }
    glm::ivec3 max() const { return position + size; }
    bool Contains(const glm::ivec3& c) const {
        return c.x >= position.x && c.y >= position.y && c.z >= position.z && c.x < position.x + size.x &&
               c.y < position.y + size.y && c.z < position.z + size.z;
    }
    friend bool operator==(const BoundsInt&, const BoundsInt&) = default;
};

// One cell's change in a batch: the tile to place there (nullptr clears it) and the cell's colour.
struct TileChangeData {
    glm::ivec3 position{0};
    std::shared_ptr<Tile> tile;
    Color color = Color::White();
};

// A stored cell: the form templates and copies hold.
struct TilemapCell {
    int x = 0, y = 0, z = 0;
    AssetRef<Tile> tile;
    Color color = Color::White();
    PLATFORM_RECORD(TilemapCell, x, y, z, tile, color)
};

// A grid of cells on its node, each empty or holding a tile. Cell (x, y, z) covers the local box from
// (x, y, z) * cellSize to (x + 1, y + 1, z + 1) * cellSize; z counts layers along the node's z.
// The tile map's colour tints every cell on top of the cell's own colour.
class Tilemap final : public Component, public IColorTarget {
public:
    glm::vec3 cellSize() const { return m_cellSize; }
    void SetCellSize(const glm::vec3& size) { m_cellSize = size; }
    // Where in its cell a tile's sprite sits, as a fraction of the cell (the centre by default).
    glm::vec3 tileAnchor() const { return m_tileAnchor; }
    void SetTileAnchor(const glm::vec3& anchor) { m_tileAnchor = anchor; }

    Color color() const { return m_color; }
    Color GetColor() const override { return m_color; }
    void SetColor(const Color& c) override { m_color = c; }

    // nullptr clears the cell. A new tile gives the cell the tile's colour.
    void SetTile(const glm::ivec3& cell, std::shared_ptr<Tile> tile);
    // ArgumentException when the two lists differ in length.
    void SetTiles(std::span<const glm::ivec3> cells, std::span<const std::shared_ptr<Tile>> tiles);
    // Colours of locked tiles apply only when ignoreLockFlags is set.
    void SetTiles(std::span<const TileChangeData> changes, bool ignoreLockFlags);
    Tile* GetTile(const glm::ivec3& cell) const;
    std::shared_ptr<Tile> GetSharedTile(const glm::ivec3& cell) const;
    bool HasTile(const glm::ivec3& cell) const { return GetTile(cell) != nullptr; }
    void ClearAllTiles();

    // White for an empty cell. Setting it on an empty cell or over a locked tile does nothing.
    Color GetTileColor(const glm::ivec3& cell) const;
    void SetTileColor(const glm::ivec3& cell, const Color& color);

    // Cells that hold a tile.
    int GetUsedTilesCount() const;
    // Tiles in the box from start to end, both included on every axis.
    int GetTilesRangeCount(const glm::ivec3& start, const glm::ivec3& end) const;
    // The smallest box around every cell that holds a tile; empty (size 0) without tiles.
    BoundsInt cellBounds() const;
    // Each cell with a tile, in no particular order.
    void ForEachTile(const std::function<void(const glm::ivec3& cell, const Tile& tile, const Color& color)>& visit) const;

    // The cell's lower-left corner, its anchor point (the centre by default), and the reverse.
    glm::vec3 CellToLocal(const glm::ivec3& cell) const;
    glm::vec3 GetCellCenterLocal(const glm::ivec3& cell) const;
    glm::vec3 CellToWorld(const glm::ivec3& cell) const;
    glm::vec3 GetCellCenterWorld(const glm::ivec3& cell) const;
    // The cell that holds the point (a zero cell size puts everything on that axis in layer 0).
    glm::ivec3 LocalToCell(const glm::vec3& local) const;
    glm::ivec3 WorldToCell(const glm::vec3& world) const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    struct CellHash {
        size_t operator()(const glm::ivec3& c) const noexcept {
            size_t h = static_cast<size_t>(static_cast<uint32_t>(c.x));
            h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(c.y);
            h = h * 0x9E3779B97F4A7C15ull ^ static_cast<uint32_t>(c.z);
            return h;
        }
    };
    const TilemapCell* Find(const glm::ivec3& cell) const;
    TilemapCell* Find(const glm::ivec3& cell);
    void Place(const glm::ivec3& cell, std::shared_ptr<Tile> tile, const Color* color, bool ignoreLockFlags);
    void Remove(const glm::ivec3& cell);
    void RebuildIndex() const;

    glm::vec3 m_cellSize{1.0f, 1.0f, 0.0f};
    glm::vec3 m_tileAnchor{0.5f, 0.5f, 0.0f};
    Color m_color = Color::White();
    std::vector<TilemapCell> m_tiles;
    // Cell -> index into m_tiles; rebuilt after the fields may have been written from outside.
    mutable std::unordered_map<glm::ivec3, size_t, CellHash> m_index;
    mutable bool m_indexDirty = false;
};

}  // namespace Platform
