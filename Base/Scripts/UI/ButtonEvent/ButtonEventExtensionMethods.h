#pragma once
#include <functional>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Node.h"
#include "Platform/Tasks/Task.h"

// Wiring of callbacks into lists and grids of buttons; button i gets index i (its place in the list
// at the time of the call). The 2-forms take widgets that hold their button somewhere inside.
namespace MyProject::ButtonEventExtensionMethods {

inline void SetOnClick(const std::vector<ButtonEvent*>& buttons, const std::function<void()>& onClick) {
    for (ButtonEvent* b : buttons)
        if (b) b->SetOnClick(onClick);
}
inline void SetOnClick(const std::vector<ButtonEvent*>& buttons, const std::function<void(int)>& onClick) {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        if (buttons[i]) buttons[i]->SetOnClick(onClick ? std::function<void()>([onClick, i] { onClick(i); }) : nullptr);
}
// The action is started without waiting; its failure goes to the unobserved-failure handler.
inline void SetOnClickAsync(const std::vector<ButtonEvent*>& buttons, const std::function<Platform::Task<void>(int)>& onClickAsync) {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        if (buttons[i]) buttons[i]->SetOnClick(onClickAsync ? std::function<void()>([onClickAsync, i] { onClickAsync(i).Forget(); }) : nullptr);
}
inline void SetRaycastTarget(const std::vector<ButtonEvent*>& buttons, bool raycastTarget) {
    for (ButtonEvent* b : buttons)
        if (b) b->SetRaycastTarget(raycastTarget);
}

// The first button in the component's node or its active descendants, the node itself first.
template <class C>
ButtonEvent* FindButton(const C* component) {
    return component ? component->GetNode()->template GetComponentInChildren<ButtonEvent>(false) : nullptr;
}

template <class C>
void SetOnClick2(const C* component, std::function<void()> onClick) {
    if (ButtonEvent* b = FindButton(component)) b->SetOnClick(std::move(onClick));
}
template <class C>
void SetOnClick2(const std::vector<C*>& components, const std::function<void()>& onClick) {
    for (const C* c : components) SetOnClick2(c, onClick);
}
template <class C>
void SetOnClick2(const std::vector<C*>& components, const std::function<void(int)>& onClick) {
    for (int i = 0; i < static_cast<int>(components.size()); ++i)
        SetOnClick2(components[i], onClick ? std::function<void()>([onClick, i] { onClick(i); }) : nullptr);
}
template <class C>
void SetOnClick2Async(const std::vector<C*>& components, const std::function<Platform::Task<void>(int)>& onClickAsync) {
    for (int i = 0; i < static_cast<int>(components.size()); ++i)
        SetOnClick2(components[i], onClickAsync ? std::function<void()>([onClickAsync, i] { onClickAsync(i).Forget(); }) : nullptr);
}
template <class C>
void SetOnClick2Async(const std::vector<std::vector<C*>>& rows, const std::function<Platform::Task<void>(int, int)>& onClickAsync) {
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        for (int j = 0; j < static_cast<int>(rows[i].size()); ++j)
            SetOnClick2(rows[i][j],
                        onClickAsync ? std::function<void()>([onClickAsync, i, j] { onClickAsync(i, j).Forget(); }) : nullptr);
}

// Every button under the component, inactive ones included.
template <class C>
void SetOnClick2All(const C* component, const std::function<void()>& onClick) {
    if (!component) return;
    for (ButtonEvent* b : component->GetNode()->template GetComponentsInChildren<ButtonEvent>(true)) b->SetOnClick(onClick);
}
template <class C>
void SetOnClick2All(const std::vector<C*>& components, const std::function<void(int)>& onClick) {
    for (int i = 0; i < static_cast<int>(components.size()); ++i)
        SetOnClick2All(components[i], onClick ? std::function<void()>([onClick, i] { onClick(i); }) : nullptr);
}

}  // namespace MyProject::ButtonEventExtensionMethods
