/*
 * Swaps the sprite on one or many renderers and rescales their nodes to suit the new picture. The
 * list overloads loop over the single-renderer functions, so a null renderer throws
 * NullReferenceException when its turn comes and the renderers before it stay changed. The new
 * scale is derived from the node's present scale x, so the result depends on what the scale was
 * before the call.
 */
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/FloatExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"

namespace MyProject {

namespace {
Platform::SpriteRenderer& Require(Platform::SpriteRenderer* r) {
    if (!r) throw Platform::NullReferenceException();
    return *r;
}
void ScaleXY(Platform::SpriteRenderer& r, float xy) {
    Platform::Node* node = r.GetNode();
    glm::vec3 s = node->LocalScale();
    node->SetLocalScale({xy, xy, s.z});
}
template <class T>
const T& At(const std::vector<T>& values, size_t i) {
    // The check runs per element, not up front: with three renderers and two sprites, the first
    // two renderers are already changed when the third throws.
    if (i >= values.size()) throw Platform::IndexOutOfRangeException();
    return values[i];
}
}  // namespace

namespace SpriteRendererExtensionMethods {

void SetSpriteAndScale(Platform::SpriteRenderer* renderer, const SpritePtr& sprite) {
    Platform::SpriteRenderer& r = Require(renderer);
    r.SetSprite(sprite);
    // A null sprite is still assigned but leaves the scale alone. At 100 pixels per unit a scale
    // of (2, 3, 1) becomes (1, 1, 1), because y takes its value from x too.
    if (sprite && Sorvel::FloatExtensionMethods::SafeEquals(sprite->pixelsPerUnit(), 100.0f)) ScaleXY(r, r.GetNode()->LocalScale().x * 0.5f);
}

void SetSpriteAndScale(const std::vector<Platform::SpriteRenderer*>& renderers, const std::vector<SpritePtr>& sprites) {
    for (size_t i = 0; i < renderers.size(); ++i) SetSpriteAndScale(renderers[i], At(sprites, i));
}

void SetSpriteAndScale(const std::vector<Platform::SpriteRenderer*>& renderers, const SpritePtr& sprite) {
    for (auto* r : renderers) SetSpriteAndScale(r, sprite);
}

void SetSpriteAndScale2(Platform::SpriteRenderer* renderer, const SpritePtr& sprite, std::optional<float> scaleRate) {
    Platform::SpriteRenderer& r = Require(renderer);
    r.SetSprite(sprite);
    // A null sprite is passed on to GetScaleRateFromSprite as a null pointer rather than skipping
    // the scaling. With scale x 0.8 and a rate of 0.5, both x and y become 0.4.
    ScaleXY(r, r.GetNode()->LocalScale().x * MyProjectUtils::GetScaleRateFromSprite(sprite.get(), scaleRate));
}

void SetSpriteAndScale2(const std::vector<Platform::SpriteRenderer*>& renderers, const std::vector<SpritePtr>& sprites,
                        std::optional<float> scaleRate) {
    for (size_t i = 0; i < renderers.size(); ++i) SetSpriteAndScale2(renderers[i], At(sprites, i), scaleRate);
}

void SetSpriteAndScale2(const std::vector<Platform::SpriteRenderer*>& renderers, const SpritePtr& sprite, std::optional<float> scaleRate) {
    for (auto* r : renderers) SetSpriteAndScale2(r, sprite, scaleRate);
}

}  // namespace SpriteRendererExtensionMethods

}  // namespace MyProject
