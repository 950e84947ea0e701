/*
 * Puts sprites on marked nodes and treats size in one of three ways: leaves it, multiplies the
 * node's scale, or fits a UI image's width. Free functions find the marker and hand over to its
 * method, which gets the drawing component through the marker's own caches. List forms go target
 * by target, so a target that throws leaves the earlier ones already changed. The scaling methods
 * start from the current scale, so repeating them on one node compounds.
 */
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include <stdexcept>
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/FloatExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/UIExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/UI/Image.h"
#include "Work/Scripts/Common/Common/Tween/TweenSearch.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SetSpriteComponent, SetSpriteComponent);

void SetSpriteComponent::Apply(const std::shared_ptr<Platform::Sprite>& sprite) {
    // The renderer is tried first and ends the call, so an image on the same node is not touched.
    if (auto* renderer = m_spriteRendererCache.Get(this).Raw()) {
        renderer->SetSprite(sprite);
        return;
    }
    auto* image = m_imageCache.Get(this).Raw();
    if (!image) throw Platform::NullReferenceException("no picture on " + GetNode()->Name());
    image->SetSprite(sprite);
}

void SetSpriteComponent::SetSpriteAndScale(const std::shared_ptr<Platform::Sprite>& sprite) {
    auto* renderer = m_spriteRendererCache.Get(this).Raw();
    // There is no fallback to an image here, unlike Apply. The check comes before any write, so a
    // failure leaves both sprite and scale as they were.
    if (!renderer) throw Platform::NullReferenceException("no sprite renderer on " + GetNode()->Name());
    renderer->SetSprite(sprite);
    // A null sprite is still handed to the renderer but skips the scale step, since there is no
    // pixels-per-unit value to read.
    if (sprite && Sorvel::FloatExtensionMethods::SafeEquals(sprite->pixelsPerUnit(), 100.0f)) {
        // Takes x as the uniform scale and writes it to all three axes: (2, 3, 1) ends as (1, 1,
        // 1). A second such sprite halves again, 1 to 0.5 to 0.25.
        transform()->SetLocalScale(glm::vec3(transform()->LocalScale().x * 0.5f));
    }
}

void SetSpriteComponent::SetSpriteAndScale2(const std::shared_ptr<Platform::Sprite>& sprite, std::optional<float> scaleRate) {
    auto* renderer = m_spriteRendererCache.Get(this).Raw();
    if (!renderer) {
        // Without a renderer the scale and scaleRate play no part; Apply sets the image or throws.
        Apply(sprite);
        return;
    }
    renderer->SetSprite(sprite);
    // A null sprite reaches the rate lookup as a null pointer, together with the optional rate.
    const float rate = MyProjectUtils::GetScaleRateFromSprite(sprite.get(), scaleRate);
    // Like the halving above, this spreads x over all axes: (2, 3, 1) at rate 1.5 becomes (3, 3,
    // 3).
    transform()->SetLocalScale(glm::vec3(transform()->LocalScale().x * rate));
}

void SetSpriteComponent::SetSpriteAndFitWidthByHeight2(const std::shared_ptr<Platform::Sprite>& sprite) {
    // A node with only a sprite renderer is left alone without an error, where Apply would have
    // set it.
    if (auto* image = m_imageCache.Get(this).Raw()) Sorvel::UIExtensionMethods::SetSpriteAndFitWidthByHeight(image, sprite);
}

