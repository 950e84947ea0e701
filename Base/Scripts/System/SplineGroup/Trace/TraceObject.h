#pragma once
#include <functional>
#include <memory>
#include <string>
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/TraceLineTaskController.h"
#include "Base/Scripts/System/SplineGroup/Trace/PaintDrawArea.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace Platform {
class TemplateAsset;
}

namespace MyProject {

// What one traced character of a word needs.
struct TraceObjectData {
    std::string Character;
    std::shared_ptr<Platform::TemplateAsset> Template;  // loaded by the caller
    const MyProject::WorkArea* WorkArea = nullptr;
    std::function<void()> OnCompleted;                  // required
};

// One character's tracing field, made afresh for every character from a scene template.
class TraceObjectInstance final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const TraceObjectData& data);

    Platform::Ref<SplineGroup::SplineGroupRenderer> m_splineGroupRenderer;
    Platform::Ref<TraceLine::TraceLineTaskController> m_traceLineTaskController;
    Platform::Ref<SplineGroup::SplineGroupTracer> m_splineGroupTracer;
    Platform::Ref<PaintDrawArea> m_paintDrawArea;

private:
    PLATFORM_FIELDS(TraceObjectInstance, m_splineGroupRenderer, m_traceLineTaskController, m_splineGroupTracer, m_paintDrawArea)
};

// Traces several characters one after another, each on a new instance.
class TraceObject final : public Sorvel::CacheableBehaviour {
public:
    void Setup(const TraceObjectData& data);
    TraceObjectInstance* Instance() const { return m_traceObjectInstance.Get(); }

    Platform::Ref<TraceObjectInstance> m_traceObjectInstanceSource;  // inactive, in the scene

private:
    Platform::Ref<TraceObjectInstance> m_traceObjectInstance;
    PLATFORM_FIELDS(TraceObject, m_traceObjectInstanceSource)
};

}  // namespace MyProject
