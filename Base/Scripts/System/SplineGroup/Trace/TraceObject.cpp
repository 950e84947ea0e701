/*
 * Gives each character a fresh copy of a scene object and wires that copy up. TraceObject replaces
 * the old copy and passes the data on; the instance connects renderer, task controller and tracer,
 * then shifts and colours the figure.
 */
#include "Base/Scripts/System/SplineGroup/Trace/TraceObject.h"

#include "Base/Scripts/System/Kana/DakutenHandakutenUtils.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceTemplate.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Resources/TemplateAsset.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TraceObjectInstance, TraceObjectInstance);
PLATFORM_REGISTER_COMPONENT(TraceObject, TraceObject);

void TraceObject::Setup(const TraceObjectData& data) {
    // The first call finds no old instance. Starting from a new copy also means that a shift made
    // for the last character does not carry over.
    if (auto* old = m_traceObjectInstance.Get()) Platform::Destroy(old->GetNode());
    auto* instance = Sorvel::ObjectInstantiateExtensionMethods::InstantiateFromSceneObject(m_traceObjectInstanceSource.Get());
    m_traceObjectInstance = instance;
    instance->Setup(data);
}

void TraceObjectInstance::Setup(const TraceObjectData& data) {
    // Both checks come before any change to the instance.
    if (!data.Template) throw Platform::ArgumentNullException("data.Template");
    if (!data.OnCompleted) throw Platform::ArgumentNullException("data.OnCompleted");
    m_splineGroupRenderer->SetSplineGroupTemplate(*data.Template);
    m_traceLineTaskController->OnCompleteTask = data.OnCompleted;
    // Without a work area the tracer gets a null camera; the touch rectangle comes from the
    // drawing area either way.
    m_splineGroupTracer->SetData(data.WorkArea ? data.WorkArea->Camera() : nullptr, PaintDrawArea::AreaGetter(m_paintDrawArea.Get()));
    // The character alone decides the shift here; there is no flag to hold it back.
    if (DakutenHandakutenUtils::IsDakutenOrHandakuten(data.Character)) TraceComponent::ShiftForDakutenHandakuten(*m_splineGroupRenderer);
    TraceTemplate::Apply(*m_splineGroupRenderer);
}

}  // namespace MyProject
