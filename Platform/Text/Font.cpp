/*
 * Opens one face of a font file in two libraries, FreeType for rasterising and HarfBuzz for glyph
 * lookup and measurements, and keeps both handles in Impl. Font::Load fills Impl step by step and
 * returns early when a step fails, leaving face null; IsValid tests exactly that, and the metric
 * queries then answer with Impl's defaults. Extents and SetPixelSize store what they last did in
 * Impl, so they change state shared by everyone who uses the font.
 */
#include "Platform/Text/Font.h"

#include <set>
#include "Platform/Core/Log.h"
#include "Platform/Text/FontInternal.h"

namespace Platform {

FT_Library FreeTypeLibrary() {
    // Never released: faces may outlive any static that would own it.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        // The initialiser runs once, so a failed start stays null for the whole process and Load
        // has to check for it.
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
        return lib;
    }();
    return library;
}

// The HarfBuzz font was built from its own file blob, not from the FT_Face, so neither handle
// depends on the other.
Font::Impl::~Impl() {
    if (hb) hb_font_destroy(hb);
    if (face) FT_Done_Face(face);
}

// A glyph without extents is cached too, as an empty box. Returned references survive later
// inserts, because unordered_map does not move its elements.
const GlyphExtents& Font::Impl::Extents(uint32_t glyph) {
    auto it = extents.find(glyph);
    if (it != extents.end()) return it->second;
    GlyphExtents e;
    hb_glyph_extents_t x;
    if (hb && hb_font_get_glyph_extents(hb, glyph, &x)) {
        float k = 1.0f / unitsPerEm;
        e.xMin = x.x_bearing * k;
        e.xMax = (x.x_bearing + x.width) * k;
        e.yMax = x.y_bearing * k;
        // HarfBuzz heights are negative when y points up: at 1000 units per em, y_bearing 700 and
        // height -710 give yMax 0.7 and yMin -0.01.
        e.yMin = (x.y_bearing + x.height) * k;
    }
    return extents.emplace(glyph, e).first->second;
}

float Font::Impl::Advance(uint32_t glyph) const {
    return hb ? hb_font_get_glyph_h_advance(hb, glyph) / unitsPerEm : 0.0f;
}

bool Font::Impl::SetPixelSize(int pixels) {
    if (!face || color) return false;
    if (ftPixelSize != pixels) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) != 0) return false;
        ftPixelSize = pixels;
    }
    return true;
}

Font::Font(std::string path) : m_path(std::move(path)), m_impl(std::make_unique<Impl>()) {
    // Serials start at 1; GlyphAtlas uses 0 for the shapes it draws without a font.
    static uint64_t nextSerial = 1;
    m_impl->serial = nextSerial++;
}

Font::~Font() = default;

namespace {

void ReportMissing(const std::string& path, const std::string& why) {
    static std::set<std::string> reported;
    if (reported.insert(path).second) Log::Error("Font '" + path + "' cannot be used (" + why + "); its text draws as boxes.");
}

bool Matches(FT_Face f, std::string_view family, std::string_view style) {
    // An empty name matches any face, so a Load without names takes the first face that opens.
    auto same = [](const char* a, std::string_view b) { return b.empty() || (a && b == a); };
    return same(f->family_name, family) && same(f->style_name, style);
}

}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& path, std::string_view family, std::string_view style) {
    auto font = std::make_shared<Font>(path);
    Impl& impl = *font->m_impl;
    FT_Library lib = FreeTypeLibrary();
    if (!lib) {
        ReportMissing(path, "FreeType did not start");
        return font;
    }
    FT_Face probe = nullptr;
    // A negative index asks FreeType only how many faces the file holds; the probe is closed once
    // that is read.
    if (FT_New_Face(lib, path.c_str(), -1, &probe) != 0) {
        ReportMissing(path, "no such file or not a font");
        return font;
    }
    long faces = probe->num_faces;
    FT_Done_Face(probe);

    FT_Face chosen = nullptr;
    for (long i = 0; i < faces && !chosen; ++i) {
        FT_Face f = nullptr;
        if (FT_New_Face(lib, path.c_str(), i, &f) != 0) continue;
        if (Matches(f, family, style)) {
            chosen = f;
            impl.faceIndex = static_cast<int>(i);
        } else {
            FT_Done_Face(f);
        }
    }
    if (!chosen) {
        Log::Warning("Font '" + path + "' has no face '" + std::string(family) + " " + std::string(style) + "'; using its first face.");
        if (FT_New_Face(lib, path.c_str(), 0, &chosen) != 0) {
            ReportMissing(path, "unreadable face");
            return font;
        }
        impl.faceIndex = 0;
    }
    impl.face = chosen;

    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) {
        // impl.face already holds this handle, so it is cleared as well; otherwise ~Impl would
        // free it a second time and IsValid would report true.
        FT_Done_Face(chosen);
        impl.face = nullptr;
        ReportMissing(path, "unreadable file");
        return font;
    }
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(impl.faceIndex));
    // HarfBuzz objects are reference counted: the face keeps the blob and the font keeps the face,
    // so the local references can go at once.
    hb_blob_destroy(blob);
    impl.hb = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    // FreeType may leave units_per_EM at 0 for a face with bitmaps only, and every em conversion
    // divides by this value.
    impl.unitsPerEm = static_cast<float>(chosen->units_per_EM > 0 ? chosen->units_per_EM : hb_face_get_upem(hb_font_get_face(impl.hb)));
    int upem = static_cast<int>(impl.unitsPerEm);
    hb_font_set_scale(impl.hb, upem, upem);

    if (!FT_IS_SCALABLE(chosen) && chosen->num_fixed_sizes > 0) {
        impl.color = FT_HAS_COLOR(chosen);
        FT_Select_Size(chosen, 0);
        // y_ppem is in 64ths of a pixel, so 6976 means a strike of 109 pixels.
        impl.strikePixels = static_cast<int>(chosen->available_sizes[0].y_ppem / 64);
    }
    if (chosen->units_per_EM > 0 && chosen->ascender != 0) {
        impl.ascender = chosen->ascender / impl.unitsPerEm;
        impl.descender = chosen->descender / impl.unitsPerEm;
        impl.lineHeight = chosen->height / impl.unitsPerEm;
    }
    font->SetName(std::string(chosen->family_name ? chosen->family_name : "") + " " + (chosen->style_name ? chosen->style_name : ""));
    return font;
}

bool Font::IsValid() const { return m_impl->face != nullptr; }

std::string Font::FamilyName() const { return IsValid() && m_impl->face->family_name ? m_impl->face->family_name : ""; }

std::string Font::StyleName() const { return IsValid() && m_impl->face->style_name ? m_impl->face->style_name : ""; }

float Font::Ascender() const { return m_impl->ascender; }
float Font::Descender() const { return m_impl->descender; }
float Font::LineHeight() const { return m_impl->lineHeight; }
bool Font::HasColorGlyphs() const { return m_impl->color; }

uint32_t Font::GlyphIndex(char32_t character) const {
    hb_codepoint_t glyph = 0;
    if (!m_impl->hb || !hb_font_get_nominal_glyph(m_impl->hb, character, &glyph)) return 0;
    return glyph;
}

}  // namespace Platform
