#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/LineRendererExtensionMethods.h"
#include "Platform/Core/Ref.h"
#include "Platform/Tween/Tweens.h"

namespace Sorvel::LineRendererExtensionMethods {

Platform::Tween DOFade(Platform::LineRenderer* self, float endValue, float duration) {
    auto& line = EngineObjectGuard::Require(self);
    struct From {
        Platform::Color start;
        Platform::Color end;
    };
    auto from = std::make_shared<From>();
    Platform::Ref<Platform::LineRenderer> ref(&line);
    auto getter = [ref, from]() {
        // Called when the tween starts: the colours of that moment are the start values.
        if (auto* l = ref.Get()) *from = {l->startColor(), l->endColor()};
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

}  // namespace Sorvel::LineRendererExtensionMethods
