/*
 * Stores a tile map as a flat list of cells, with an index from cell position to place in the
 * list. The setters go through Place, which adds, overwrites or removes a cell and keeps the two
 * in step. VisitFields may let the list be replaced from outside, so it marks the index stale and
 * the next lookup rebuilds it. Code that walks the list itself needs no index, but has to skip
 * cells whose tile is empty.
 */
#include "Platform/Tilemap/Tilemap.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <glm/common.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(Tilemap, Tilemap);

namespace {
glm::ivec3 CellOf(const TilemapCell& c) { return {c.x, c.y, c.z}; }
}  // namespace

// If the list names a cell twice, the later entry is the one lookups find.
void Tilemap::RebuildIndex() const {
    m_index.clear();
    m_index.reserve(m_tiles.size());
    for (size_t i = 0; i < m_tiles.size(); ++i) m_index[CellOf(m_tiles[i])] = i;
    m_indexDirty = false;
}

const TilemapCell* Tilemap::Find(const glm::ivec3& cell) const {
    if (m_indexDirty) RebuildIndex();
    auto it = m_index.find(cell);
    return it == m_index.end() ? nullptr : &m_tiles[it->second];
}

// Reuses the const lookup; casting the const away is fine because this map is itself not const.
TilemapCell* Tilemap::Find(const glm::ivec3& cell) { return const_cast<TilemapCell*>(std::as_const(*this).Find(cell)); }

void Tilemap::Remove(const glm::ivec3& cell) {
    if (m_indexDirty) RebuildIndex();
    auto it = m_index.find(cell);
    if (it == m_index.end()) return;
    const size_t i = it->second;
    m_index.erase(it);
    // The last entry fills the gap, so removal needs no shifting but changes the list's order:
    // removing entry 1 of 4 moves entry 3 to place 1. When the removed entry is itself the last,
    // this is skipped, as it would put the erased position back into the index.
    if (i + 1 != m_tiles.size()) {
        m_tiles[i] = std::move(m_tiles.back());
        m_index[CellOf(m_tiles[i])] = i;
    }
    m_tiles.pop_back();
}

// Sets one cell. A null tile empties it, and a null colour means the tile's own.
void Tilemap::Place(const glm::ivec3& cell, std::shared_ptr<Tile> tile, const Color* color, bool ignoreLockFlags) {
    if (!tile) {
        Remove(cell);
        return;
    }
    // The lookup also refreshes a stale index, so it has to come before the index is written
    // below.
    TilemapCell* slot = Find(cell);
    if (!slot) {
        // The size before the append is the new entry's place in the list.
        m_index[cell] = m_tiles.size();
        m_tiles.push_back(TilemapCell{cell.x, cell.y, cell.z, {}, Color::White()});
        slot = &m_tiles.back();
    }
    // A locked tile turns the given colour down unless the caller ignores locks.
    const bool useGiven = color && (ignoreLockFlags || !tile->lockColor());
    slot->color = useGiven ? *color : tile->color();
    // The tile is moved away last, since the lines above still read its lock and colour.
    slot->tile.Set({}, std::move(tile));
}

void Tilemap::SetTile(const glm::ivec3& cell, std::shared_ptr<Tile> tile) { Place(cell, std::move(tile), nullptr, false); }

void Tilemap::SetTiles(std::span<const glm::ivec3> cells, std::span<const std::shared_ptr<Tile>> tiles) {
    // Checked before the first cell is placed, so a mismatch leaves the map unchanged.
    if (cells.size() != tiles.size()) throw ArgumentException("The cell and tile lists differ in length.");
    for (size_t i = 0; i < cells.size(); ++i) Place(cells[i], tiles[i], nullptr, false);
}

void Tilemap::SetTiles(std::span<const TileChangeData> changes, bool ignoreLockFlags) {
    // Changes apply in order, so the last one wins when a cell is repeated.
    for (const TileChangeData& c : changes) Place(c.position, c.tile, &c.color, ignoreLockFlags);
}

Tile* Tilemap::GetTile(const glm::ivec3& cell) const {
    const TilemapCell* c = Find(cell);
    return c ? c->tile.Get() : nullptr;
}

std::shared_ptr<Tile> Tilemap::GetSharedTile(const glm::ivec3& cell) const {
    const TilemapCell* c = Find(cell);
    return c ? c->tile.Shared() : nullptr;
}

void Tilemap::ClearAllTiles() {
    m_tiles.clear();
    m_index.clear();
    // An empty index matches an empty list, so no rebuild is due.
    m_indexDirty = false;
}

