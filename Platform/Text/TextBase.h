#pragma once
#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>
#include <glm/fwd.hpp>
#include <glm/vec2.hpp>
#include "Platform/Core/Color.h"
#include "Platform/Core/Object.h"
#include "Platform/Text/TextInfo.h"
#include "Platform/Text/TextLayout.h"
#include "Platform/Text/TextMeshGenerator.h"

namespace Platform {

class Component;
class Font;
class Material;
class DrawList;
struct DrawItem;

// What every text component offers: the canvas `Text` and the world `TextMesh` share it, so code that
// only sets or measures text takes a TextBase. Layout runs lazily when something reads it.
// Sizes are points: one point is one canvas unit for `Text` and 0.1 world units for `TextMesh`.
class TextBase : public IColorTarget {
public:
    ~TextBase() override;

    const std::string& text() const { return m_text; }
    // A different text drops the character transforms.
    void SetText(std::string_view text);

    // The font in use (the registry's default when none was chosen).
    std::shared_ptr<Font> font() const;
    void SetFont(std::shared_ptr<Font> font);
    // By registry name ("NotoSansCJK-Bold"); empty selects the default font.
    const std::string& fontName() const { return m_font; }
    void SetFontName(std::string name);

    // With auto-size on: the size chosen for the current text and rect.
    float fontSize();
    void SetFontSize(float size) { m_fontSize = size; }
    bool enableAutoSizing() const { return m_enableAutoSizing; }
    void SetEnableAutoSizing(bool on) { m_enableAutoSizing = on; }
    float fontSizeMin() const { return m_fontSizeMin; }
    float fontSizeMax() const { return m_fontSizeMax; }
    void SetFontSizeMin(float size) { m_fontSizeMin = size; }
    void SetFontSizeMax(float size) { m_fontSizeMax = size; }

    Color color() const { return m_color; }
    Color GetColor() const override { return m_color; }
    void SetColor(const Color& c) override { m_color = c; }
    float alpha() const { return m_color.a; }
    void SetAlpha(float a) { m_color.a = a; }

    HorizontalAlignment horizontalAlignment() const { return m_horizontalAlignment; }
    VerticalAlignment verticalAlignment() const { return m_verticalAlignment; }
    void SetHorizontalAlignment(HorizontalAlignment a) { m_horizontalAlignment = a; }
    void SetVerticalAlignment(VerticalAlignment a) { m_verticalAlignment = a; }
    void SetAlignment(HorizontalAlignment h, VerticalAlignment v) {
        m_horizontalAlignment = h;
        m_verticalAlignment = v;
    }
    bool enableWordWrapping() const { return m_enableWordWrapping; }
    void SetEnableWordWrapping(bool on) { m_enableWordWrapping = on; }
    TextOverflowMode overflowMode() const { return m_overflowMode; }
    void SetOverflowMode(TextOverflowMode mode) { m_overflowMode = mode; }
    // In 1/100 em.
    float characterSpacing() const { return m_characterSpacing; }
    void SetCharacterSpacing(float v) { m_characterSpacing = v; }
    float lineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float v) { m_lineSpacing = v; }
    bool isVertical() const { return m_isVertical; }
    void SetIsVertical(bool v) { m_isVertical = v; }
    bool richText() const { return m_richText; }
    void SetRichText(bool v) { m_richText = v; }

    // Thickness as a fraction of the em; 0 for none. Drawn at most half an em thick.
    float outlineWidth() const { return m_outlineWidth; }
    void SetOutlineWidth(float w) { m_outlineWidth = w; }
    Color outlineColor() const { return m_outlineColor; }
    void SetOutlineColor(const Color& c) { m_outlineColor = c; }

    // Characters from this index on are laid out but not drawn (typewriter effects).
    int maxVisibleCharacters() const { return m_maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int n) { m_maxVisibleCharacters = n; }

    // nullptr: the default sprite material.
    const std::shared_ptr<Material>& fontMaterial() const { return m_fontMaterial; }
    void SetFontMaterial(std::shared_ptr<Material> material) { m_fontMaterial = std::move(material); }

