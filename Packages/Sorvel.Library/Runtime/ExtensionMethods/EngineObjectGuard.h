#pragma once
#include <string>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Object.h"

namespace Sorvel::EngineObjectGuard {

// A receiver that must be present and alive: empty is a null-reference error, destroyed an
// invalid-operation error naming the object.
template <class T>
T& Require(T* self) {
    if (!self) throw Platform::NullReferenceException();
    if (!self->IsAlive()) throw Platform::InvalidOperationException("The object has been destroyed: " + self->Name());
    return *self;
}

}  // namespace Sorvel::EngineObjectGuard
