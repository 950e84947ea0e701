/*
 * Folds focus, pause and quit notices into one background flag, held on a node that survives scene
 * changes, and forwards only real changes.
 */
#include "Base/Scripts/System/BackgroundChecker/ApplicationBackgroundChecker.h"
#include "Platform/Core/Node.h"

namespace MyProject {

Platform::EngineLocal<std::function<void(bool)>> ApplicationBackgroundChecker::OnChanged;

ApplicationBackgroundCheckerInstance* ApplicationBackgroundCheckerInstance::CreateInstance() {
    auto* node = Platform::Node::Create("ApplicationBackgroundCheckerInstance");
    Platform::DontDestroyOnLoad(node);
    return node->AddComponent<ApplicationBackgroundCheckerInstance>();
}

void ApplicationBackgroundCheckerInstance::OnChangedState(bool isBackground) {
    // The optional starts empty and equals neither bool, so the first notice goes out even when it
    // is false. Losing focus and then pausing reports true once.
    if (m_isBackground == isBackground) return;
    m_isBackground = isBackground;
    ApplicationBackgroundChecker::CallOnChanged(isBackground);
}

}  // namespace MyProject
