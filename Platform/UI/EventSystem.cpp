/*
 * Turns queued input into handler calls on nodes. In the Input phase the driver hands the frame's
 * events to the first registered event system, which refreshes canvases if a pointer event is
 * present, then treats the events in order. A pointer event moves its pointer's record, casts a
 * ray through the registered ray casters and sorts the hits, and the top hit drives hover, press,
 * drag and release. Each record carries its press and drag state from one event to the next. The
 * driver also holds scripted input, which it releases at the end of frames.
 */
#include "Platform/UI/EventSystem.h"
#include "Platform/Core/Scene.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include "Platform/App/SystemEvents.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/SortingLayer.h"
#include "Platform/UI/CanvasSystem.h"
#include "Platform/UI/ExecuteEvents.h"
#include "Platform/UI/IRaycaster.h"
#include "Platform/UI/SelectionKeeper.h"
#include "Platform/UI/UIEventDriver.h"

namespace Platform {

PLATFORM_REGISTER_COMPONENT(EventSystem, EventSystem);

namespace {

constexpr float kDoubleClickTime = 0.3f;

// Mouse buttons have negative pointer ids, -1 for button 0 down to -3 for button 2; touches keep
// the id their event carries.
bool IsMouse(int id) { return id < 0; }

// Top-most first.
bool HitBefore(const RaycastResult& a, const RaycastResult& b) {
    // Ray casters are ranked first by camera depth, if both have a camera, then by their two
    // priorities. Hits from one caster, or from casters that tie, fall through to sorting layer,
    // sorting order, depth and distance.
    if (a.module != b.module) {
        const Camera* ca = a.module->eventCamera();
        const Camera* cb = b.module->eventCamera();
        if (ca && cb && ca->depth() != cb->depth()) return ca->depth() > cb->depth();
        if (a.module->sortOrderPriority() != b.module->sortOrderPriority())
            return a.module->sortOrderPriority() > b.module->sortOrderPriority();
        if (a.module->renderOrderPriority() != b.module->renderOrderPriority())
            return a.module->renderOrderPriority() > b.module->renderOrderPriority();
    }
    if (a.sortingLayer != b.sortingLayer)
        return SortingLayer::GetLayerValueFromID(a.sortingLayer) > SortingLayer::GetLayerValueFromID(b.sortingLayer);
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depths are compared only under the same root ray caster; otherwise the nearer hit wins, then
    // the lower index.
    if (a.depth != b.depth && a.module && b.module && a.module->rootRaycaster() == b.module->rootRaycaster()) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

// Nearest node that is on both parent chains, counting a and b themselves: for a parent and its
// child it is the parent. Null when either is null or the two share no ancestor.
Node* CommonRoot(Node* a, Node* b) {
    for (Node* x = a; x; x = x->Parent())
        for (Node* y = b; y; y = y->Parent())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

// Event data ----------------------------------------------------------------------------------------

Node* BaseEventData::selectedObject() const { return m_eventSystem ? m_eventSystem->currentSelectedGameObject() : nullptr; }

const Camera* PointerEventData::enterEventCamera() const {
    return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->eventCamera() : nullptr;
}

const Camera* PointerEventData::pressEventCamera() const {
    return pointerPressRaycast.module ? pointerPressRaycast.module->eventCamera() : nullptr;
}

// Ray caster registry ---------------------------------------------------------------------------------

void BaseRaycaster::OnEnable() { EventSystem::RegisterRaycaster(this); }
void BaseRaycaster::OnDisable() { EventSystem::UnregisterRaycaster(this); }

void EventSystem::RegisterRaycaster(IRaycaster* raycaster) {
    UIEventDriver* driver = UIEventDriver::Ensure();
    if (!driver) return;
    auto& list = driver->raycasters;
    // Enabling twice must not list a caster twice, or its hits would be reported double.
    if (std::find(list.begin(), list.end(), raycaster) == list.end()) list.push_back(raycaster);
}

void EventSystem::UnregisterRaycaster(IRaycaster* raycaster) {
    if (UIEventDriver* driver = UIEventDriver::Get()) std::erase(driver->raycasters, raycaster);
}

const std::vector<IRaycaster*>& EventSystem::Raycasters() {
    static const std::vector<IRaycaster*> none;
    UIEventDriver* driver = UIEventDriver::Get();
    return driver ? driver->raycasters : none;
}

// Event system ------------------------------------------------------------------------------------------

EventSystem* EventSystem::current() {
    // The longest-registered system is current. When it is disabled, the next in the list takes
    // over.
    UIEventDriver* driver = UIEventDriver::Get();
    return driver && !driver->systems.empty() ? driver->systems.front() : nullptr;
}

void EventSystem::OnEnable() {
    if (UIEventDriver* driver = UIEventDriver::Ensure())
        if (std::find(driver->systems.begin(), driver->systems.end(), this) == driver->systems.end()) driver->systems.push_back(this);
}

void EventSystem::Start() {
    // A selection made before Start, for example by another component, wins over the configured
    // first one.
    if (Node* first = m_firstSelected.Get(); first && !m_selected.Get()) SetSelectedGameObject(first);
}

void EventSystem::OnDisable() {
    // Leaves the list before the releases below, so handlers they call no longer find this system
    // through current().
    if (UIEventDriver* driver = UIEventDriver::Get()) std::erase(driver->systems, this);
    // Pointers that are down stay pressed in handlers' eyes unless told otherwise.
    for (auto& [id, p] : m_pointers)
        if (p.pressed) Release(p, true);
    m_pointers.clear();
}

void EventSystem::SetSelectedGameObject(Node* selected) {
    BaseEventData data(this);
    SetSelectedGameObject(selected, data);
}

void EventSystem::SetSelectedGameObject(Node* selected, BaseEventData& data) {
    // Select and deselect handlers may not change the selection themselves. The test comes before
    // the same-node shortcut, so even asking for the current selection throws while handlers run.
    if (m_selecting) throw InvalidOperationException("SetSelectedGameObject called while selecting: " + (selected ? selected->Name() : std::string("none")));
    if (selected == m_selected.Get()) return;
    m_selecting = true;
    // Clears the flag on every way out, including an exception from a handler; otherwise each
    // later selection would throw.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_selecting};
    Node* old = m_selected.Get();
    // Deselect handlers run while m_selected is empty, and select handlers run once it holds the
    // new node.
    m_selected.Reset(nullptr);
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, data);
    m_selected.Reset(selected);
    if (selected) ExecuteEvents::Execute<ISelectHandler>(selected, data);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = m_pointers.find(pointerId);
    return it != m_pointers.end() && it->second.data.pointerEnter.Get() != nullptr;
}

const PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : &it->second.data;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) {
    results.clear();
    // Iterates over a copy, because a Raycast that enables or disables a caster would change the
    // registered list under the loop.
    std::vector<IRaycaster*> casters = Raycasters();
    for (IRaycaster* caster : casters) caster->Raycast(data, results);
    // A scene built under a cover takes no touch until it is shown.
    std::erase_if(results, [](const RaycastResult& r) { return InHiddenScene(r.node.Get()); });
    std::stable_sort(results.begin(), results.end(), HitBefore);
}

EventSystem::Pointer& EventSystem::GetPointer(int id) {
    auto it = m_pointers.find(id);
    if (it == m_pointers.end()) {
        it = m_pointers.emplace(id, Pointer(this)).first;
        it->second.data.pointerId = id;
        // Undoes the mapping in Process: id -1 gives button 0, -2 gives 1 and -3 gives 2.
        if (IsMouse(id)) it->second.data.button = static_cast<PointerEventData::InputButton>(-1 - id);
    }
    return it->second;
}

void EventSystem::Move(Pointer& p, glm::vec2 position) {
    // The first position of a new record has nothing to be measured from, so its delta is zero
    // instead of a jump from the origin.
    p.data.delta = p.positioned ? position - p.data.position : glm::vec2(0.0f);
    p.data.position = position;
    p.positioned = true;
}

void EventSystem::Cast(PointerEventData& data) {
    RaycastAll(data, m_hits);
    // With no hit the result is reset to a default one, so the previous target does not linger.
    data.pointerCurrentRaycast = m_hits.empty() ? RaycastResult{} : m_hits.front();
}

void EventSystem::EnterExit(PointerEventData& data, Node* newEnter) {
    // Going to or from nothing sends an exit to each node still in the hovered list. The list is
    // copied and emptied first, so handlers see it cleared and cannot disturb the loop.
    if (!newEnter || !data.pointerEnter.Get()) {
        auto hovered = data.hovered;
        data.hovered.clear();
        for (auto& h : hovered)
            if (Node* n = h.Get()) ExecuteEvents::Execute<IPointerExitHandler>(n, data);
        if (!newEnter) {
            data.pointerEnter.Reset(nullptr);
            return;
        }
    }
    Node* oldEnter = data.pointerEnter.Get();
    if (oldEnter == newEnter) return;
    // With siblings B and C under A, moving from B to C sends exit to B and enter to C, while A
    // stays hovered and hears nothing. From nothing to C there is no common root, so C, A and the
    // ancestors of A are entered, innermost first.
    Node* common = CommonRoot(oldEnter, newEnter);
    // Leaving a node for its child is no exit: only the part of the path below the common root changes.
    for (Node* t = oldEnter; t && t != common; t = t->Parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(t, data);
        std::erase_if(data.hovered, [&](const Ref<Node>& r) { return r.Raw() == t; });
    }
    data.pointerEnter.Reset(newEnter);
    for (Node* t = newEnter; t && t != common; t = t->Parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(t, data);
        data.hovered.emplace_back(t);
    }
}

void EventSystem::DeselectIfSelectionChanged(Node* currentOverGo, BaseEventData& data) {
    // The selection survives a press whose nearest select handler is the selected node, so
    // pressing a child of it keeps it. Any other press clears it, also one on empty space, unless
    // the hit node itself has an enabled SelectionKeeper. Selecting the newly pressed node is left
    // to its handlers.
    Node* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (!selectHandler && currentOverGo && currentOverGo->ActiveInHierarchy()) {
        if (const auto* keeper = currentOverGo->GetComponent<SelectionKeeper>(); keeper && keeper->IsActiveAndEnabled()) return;
    }
    if (selectHandler != m_selected.Get()) SetSelectedGameObject(nullptr, data);
}

// Expects the cast for this position to be done already. Deselection comes before the pointer-down
// call, so a down handler that selects its own node is not undone by it.
void EventSystem::Press(Pointer& p) {
    PointerEventData& data = p.data;
    // Handlers may destroy what was hit; the handle notices.
    const Ref<Node> hit = data.pointerCurrentRaycast.node;
    p.pressed = true;
    data.eligibleForClick = true;
    data.delta = glm::vec2(0.0f);
    data.dragging = false;
    // Each press starts with the threshold on; the potential-drag call at the end is where a
    // handler can turn it off for this press.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.Reset();
    DeselectIfSelectionChanged(hit.Get(), data);
    if (data.pointerEnter.Get() != hit.Get()) EnterExit(data, hit.Get());

    // The press belongs to the node that took the pointer-down event, or, if none did, to the
    // nearest click handler. A node with only a click handler can therefore still be the pressed
    // one.
    Ref<Node> pressedRef(ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit.Get(), data));
    Node* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.Get());
    Node* pressed = pressedRef.Get() ? pressedRef.Get() : click;
    const float now = static_cast<float>(Time::unscaledTime());
    // Kept apart from the pointer record, which is erased when a finger lifts, so that a second
    // tap with the same id can still count as a double click.
    LastPress& last = m_lastPress[data.pointerId];
    // Time runs from press to press. Presses on one node at 1.0, 1.2 and 1.6 seconds count 1, 2
    // and 1, since the last gap of 0.4 reaches the limit.
    if (pressed && pressed == last.node.Get() && now - last.time < kDoubleClickTime) data.clickCount = last.clickCount + 1;
    else data.clickCount = 1;
    data.lastPress = last.node;
    last = {Ref<Node>(pressed), now, data.clickCount};
    data.clickTime = now;
    data.pointerPress.Reset(pressed);
    data.rawPointerPress = hit;
    data.pointerClick.Reset(click);
    data.pointerDrag.Reset(ExecuteEvents::GetEventHandler<IDragHandler>(hit.Get()));
    if (Node* drag = data.pointerDrag.Get()) ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, data);
}

