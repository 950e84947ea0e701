#pragma once
#include <memory>

namespace Sorvel {

// A scope or resource that is ended by one call. Handles are shared: whoever holds one may end it,
// and every implementation here accepts a repeated Dispose.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Sorvel
