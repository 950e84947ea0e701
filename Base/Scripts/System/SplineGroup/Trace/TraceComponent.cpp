/*
 * Prepares a tracing field in two stages: an asynchronous load of the template, then a synchronous
 * Setup that wires it in. The overload taking a scene only unpacks the camera and work area and
 * forwards to the kana overload; the number overload loads by number. Both loading overloads end
 * in Setup, which hands the template to the renderer, the completion action to the task
 * controller, and the camera and area to the tracer, then colours the parts.
 */
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"

#include <memory>
#include <utility>
#include "Base/Scripts/System/Kana/DakutenHandakutenUtils.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Base/Scripts/System/SplineGroup/Trace/SplineGroupTemplateUtils.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceTemplate.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Resources/TemplateAsset.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TraceComponent, TraceComponent);

namespace {
constexpr float kDakutenShift = -0.5f;
}

Platform::Task<void> TraceComponent::SetupAsync(std::string hiraganaOrKatakana, bool isDakutenHandakuten, IWorkMixScene& workMixScene,
                                                std::function<void()> onCompleteTask) {
    MyProject::WorkArea& area = workMixScene.WorkArea();
    // The area is captured by reference and its rectangle is read at each call, so the scene's
    // work area must outlive the tracer's use of the getter.
    return SetupAsync(std::move(hiraganaOrKatakana), isDakutenHandakuten, area.Camera(), [&area] { return area.Rect(); },
                      std::move(onCompleteTask));
}

Platform::Task<void> TraceComponent::SetupAsync(std::string hiraganaOrKatakana, bool isDakutenHandakuten, Platform::Camera* workCamera,
                                                std::function<Platform::Rect()> getWorkArea, std::function<void()> onCompleteTask) {
    // The character is passed as a copy, not moved, because it is examined again after the await.
    auto load = SplineGroupTemplateUtils::LoadHiraganaOrKatakanaTemplateAsync(this, hiraganaOrKatakana);
    // Nothing on the field has changed yet, so a failed load leaves the previous setup in place.
    std::shared_ptr<Platform::TemplateAsset> traceTemplate = co_await load;
    // The flag permits the shift and the character decides it: with the flag set, が is shifted and
    // か is not.
    const bool shift = isDakutenHandakuten && DakutenHandakutenUtils::IsDakutenOrHandakuten(hiraganaOrKatakana);
    Setup(*traceTemplate, shift, workCamera, std::move(getWorkArea), std::move(onCompleteTask));
}

Platform::Task<void> TraceComponent::SetupAsync(int number, Platform::Camera* workCamera, std::function<Platform::Rect()> getWorkArea,
                                                std::function<void()> onCompleteTask) {
    auto load = SplineGroupTemplateUtils::LoadNumberTemplateAsync(this, number);
    std::shared_ptr<Platform::TemplateAsset> traceTemplate = co_await load;
    Setup(*traceTemplate, false, workCamera, std::move(getWorkArea), std::move(onCompleteTask));
}

// Scales x and y alike and keeps the node's own z scale. The renderer reference must be set, as it
// is not checked here.
void TraceComponent::SetSplineGroupRendererLocalScale(float scale) {
    Platform::Node* node = m_splineGroupRenderer->GetNode();
    const glm::vec3 current = node->LocalScale();
    node->SetLocalScale({scale, scale, current.z});
}

// Adds to the present local position instead of setting it: from (0, 0) one call gives (-0.5,
// -0.5), and a second would give (-1, -1).
void TraceComponent::ShiftForDakutenHandakuten(SplineGroup::SplineGroupRenderer& renderer) {
    Platform::Node* node = renderer.GetNode();
    node->SetLocalPosition(node->LocalPosition() + glm::vec3(kDakutenShift, kDakutenShift, 0.0f));
}

void TraceComponent::Setup(const Platform::TemplateAsset& traceTemplate, bool isDakutenHandakuten, Platform::Camera* workCamera,
                           std::function<Platform::Rect()> getWorkArea, std::function<void()> onCompleteTask) {
    SplineGroup::SplineGroupRenderer* renderer = m_splineGroupRenderer.Get();
    if (!renderer) throw Platform::NullReferenceException("TraceComponent has no spline group renderer");
    if (isDakutenHandakuten) ShiftForDakutenHandakuten(*renderer);
    renderer->SetSplineGroupTemplate(traceTemplate);
    // The controller is optional; without one the completion action is not stored anywhere.
    if (auto* task = m_traceLineTaskController.Get()) {
        // The wrapper keeps OnCompleteTask callable even when the caller passed an empty action.
        task->OnCompleteTask = [onCompleteTask = std::move(onCompleteTask)] {
            if (onCompleteTask) onCompleteTask();
        };
    }
    // The tracer is not a serialized field but is searched for from this node downwards. The
    // renderer and controller are already set up when a missing one throws.
    auto* tracer = GetNode()->GetComponentInChildren<SplineGroup::SplineGroupTracer>();
    if (!tracer) throw Platform::NullReferenceException("TraceComponent has no spline group tracer below it");
    // A drawing area replaces the caller's getter, while the camera remains the caller's.
    if (PaintDrawArea* area = m_paintDrawArea.Get()) getWorkArea = PaintDrawArea::AreaGetter(area);
    tracer->SetData(workCamera, std::move(getWorkArea));
    // Colouring searches the nodes under the renderer, so it comes after the template is set.
    TraceTemplate::Apply(*renderer);
}

}  // namespace MyProject
