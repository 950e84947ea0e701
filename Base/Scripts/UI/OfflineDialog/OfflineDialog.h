#pragma once
#include <functional>
#include "Platform/Core/EngineLocal.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject {

// Guard of the screens that need the network: checks the connection and, offline, says so in the
// common close dialog and tells the caller to stop.
class OfflineDialog final {
public:
    OfflineDialog() = delete;

    // True when the device was offline and the message has been shown and closed.
    static Platform::Task<bool> OpenIfOfflineAsync(Platform::Component* dialogParent);

    // The connection check: true when offline. The default is the app's online check, which blocks
    // taps and shows the connecting indicator while it runs; tests may replace it.
    static Platform::EngineLocal<std::function<Platform::Task<bool>()>> OnIsOfflineAsync;
    static Platform::Task<bool> DefaultIsOfflineAsync();
};

}  // namespace MyProject
