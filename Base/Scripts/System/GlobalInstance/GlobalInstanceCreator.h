#pragma once
#include <functional>
#include "Platform/Core/Component.h"

namespace Platform {
class Node;
}

namespace MyProject {

// Placed in every scene: the first one to wake makes the global instance, and every creator then
// removes its own node, so exactly one global instance exists per engine.
class GlobalInstanceCreator final : public Platform::Component {
public:
    using Template = std::function<Platform::Node*()>;

    // The global instance's template; the app's own when unset.
    void SetTemplate(Template globalInstanceTemplate) { m_globalInstanceTemplate = std::move(globalInstanceTemplate); }

    void Awake() override;

    static bool IsInitialized();

private:
    Template m_globalInstanceTemplate;
};

}  // namespace MyProject