// Sends up, click, drop and end drag, in that order. A cancelled release still sends up and end
// drag, so handlers can finish what they began, but no click and no drop.
void EventSystem::Release(Pointer& p, bool cancelled) {
    PointerEventData& data = p.data;
    const Ref<Node> hit = data.pointerCurrentRaycast.node;
    p.pressed = false;
    if (cancelled) data.eligibleForClick = false;
    if (Node* press = data.pointerPress.Get()) ExecuteEvents::Execute<IPointerUpHandler>(press, data);
    // A click needs the same click handler under the pointer at press and release. Press on a
    // button's label and release on its icon still clicks the button, as both lead to the same
    // ancestor.
    Node* clickHere = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.Get());
    Node* click = data.pointerClick.Get();
    if (click && click == clickHere && data.eligibleForClick) ExecuteEvents::Execute<IPointerClickHandler>(click, data);
    if (!cancelled && data.pointerDrag.Get() && data.dragging) ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit.Get(), data);
    data.eligibleForClick = false;
    // The press fields are emptied before the end-drag call, while dragging and pointerDrag still
    // hold, so that handler sees the drag but no longer a press.
    data.lastPress = data.pointerPress;
    data.pointerPress.Reset(nullptr);
    data.rawPointerPress.Reset(nullptr);
    data.pointerClick.Reset(nullptr);
    if (Node* drag = data.pointerDrag.Get(); drag && data.dragging) ExecuteEvents::Execute<IEndDragHandler>(drag, data);
    data.dragging = false;
    data.pointerDrag.Reset(nullptr);
    // A lifted finger is over nothing; the mouse stays where it is.
    if (!IsMouse(data.pointerId)) EnterExit(data, nullptr);
    else if (hit.Get() != data.pointerEnter.Get()) EnterExit(data, hit.Get());
}

