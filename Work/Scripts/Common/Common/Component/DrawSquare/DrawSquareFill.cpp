/*
 * Shows or hides a square's paint by scaling the fill's node, either at once or by a tween. The
 * caller owns the tween handle and passes it in by reference; Setup and TweenTo both kill what it
 * holds before they touch the fill.
 */
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareFill.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareComponent.h"

namespace MyProject::DrawSquareFill {

void Set(Platform::SpriteRenderer* fill, const Platform::Color& color, bool isOn) {
    if (!fill) return;
    fill->SetColor(color);
    fill->GetNode()->SetLocalScale(glm::vec3(isOn ? 1.0f : 0.0f));
}

void Setup(Platform::Tween& running, Platform::SpriteRenderer* fill, const Platform::Color& color, bool isOn, DrawSquareComponent* touch,
           std::function<void()> onEnter) {
    Kill(running);
    Set(fill, color, isOn);
    if (touch) touch->Setup(std::move(onEnter));
}

void Kill(Platform::Tween& running) {
    if (running.IsActive()) running.Kill();
    // An empty handle replaces the killed one, so a second Kill finds nothing active.
    running = Platform::Tween();
}

Platform::Tween TweenTo(Platform::Tween& running, Platform::SpriteRenderer* fill, bool isOn, float duration, Platform::Ease ease,
                        bool ignoreTimeScale, Platform::Node* link) {
    // Otherwise the old and new tweens would both write the same scale.
    Kill(running);
    if (!fill) return running;
    running = Platform::DOScale(fill->GetNode(), isOn ? 1.0f : 0.0f, duration).SetEase(ease).SetUpdate(ignoreTimeScale).SetLink(link);
    return running;
}

}  // namespace MyProject::DrawSquareFill
