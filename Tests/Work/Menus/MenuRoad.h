#pragma once
#include <string>
#include "Base/Scenes/TitleScene/Scripts/UI/PlayerButton.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"

// What the roads through the menus look for on screen.
namespace MyProject::MenuRoad {

// The scene's root component, unless its scene is on its way out.
template <class T>
T* SceneOf(const std::string& name) {
    Platform::Node* node = Platform::UITestInput::Find(name);
    return node && !node->IsDestroyQueued() ? node->GetComponent<T>() : nullptr;
}

template <class T>
bool IsUp(const std::string& name) {
    T* scene = SceneOf<T>(name);
    return scene && scene->IsInitialized();
}

// The first child's button on the title.
inline Platform::Node* ChildButton() {
    Platform::Node* row = Platform::UITestInput::Find("FrontCanvas/PlayerButtonArray");
    if (!row) return nullptr;
    for (int i = 0; i < row->ChildCount(); ++i)
        if (Platform::Node* c = row->GetChild(i); c->ActiveInHierarchy() && c->GetComponent<PlayerButton>()) return c;
    return nullptr;
}

}  // namespace MyProject::MenuRoad
