#pragma once
#include <algorithm>
#include <functional>
#include <vector>
#include "Platform/Core/Node.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"

namespace MyProject {

// A drop target as the work knows it: its owner and that owner's place in the work's list.
template <class TOwner>
struct DraggableData {
    int Index = -1;
    TOwner* Component = nullptr;
};

// Turns a drop target into its owner (the first TOwner on the target's node or above) and the
// owner's index in the work's list; -1 when the target has no listed owner.
template <class TOwner>
DraggableData<TOwner> ToDraggableData(const std::vector<TOwner*>& components, DropComponent* target) {
    DraggableData<TOwner> data;
    if (!target) return data;
    data.Component = target->GetNode()->template GetComponentInParent<TOwner>(true);
    if (!data.Component) return data;
    const auto at = std::find(components.begin(), components.end(), data.Component);
    if (at != components.end()) data.Index = static_cast<int>(at - components.begin());
    return data;
}

// The card callbacks of a typed setup: a drop on a target the work did not list is wrong and
// reaches none of the work's callbacks.
template <class TOwner>
struct DraggableDataCallbacks {
    using IsCorrect = std::function<bool(DraggableData<TOwner>)>;
    using Action = std::function<void(DraggableData<TOwner>)>;

    static std::function<bool(DropComponent*)> WrapIsCorrect(std::vector<TOwner*> components, IsCorrect onIsCorrect) {
        return [components = std::move(components), onIsCorrect = std::move(onIsCorrect)](DropComponent* target) {
            const DraggableData<TOwner> data = ToDraggableData(components, target);
            return data.Index != -1 && onIsCorrect(data);
        };
    }
    // Empty when the work gave none.
    static std::function<void(DropComponent*)> WrapAction(std::vector<TOwner*> components, Action action) {
        if (!action) return {};
        return [components = std::move(components), action = std::move(action)](DropComponent* target) {
            const DraggableData<TOwner> data = ToDraggableData(components, target);
            if (data.Index != -1) action(data);
        };
    }
};

}  // namespace MyProject
