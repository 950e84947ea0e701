#pragma once
#include <utility>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CallableTraits.h"

// Calling optional callbacks that return nothing (on close, on Back, on click): std::function,
// function pointers, CombinedCallback or lambdas.
namespace Sorvel::ActionExtensionMethods {

// Calls action with the arguments when it is present; nothing otherwise.
template <class Action, class... Args>
void Call(const Action& action, Args&&... args) {
    static_assert(sizeof...(Args) == CallableTraits::Traits<Action>::Arity, "pass exactly the action's arguments");
    if (CallableTraits::IsPresent(action)) action(std::forward<Args>(args)...);
}

// Calls action (no arguments) when it is present and conditional is true.
template <class Action>
void CallIf(const Action& action, bool conditional) {
    if (conditional && CallableTraits::IsPresent(action)) action();
}

// self with the arguments when present; else defaultValue, which takes no arguments. Nothing
// happens when both are absent.
template <class Action, class Default>
void CallOrDefault(const Action& self, const Default& defaultValue) {
    if (CallableTraits::IsPresent(self)) self();
    else if (CallableTraits::IsPresent(defaultValue)) defaultValue();
}
template <class Action, class A1, class Default>
void CallOrDefault(const Action& self, A1&& a1, const Default& defaultValue) {
    if (CallableTraits::IsPresent(self)) self(std::forward<A1>(a1));
    else if (CallableTraits::IsPresent(defaultValue)) defaultValue();
}
template <class Action, class A1, class A2, class Default>
void CallOrDefault(const Action& self, A1&& a1, A2&& a2, const Default& defaultValue) {
    if (CallableTraits::IsPresent(self)) self(std::forward<A1>(a1), std::forward<A2>(a2));
    else if (CallableTraits::IsPresent(defaultValue)) defaultValue();
}

}  // namespace Sorvel::ActionExtensionMethods
