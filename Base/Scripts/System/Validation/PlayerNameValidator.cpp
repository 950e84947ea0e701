#include "Base/Scripts/System/Validation/PlayerNameValidator.h"
#include "Base/Scripts/System/Validation/ValidationUtils.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {

PlayerNameValidator::OpenCloseDialog PlayerNameValidator::OpenCloseDialogAsync;

Platform::Task<bool> PlayerNameValidator::ValidateAsync(std::string playerName, std::function<void()> onOpen) const {
    if (ValidationUtils::IsValidatePlayerName(playerName)) co_return true;
    if (onOpen) onOpen();
    if (!OpenCloseDialogAsync) throw Platform::InvalidOperationException("No close dialog is installed.");
    // Copied before the first suspension: the validator may be a field of a screen that goes away.
    Platform::Component* parent = m_closeDialogParent.Get();
    co_await OpenCloseDialogAsync(Sorvel::TextId(VALIDATION_TEXT_KEY), parent);
    co_return false;
}

}  // namespace MyProject
