/*
 * Covers and uncovers the screen by scaling a target with a round hole while four rectangles are
 * fitted around it. PlayOutAsync and PlayInAsync differ in direction, ease and who shows or hides
 * the node; both run through ScaleAsync. The target's scale is the only link between the tween and
 * the covers: LateUpdate reads it and derives the hole's size from it, so the covers need no tween
 * of their own.
 */
#include "Base/Scenes/ThemeWorkStageSelectScene/Scripts/Tween/TweenPageTransition.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <glm/common.hpp>

#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/UI/TweenExtensions/TweenResetHandler.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/Image.h"

namespace MyProject::ThemeWorkStageSelect {

PLATFORM_REGISTER_COMPONENT(TweenPageTransition, ThemeWorkStageSelectTweenPageTransition);

namespace {

// Opaque around a round hole; the image's colour tints it like the covers.
std::shared_ptr<Platform::Sprite> HoleSprite() {
    // Built on the first call and then shared, so further transitions reuse the same texture.
    static std::shared_ptr<Platform::Sprite> sprite = [] {
        constexpr int kSize = 256;
        auto texture = Platform::Texture2D::Create(kSize, kSize);
        texture->SetName("PageTransitionHole");
        auto pixels = texture->MutablePixels();
        // 127 for a size of 256; the missing pixel leaves room for the soft edge inside the
        // texture.
        const float radius = kSize * 0.5f - 1.0f;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const float dx = x + 0.5f - kSize * 0.5f, dy = y + 0.5f - kSize * 0.5f;
                // The share of the pixel inside the hole, with an edge one pixel wide: at distance
                // 126.5 it is 1 (alpha 0), at 127 it is 0.5 (alpha 128), at 127.5 it is 0 (alpha
                // 255).
                const float inside = std::clamp(radius - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
                pixels[static_cast<size_t>(y) * kSize + x] = Platform::Color32(255, 255, 255, static_cast<uint8_t>(std::lround((1.0f - inside) * 255)));
            }
        texture->Apply();
        return Platform::Sprite::Create(texture);
    }();
    return sprite;
}

}  // namespace

// Gives the target the hole sprite unless its image already has one, then hides the node. The flag
// keeps a later Awake from hiding a node that is being shown, which is why PlayOutAsync calls this
// before it activates the node.
void TweenPageTransition::InitializeOnce() {
    if (m_isInitialize) return;
    m_isInitialize = true;
    if (auto* target = m_target.Get())
        if (auto* image = target->GetNode()->GetComponent<Platform::UI::Image>(); image && !image->sprite()) image->SetSprite(HoleSprite());
    GetNode()->SetActive(false);
}

Platform::Task<> TweenPageTransition::PlayOutAsync() {
    InitializeOnce();
    GetNode()->SetActive(true);
    co_await ScaleAsync(m_maxScale, 0.0f, m_outEase);
}

Platform::Task<> TweenPageTransition::PlayInAsync() {
    InitializeOnce();
    co_await ScaleAsync(0.0f, m_maxScale, m_inEase);
    GetNode()->SetActive(false);
}

Platform::Task<> TweenPageTransition::ScaleAsync(float from, float to, Platform::Ease ease) {
    auto* target = m_target.Get();
    if (!target) co_return;
    Platform::Node* node = target->GetNode();
    node->SetLocalScale({from, from, from});
    // Fits the covers to the start scale at once, so no frame shows them at the place of the
    // previous run.
    LateUpdate();
    auto tween = TweenResetHandlerExtensionMethods::SetReset(Platform::DOScale(node, to, m_duration).SetEase(ease), this);
    co_await TweenAddToExtensionMethods::AddTo(tween, this);
}

void TweenPageTransition::LateUpdate() {
    auto* target = m_target.Get();
    auto* own = GetNode()->Rect();
    if (!target || !own) return;
    const glm::vec2 half = own->rect().size() * 0.5f;
    // The hole's half size, limited to half the screen so that no cover gets a negative size. With
    // a half width of 200 and scale 2.5 it is 500, but on a node 800 wide it stops at 400.
    const glm::vec2 hole = glm::min(target->rect().size() * 0.5f * glm::vec2(target->GetNode()->LocalScale()), half);
    struct Place {
        glm::vec2 anchorMin, anchorMax, offsetMin, offsetMax;
    };
    // Top and bottom take the full width beyond the hole's height; left and right fill only the
    // band beside it. At scale 0 that band has no height, and the top and bottom halves meet in
    // the middle.
    const Place places[] = {
        {{0.0f, 0.5f}, {1.0f, 1.0f}, {0.0f, hole.y}, {0.0f, 0.0f}},
        {{0.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, -hole.y}},
        {{0.0f, 0.5f}, {0.5f, 0.5f}, {0.0f, -hole.y}, {-hole.x, hole.y}},
        {{0.5f, 0.5f}, {1.0f, 0.5f}, {hole.x, -hole.y}, {0.0f, hole.y}},
    };
    for (size_t k = 0; k < m_covers.size() && k < std::size(places); ++k)
        if (auto* cover = m_covers[k].Get()) {
            cover->SetAnchorMin(places[k].anchorMin);
            cover->SetAnchorMax(places[k].anchorMax);
            cover->SetOffsetMin(places[k].offsetMin);
            cover->SetOffsetMax(places[k].offsetMax);
        }
}

}  // namespace MyProject::ThemeWorkStageSelect
