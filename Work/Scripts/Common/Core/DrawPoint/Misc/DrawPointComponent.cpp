/*
 * Lets a finger pull lines from dot to dot. Touch events lead to OnStarted, which creates a line
 * at a start dot, to OnMoved, which stretches it and reports hits through the callbacks, and to
 * OnEnded, which discards what is unfinished. A line belongs to this component until the owner's
 * callback judges it right; from then on it is the owner's. Setup has to run first, since it
 * subscribes the handlers.
 */
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointComponent.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Base/Scripts/Work/Input/SingleTouchEventExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/Physics2D.h"
#include "Platform/Render/Camera.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"

namespace MyProject::DrawPoint {

PLATFORM_REGISTER_COMPONENT(DrawPointComponent, DrawPointComponent);

namespace {
// A line end stays this far inside the work area's edges.
constexpr float kWorkAreaMargin = 0.8f;

// Drops the dot's depth so that line ends lie at z 0.
glm::vec3 Flat(glm::vec3 p) { return {p.x, p.y, 0.0f}; }
}  // namespace

void DrawPointComponent::Setup(IWorkMixScene* workMixScene, Platform::Color color, OnBeginDelegate onBegin, OnHitDelegate onHit,
                               OnIsCorrectDelegate onIsCorrect) {
    m_workMixScene = workMixScene;
    m_color = color;
    m_onBegin = std::move(onBegin);
    m_onHit = std::move(onHit);
    m_onIsCorrect = std::move(onIsCorrect);
    // An existing touch component on the node is reused, and one is added only when there is none.
    Sorvel::SingleTouchEvent* touch = GetNode()->GetComponent<Sorvel::SingleTouchEvent>();
    if (!touch) touch = GetNode()->AddComponent<Sorvel::SingleTouchEvent>();
    m_singleTouchEvent = touch;
    // The handlers capture this, so the ids are kept for OnDestroy; without unsubscribing, the
    // event could call into a destroyed component. There is one slot per id, which makes Setup a
    // one-time call.
    m_startedId = touch->OnStarted().Subscribe([this](glm::vec2 p) { OnStarted(p); });
    m_movedId = touch->OnMoved().Subscribe([this](glm::vec2 p) { OnMoved(p); });
    m_endedId = touch->OnEnded().Subscribe([this](glm::vec2 p) { OnEnded(p); });
    if (workMixScene) Sorvel::SingleTouchEventExtensionMethods::SetData(*touch, &workMixScene->WorkArea());
}

void DrawPointComponent::OnDestroy() {
    if (auto* touch = m_singleTouchEvent.Get()) {
        touch->OnStarted().Unsubscribe(m_startedId);
        touch->OnMoved().Unsubscribe(m_movedId);
        touch->OnEnded().Unsubscribe(m_endedId);
    }
}

// Without a scene only the tap blocker counts, as there is nothing to ask about the pointer.
bool DrawPointComponent::CanTouch() const {
    if (TapBlocker::IsBlock()) return false;
    return !(m_workMixScene && IWorkMixSceneExtensionMethods::IsPointerOverNode(*m_workMixScene));
}

// With a scene the point comes from its work area, with the margin applied; without one it is the
// main camera's plain world point.
glm::vec2 DrawPointComponent::GetTouchPosition(glm::vec2 screenPoint) const {
    if (m_workMixScene) return WorkAreaExtensionMethods::GetTouchPosition(m_workMixScene->WorkArea(), screenPoint, kWorkAreaMargin);
    Platform::Camera* camera = Platform::Camera::main();
    if (!camera) throw Platform::NullReferenceException("no main camera for the point-drawing grid");
    const glm::vec3 world = camera->ScreenToWorldPoint({screenPoint, 0.0f});
    return {world.x, world.y};
}

// T is the marker component that a collider's node must carry, so a dot can have separate areas
// for starting and for ending a line. Overlapping colliders without the marker, or without a dot
// on the node or above it, are passed over, and the first match wins.
template <class T>
DrawPointDot* DrawPointComponent::GetOverlappedDot(glm::vec2 worldPoint) {
    for (Platform::Collider2D* collider : Platform::Physics2D::OverlapPointAll(worldPoint, Platform::Physics2D::AllLayers)) {
        Platform::Node* node = collider->GetNode();
        if (!node->GetComponent<T>()) continue;
        if (auto* dot = node->GetComponentInParent<DrawPointDot>()) return dot;
    }
    return nullptr;
}

void DrawPointComponent::OnStarted(glm::vec2 screenPoint) {
    if (!CanTouch() || IsStartedTouch()) return;
    DrawPointDot* startDot = GetOverlappedDot<DrawPointDotBegin>(GetTouchPosition(screenPoint));
    if (!startDot) return;
    DrawPointLine* source = m_line.Get();
    // Tested before m_startDot is set, so a missing line template does not leave a half-started
    // touch.
    if (!source) throw Platform::NullReferenceException("DrawPointComponent.m_line");
    m_startDot = startDot;
    DrawPointLine* line = Sorvel::ObjectInstantiateExtensionMethods::InstantiateFromSceneObject(source);
    line->Open(Flat(startDot->position()));
    SetColorComponentExtensionMethods::SetColor2(line, m_color);
    m_currentLine = line;
    if (m_onBegin) m_onBegin(startDot);
}

void DrawPointComponent::OnMoved(glm::vec2 screenPoint) {
    if (!CanTouch() || !IsStartedTouch()) return;
    DrawPointDot* startDot = m_startDot.Get();
    DrawPointLine* line = m_currentLine.Get();
    const glm::vec2 finger = GetTouchPosition(screenPoint);
    // The end follows the finger first and is moved onto the dot's centre below when an end area
    // is hit.
    if (line) line->SetEndPosition({finger, 0.0f});
    DrawPointDot* endDot = GetOverlappedDot<DrawPointDotEnd>(finger);
    // Leaving the end areas, or coming back to the start dot, re-arms the hit test.
    if (!endDot || endDot == startDot) {
        m_isHit = false;
        return;
    }
    if (line) line->SetEndPosition(Flat(endDot->position()));
    // While the finger rests on a dot, move events keep arriving; this flag makes the callbacks
    // run once per visit.
    if (m_isHit) return;
    // The verdict is taken before m_onHit runs, so nothing that callback changes can alter it.
    // Without an m_onIsCorrect callback no line is right.
    const bool isCorrect = m_onIsCorrect && m_onIsCorrect(startDot, endDot);
    if (m_onHit) m_onHit(startDot, endDot, line);
    if (isCorrect) {
        // The line is the owner's now.
        m_currentLine = nullptr;
        StopTouch();
        // Starts again at the same point, so if the reached dot also has a start area there, one
        // stroke can go from A to B and on to C.
        OnStarted(screenPoint);
    }
    // Set after StopTouch, which resets it. After a wrong hit the line stays with the finger and
    // can still be led to another dot.
    m_isHit = true;
}

void DrawPointComponent::OnEnded(glm::vec2 /*screenPoint*/) {
    // Lines already judged right are no longer in m_currentLine, so lifting the finger removes
    // only the unfinished one.
    if (CanTouch() && IsStartedTouch()) StopTouch();
}

void DrawPointComponent::StopTouch() {
    m_startDot = nullptr;
    m_isHit = false;
    if (DrawPointLine* line = m_currentLine.Get()) {
        line->Close();
        Platform::Destroy(line->GetNode());
    }
    m_currentLine = nullptr;
}

}  // namespace MyProject::DrawPoint
