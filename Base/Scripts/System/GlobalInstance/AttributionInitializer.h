#pragma once

namespace MyProject {

// Starts the install-attribution service with the build's developer key and store id.
class AttributionInitializer final {
public:
    AttributionInitializer() = delete;

    // Without a developer key in the settings the service is left off. True when it started.
    static bool Initialize();
};

}  // namespace MyProject
