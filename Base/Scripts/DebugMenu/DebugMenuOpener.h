#pragma once
#include "Config/DebugBuild.h"
#include "Platform/Core/Component.h"

namespace MyProject {

// Opens the debug menu over every screen: on F12 (which puts its panel away again), or at start-up when asked.
// Lives on a node of its own that outlasts scene changes. Only in builds with ENABLE_SORVEL_DEBUG_MENU.
class DebugMenuOpener final : public Platform::Component {
public:
#ifdef ENABLE_SORVEL_DEBUG_MENU
    static DebugMenuOpener* Create(bool openAtStart);
#else
    static DebugMenuOpener* Create(bool) { return nullptr; }
#endif

protected:
    void Start() override;
    void Update() override;

private:
    bool m_openAtStart = false;
};

}  // namespace MyProject
