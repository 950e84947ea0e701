#pragma once
#include <string>
#include "Base/Scripts/DebugMenu/Toast/Internal/Toast.h"
#include "Config/DebugBuild.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// The scene's toast, as the static DebugToast finds it. Opening it exists only in builds with the flag
// ENABLE_SORVEL_DEBUG_MENU.
class DebugToastComponent final : public Platform::Component {
public:
#ifdef ENABLE_SORVEL_DEBUG_MENU
    // The toast's node is switched on first.
    void Open(const std::string& text);
#else
    void Open(const std::string&) {}
#endif
    Toast* GetToast() const { return m_toast.Get(); }

private:
    Platform::Ref<Toast> m_toast;

public:
    PLATFORM_FIELDS(DebugToastComponent, m_toast)
};

}  // namespace MyProject
