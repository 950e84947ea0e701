#include "Platform/Core/MainThread.h"

#include <string>
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/Task.h"

namespace Platform::MainThread {

// The scheduler is the one that knows: the engine makes it on the thread it runs on.
bool IsCurrent() { return !detail::OffMainThread(); }

void Require(const char* operation) {
    if (!IsCurrent()) throw InvalidOperationException(std::string(operation) + " runs on the main thread only (the thread that created the engine).");
}

}  // namespace Platform::MainThread
