/*
 * Appends vertices and triangles to an indexed canvas mesh and unrolls it into a flat triangle
 * list. The bulk appends offset their indices by the vertex count from before the append, so
 * earlier triangles keep their own vertices. AddTriangle instead takes indices into the whole
 * mesh, so its three vertices have to be added first.
 */
#include "Platform/UI/VertexHelper.h"

#include "Platform/Core/Exceptions.h"

namespace Platform {

void VertexHelper::AddTriangle(int a, int b, int c) {
    const int n = currentVertCount();
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n)
        throw ArgumentOutOfRangeException("VertexHelper::AddTriangle: index past the vertices");
    m_indices.push_back(static_cast<uint32_t>(a));
    m_indices.push_back(static_cast<uint32_t>(b));
    m_indices.push_back(static_cast<uint32_t>(c));
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&verts)[4]) {
    const uint32_t start = static_cast<uint32_t>(m_vertices.size());
    for (const UIVertex& v : verts) m_vertices.push_back(v);
    for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) m_indices.push_back(start + i);
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& verts, const std::vector<int>& indices) {
    const uint32_t start = static_cast<uint32_t>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), verts.begin(), verts.end());
    for (int i : indices) {
        if (i < 0 || static_cast<size_t>(i) >= verts.size())
            throw ArgumentOutOfRangeException("VertexHelper::AddUIVertexStream: index past the vertices");
        m_indices.push_back(start + static_cast<uint32_t>(i));
    }
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& verts) {
    const uint32_t start = static_cast<uint32_t>(m_vertices.size());
    // Integer division drops an incomplete last triangle: 8 vertices give 8 / 3 * 3 = 6, and the
    // last two are not appended.
    const size_t whole = verts.size() / 3 * 3;
    m_vertices.insert(m_vertices.end(), verts.begin(), verts.begin() + static_cast<std::ptrdiff_t>(whole));
    for (uint32_t i = 0; i < whole; ++i) m_indices.push_back(start + i);
}

// Shared vertices come out once per use: a quad's 4 vertices and 6 indices become 6 entries.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(m_indices.size());
    for (uint32_t i : m_indices) stream.push_back(m_vertices[i]);
}

}  // namespace Platform
