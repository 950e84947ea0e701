#pragma once
#include <string>
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposable.h"

namespace Sorvel {

// One outstanding reference of a ReferenceCounter; Dispose gives it back.
class IReferenceCounterHandle : public IDisposable {
public:
    // The counter's tag ("Network", "Transition").
    virtual const std::string& Tag() const = 0;
    // The name the reference was taken under; may be empty.
    virtual const std::string& Name() const = 0;
};

}  // namespace Sorvel
