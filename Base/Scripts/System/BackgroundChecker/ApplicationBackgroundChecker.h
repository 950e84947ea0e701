#pragma once
#include <functional>
#include <optional>
#include "Platform/Core/Component.h"
#include "Platform/Core/EngineLocal.h"

namespace MyProject {

// One signal for focus, pause and quit: whether the app is in the background.
class ApplicationBackgroundChecker final {
public:
    ApplicationBackgroundChecker() = delete;

    // Set once by the global instance; none at start.
    static Platform::EngineLocal<std::function<void(bool isBackground)>> OnChanged;

    static void CallOnChanged(bool isBackground) {
        if (OnChanged) OnChanged(isBackground);
    }
};

// Reports each change of the background state once, from the engine's app notices.
class ApplicationBackgroundCheckerInstance final : public Platform::Component {
public:
    // The persistent node that carries the instance; created before the first scene loads.
    static ApplicationBackgroundCheckerInstance* CreateInstance();

    void OnApplicationFocus(bool hasFocus) override { OnChangedState(!hasFocus); }
    void OnApplicationPause(bool paused) override { OnChangedState(paused); }
    void OnApplicationQuit() override { OnChangedState(true); }

    std::optional<bool> LastState() const { return m_isBackground; }

private:
    void OnChangedState(bool isBackground);

    std::optional<bool> m_isBackground;
};

}  // namespace MyProject
