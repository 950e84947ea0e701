#pragma once
#include <functional>
#include <string>
#include "Packages/Sorvel.UIDebugPanel/Runtime/DebugPanelData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/Button.h"

namespace Sorvel::Internal {

// One entry button of a debug panel.
class DebugPanelButton final : public Platform::Component {
public:
    void Setup(const DebugPanelData& entry) { Setup(entry.Text(), entry.OnClick()); }
    // The click runs onClick alone, whatever the button ran before.
    void Setup(const std::string& text, std::function<void()> onClick);

    Platform::Button* Button() const { return m_buttonUI.Get(); }
    Platform::Text* Label() const { return m_textUI.Get(); }

private:
    Platform::Ref<Platform::Button> m_buttonUI;
    Platform::Ref<Platform::Text> m_textUI;

public:
    PLATFORM_FIELDS(DebugPanelButton, m_buttonUI, m_textUI)
};

}  // namespace Sorvel::Internal