void EventSystem::Drag(PointerEventData& data) {
    Node* drag = data.pointerDrag.Get();
    // Without a drag handler from the press, or without movement, nothing is sent; holding still
    // in mid-drag gives no drag events.
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const glm::vec2 moved = data.position - data.pressPosition;
        const float threshold = static_cast<float>(m_dragThreshold);
        // Compares squared lengths to spare a root: with a threshold of 10, a move of (6, 8) gives
        // 100 against 100 and starts the drag. The distance is taken from the press position, so
        // slow moves add up.
        if (!data.useDragThreshold || glm::dot(moved, moved) >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, data);
            // Set after the begin-drag call, so that handler still sees dragging as false.
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // A drag taken by another handler ends the press: no click at the release.
    if (data.pointerPress.Get() != drag) {
        if (Node* press = data.pointerPress.Get()) ExecuteEvents::Execute<IPointerUpHandler>(press, data);
        // The click target stays recorded, so clearing this flag is what stops the click. When the
        // pressed node is itself the drag handler, this block is skipped and a click remains
        // possible after the drag.
        data.eligibleForClick = false;
        data.pointerPress.Reset(nullptr);
        data.rawPointerPress.Reset(nullptr);
    }
    // Read again through the handle, since the begin-drag or up handlers may have destroyed the
    // node.
    if (Node* d = data.pointerDrag.Get()) ExecuteEvents::Execute<IDragHandler>(d, data);
}

