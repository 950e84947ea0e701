#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <glm/vec2.hpp>

namespace MyProject {

// A position correction of one character of vertical text, for a font size of 72 (x right, y up).
class JsonOffset {
public:
    JsonOffset() = default;
    explicit JsonOffset(std::string character) : m_character(std::move(character)) {}
    JsonOffset(std::string character, glm::vec2 offset) : m_character(std::move(character)), m_offset(offset) {}

    const std::string& Character() const { return m_character; }
    glm::vec2 Offset() const { return m_offset; }
    void SetOffset(glm::vec2 offset) { m_offset = offset; }

private:
    std::string m_character;
    glm::vec2 m_offset{0.0f, 0.0f};
};

// The corrections of vertical text, searched from the start.
class JsonOffsets {
public:
    JsonOffsets() = default;
    explicit JsonOffsets(std::vector<JsonOffset> offsets) : m_offsets(std::move(offsets)) {}

    const std::vector<JsonOffset>& Offsets() const { return m_offsets; }
    std::vector<JsonOffset>& Offsets() { return m_offsets; }
    void SetOffsets(std::vector<JsonOffset> offsets) { m_offsets = std::move(offsets); }

    // The first entry for the character wins; nullopt when it has none.
    std::optional<glm::vec2> FindOffset(std::string_view character) const;

    // {"m_offsets": [{"m_character": "、", "m_offset": {"x": 0.0, "y": 0.0}}]}; throws
    // Platform::FormatException for anything else.
    static JsonOffsets FromJson(std::string_view json);
    std::string ToJson() const;

private:
    std::vector<JsonOffset> m_offsets;
};

}  // namespace MyProject