Color Tilemap::GetTileColor(const glm::ivec3& cell) const {
    const TilemapCell* c = Find(cell);
    return c ? c->color : Color::White();
}

void Tilemap::SetTileColor(const glm::ivec3& cell, const Color& color) {
    TilemapCell* c = Find(cell);
    // Does nothing for a position without an entry or for a locked tile.
    if (!c || (c->tile && c->tile->lockColor())) return;
    c->color = color;
}

int Tilemap::GetUsedTilesCount() const {
    // Cells read from a file without a loadable tile count as empty.
    int n = 0;
    for (const TilemapCell& c : m_tiles) n += c.tile ? 1 : 0;
    return n;
}

int Tilemap::GetTilesRangeCount(const glm::ivec3& start, const glm::ivec3& end) const {
    // The corners may come in any order and both count: (2, 1, 0) to (0, 0, 0) spans 6 cells.
    const glm::ivec3 lo = glm::min(start, end), hi = glm::max(start, end);
    int n = 0;
    for (const TilemapCell& c : m_tiles) {
        if (!c.tile) continue;
        if (c.x >= lo.x && c.x <= hi.x && c.y >= lo.y && c.y <= hi.y && c.z >= lo.z && c.z <= hi.z) ++n;
    }
    return n;
}

BoundsInt Tilemap::cellBounds() const {
    // The first tile sets both corners; growing from zero instead would always take in the origin
    // cell.
    bool any = false;
    glm::ivec3 lo(0), hi(0);
    for (const TilemapCell& c : m_tiles) {
        if (!c.tile) continue;
        const glm::ivec3 p = CellOf(c);
        if (!any) {
            lo = hi = p;
            any = true;
        } else {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    if (!any) return {};
    // The upper corner is itself a used cell, hence the added one: tiles from x = -1 to x = 3 span
    // 5 cells.
    return BoundsInt{lo, hi - lo + glm::ivec3(1)};
}

// Visits in list order, which removals change. The callback must not add or remove cells, as that
// would upset the loop over the list.
void Tilemap::ForEachTile(const std::function<void(const glm::ivec3&, const Tile&, const Color&)>& visit) const {
    for (const TilemapCell& c : m_tiles) {
        if (c.tile) visit(CellOf(c), *c.tile.Get(), c.color);
    }
}

glm::vec3 Tilemap::CellToLocal(const glm::ivec3& cell) const { return glm::vec3(cell) * m_cellSize; }

// The anchor is a fraction of a cell: with size 2 and anchor 0.5, cell 3 starts at 6 and its
// anchor lies at 7.
glm::vec3 Tilemap::GetCellCenterLocal(const glm::ivec3& cell) const { return (glm::vec3(cell) + m_tileAnchor) * m_cellSize; }

glm::vec3 Tilemap::CellToWorld(const glm::ivec3& cell) const {
    Node* node = transform();
    // Without a node, local and world space are taken as the same.
    return node ? node->TransformPoint(CellToLocal(cell)) : CellToLocal(cell);
}

glm::vec3 Tilemap::GetCellCenterWorld(const glm::ivec3& cell) const {
    Node* node = transform();
    return node ? node->TransformPoint(GetCellCenterLocal(cell)) : GetCellCenterLocal(cell);
}

glm::ivec3 Tilemap::LocalToCell(const glm::vec3& local) const {
    glm::ivec3 cell(0);
    for (int a = 0; a < 3; ++a) {
        // Rounds down and not towards zero, so -0.5 with size 1 falls in cell -1 and not in cell
        // 0. An axis of size zero stays at cell 0, which avoids dividing by zero.
        if (m_cellSize[a] != 0.0f) cell[a] = static_cast<int>(std::floor(local[a] / m_cellSize[a]));
    }
    return cell;
}

glm::ivec3 Tilemap::WorldToCell(const glm::vec3& world) const {
    Node* node = transform();
    return LocalToCell(node ? node->InverseTransformPoint(world) : world);
}

void Tilemap::VisitFields(FieldVisitor& v) {
    // A reader may write the cell list after this call; look the cells up afresh next time.
    m_indexDirty = true;
    v.Visit("m_cellSize", ValueOf(m_cellSize));
    v.Visit("m_tileAnchor", ValueOf(m_tileAnchor));
    v.Visit("m_color", ValueOf(m_color));
    v.Visit("m_tiles", ValueOf(m_tiles));
}

}  // namespace Platform
