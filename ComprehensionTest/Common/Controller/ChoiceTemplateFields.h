#pragma once
#include <string>
#include <vector>
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Ref.h"

// What every choice screen asks of its template: a field it cannot do without, and its buttons as the
// question keeps them.
namespace MyProject::ChoiceQuestionFlow {

// NullReferenceException "<level> has no <what>".
template <class T>
T* Required(const Platform::Ref<T>& ref, const char* level, const char* what) {
    if (!ref) throw Platform::NullReferenceException(std::string(level) + " has no " + what);
    return ref.Get();
}

template <class T>
std::vector<const Platform::Component*> Targets(const std::vector<T*>& buttons) {
    return std::vector<const Platform::Component*>(buttons.begin(), buttons.end());
}

}  // namespace MyProject::ChoiceQuestionFlow
