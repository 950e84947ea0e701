/*
 * Fades a line's alpha with a tween and turns a spline into line points. The fade's getter and
 * setter share a record of the starting colours and reach the line through a Ref, while the spline
 * sampling finishes within the call.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/LineRendererExtensionMethods.h"
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Ref.h"
#include "Platform/Spline/SplineContainer.h"
#include "Platform/Tween/Tweens.h"

namespace Sorvel::LineRendererExtensionMethods {

Platform::Tween DOFade(Platform::LineRenderer* self, float endValue, float duration) {
    auto& line = EngineObjectGuard::Require(self);
    struct From {
        Platform::Color start;
        Platform::Color end;
    };
    // Both callbacks hold this record, which keeps it alive after the function returns; the getter
    // fills it and the setter reads it.
    auto from = std::make_shared<From>();
    Platform::Ref<Platform::LineRenderer> ref(&line);
    auto getter = [ref, from]() {
        // Called when the tween starts: the colours of that moment are the start values.
        if (auto* l = ref.Get()) *from = {l->startColor(), l->endColor()};
        // The tween drives progress from 0 to 1, not alpha, because the two ends can start at
        // different alphas. With starts of 1 and 0.5 and endValue 0, t = 0.5 gives 0.5 and 0.25.
        return 0.0f;
    };
    auto setter = [ref, from, endValue](float t) {
        auto* l = ref.Get();
        if (!l) return;
        Platform::Color s = from->start;
        Platform::Color e = from->end;
        s.a += (endValue - s.a) * t;
        e.a += (endValue - e.a) * t;
        l->SetStartColor(s);
        l->SetEndColor(e);
    };
    return Platform::To(std::function<float()>(getter), std::function<void(float)>(setter), 1.0f, duration)
        .SetTarget(&line)
        .SetLink(line.transform());
}

void UpdateFromSplineContainer(Platform::LineRenderer* self, const Platform::SplineContainer* container, int segments) {
    auto& line = EngineObjectGuard::Require(self);
    const auto& source = EngineObjectGuard::Require(container);
    if (segments < 0) throw Platform::ArgumentOutOfRangeException("segments");
    const Platform::Spline& local = source.spline();
    // The transform comes before sampling, so z is flattened in the space the line draws in.
    const Platform::Spline evaluated = line.useWorldSpace() ? local.Transformed(source.LocalToWorldMatrix()) : local;
    std::vector<glm::vec3> points(static_cast<size_t>(segments));
    // One sample would divide 0 by 0; it is taken as the start.
    const float last = segments > 1 ? static_cast<float>(segments - 1) : 1.0f;
    for (int i = 0; i < segments; ++i) {
        glm::vec3 p = evaluated.EvaluatePosition(static_cast<float>(i) / last);
        p.z = 0.0f;
        points[static_cast<size_t>(i)] = p;
    }
    // The count goes first because SetPositions does not change it and would drop points beyond
    // the old count.
    line.SetPositionCount(segments);
    line.SetPositions(points);
}

}  // namespace Sorvel::LineRendererExtensionMethods
