/*
 * Turns a text's fields into laid-out characters, then quads, then draw items, redoing a stage
 * only when its inputs have changed. Setters do not lay anything out; readers go through
 * EnsureLayout, which compares a new snapshot of the settings with the one the layout was made
 * from. Version counters for layout and character transforms go into the key that GetGeometry
 * checks, so an earlier change reaches the quads. Returned references point into members that a
 * later read may rebuild.
 */
#include "Platform/Text/TextBase.h"

#include <algorithm>
#include <limits>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Render/DrawList.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Text/Font.h"
#include "Platform/Text/FontRegistry.h"
#include "Platform/Text/GlyphAtlas.h"
#include "Platform/Text/RichTextParser.h"
#include "Platform/Text/TextUnderline.h"

namespace Platform {

TextBase::~TextBase() = default;

void TextBase::SetText(std::string_view text) {
    if (text == m_text) return;
    m_text.assign(text);
    ResetCharacterTransforms();
}

std::shared_ptr<Font> TextBase::font() const {
    if (m_fontObject) return m_fontObject;
    return m_font.empty() ? FontRegistry::Default() : FontRegistry::Get(m_font);
}

void TextBase::SetFont(std::shared_ptr<Font> font) {
    std::string name = FontRegistry::NameOf(font.get());
    // A registered font is kept by name, which is among the serialised fields; the object pointer
    // is not. Setting one clears the other, so font() has a single source.
    if (!font || !name.empty()) {
        m_fontObject.reset();
        m_font = std::move(name);
    } else {
        m_fontObject = std::move(font);
        m_font.clear();
    }
}

void TextBase::SetFontName(std::string name) {
    m_fontObject.reset();
    m_font = std::move(name);
}

float TextBase::fontSize() {
    if (!m_enableAutoSizing) return m_fontSize;
    return textInfo().fontSize;
}

const TextLayoutSettings& TextBase::CurrentSettings() {
    // A reused buffer, so the result holds only until the next call. Any field that affects layout
    // must be copied here, or changing it would not cause a new layout. Colour, outline and the
    // visible count are left out because GetGeometry's key covers them.
    TextLayoutSettings& s = m_scratch;
    s.text.assign(m_text);
    s.font = font();
    s.fontSize = m_fontSize;
    s.enableAutoSizing = m_enableAutoSizing;
    s.fontSizeMin = m_fontSizeMin;
    s.fontSizeMax = m_fontSizeMax;
    s.characterSpacing = m_characterSpacing;
    s.lineSpacing = m_lineSpacing;
    s.horizontalAlignment = m_horizontalAlignment;
    s.verticalAlignment = m_verticalAlignment;
    s.enableWordWrapping = m_enableWordWrapping;
    s.overflowMode = m_overflowMode;
    s.isVertical = m_isVertical;
    s.richText = m_richText;
    s.rect = LayoutRect();
    s.unitsPerPoint = UnitsPerPoint();
    return s;
}

void TextBase::EnsureLayout() {
    const TextLayoutSettings& s = CurrentSettings();
    if (!m_hasLayout || !(s == m_settings)) {
        // After the swap, s names the old settings, as it refers to m_scratch; the code below must
        // use m_settings.
        std::swap(m_settings, m_scratch);
        m_layout.Update(m_settings);
        m_hasLayout = true;
        ++m_layoutVersion;
        m_preferredValid = false;
        m_appliedColor = m_color;
        ApplyTextColor(m_layout.MutableInfo(), m_color);
    } else if (!(m_appliedColor == m_color)) {
        m_appliedColor = m_color;
        ApplyTextColor(m_layout.MutableInfo(), m_color);
    }
}

void TextBase::ForceMeshUpdate() {
    EnsureLayout();
    // Makes the next GetGeometry rebuild the quads even if its key is unchanged.
    m_hasGeometry = false;
}

const TextInfo& TextBase::textInfo() {
    EnsureLayout();
    return m_layout.Info();
}

const std::string& TextBase::GetParsedText() {
    EnsureLayout();
    return m_layout.Parsed(m_settings).parsedText;
}

glm::vec2 TextBase::GetPreferredValues() {
    EnsureLayout();
    if (!m_preferredValid) {
        m_preferred = m_layout.PreferredSize(m_settings);
        m_preferredValid = true;
    }
    return m_preferred;
}

glm::vec2 TextBase::GetRenderedValues(bool onlyVisible) {
    const TextInfo& info = textInfo();
    // Starts inside out, so the first character counted sets both corners. With none counted, the
    // flag gives zero instead of a huge negative size.
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    bool any = false;
    for (const TextCharacterInfo& c : info.characterInfo) {
        if (onlyVisible && !c.isVisible) continue;
        lo = glm::min(lo, c.bottomLeft);
        hi = glm::max(hi, c.topRight);
        any = true;
    }
    return any ? hi - lo : glm::vec2(0.0f);
}

void TextBase::SetCharacterTransform(int index, const CharacterTransform& transform) {
    // Reading textInfo may run the layout first, so the index is checked against the current text.
    int count = textInfo().characterCount;
    if (index < 0 || index >= count) return;
    if (static_cast<int>(m_transforms.size()) < count) m_transforms.resize(count);
    m_transforms[index] = transform;
    ++m_transformVersion;
}

const CharacterTransform& TextBase::GetCharacterTransform(int index) const {
    static const CharacterTransform identity;
    if (index < 0 || index >= static_cast<int>(m_transforms.size())) return identity;
    return m_transforms[index];
}

void TextBase::ResetCharacterTransforms() {
    // Leaving the version alone when there is nothing to clear spares a rebuild of the quads.
    if (m_transforms.empty()) return;
    m_transforms.clear();
    ++m_transformVersion;
}

const TextGeometry& TextBase::GetGeometry(float pixelsPerUnit) {
    EnsureLayout();
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    // Built before Generate runs: should the atlas generation move on during that call, the stored
    // key no longer matches and the next call builds the quads again.
    GeometryKey key{m_layoutVersion, m_transformVersion, atlas.Generation(), pixelsPerUnit, m_outlineWidth, m_outlineColor, m_color,
                    m_maxVisibleCharacters};
    if (!m_hasGeometry || !(key == m_geometryKey)) {
        TextMeshOptions options;
        options.pixelsPerUnit = pixelsPerUnit;
        options.outlineWidth = m_outlineWidth;
        options.outlineColor = m_outlineColor;
        options.maxVisibleCharacters = m_maxVisibleCharacters;
        options.transforms = &m_transforms;
        TextMeshGenerator::Generate(m_layout.Info(), options, m_geometry, atlas);
        if (m_richText && m_text.find("<u") != std::string::npos)
            TextUnderline::Add(RichTextParser::Parse(m_text, true), m_layout.Info(), options, m_geometry, atlas);
        m_geometryKey = key;
        m_hasGeometry = true;
    }
    return m_geometry;
}

void TextBase::AppendDraws(DrawList& list, const DrawItem& state, const glm::mat4& localToWorld, float pixelsPerUnit, float alpha) {
    const TextGeometry& geometry = GetGeometry(pixelsPerUnit);
    for (const TextMeshBatch& batch : geometry.batches) {
        m_scratchVertices.resize(batch.vertices.size());
        for (size_t i = 0; i < batch.vertices.size(); ++i) {
            Vertex v = batch.vertices[i];
            v.position = glm::vec3(localToWorld * glm::vec4(v.position, 1.0f));
            // Adding 0.5 rounds to nearest: 255 at half alpha gives 128. The clamp keeps a
            // negative alpha from leaving the byte's range.
            if (alpha < 1.0f) v.color.a = static_cast<uint8_t>(v.color.a * std::clamp(alpha, 0.0f, 1.0f) + 0.5f);
            m_scratchVertices[i] = v;
        }
        DrawItem item = state;
        item.texture = batch.texture.get();
        if (!item.material) item.material = m_fontMaterial.get();
        list.Add(item, m_scratchVertices, batch.indices);
    }
}

}  // namespace Platform
