/*
 * Reveals a line by tweening a float count and adding the points that count has newly passed.
 */
#include "Base/Scripts/UI/TweenExtensions/TweenLineRendererExtensionMethods.h"
#include <algorithm>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Ref.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::TweenLineRendererExtensionMethods {

Platform::Tween DOPositionCount(Platform::LineRenderer* lineRenderer, const std::vector<glm::vec3>& points, float duration) {
    if (!lineRenderer) throw Platform::NullReferenceException();
    // Clears the line during this call, before the tween's first update.
    lineRenderer->SetPositionCount(0);
    Platform::Ref<Platform::LineRenderer> ref(lineRenderer);
    const std::vector<glm::vec3>* source = &points;
    return Platform::To([] { return 0.0f; },
                        [ref, source](float x) {
                            Platform::LineRenderer* line = ref.Get();
                            // The renderer may be destroyed while the tween still runs.
                            if (!line) return;
                            int total = static_cast<int>(source->size());
                            // The cast drops the fraction, so 2.7 shows 2 points. The clamp keeps
                            // an easing that overshoots inside the vector: with 4 points, 4.3
                            // gives 4 and -1.2 gives 0.
                            int n = std::clamp(static_cast<int>(x), 0, total);
                            int old = line->positionCount();
                            if (n == old) return;
                            line->SetPositionCount(n);
                            // Writes only the added points: going from 2 to 4 sets indices 2 and
                            // 3. When the count falls, the loop does nothing and the resize above
                            // has already trimmed the line.
                            for (int i = old; i < n; ++i) line->SetPosition(i, (*source)[i]);
                        },
                        static_cast<float>(points.size()), duration)
        .SetTarget(lineRenderer);
}

}  // namespace MyProject::TweenLineRendererExtensionMethods
