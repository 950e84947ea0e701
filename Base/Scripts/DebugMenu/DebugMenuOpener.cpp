#include "Base/Scripts/DebugMenu/DebugMenuOpener.h"
#include "Base/Scripts/DebugMenu/DebugMenu.h"
#include "Base/Scripts/DebugMenu/DebugMenuLoader.h"
#include "Platform/App/Input.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DebugMenuOpener, DebugMenuOpener);

namespace {
// A key no screen of the app reads.
constexpr Platform::KeyCode kKey = Platform::KeyCode::F12;
}  // namespace

#ifdef ENABLE_SORVEL_DEBUG_MENU
DebugMenuOpener* DebugMenuOpener::Create(bool openAtStart) {
    Platform::Node* node = Platform::Node::Create("DebugMenuOpener");
    Platform::DontDestroyOnLoad(node);
    auto* opener = node->AddComponent<DebugMenuOpener>();
    opener->m_openAtStart = openAtStart;
    return opener;
}
#endif

void DebugMenuOpener::Start() {
    if (m_openAtStart) DebugMenuLoader::Load(GetNode());
}

// The key shows the menu's panel, and puts it away again; the toast and a shown profiler stay.
void DebugMenuOpener::Update() {
    if (!Platform::Input::GetKeyDown(kKey)) return;
    DebugMenu* menu = GetNode()->GetComponentInChildren<DebugMenu>(true);
    if (menu && menu->GetNode()->ActiveSelf() && menu->Panel() && menu->Panel()->GetNode()->ActiveSelf()) {
        menu->Panel()->GetNode()->SetActive(false);
        return;
    }
    DebugMenuLoader::Load(GetNode());
}

}  // namespace MyProject