// Events are handled strictly in order, so a down, move and up within one frame still give a full
// press, drag and release.
void EventSystem::Process(const std::vector<InputEvent>& events) {
    using T = InputEvent::Type;
    bool pointerEvents = false;
    for (const InputEvent& e : events)
        if (e.type == T::PointerDown || e.type == T::PointerUp || e.type == T::PointerMove || e.type == T::PointerCancel ||
            e.type == T::Scroll)
            pointerEvents = true;
    // Hits need this frame's rects and layouts, which may have changed since the last draw.
    if (pointerEvents)
        if (CanvasSystem* canvases = CanvasSystem::Get()) canvases->UpdateCanvases();

    for (size_t i = 0; i < events.size(); ++i) {
        // Copied, and reached by index, so the loop holds even if a handler makes the event vector
        // grow.
        const InputEvent e = events[i];
        // A handler may have disabled this system; the remaining events and the update of the
        // selected node are then dropped.
        if (!IsActiveAndEnabled()) return;
        switch (e.type) {
            case T::PointerDown:
            case T::PointerUp:
            case T::PointerCancel: {
                const bool mouse = e.pointerId == kMousePointerId;
                if (mouse && (e.button < 0 || e.button > 2)) break;
                // Buttons 0, 1 and 2 become ids -1, -2 and -3, which gives each button its own
                // press and drag state.
                const int id = mouse ? -1 - e.button : e.pointerId;
                Pointer& p = GetPointer(id);
                Move(p, e.position);
                Cast(p.data);
                if (mouse && id != -1) {
                    // Hover belongs to the left button's record; the others follow it.
                    Pointer& left = GetPointer(-1);
                    Move(left, e.position);
                    left.data.pointerCurrentRaycast = p.data.pointerCurrentRaycast;
                    EnterExit(left.data, left.data.pointerCurrentRaycast.node.Get());
                } else if (mouse || e.type == T::PointerDown) {
                    EnterExit(p.data, p.data.pointerCurrentRaycast.node.Get());
                }
                if (e.type == T::PointerDown) {
                    // A second down without an up in between cancels the old press first, so its
                    // handlers get their up event before the new press overwrites the targets.
                    if (p.pressed) Release(p, true);
                    Press(p);
                } else if (p.pressed) {
                    Release(p, e.type == T::PointerCancel);
                }
                // A finger's record ends with its touch, which leaves p dangling from here on.
                // Mouse records stay, since the mouse keeps a position and a hover between
                // presses.
                if (!mouse && e.type != T::PointerDown) m_pointers.erase(id);
                break;
            }
            case T::PointerMove: {
                if (e.pointerId == kMousePointerId) {
                    Pointer& left = GetPointer(-1);
                    Move(left, e.position);
                    Cast(left.data);
                    EnterExit(left.data, left.data.pointerCurrentRaycast.node.Get());
                    Drag(left.data);
                    // The other buttons share the left button's hit instead of casting again. A
                    // button that was never used has no record and is skipped.
                    for (int id : {-2, -3}) {
                        auto it = m_pointers.find(id);
                        if (it == m_pointers.end()) continue;
                        Move(it->second, e.position);
                        it->second.data.pointerCurrentRaycast = left.data.pointerCurrentRaycast;
                        if (it->second.pressed) Drag(it->second.data);
                    }
                } else {
                    auto it = m_pointers.find(e.pointerId);
                    if (it == m_pointers.end()) break;  // a finger that never went down here
                    Pointer& p = it->second;
                    Move(p, e.position);
                    Cast(p.data);
                    EnterExit(p.data, p.data.pointerCurrentRaycast.node.Get());
                    // The enter and exit calls come before the drag call, so drag handlers see the
                    // hover state of the new position.
                    if (p.pressed) Drag(p.data);
                }
                break;
            }
            case T::Scroll: {
                Pointer& mouse = GetPointer(-1);
                // A position of exactly zero counts as not given, and the wheel then acts at the
                // last known mouse position.
                if (e.position != glm::vec2(0.0f)) Move(mouse, e.position);
                mouse.data.delta = glm::vec2(0.0f);
                Cast(mouse.data);
                mouse.data.scrollDelta = e.delta;
                ExecuteEvents::ExecuteHierarchy<IScrollHandler>(mouse.data.pointerCurrentRaycast.node.Get(), mouse.data);
                // Cleared after the call, as the record lives on and later events would otherwise
                // carry this scroll amount.
                mouse.data.scrollDelta = glm::vec2(0.0f);
                break;
            }
            case T::KeyDown: {
                // Holding the key down gives one submit or cancel, not one for each repeat.
                if (e.repeat) break;
                Node* selected = m_selected.Get();
                if (!selected) break;
                BaseEventData data(this);
                if (e.key == KeyCode::Return) ExecuteEvents::Execute<ISubmitHandler>(selected, data);
                else if (e.key == KeyCode::Escape || e.key == KeyCode::Back) ExecuteEvents::Execute<ICancelHandler>(selected, data);
                break;
            }
            default: break;
        }
    }
    // Runs on each call that gets this far, even with no events, and uses the selection as the
    // events above left it.
    if (Node* selected = m_selected.Get()) {
        BaseEventData data(this);
        ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, data);
    }
}

