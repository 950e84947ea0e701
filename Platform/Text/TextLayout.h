#pragma once
#include <cstdint>
#include <memory>
#include <glm/vec2.hpp>
#include "Platform/Text/TextInfo.h"

namespace Platform {

struct RichText;

// Lays out rich text in a rectangle: markup, font fallback, shaping, line breaking (spaces for Latin,
// between CJK characters with kinsoku), alignment, auto-size, vertical columns. Keeps the parsed and
// shaped text between calls, so a change of size, rectangle or alignment does not shape again.
class TextLayout {
public:
    TextLayout();
    ~TextLayout();
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;

    const TextInfo& Update(const TextLayoutSettings& settings);
    const TextInfo& Info() const { return m_info; }
    TextInfo& MutableInfo() { return m_info; }
    // Unwrapped line length and wrapped block height (width and height swap roles in vertical text),
    // at the font size, or at fontSizeMax when auto-sizing.
    glm::vec2 PreferredSize(const TextLayoutSettings& settings);
    const RichText& Parsed(const TextLayoutSettings& settings);

    // One full layout without keeping anything.
    static TextInfo Compute(const TextLayoutSettings& settings);

    // Internal: the parsed and shaped text.
    struct Prepared;

private:
    Prepared& Prepare(const TextLayoutSettings& settings);

    std::unique_ptr<Prepared> m_prepared;
    TextInfo m_info;
};

// Sets every character's colour from the text's colour (tag colours keep theirs, with its alpha applied).
void ApplyTextColor(TextInfo& info, const Color& color);

}  // namespace Platform
