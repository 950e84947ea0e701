/*
 * Gives a world text its rectangle, its world bounds and its on-screen scale. Layout and bounds()
 * share LayoutRect, while CollectDraws takes the camera, works out pixels per local unit for it
 * and passes that on to AppendDraws with the node's matrix.
 */
#include "Platform/Text/TextMesh.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Camera.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(TextMesh, TextMesh);

Rect TextMesh::LayoutRect() const {
    if (const RectTransform* r = rectTransform()) return r->rect();
    // The default 20 by 5 rectangle with a centred pivot starts at (-10, -2.5), which puts the
    // node's origin in its middle.
    return {-m_pivot.x * m_rectSize.x, -m_pivot.y * m_rectSize.y, m_rectSize.x, m_rectSize.y};
}

Bounds TextMesh::bounds() const {
    // Layout is lazy and bounds() is const: the rect is what the text is placed in.
    Rect r = LayoutRect();
    Node* node = transform();
    const glm::mat4& m = node->LocalToWorldMatrix();
    const glm::vec2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    // Starts as a point on the first corner, so the box does not take in the world origin, and
    // grows to hold a rotated rectangle.
    Bounds b{glm::vec3(m * glm::vec4(corners[0], 0, 1)), glm::vec3(0.0f)};
    for (int i = 1; i < 4; ++i) b.Encapsulate(glm::vec3(m * glm::vec4(corners[i], 0, 1)));
    return b;
}

float TextMesh::PixelsPerUnit(const Camera& camera) const {
    Node* node = transform();
    glm::vec3 s = node->LossyScale();
    // The larger axis decides, so text stretched one way is rasterised finely enough for that
    // direction.
    float scale = std::max(std::abs(s.x), std::abs(s.y));
    float pixelsPerWorld;
    if (camera.orthographic()) {
        pixelsPerWorld = camera.pixelHeight() / (2.0f * std::max(1e-4f, camera.orthographicSize()));
    } else {
        Node* eye = camera.transform();
        // Depth is measured along the view direction and held at the near plane, so text beside or
        // behind the camera cannot give a zero or negative height. At depth 10 with a 60 degree
        // view, halfHeight is about 5.77; 1080 pixels then give about 93.5 per world unit.
        float distance = std::max(camera.nearClipPlane(), glm::dot(node->Position() - eye->Position(), eye->Forward()));
        float halfHeight = distance * std::tan(camera.fieldOfView() * 0.5f * 3.14159265f / 180.0f);
        pixelsPerWorld = camera.pixelHeight() / (2.0f * std::max(1e-4f, halfHeight));
    }
    return pixelsPerWorld * scale;
}

void TextMesh::CollectDraws(const Camera& camera, DrawList& list) {
    DrawItem item = BaseItem(camera);
    AppendDraws(list, item, transform()->LocalToWorldMatrix(), PixelsPerUnit(camera));
}

}  // namespace Platform
