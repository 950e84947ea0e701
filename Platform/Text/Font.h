#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include "Platform/Core/Object.h"

namespace Platform {

// One face of a font file (a collection is searched by family and style name). A font whose file is
// missing or unreadable still exists: it is not valid, has no glyphs, and text in it draws as boxes.
class Font final : public Object {
public:
    // Never throws; logs one error per file that cannot be opened.
    static std::shared_ptr<Font> Load(const std::string& path, std::string_view family = {}, std::string_view style = {});
    ~Font() override;

    bool IsValid() const;
    const std::string& Path() const { return m_path; }
    std::string FamilyName() const;
    std::string StyleName() const;

    // Vertical metrics in em (the descender is negative); fallback values for an invalid font.
    float Ascender() const;
    float Descender() const;
    float LineHeight() const;
    // Colour bitmap glyphs (emoji) instead of outlines.
    bool HasColorGlyphs() const;

    // 0 when the font has no glyph for the character.
    uint32_t GlyphIndex(char32_t character) const;
    bool HasCharacter(char32_t character) const { return GlyphIndex(character) != 0; }

    // Internal (text engine): FreeType and HarfBuzz state.
    struct Impl;
    Impl* impl() const { return m_impl.get(); }

    explicit Font(std::string path);

private:
    std::string m_path;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace Platform
