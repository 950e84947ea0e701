#pragma once
#include <functional>
#include <string>
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// Checks a typed child's name before a screen saves it; a bad name is answered with the common
// message dialog, so every name screen refuses it with the same words. Embedded in the name
// screens as a serialised field; one instance serves any number of checks.
class PlayerNameValidator final {
public:
    // Opens the common close dialog with the text under the parent and completes once it is closed.
    // Installed at start-up by the UI framework.
    using OpenCloseDialog = std::function<Platform::Task<void>(const Sorvel::TextId& text, Platform::Component* parent)>;
    static OpenCloseDialog OpenCloseDialogAsync;

    static constexpr const char* VALIDATION_TEXT_KEY = "COMMON.PLAYER_NAME_VALIDATION";

    PlayerNameValidator() = default;
    explicit PlayerNameValidator(Platform::Component* closeDialogParent) : m_closeDialogParent(closeDialogParent) {}

    // True when the name passes at once (no dialog, onOpen not called); otherwise runs onOpen, shows
    // the message and gives false after it has been closed. A dialog failure fails the task.
    Platform::Task<bool> ValidateAsync(std::string playerName, std::function<void()> onOpen = {}) const;

private:
    // The dialog opens under this node, above the screen's own input panel.
    Platform::Ref<Platform::Component> m_closeDialogParent;
    PLATFORM_RECORD(PlayerNameValidator, m_closeDialogParent)
};

}  // namespace MyProject