    // Lays the text out now (reads do it on their own when something changed).
    void ForceMeshUpdate();
    const TextInfo& textInfo();
    // The text without its tags.
    const std::string& GetParsedText();
    float preferredWidth() { return GetPreferredValues().x; }
    float preferredHeight() { return GetPreferredValues().y; }
    glm::vec2 GetPreferredValues();
    // Size of the box around the drawn glyphs (all characters' boxes when onlyVisible is false).
    glm::vec2 GetRenderedValues(bool onlyVisible = true);

    // Per-character changes applied when drawing; indices outside the current text are ignored.
    void SetCharacterTransform(int index, const CharacterTransform& transform);
    const CharacterTransform& GetCharacterTransform(int index) const;
    void ResetCharacterTransforms();

    // The quads in local space for a screen scale (pixels per local unit); cached until something changes.
    const TextGeometry& GetGeometry(float pixelsPerUnit);
    // Appends the quads, moved by localToWorld and faded by alpha, one item of `state` per atlas page
    // (texture and, when unset, material filled in).
    void AppendDraws(DrawList& list, const DrawItem& state, const glm::mat4& localToWorld, float pixelsPerUnit, float alpha = 1.0f);

    // The rectangle the text is laid out in, in local space.
    virtual Rect LayoutRect() const = 0;
    virtual float UnitsPerPoint() const = 0;
    virtual Component* AsComponent() = 0;

protected:
    TextBase() = default;
    const TextLayoutSettings& CurrentSettings();

    std::string m_text;
    std::string m_font;
    float m_fontSize = 36;
    Color m_color = Color::White();
    bool m_enableAutoSizing = false;
    float m_fontSizeMin = 18;
    float m_fontSizeMax = 72;
    HorizontalAlignment m_horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment m_verticalAlignment = VerticalAlignment::Top;
    bool m_enableWordWrapping = true;
    TextOverflowMode m_overflowMode = TextOverflowMode::Overflow;
    float m_characterSpacing = 0;
    float m_lineSpacing = 0;
    bool m_isVertical = false;
    bool m_richText = true;
    float m_outlineWidth = 0;
    Color m_outlineColor = Color::Black();
    int m_maxVisibleCharacters = INT_MAX;

private:
    void EnsureLayout();

    std::shared_ptr<Font> m_fontObject;   // a font that is not in the registry
    std::shared_ptr<Material> m_fontMaterial;
    TextLayout m_layout;
    TextLayoutSettings m_settings;         // what the layout was made from
    TextLayoutSettings m_scratch;
    bool m_hasLayout = false;
    uint64_t m_layoutVersion = 0;
    Color m_appliedColor = Color::White();
    bool m_preferredValid = false;
    glm::vec2 m_preferred{0.0f};

    std::vector<CharacterTransform> m_transforms;
    uint64_t m_transformVersion = 0;

    struct GeometryKey {
        uint64_t layout = 0, transforms = 0, atlas = 0;
        float pixelsPerUnit = 0, outlineWidth = 0;
        Color outlineColor, color;
        int maxVisible = 0;
        friend bool operator==(const GeometryKey&, const GeometryKey&) = default;
    };
    GeometryKey m_geometryKey;
    bool m_hasGeometry = false;
    TextGeometry m_geometry;
    std::vector<Vertex> m_scratchVertices;
};

// The engine's null test for a text held by its shared type: missing, or its component destroyed.
template <class T>
    requires(std::is_base_of_v<TextBase, T> && !std::is_base_of_v<Object, T>)
bool IsNull(const T* text) {
    return text == nullptr || IsNull(dynamic_cast<const Object*>(text));
}

// Serialised fields shared by the text components, for their PLATFORM_FIELDS lists.
#define PLATFORM_TEXT_FIELDS                                                                                          \
    m_text, m_font, m_fontSize, m_color, m_enableAutoSizing, m_fontSizeMin, m_fontSizeMax, m_horizontalAlignment,     \
        m_verticalAlignment, m_enableWordWrapping, m_overflowMode, m_characterSpacing, m_lineSpacing, m_isVertical,  \
        m_richText, m_outlineWidth, m_outlineColor, m_maxVisibleCharacters

}  // namespace Platform
