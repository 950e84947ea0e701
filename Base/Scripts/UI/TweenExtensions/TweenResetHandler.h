#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Tween/Tween.h"

namespace Platform {
class Node;
}

namespace MyProject {

// One registered tween per node: a new one starts from the end state of the previous.
class TweenResetHandler final : public Platform::Component {
public:
    void Setup(const Platform::TweenBase& tween);

private:
    Platform::Tween m_tween;
};

namespace TweenResetHandlerExtensionMethods {
void Register(const Platform::TweenBase& tween, Platform::Node* node);
void Register(const Platform::TweenBase& tween, const Platform::Component* component);
// Adds the node's handler on first use; returns the tween.
template <class T> T SetReset(T tween, Platform::Node* node) { Register(tween, node); return tween; }
template <class T> T SetReset(T tween, const Platform::Component* component) { Register(tween, component); return tween; }
}  // namespace TweenResetHandlerExtensionMethods

}  // namespace MyProject
