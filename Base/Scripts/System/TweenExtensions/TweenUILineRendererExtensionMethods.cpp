/*
 * Builds a tween whose float runs from 0 to the number of points and whose setter hands the line a
 * prefix of the full list. Getter and setter share one float, so the tween reads back what it last
 * wrote.
 */
#include "Base/Scripts/System/TweenExtensions/TweenUILineRendererExtensionMethods.h"

#include <algorithm>
#include <memory>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Ref.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/UILineRenderer.h"

namespace MyProject::TweenUILineRendererExtensionMethods {

Platform::Tween DOPoints(Platform::UILineRenderer* self, std::vector<glm::vec2> points, float duration) {
    if (!self) throw Platform::NullReferenceException();
    // Shared, so copies of the setter do not copy the points.
    auto all = std::make_shared<const std::vector<glm::vec2>>(std::move(points));
    const int n = static_cast<int>(all->size());
    Platform::Ref<Platform::UILineRenderer> ref(self);
    auto value = std::make_shared<float>(0.0f);
    auto setter = [ref, all, n, value](float x) {
        *value = x;
        // Once the line is gone, a step only records its value.
        auto* line = ref.Get();
        if (!line) return;
        // Clamped because an overshooting ease can leave 0 to n.
        const int k = std::clamp(static_cast<int>(x), 0, n);
        if (k == static_cast<int>(line->points().size())) return;
        line->SetPoints(std::vector<glm::vec2>(all->begin(), all->begin() + k));
    };
    return Platform::To(std::function<float()>([value] { return *value; }), std::function<void(float)>(setter), static_cast<float>(n), duration)
        .SetTarget(self);
}

}  // namespace MyProject::TweenUILineRendererExtensionMethods
