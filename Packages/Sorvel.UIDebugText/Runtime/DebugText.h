#pragma once
#include <functional>
#include <string>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/Components/DebugOverlay.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"

namespace Sorvel {

// A developer overlay: a block of text a function produces, on a background sized to it; opened and
// closed, hidden, dragged, disabled app-wide. What changes it exists only in builds with the flag
// DISABLE_CONDITION_STRING names; elsewhere those calls are empty.
class DebugText final : public DebugOverlay<DebugText> {
public:
    static constexpr const char* DISABLE_CONDITION_STRING = "ENABLE_SORVEL_DEBUG_TEXT";

    // The getter's text; empty without a getter.
    std::string GetText() const;
    // The root shows only for a text that is not blank.
    void UpdateRoot(const std::string& text);
    // Only while open.
    void UpdateText(const std::string& text);
    // A frame later, while open: the background takes the label's size plus m_sizeOffset.
    void UpdateSize();

    // Whether this build has that flag; the operations below are defined in the one source built
    // both ways, so that this header reads no flag.
    static bool IsBuilt();
    void SetState(bool isOpen);
    void SetVisible(bool isVisible);
    // With isNeedUpdate the text is asked for again every interval seconds (unscaled) while open.
    void Setup(std::function<std::string()> getText, float interval, bool isNeedUpdate);
    void Setup(std::function<std::string()> getText);
    void Setup(std::function<std::string()> getText, float interval);
    void SetupEveryFrame(std::function<std::string()> getText);

protected:
    void Update() override;

private:
    // The text asked for again and shown.
    void Refresh();
    Platform::Task<> ResizeAsync();

    Platform::Ref<Platform::Node> m_root;
    Platform::Ref<Platform::RectTransform> m_textBaseUI;
    Platform::Ref<Platform::Text> m_textUI;
    Platform::Ref<Platform::RectTransform> m_textRectUI;
    glm::vec2 m_sizeOffset{0.0f};

    std::string m_currentText;
    glm::vec2 m_currentTextSize{0.0f};
    std::function<std::string()> m_getText;
    float m_interval = 0;
    float m_timer = 0;
    bool m_isNeedUpdate = false;

public:
    PLATFORM_FIELDS(DebugText, m_closeBaseUI, m_openBaseUI, m_closeButtonUI, m_openButtonUI, m_canvasGroup, m_safePanelArea, m_root, m_textBaseUI,
                    m_textUI, m_textRectUI, m_sizeOffset)
};

}  // namespace Sorvel
