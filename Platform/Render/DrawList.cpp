/*
 * Collects the triangles of many items into shared vertex and index arrays, each item keeping its
 * range in them. Sort then yields a draw order as a list of indices and leaves items and geometry
 * where they are.
 */
#include "Platform/Render/DrawList.h"

#include <algorithm>
#include <numeric>

namespace Platform {

void DrawList::Clear() {
    m_items.clear();
    m_vertices.clear();
    m_indices.clear();
}

// The reference returned may dangle after the next Add, because the item array can grow and move.
DrawItem& DrawList::Add(const DrawItem& state, std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
    DrawItem& item = m_items.emplace_back(state);
    item.firstVertex = static_cast<uint32_t>(m_vertices.size());
    item.vertexCount = static_cast<uint32_t>(vertices.size());
    item.firstIndex = static_cast<uint32_t>(m_indices.size());
    item.indexCount = static_cast<uint32_t>(indices.size());
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    // Indices are shifted to the shared array: with 4 vertices already stored, a quad's 0 1 2 2 3
    // 0 becomes 4 5 6 6 7 4.
    for (uint32_t i : indices) m_indices.push_back(item.firstVertex + i);
    return item;
}

DrawItem& DrawList::AddQuad(const DrawItem& state, const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4], Color32 color) {
    const Vertex v[4] = {{corners[0], uvs[0], color}, {corners[1], uvs[1], color}, {corners[2], uvs[2], color},
                         {corners[3], uvs[3], color}};
    static constexpr uint32_t kQuad[6] = {0, 1, 2, 2, 3, 0};
    return Add(state, v, kQuad);
}

void DrawList::Sort(std::vector<uint32_t>& order) const {
    order.resize(m_items.size());
    std::iota(order.begin(), order.end(), 0u);
    // Stable, so items with fully equal keys keep the order they were added in.
    std::stable_sort(order.begin(), order.end(), [this](uint32_t ia, uint32_t ib) {
        const DrawItem& a = m_items[ia];
        const DrawItem& b = m_items[ib];
        if (a.sortingLayerValue != b.sortingLayerValue) return a.sortingLayerValue < b.sortingLayerValue;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        // Distances must not be NaN, which would break the ordering the sort relies on.
        if (a.distance != b.distance) return a.distance > b.distance;
        if (a.sequence != b.sequence) return a.sequence < b.sequence;
        // Same outer key: the same sorting group, ordered inside by the levels below.
        uint32_t n = std::min(a.innerKeyCount, b.innerKeyCount);
        for (uint32_t k = 0; k < n; ++k) {
            const SortKey& x = a.innerKeys[k];
            const SortKey& y = b.innerKeys[k];
            if (x.layerValue != y.layerValue) return x.layerValue < y.layerValue;
            if (x.order != y.order) return x.order < y.order;
            if (x.distance != y.distance) return x.distance > y.distance;
            if (x.sequence != y.sequence) return x.sequence < y.sequence;
        }
        // When all shared levels tie, the item with fewer levels draws first.
        return a.innerKeyCount < b.innerKeyCount;
    });
}

}  // namespace Platform
