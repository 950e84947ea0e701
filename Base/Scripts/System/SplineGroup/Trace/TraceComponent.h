#pragma once
#include <functional>
#include <string>
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/TraceLineTaskController.h"
#include "Base/Scripts/System/SplineGroup/Trace/PaintDrawArea.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Camera;
class TemplateAsset;
}  // namespace Platform

namespace MyProject {

class IWorkMixScene;

// The tracing field of one character or numeral: loads its trace template into the renderer, lets
// the tracer follow touches inside the work area (or the drawing area when there is one) and runs the
// completion action once the figure is traced.
class TraceComponent final : public Sorvel::CacheableBehaviour {
public:
    Platform::Task<void> SetupAsync(std::string hiraganaOrKatakana, bool isDakutenHandakuten, IWorkMixScene& workMixScene,
                                    std::function<void()> onCompleteTask);
    Platform::Task<void> SetupAsync(std::string hiraganaOrKatakana, bool isDakutenHandakuten, Platform::Camera* workCamera,
                                    std::function<Platform::Rect()> getWorkArea, std::function<void()> onCompleteTask);
    Platform::Task<void> SetupAsync(int number, Platform::Camera* workCamera, std::function<Platform::Rect()> getWorkArea,
                                    std::function<void()> onCompleteTask);
    void SetSplineGroupRendererLocalScale(float scale);
    // Voiced and semi-voiced kana templates are drawn half a unit down and left of the plain ones.
    static void ShiftForDakutenHandakuten(SplineGroup::SplineGroupRenderer& renderer);

    // Voiced and semi-voiced kana sit half a unit down and left when isDakutenHandakuten is set.
    void Setup(const Platform::TemplateAsset& traceTemplate, bool isDakutenHandakuten, Platform::Camera* workCamera,
               std::function<Platform::Rect()> getWorkArea, std::function<void()> onCompleteTask);

    Platform::Ref<SplineGroup::SplineGroupRenderer> m_splineGroupRenderer;
    Platform::Ref<TraceLine::TraceLineTaskController> m_traceLineTaskController;
    Platform::Ref<PaintDrawArea> m_paintDrawArea;

private:
    PLATFORM_FIELDS(TraceComponent, m_splineGroupRenderer, m_traceLineTaskController, m_paintDrawArea)
};

}  // namespace MyProject
