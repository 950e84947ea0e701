/*
 * Reads a sprite's physics outlines into new vectors owned by the caller. The sprite pointer is
 * checked before use, and the looped form builds on the plain first-shape form, so it shares that
 * check.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SpriteExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/Sprite.h"

namespace Sorvel::SpriteExtensionMethods {

namespace {
const Platform::Sprite& Require(const Platform::Sprite* self) {
    if (!self) throw Platform::NullReferenceException();
    return *self;
}
}  // namespace

std::vector<glm::vec2> GetFirstPhysicsShape(const Platform::Sprite* self) {
    std::vector<glm::vec2> points;
    Require(self).GetPhysicsShape(0, points);
    return points;
}

std::vector<glm::vec2> GetFirstPhysicsShapeLooped(const Platform::Sprite* self) {
    std::vector<glm::vec2> points = GetFirstPhysicsShape(self);
    // front() on an empty vector is undefined, so this test must come before the closing point is
    // added. A triangle a, b, c becomes a, b, c, a.
    if (points.empty()) throw Platform::IndexOutOfRangeException();
    points.push_back(points.front());
    return points;
}

std::vector<std::vector<glm::vec2>> GetAllPhysicsShape(const Platform::Sprite* self) {
    const Platform::Sprite& sprite = Require(self);
    std::vector<std::vector<glm::vec2>> shapes;
    std::vector<glm::vec2> buffer;
    const int count = sprite.GetPhysicsShapeCount();
    shapes.reserve(count);
    for (int i = 0; i < count; ++i) {
        sprite.GetPhysicsShape(i, buffer);
        // push_back copies the buffer, so reusing it for the next shape leaves the stored outlines
        // alone.
        shapes.push_back(buffer);
    }
    return shapes;
}

}  // namespace Sorvel::SpriteExtensionMethods
