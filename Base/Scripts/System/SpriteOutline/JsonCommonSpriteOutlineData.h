#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include <glm/vec2.hpp>

namespace MyProject {

// The outline of a common picture as a polyline, kept in integer thousandths of the local unit.
struct JsonCommonSpriteOutlineData {
    static constexpr float MULTIPLIER = 1000.0f;

    std::vector<glm::ivec2> a;

    JsonCommonSpriteOutlineData() = default;
    // Each coordinate times 1000, truncated toward zero.
    explicit JsonCommonSpriteOutlineData(std::span<const glm::vec2> points);
    explicit JsonCommonSpriteOutlineData(std::vector<glm::ivec2> points) : a(std::move(points)) {}

    // A new list: each stored point divided by 1000.
    std::vector<glm::vec2> GetPoints() const;
    // Indented JSON, the file form before compression.
    std::string ToString() const;
    // {"a": [{"x": int, "y": int}, ...]}; throws Platform::FormatException for anything else.
    static JsonCommonSpriteOutlineData FromJson(std::string_view json);
};

}  // namespace MyProject
