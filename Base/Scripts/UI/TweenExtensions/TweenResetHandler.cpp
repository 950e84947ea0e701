/*
 * Remembers the latest tween registered for a node in a component on that node, and completes the
 * previous one when another arrives.
 */
#include "Base/Scripts/UI/TweenExtensions/TweenResetHandler.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"

namespace MyProject {

void TweenResetHandler::Setup(const Platform::TweenBase& tween) {
    // Generation 0 means nothing is registered yet. Registering the same tween twice completes it
    // here.
    if (m_tween.Handle().generation != 0) m_tween.Complete();
    m_tween = Platform::Tween(tween);
}

namespace TweenResetHandlerExtensionMethods {

void Register(const Platform::TweenBase& tween, Platform::Node* node) {
    if (!node) throw Platform::NullReferenceException();
    auto* handler = node->GetComponent<TweenResetHandler>();
    // The handler is reused on later calls; a second one would not know the first one's tween.
    if (!handler) handler = node->AddComponent<TweenResetHandler>();
    handler->Setup(tween);
}

void Register(const Platform::TweenBase& tween, const Platform::Component* component) {
    if (!component) throw Platform::NullReferenceException();
    Register(tween, component->GetNode());
}

}  // namespace TweenResetHandlerExtensionMethods

}  // namespace MyProject
