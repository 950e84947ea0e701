#pragma once
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Platform/Core/Color.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Platform {

class Font;

enum class HorizontalAlignment { Left, Center, Right, Justified };
enum class VerticalAlignment { Top, Middle, Bottom };
// Overflow draws past the rectangle; Truncate hides lines below it (and, unwrapped, characters past its side).
enum class TextOverflowMode { Overflow, Truncate };
PLATFORM_ENUM_NAMES(HorizontalAlignment, Left, Center, Right, Justified)
PLATFORM_ENUM_NAMES(VerticalAlignment, Top, Middle, Bottom)
PLATFORM_ENUM_NAMES(TextOverflowMode, Overflow, Truncate)

// Everything the layout of a text depends on. Sizes are in points; unitsPerPoint turns them into the
// local units of the rectangle (1 on a canvas, 0.1 in the world).
struct TextLayoutSettings {
    std::string text;
    std::shared_ptr<Font> font;             // nullptr: the registry's default font
    float fontSize = 36;
    bool enableAutoSizing = false;          // the largest size in [fontSizeMin, fontSizeMax] that fits the rect
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    float characterSpacing = 0;             // in 1/100 em, added after each character
    float lineSpacing = 0;                  // in 1/100 em, added between lines
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    bool enableWordWrapping = true;
    TextOverflowMode overflowMode = TextOverflowMode::Overflow;
    // Columns from right to left; horizontal alignment places the block of columns, vertical alignment each column.
    bool isVertical = false;
    bool richText = true;
    Rect rect{0, 0, 200, 50};               // in local space
    float unitsPerPoint = 1;

    friend bool operator==(const TextLayoutSettings& a, const TextLayoutSettings& b);
};

// One laid-out character. Corners are in the text's local space (y up).
struct TextCharacterInfo {
    char32_t character = 0;
    int index = 0;                 // code point index in the parsed text
    int lineNumber = 0;            // the column in vertical text
    bool isVisible = false;        // false for spaces, line feeds, hidden and truncated characters
    glm::vec2 bottomLeft{0.0f};    // ink box of the glyph; spaces get their advance box
    glm::vec2 topRight{0.0f};
    glm::vec2 origin{0.0f};        // pen position where the character starts
    float xAdvance = 0;            // pen position after it (x; y in vertical text)
    float baseLine = 0;            // y of the line's baseline (x of the column's centre in vertical text)
    float pointSize = 0;
    Color color = Color::White();  // tag colour or the text's colour, with the text's alpha applied

    // For the mesh: where the glyph's own origin sits, its em size in local units, and how it is drawn.
    glm::vec2 glyphOrigin{0.0f};
    float scale = 0;
    uint32_t glyphIndex = 0;
    int fontIndex = -1;            // into TextInfo::fonts; -1 draws nothing
    bool rotated = false;          // turned 90 degrees clockwise (vertical text)
    bool replacementBox = false;   // no glyph: drawn as a box
    bool colorGlyph = false;       // emoji: keeps its own colours
    bool hasColorTag = false;
    Color tagColor;
};

struct TextLineInfo {
    int firstCharacterIndex = 0;
    int lastCharacterIndex = -1;
    int characterCount = 0;
    int visibleCharacterCount = 0;
    float baseline = 0;            // y (x of the centre line in vertical text)
    float ascender = 0;            // top y of the line (right x of the column)
    float descender = 0;           // bottom y (left x of the column)
    float width = 0;               // along the line, without trailing spaces
};

struct TextInfo {
    std::vector<TextCharacterInfo> characterInfo;
    std::vector<TextLineInfo> lineInfo;
    int characterCount = 0;
    int lineCount = 0;
    float fontSize = 0;            // the size used (auto-size may have chosen it)
    std::vector<std::shared_ptr<Font>> fonts;
    // Box of the lines' extents (advances and line heights) in local space.
    glm::vec2 textMin{0.0f}, textMax{0.0f};
    // False when the text does not fit its rectangle at this size.
    bool fits = true;
};

// How one character is changed at draw time, about the centre of its box; for character tweens.
struct CharacterTransform {
    glm::vec3 offset{0.0f};
    glm::vec3 scale{1.0f};
    glm::vec3 rotation{0.0f};      // Euler angles in degrees (z turns in the plane, y flips)
    Color color = Color::White();  // multiplies the character's colour; alpha fades it
    bool IsIdentity() const {
        return offset == glm::vec3(0.0f) && scale == glm::vec3(1.0f) && rotation == glm::vec3(0.0f) && color == Color::White();
    }
};

}  // namespace Platform