void EventSystem::VisitFields(FieldVisitor& v) {
    v.Visit("m_firstSelected", ValueOf(m_firstSelected));
    v.Visit("m_dragThreshold", ValueOf(m_dragThreshold));
}

// Driver ----------------------------------------------------------------------------------------------

UIEventDriver::UIEventDriver() {
    // The queue must be made first so it clears before the script refills it at the end of a frame.
    Engine::Current().GetSystem<InputEventQueue>();
}

UIEventDriver::~UIEventDriver() = default;

UIEventDriver* UIEventDriver::Get() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindSystem<UIEventDriver>() : nullptr;
}

UIEventDriver* UIEventDriver::Ensure() {
    Engine* engine = Engine::CurrentOrNull();
    // Outside play mode no driver is made, but one that already exists is still returned.
    if (!engine || !engine->IsPlaying()) return Get();
    return &engine->GetSystem<UIEventDriver>();
}

void UIEventDriver::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) {
        // Just the front system gets the events; others that are enabled wait in the list without
        // input.
        if (EventSystem* es = systems.empty() ? nullptr : systems.front()) {
            es->Process(Engine::Current().GetSystem<InputEventQueue>().Events());
        }
    } else if (phase == FramePhase::EndOfFrame && !m_script.empty()) {
        // Takes one slot per frame, and removes it before delivery so the next slot is in front
        // for the following frame. Empty slots are delivered too, which keeps the later ones on
        // time.
        std::vector<InputEvent> next = std::move(m_script.front());
        m_script.pop_front();
        Deliver(std::move(next));
    }
}