namespace SetSpriteComponentExtensionMethods {

namespace {
SetSpriteComponent* First(const Platform::Component* target) { return TweenSearch::First<SetSpriteComponent>(target, false); }

// Pairs target i with sprite i for the list forms below; apply does the marker search for its own
// target.
template <class F>
void ByIndex(const std::vector<const Platform::Component*>& targets, const std::vector<SpritePtr>& sprites, F apply) {
    // Checked before the loop, so a short list changes nothing at all. Extra sprites are ignored:
    // two targets with three sprites use the first two.
    if (sprites.size() < targets.size()) throw std::out_of_range("fewer sprites than targets");
    for (size_t i = 0; i < targets.size(); ++i) apply(targets[i], sprites[i]);
}
}  // namespace

void SetSprite2(const Platform::Component* target, const SpritePtr& sprite) { First(target)->Apply(sprite); }
void SetSprite2(const std::vector<const Platform::Component*>& targets, const SpritePtr& sprite) {
    for (const auto* target : targets) SetSprite2(target, sprite);
}
void SetSprite2(const std::vector<const Platform::Component*>& targets, const std::vector<SpritePtr>& sprites) {
    ByIndex(targets, sprites, [](const Platform::Component* t, const SpritePtr& s) { SetSprite2(t, s); });
}
void SetSprite2(const std::vector<std::vector<const Platform::Component*>>& targetLists, const SpritePtr& sprite) {
    for (const auto& targets : targetLists) SetSprite2(targets, sprite);
}
void SetSprite2All(const Platform::Component* target, const SpritePtr& sprite) {
    // When the search yields no markers the loop does nothing, so this form does not throw as the
    // single one does.
    for (auto* marker : TweenSearch::All<SetSpriteComponent>(target, false)) marker->Apply(sprite);
}
// The index counts targets, not markers: three active markers under targets[0] all take
// sprites[0].
void SetSprite2All(const std::vector<const Platform::Component*>& targets, const std::vector<SpritePtr>& sprites) {
    ByIndex(targets, sprites, [](const Platform::Component* t, const SpritePtr& s) { SetSprite2All(t, s); });
}
void SetSpriteAndScale(const Platform::Component* target, const SpritePtr& sprite) { First(target)->SetSpriteAndScale(sprite); }
void SetSpriteAndScale(const std::vector<const Platform::Component*>& targets, const SpritePtr& sprite) {
    for (const auto* target : targets) SetSpriteAndScale(target, sprite);
}
void SetSpriteAndScale(const std::vector<const Platform::Component*>& targets, const std::vector<SpritePtr>& sprites) {
    ByIndex(targets, sprites, [](const Platform::Component* t, const SpritePtr& s) { SetSpriteAndScale(t, s); });
}
void SetSpriteAndScale2(const Platform::Component* target, const SpritePtr& sprite, std::optional<float> scaleRate) {
    First(target)->SetSpriteAndScale2(sprite, scaleRate);
}
void SetSpriteAndScale2(const std::vector<const Platform::Component*>& targets, const SpritePtr& sprite, std::optional<float> scaleRate) {
    for (const auto* target : targets) SetSpriteAndScale2(target, sprite, scaleRate);
}
void SetSpriteAndScale2(const std::vector<const Platform::Component*>& targets, const std::vector<SpritePtr>& sprites,
                        std::optional<float> scaleRate) {
    ByIndex(targets, sprites, [scaleRate](const Platform::Component* t, const SpritePtr& s) { SetSpriteAndScale2(t, s, scaleRate); });
}
// The marker itself is still required, even though its method accepts a node without an image.
void SetSpriteAndFitWidthByHeight2(const Platform::Component* target, const SpritePtr& sprite) { First(target)->SetSpriteAndFitWidthByHeight2(sprite); }
void SetSpriteAndFitWidthByHeight2(const std::vector<const Platform::Component*>& targets, const SpritePtr& sprite) {
    for (const auto* target : targets) SetSpriteAndFitWidthByHeight2(target, sprite);
}
void SetSpriteAndFitWidthByHeight2(const std::vector<const Platform::Component*>& targets, const std::vector<SpritePtr>& sprites) {
    ByIndex(targets, sprites, [](const Platform::Component* t, const SpritePtr& s) { SetSpriteAndFitWidthByHeight2(t, s); });
}

}  // namespace SetSpriteComponentExtensionMethods

}  // namespace MyProject
