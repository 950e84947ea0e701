/*
 * Reduces sets of 2D points to averages, extremes, centres or a nearest point, and builds shifted
 * copies of them. The per-axis minimum and maximum share one scan, Extreme, which takes the axis
 * as an index and the comparison as an argument. GetCenter and GetRightBottom are put together
 * from those results, so they throw on an empty set as Extreme does. The AddX to WithY group goes
 * through Map and leaves the input as it was. No state is kept between calls.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/Vector2ExtensionMethods.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include "Platform/Core/Exceptions.h"

namespace Sorvel::Vector2ExtensionMethods {

namespace {

constexpr const char* kNoElements = "Sequence contains no elements.";

// Starts from element 0 rather than a fixed number, so all-negative sets work too; this is why the
// empty check must come first.
template <class Better>
float Extreme(std::span<const glm::vec2> self, int axis, Better better) {
    if (self.empty()) throw Platform::InvalidOperationException(kNoElements);
    float best = self[0][axis];
    for (size_t i = 1; i < self.size(); ++i) {
        if (better(self[i][axis], best)) best = self[i][axis];
    }
    return best;
}

bool Greater(float a, float b) { return a > b; }
bool Less(float a, float b) { return a < b; }

float ClampAxis(float value, float min, float max) {
    // The minimum is tested first, which decides crossed bounds: with min 5 and max 3, a value of
    // 4 gives 5 and 6 gives 3.
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

template <class Change>
std::vector<glm::vec2> Map(std::span<const glm::vec2> self, Change change) {
    std::vector<glm::vec2> result;
    result.reserve(self.size());
    for (const glm::vec2& p : self) result.push_back(change(p));
    return result;
}

}  // namespace

glm::vec2 Average(std::span<const glm::vec2> self) {
    glm::vec2 sum(0.0f);
    for (const glm::vec2& p : self) sum += p;
    return sum / static_cast<float>(self.size());
}

float AverageX(std::span<const glm::vec2> self) {
    float sum = 0.0f;
    for (const glm::vec2& p : self) sum += p.x;
    // The count is tested before dividing, so an empty set never reaches 0 / 0 as it does in
    // Average.
    return self.empty() ? 0.0f : sum / static_cast<float>(self.size());
}

float AverageY(std::span<const glm::vec2> self) {
    float sum = 0.0f;
    for (const glm::vec2& p : self) sum += p.y;
    return self.empty() ? 0.0f : sum / static_cast<float>(self.size());
}

std::vector<glm::vec2> AddX(std::span<const glm::vec2> self, float value) {
    return Map(self, [value](glm::vec2 p) { return glm::vec2(p.x + value, p.y); });
}
std::vector<glm::vec2> AddY(std::span<const glm::vec2> self, float value) {
    return Map(self, [value](glm::vec2 p) { return glm::vec2(p.x, p.y + value); });
}
std::vector<glm::vec2> WithX(std::span<const glm::vec2> self, float x) {
    return Map(self, [x](glm::vec2 p) { return glm::vec2(x, p.y); });
}
std::vector<glm::vec2> WithY(std::span<const glm::vec2> self, float y) {
    return Map(self, [y](glm::vec2 p) { return glm::vec2(p.x, y); });
}

glm::vec2 FindNearest(std::span<const glm::vec2> self, const glm::vec2& target) {
    glm::vec2 best(0.0f);
    // Infinity lets the first point at a finite distance win.
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const glm::vec2& p : self) {
        const float dx = p.x - target.x;
        const float dy = p.y - target.y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        // Strictly less, so for target (0, 0) the points (3, 4) and (5, 0), both at distance 5,
        // give (3, 4).
        if (distance < bestDistance) {
            best = p;
            bestDistance = distance;
        }
    }
    return best;
}

// Makes four passes over the set. The points (0, 0), (1, 1) and (5, 1) give (2.5, 0.5), whereas
// their average x is 2.
glm::vec2 GetCenter(std::span<const glm::vec2> self) {
    return {(MinX(self) + MaxX(self)) / 2.0f, (MinY(self) + MaxY(self)) / 2.0f};
}

glm::vec2 GetBoundingBoxCenter(std::span<const glm::vec2> self) {
    if (self.empty()) throw Platform::IndexOutOfRangeException();
    glm::vec2 lo = self[0];
    glm::vec2 hi = self[0];
    for (size_t i = 1; i < self.size(); ++i) {
        const glm::vec2& p = self[i];
        if (p.x < lo.x) lo.x = p.x;
        if (p.x > hi.x) hi.x = p.x;
        if (p.y < lo.y) lo.y = p.y;
        if (p.y > hi.y) hi.y = p.y;
    }
    return (lo + hi) / 2.0f;
}

glm::vec2 GetRightBottom(std::span<const glm::vec2> self) { return {MaxX(self), MinY(self)}; }

float MaxX(std::span<const glm::vec2> self) { return Extreme(self, 0, Greater); }
float MaxY(std::span<const glm::vec2> self) { return Extreme(self, 1, Greater); }
float MinX(std::span<const glm::vec2> self) { return Extreme(self, 0, Less); }
float MinY(std::span<const glm::vec2> self) { return Extreme(self, 1, Less); }

glm::vec2 Clamp(glm::vec2 self, const glm::vec2& min, const glm::vec2& max) {
    return {ClampAxis(self.x, min.x, max.x), ClampAxis(self.y, min.y, max.y)};
}

}  // namespace Sorvel::Vector2ExtensionMethods
