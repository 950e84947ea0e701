#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include "Platform/Core/Ref.h"

namespace Platform {

class Camera;
class EventSystem;
class IRaycaster;
class Node;

// One ray cast hit: the node hit, who found it, and how it sorts against other hits.
struct RaycastResult {
    Ref<Node> node;
    IRaycaster* module = nullptr;
    float distance = 0;
    float index = 0;
    int depth = 0;
    int sortingLayer = 0;   // sorting layer id
    int sortingOrder = 0;
    glm::vec3 worldPosition{0.0f};
    glm::vec3 worldNormal{0.0f};
    glm::vec2 screenPosition{0.0f};

    bool isValid() const { return module != nullptr && node.Get() != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

// What every event handler receives; Use() marks the event as taken.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : m_eventSystem(eventSystem) {}
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem() const { return m_eventSystem; }
    bool used() const { return m_used; }
    void Use() { m_used = true; }
    void Reset() { m_used = false; }
    // The selected node of the event system, if any.
    Node* selectedObject() const;

private:
    EventSystem* m_eventSystem;
    bool m_used = false;
};

// The state of one pointer (the mouse per button, or a finger) as events see it.
class PointerEventData final : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    explicit PointerEventData(EventSystem* eventSystem = nullptr) : BaseEventData(eventSystem) {}

    int pointerId = -1;
    glm::vec2 position{0.0f};        // screen pixels from the bottom-left
    glm::vec2 delta{0.0f};           // since the previous event of this pointer
    glm::vec2 pressPosition{0.0f};
    glm::vec2 scrollDelta{0.0f};
    InputButton button = InputButton::Left;

    Ref<Node> pointerEnter;          // the node the pointer is over
    Ref<Node> pointerPress;          // the node that took the press (down or click handler)
    Ref<Node> lastPress;
    Ref<Node> rawPointerPress;       // the node hit at the press, handler or not
    Ref<Node> pointerDrag;           // the drag handler of the press
    Ref<Node> pointerClick;          // the click handler of the press
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<Node>> hovered;  // every node entered, innermost first

    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;
    int clickCount = 0;
    float clickTime = 0;

    const Camera* enterEventCamera() const;
    const Camera* pressEventCamera() const;
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }
};

}  // namespace Platform
