/*
 * Draws a page's picture and shifts its texture as the map scrolls. BackgroundImage sets the
 * sprite and its scale, then has ParallaxBackground work out the shift, which depends on that
 * scale. The shift is also worked out again on every scroll event. It lives in a material created
 * for this image, so other images are not moved by it.
 */
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/UI/BackgroundImage.h"
#include <cmath>
#include <utility>
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Texture2D.h"

namespace MyProject::ThemeWorkStageSelect {

PLATFORM_REGISTER_COMPONENT(ParallaxBackground, ThemeWorkStageSelectParallaxBackground);
PLATFORM_REGISTER_COMPONENT(BackgroundImage, ThemeWorkStageSelectBackgroundImage);

namespace {
// Offset and scale of the texture coordinates.
constexpr const char* kShiftShader = "MyProject/UVTransform";
constexpr const char* kTextureTransform = "_MainTex_ST";
}  // namespace

void ParallaxBackground::Awake() { Initialize(); }

// Setup does nothing while there is no material, so calls made before Awake have no effect; the
// call at the end here makes up for them.
void ParallaxBackground::Initialize() {
    if (m_isInitialize) return;
    m_isInitialize = true;
    auto* image = m_image.Get();
    auto* scroll = m_scrollRect.Get();
    if (image) {
        m_material = Platform::Material::Create(kShiftShader);
        image->SetMaterial(m_material);
    }
    if (scroll) {
        m_scrollRectTransform = scroll->GetNode()->Rect();
        // The listener holds a reference rather than this, so an event that comes after
        // destruction finds nothing and does no harm.
        Platform::Ref<ParallaxBackground> self(this);
        m_listener = scroll->onValueChanged().AddListener([self](glm::vec2) {
            if (auto* p = self.Get()) p->Setup();
        });
    }
    Setup();
}

void ParallaxBackground::OnDestroy() {
    if (auto* scroll = m_scrollRect.Get()) scroll->onValueChanged().RemoveListener(m_listener);
    // The image is cleared only if it still uses this material; one set by someone else since then
    // is left alone.
    if (auto* image = m_image.Get(); image && image->sharedMaterial() == m_material) image->SetMaterial(nullptr);
    m_material.reset();
}

void ParallaxBackground::SetMultiplier(float multiplier) {
    m_multiplier = multiplier;
    Setup();
}

void ParallaxBackground::Setup() {
    auto* image = m_image.Get();
    auto* scroll = m_scrollRect.Get();
    auto* scrollRect = m_scrollRectTransform.Get();
    if (!m_material || !image || !scroll || !scrollRect || !scroll->content()) return;
    const std::shared_ptr<Platform::Sprite>& sprite = image->sprite();
    if (!sprite || !sprite->texture()) return;
    // The shift wraps round the picture's edge.
    sprite->texture()->SetWrapMode(Platform::TextureWrapMode::Repeat);
    const float contentWidth = scroll->content()->rect().width;
    const float viewWidth = scrollRect->rect().width;
    const float textureWidth = static_cast<float>(sprite->texture()->width()) / image->pixelsPerUnitMultiplier();
    // Scrollable distance in picture widths, times the share scrolled. With content 3000, view
    // 1000 and a picture 500 wide, the full way is 4 widths; at position 0.5 with multiplier 0.5
    // the shift is 1.
    const float x = (contentWidth - viewWidth) / textureWidth * (scroll->horizontalNormalizedPosition() * m_multiplier);
    m_material->SetVector(kTextureTransform, {1.0f, 1.0f, x, 0.0f});
}

float ParallaxBackground::OffsetX() const { return m_material ? m_material->GetVector(kTextureTransform).z : 0.0f; }

void BackgroundImage::Setup(std::shared_ptr<Platform::Sprite> sprite) {
    auto* image = m_image.Get();
    if (!image) return;
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
    // The shift counts in drawn picture widths, so the scale comes first.
    FitHeight();
    if (auto* parallax = m_parallaxBackground.Get()) parallax->Setup();
    auto* rect = m_rectTransform.Get();
    if (m_isChangeHeight && rect && sprite && sprite->texture()) {
        // The rectangle becomes one unit lower than the drawn picture: a texture 512 high with
        // multiplier 2 gives 512 / 2 - 1 = 255.
        const float height = static_cast<float>(sprite->texture()->height()) / image->pixelsPerUnitMultiplier() - 1.0f;
        rect->SetSizeDelta({rect->sizeDelta().x, height});
    }
}

// Moving the bottom edge changes the rectangle's height, so a fitted picture needs a new scale,
// and a new scale needs a new shift.
void BackgroundImage::SetBottom(float bottom) {
    if (auto* rect = m_rectTransform.Get()) rect->SetOffsetMin({rect->offsetMin().x, bottom});
    if (FitHeight())
        if (auto* parallax = m_parallaxBackground.Get()) parallax->Setup();
}

bool BackgroundImage::FitHeight() {
    auto* image = m_image.Get();
    auto* rect = m_rectTransform.Get();
    if (!m_isFitHeight || !image || !rect || !image->sprite()) return false;
    const float height = rect->rect().height;
    const float drawn = image->sprite()->rect().height / image->pixelsPerUnit();
    // A rectangle with no height yet would divide by zero below. The tolerance is relative, 0.01
    // at a height of 1000, so rounding does not cause a new scale every frame.
    if (height <= 0.0f || drawn <= 0.0f || std::abs(drawn - height) <= 1e-5f * height) return false;
    // A larger multiplier draws smaller: a picture drawn 600 high in a rectangle of 300 has its
    // multiplier doubled.
    image->SetPixelsPerUnitMultiplier(image->pixelsPerUnitMultiplier() * drawn / height);
    return true;
}

// The window's shape can change under the picture at any frame (the canvas takes it as the frame ends, so
// the picture follows a frame later).
void BackgroundImage::LateUpdate() {
    if (FitHeight())
        if (auto* parallax = m_parallaxBackground.Get()) parallax->Setup();
}

}  // namespace MyProject::ThemeWorkStageSelect
