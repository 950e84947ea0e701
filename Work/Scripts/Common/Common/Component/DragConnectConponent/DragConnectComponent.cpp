/*
 * Draws a line from a begin dot to the finger and has it judged when it reaches an end dot. Setup
 * subscribes three touch handlers, which share the start dot, the current line and the hit flag. A
 * right hit closes the drag at once and leaves the line on screen; a lift before that destroys the
 * line. Judging and what follows from it belong to the callbacks.
 */
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Base/Scripts/Work/Input/SingleTouchEventExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DragConnectComponent, DragConnectComponent);

namespace {
// A line end stays this far inside the work area's edges.
constexpr float kWorkAreaMargin = 0.8f;

// Drops a dot's depth so that both line ends lie at z = 0.
glm::vec3 Flat(glm::vec3 p) { return {p.x, p.y, 0.0f}; }
}  // namespace

// Returns the node's touch source, adding one if there is none, and remembers it so that Setup and
// OnDestroy work on the same object.
Sorvel::SingleTouchEvent& DragConnectComponent::SingleTouchEvent() {
    if (auto* cached = m_singleTouchEventCache.Get()) return *cached;
    auto* touch = GetNode()->GetComponent<Sorvel::SingleTouchEvent>();
    if (!touch) touch = GetNode()->AddComponent<Sorvel::SingleTouchEvent>();
    m_singleTouchEventCache = touch;
    return *touch;
}

void DragConnectComponent::Setup(IWorkMixScene* workMixScene, OnBeginDelegate onBegin, OnHitDelegate onHit, OnIsCorrectDelegate onIsCorrect) {
    // Checked before anything is stored, so a failed call leaves an earlier setup working. onBegin
    // is the one callback that may be empty.
    if (!workMixScene || !onHit || !onIsCorrect) throw Platform::ArgumentNullException(!workMixScene ? "workMixScene" : !onHit ? "onHit" : "onIsCorrect");
    m_workMixScene = workMixScene;
    m_onBegin = std::move(onBegin);
    m_onHit = std::move(onHit);
    m_onIsCorrect = std::move(onIsCorrect);
    Sorvel::SingleTouchEvent& touch = SingleTouchEvent();
    // A second setup re-arms the same screen; the handlers are not stacked.
    touch.OnStarted().Unsubscribe(m_startedId);
    touch.OnMoved().Unsubscribe(m_movedId);
    touch.OnEnded().Unsubscribe(m_endedId);
    m_startedId = touch.OnStarted().Subscribe([this](glm::vec2 p) { OnStarted(p); });
    m_movedId = touch.OnMoved().Subscribe([this](glm::vec2 p) { OnMoved(p); });
    m_endedId = touch.OnEnded().Subscribe([this](glm::vec2 p) { OnEnded(p); });
    Sorvel::SingleTouchEventExtensionMethods::SetData(touch, &workMixScene->WorkArea());
}

void DragConnectComponent::OnDestroy() {
    // Reads the cache instead of calling SingleTouchEvent(), which could add a component to a node
    // being destroyed. The handlers capture this, so they must not outlive it.
    if (auto* touch = m_singleTouchEventCache.Get()) {
        touch->OnStarted().Unsubscribe(m_startedId);
        touch->OnMoved().Unsubscribe(m_movedId);
        touch->OnEnded().Unsubscribe(m_endedId);
    }
}

bool DragConnectComponent::CanTouch() const {
    if (TapBlocker::IsBlock()) return false;
    return !(m_workMixScene && IWorkMixSceneExtensionMethods::IsPointerOverNode(*m_workMixScene));
}

// Needs the scene; the touch handlers can rely on it because Setup stores it before subscribing
// them.
glm::vec2 DragConnectComponent::WorldPoint(glm::vec2 screenPoint) const {
    return WorkAreaExtensionMethods::GetTouchPosition(m_workMixScene->WorkArea(), screenPoint, kWorkAreaMargin);
}

void DragConnectComponent::OnStarted(glm::vec2 screenPoint) {
    if (!CanTouch() || IsStartedTouch()) return;
    DragConnectDot* startDot = DragConnectDot::FindAt(WorldPoint(screenPoint), DragConnectDot::Kind::Begin);
    if (!startDot) return;
    // Checked before m_startDot is set, so the throw leaves no half-begun drag behind.
    DragConnectComponentLine* source = m_line.Get();
    if (!source) throw Platform::NullReferenceException();
    m_startDot = startDot;
    // A right hit ends a drag without a release; the next line starts unjudged.
    m_isHit = false;
    // Each drag draws on a fresh copy beside the source line, which itself stays unused for the
    // next one.
    DragConnectComponentLine* line = Platform::Instantiate(source, source->GetNode()->Parent());
    line->Open(Flat(startDot->position()));
    m_currentLine = line;
    if (auto* tutorial = m_dragTutorial.Get()) tutorial->Stop();
    if (m_onBegin) m_onBegin(startDot);
}

void DragConnectComponent::OnMoved(glm::vec2 screenPoint) {
    // While taps are blocked the line stands still and nothing is judged.
    if (!CanTouch() || !IsStartedTouch()) return;
    DragConnectDot* startDot = m_startDot.Get();
    DragConnectComponentLine* line = m_currentLine.Get();
    const glm::vec2 finger = WorldPoint(screenPoint);
    if (line) line->SetEndPosition({finger, 0.0f});
    DragConnectDot* endDot = DragConnectDot::FindAt(finger, DragConnectDot::Kind::End);
    // Off every end dot the flag is cleared, so coming back to a dot is judged anew. Ten moves
    // resting on a wrong dot give one hit; leaving it and returning gives a second.
    if (!endDot || endDot == startDot) {
        m_isHit = false;
        return;
    }
    // Over an end dot the line snaps from the finger to the dot's centre, also on moves that are
    // no longer judged.
    if (line) line->SetEndPosition(Flat(endDot->position()));
    if (m_isHit) return;
    const bool isCorrect = m_onIsCorrect(startDot, endDot);
    // Called while the line is still current, so the callback gets the line that was judged.
    m_onHit(startDot, endDot, line, isCorrect);
    if (isCorrect) {
        // The joined dots take no further touch. Letting go of m_currentLine keeps the finished
        // line, since OnEnded destroys whatever is still held there.
        startDot->SetCanTouch(false);
        endDot->SetCanTouch(false);
        m_currentLine = nullptr;
        m_startDot = nullptr;
    }
    m_isHit = true;
}

void DragConnectComponent::OnEnded(glm::vec2 /*screenPoint*/) {
    // A lift always ends the line, also while a wrong line's answer blocks taps: else the stale line
    // would keep every later touch from starting one.
    if (!IsStartedTouch()) return;
    m_startDot = nullptr;
    m_isHit = false;
    // Null after a right hit, so only an unfinished or wrong line is removed.
    if (DragConnectComponentLine* line = m_currentLine.Get()) {
        line->Close();
        Platform::Destroy(line->GetNode());
    }
    m_currentLine = nullptr;
}

}  // namespace MyProject
