#pragma once
#include <type_traits>
#include <utility>
#include <vector>
#include "Platform/Core/Node.h"
#include "Platform/UI/EventInterfaces.h"
#include "Platform/UI/PointerEventData.h"

namespace Platform {

// Sends events to handlers on nodes. Only active, enabled components take part; a handler that
// destroys or disables another one of the same node before its turn keeps it from being called.
namespace ExecuteEvents {

template <class H> struct Traits;
#define PLATFORM_UI_EVENT_TRAIT(Handler, DataType, Method) \
    template <> struct Traits<Handler> {                   \
        using Data = DataType;                             \
        static void Call(Handler& h, Data& d) { h.Method(d); } \
    };
PLATFORM_UI_EVENT_TRAIT(IPointerEnterHandler, PointerEventData, OnPointerEnter)
PLATFORM_UI_EVENT_TRAIT(IPointerExitHandler, PointerEventData, OnPointerExit)
PLATFORM_UI_EVENT_TRAIT(IPointerDownHandler, PointerEventData, OnPointerDown)
PLATFORM_UI_EVENT_TRAIT(IPointerUpHandler, PointerEventData, OnPointerUp)
PLATFORM_UI_EVENT_TRAIT(IPointerClickHandler, PointerEventData, OnPointerClick)
PLATFORM_UI_EVENT_TRAIT(IInitializePotentialDragHandler, PointerEventData, OnInitializePotentialDrag)
PLATFORM_UI_EVENT_TRAIT(IBeginDragHandler, PointerEventData, OnBeginDrag)
PLATFORM_UI_EVENT_TRAIT(IDragHandler, PointerEventData, OnDrag)
PLATFORM_UI_EVENT_TRAIT(IEndDragHandler, PointerEventData, OnEndDrag)
PLATFORM_UI_EVENT_TRAIT(IDropHandler, PointerEventData, OnDrop)
PLATFORM_UI_EVENT_TRAIT(IScrollHandler, PointerEventData, OnScroll)
PLATFORM_UI_EVENT_TRAIT(IUpdateSelectedHandler, BaseEventData, OnUpdateSelected)
PLATFORM_UI_EVENT_TRAIT(ISelectHandler, BaseEventData, OnSelect)
PLATFORM_UI_EVENT_TRAIT(IDeselectHandler, BaseEventData, OnDeselect)
PLATFORM_UI_EVENT_TRAIT(ISubmitHandler, BaseEventData, OnSubmit)
PLATFORM_UI_EVENT_TRAIT(ICancelHandler, BaseEventData, OnCancel)
#undef PLATFORM_UI_EVENT_TRAIT

// Whether node has an active, enabled handler of type H.
template <class H>
bool CanHandle(const Node* node) {
    if (!node || !node->ActiveInHierarchy()) return false;
    for (auto& c : node->Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

// The node itself or its nearest ancestor that handles H; nullptr when none does.
template <class H>
Node* GetEventHandler(Node* root) {
    for (Node* n = root; n; n = n->Parent())
        if (CanHandle<H>(n)) return n;
    return nullptr;
}

// Sends the event to every handler of type H on target; false when there was none.
template <class H, class D>
bool Execute(Node* target, D& data) {
    static_assert(std::is_base_of_v<typename Traits<H>::Data, D>, "this event takes another kind of event data");
    if (!target || !target->ActiveInHierarchy()) return false;
    std::vector<std::pair<Ref<Component>, H*>> handlers;
    for (auto& c : target->Components())
        if (c->IsActiveAndEnabled())
            if (H* h = dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get(), h);
    for (auto& [ref, h] : handlers) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        Traits<H>::Call(*h, static_cast<typename Traits<H>::Data&>(data));
    }
    return !handlers.empty();
}

// Sends the event to the nearest handler at or above root; the node that took it, or nullptr.
template <class H, class D>
Node* ExecuteHierarchy(Node* root, D& data) {
    Node* handler = GetEventHandler<H>(root);
    if (handler) Execute<H>(handler, data);
    return handler;
}

}  // namespace ExecuteEvents

}  // namespace Platform
