/*
 * Builds the global instance once per engine: the flag lives in an engine system, so a creator
 * that wakes later finds it set and merely destroys its own node.
 */
#include "Base/Scripts/System/GlobalInstance/GlobalInstanceCreator.h"
#include "Base/Scripts/System/GlobalInstance/GlobalInstanceTemplate.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"

namespace MyProject {

namespace {
struct CreatorState final : Platform::EngineSystem {
    bool isInitialized = false;
};
CreatorState& State() { return Platform::Engine::Current().GetSystem<CreatorState>(); }
}  // namespace

bool GlobalInstanceCreator::IsInitialized() { return State().isInitialized; }

void GlobalInstanceCreator::Awake() {
    if (!State().isInitialized) {
        // Set before the build, so a creator that wakes during it does not build a second root.
        State().isInitialized = true;
        if (m_globalInstanceTemplate) m_globalInstanceTemplate();
        else GlobalInstanceTemplate::Instantiate();
    }
    Platform::Destroy(GetNode());
}

}  // namespace MyProject
