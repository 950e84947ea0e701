/*
 * Cuts a graphic's mesh at a line along one axis, so that only the filled share stays visible. The
 * setters store a value and mark the graphic dirty; ModifyMesh measures the mesh, then moves the
 * vertices beyond the line onto it and adjusts their uv. GetMinPosition and GetMaxPosition read
 * m_vertexList, so it must be filled first.
 */
#include "Base/Scripts/UI/Filled/UIFilled.h"
#include <algorithm>
#include <limits>
#include <utility>
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(UIFilled, UIFilled);

void UIFilled::SetFillAmount(float value) {
    m_fillAmount = std::clamp(value, 0.0f, 1.0f);
    SetGraphicDirty();
}

void UIFilled::SetFillMethod(FillMethod method) {
    m_fillMethod = method;
    SetGraphicDirty();
}

void UIFilled::SetIsReverse(bool isReverse) {
    m_isReverse = isReverse;
    SetGraphicDirty();
}

float UIFilled::GetMinPosition(int axis) const {
    float result = std::numeric_limits<float>::max();
    for (const auto& v : m_vertexList) result = std::min(result, v.position[axis]);
    return result;
}

float UIFilled::GetMaxPosition(int axis) const {
    float result = std::numeric_limits<float>::lowest();
    for (const auto& v : m_vertexList) result = std::max(result, v.position[axis]);
    return result;
}

void UIFilled::ModifyMesh(Platform::VertexHelper& vh) {
    // The enum's value serves directly as the index into position and uv0.
    const int a = static_cast<int>(m_fillMethod);
    m_vertexList.clear();
    vh.GetUIVertexStream(m_vertexList);
    if (m_vertexList.empty()) return;
    float start = GetMinPosition(a), end = GetMaxPosition(a);
    if (m_isReverse) std::swap(start, end);
    const float length = end - start;
    const float fill = std::clamp(m_fillAmount, 0.0f, 1.0f);
    const float line = start + fill * length;

    // Six vertices are the two triangles of one quad; each quad is cut by itself, because each has
    // its own uv range.
    for (size_t q = 0; q + 6 <= m_vertexList.size(); q += 6) {
        float pMin = std::numeric_limits<float>::max(), pMax = std::numeric_limits<float>::lowest();
        float uMin = pMin, uMax = pMax;
        for (size_t k = q; k < q + 6; ++k) {
            pMin = std::min(pMin, m_vertexList[k].position[a]);
            pMax = std::max(pMax, m_vertexList[k].position[a]);
            uMin = std::min(uMin, m_vertexList[k].uv0[a]);
            uMax = std::max(uMax, m_vertexList[k].uv0[a]);
        }
        float qs = pMin, qe = pMax, us = uMin, ue = uMax;
        if (m_isReverse) {
            std::swap(qs, qe);
            std::swap(us, ue);
        }
        float t = qs == qe ? 0.0f : (line - qs) / (qe - qs);
        // For a quad from 50 to 100 and a line at 75, t is 0.5, so uv 0.2 to 0.6 is cut at 0.4.
        // The clamp keeps uLine within the quad's own range when the line misses it.
        t = std::clamp(t, 0.0f, 1.0f);
        const float uLine = us + (ue - us) * t;
        for (size_t k = q; k < q + 6; ++k) {
            Platform::UIVertex& v = m_vertexList[k];
            float r = start == end ? 0.0f : (v.position[a] - start) / length;
            r = std::clamp(r, 0.0f, 1.0f);
            // A quad wholly beyond the line collapses to zero width instead of being removed. At
            // fill 1 nothing moves, since r is at most 1.
            if (fill < r) {
                v.position[a] = line;
                v.uv0[a] = uLine;
            }
        }
    }
    // Without this the uncut triangles would stay in the mesh beside the cut ones.
    vh.Clear();
    vh.AddUIVertexTriangleStream(m_vertexList);
}

}  // namespace MyProject
