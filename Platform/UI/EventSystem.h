#pragma once
#include <map>
#include <vector>
#include "Platform/App/InputEvents.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/UI/PointerEventData.h"

namespace Platform {

class IRaycaster;
struct InputEvent;

// Turns the frame's input events into UI events. It runs in the Input phase of every frame (before any
// Update), one input event at a time in arrival order, so a press and a release in the same frame
// still make a click. Pointers: the mouse (ids -1, -2, -3 for the left, right and middle button) and
// fingers (ids 0..n). Each pointer event ray casts through every registered ray caster; the top hit
// receives enter/exit, down, up, click, drag and drop, and scroll; keys send submit (Return) and
// cancel (Escape) to the selected node, which also gets OnUpdateSelected once per frame.
// The first enabled event system is the current one; only it processes input.
class EventSystem final : public Component {
public:
    static EventSystem* current();

    Node* currentSelectedGameObject() const { return m_selected.Get(); }
    // Deselects the old node and selects the new one (nullptr: none).
    void SetSelectedGameObject(Node* selected);
    void SetSelectedGameObject(Node* selected, BaseEventData& eventData);
    bool alreadySelecting() const { return m_selecting; }

    // Pixels a pressed pointer must move before a drag begins.
    int pixelDragThreshold() const { return m_dragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_dragThreshold = pixels; }

    // Whether the pointer is over a node that a ray caster hit (mouse: -1, fingers: their id).
    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
    // The state of a pointer after its last event; nullptr for a finger that is not down.
    const PointerEventData* GetPointerEventData(int pointerId) const;

    // Every hit under the pointer's position, top-most first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    // The running engine's ray casters; components register while enabled, others may too.
    static void RegisterRaycaster(IRaycaster* raycaster);
    static void UnregisterRaycaster(IRaycaster* raycaster);
    static const std::vector<IRaycaster*>& Raycasters();

    // Internal (the engine's UI input step): this frame's events.
    void Process(const std::vector<InputEvent>& events);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void VisitFields(FieldVisitor& visitor) override;

private:
    struct Pointer {
        explicit Pointer(EventSystem* es) : data(es) {}
        PointerEventData data;
        bool pressed = false;
        bool positioned = false;
    };
    Pointer& GetPointer(int id);
    void Move(Pointer& p, glm::vec2 position);
    void Cast(PointerEventData& data);
    void Press(Pointer& p);
    void Release(Pointer& p, bool cancelled);
    void Drag(PointerEventData& data);
    void EnterExit(PointerEventData& data, Node* newEnter);
    void DeselectIfSelectionChanged(Node* currentOverGo, BaseEventData& data);

    std::map<int, Pointer> m_pointers;
    // Fingers are forgotten when lifted; what they last pressed is kept for double taps.
    struct LastPress {
        Ref<Node> node;
        float time = 0;
        int clickCount = 0;
    };
    std::map<int, LastPress> m_lastPress;
    std::vector<RaycastResult> m_hits;
    Ref<Node> m_selected;
    Ref<Node> m_firstSelected;
    bool m_selecting = false;
    int m_dragThreshold = 10;
};

}  // namespace Platform