void UIEventDriver::RouteThroughDevice(std::optional<PointerDevice> device) {
    // Asking for the device already in use keeps the present route object; another device replaces
    // it, and no device returns to pushing straight into the queue.
    if (!device) m_route.reset();
    else if (!m_route || m_route->Device() != *device) m_route = std::make_unique<DeviceInputRoute>(*device);
}

void UIEventDriver::Deliver(std::vector<InputEvent> events) {
    auto& queue = Engine::Current().GetSystem<InputEventQueue>();
    if (m_route) {
        m_route->Deliver(events, queue);
        return;
    }
    for (InputEvent& e : events) queue.Push(std::move(e));
}

// Frame 0 is the next frame to start. Between frames, 0 is delivered at once and 1 goes to slot 0,
// sent when the coming frame ends. Inside a frame, 0 goes to slot 0 and 1 to slot 1, and negative
// numbers count as 0.
void UIEventDriver::Schedule(int frame, InputEvent e) {
    Engine& engine = Engine::Current();
    if (frame <= 0 && !engine.InFrame()) {
        Deliver({std::move(e)});
        return;
    }
    // In a frame, the next frame's events go out at this frame's end.
    const size_t slot = static_cast<size_t>(engine.InFrame() ? std::max(frame, 0) : frame - 1);
    // Grows the script with empty slots up to the one needed; events for the same slot keep the
    // order they were scheduled in.
    if (m_script.size() <= slot) m_script.resize(slot + 1);
    m_script[slot].push_back(std::move(e));
}

}  // namespace Platform
