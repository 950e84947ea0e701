#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/RectExtensionMethods.h"

#include "Platform/Core/RectTransform.h"

namespace Sorvel::RectExtensionMethods {

namespace {
float ClampAxis(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
}  // namespace

Platform::Rect ToCenterRect(const Platform::Rect& self) {
    return {self.x - self.width / 2.0f, self.y - self.height / 2.0f, self.width, self.height};
}

glm::vec2 Clamp(const Platform::Rect& self, const glm::vec2& position) {
    return {ClampAxis(position.x, self.x, self.x + self.width), ClampAxis(position.y, self.y, self.y + self.height)};
}

Platform::Rect Shrink(const Platform::Rect& self, float size) { return Shrink(self, glm::vec2(size, size)); }

Platform::Rect Shrink(const Platform::Rect& self, const glm::vec2& size) {
    return {self.x + size.x / 2.0f, self.y + size.y / 2.0f, self.width - size.x, self.height - size.y};
}

Platform::Rect Expand(const Platform::Rect& self, float size) { return Expand(self, glm::vec2(size, size)); }

Platform::Rect Expand(const Platform::Rect& self, const glm::vec2& size) {
    return {self.x, self.y, self.width + size.x, self.height + size.y};
}

}  // namespace Sorvel::RectExtensionMethods
