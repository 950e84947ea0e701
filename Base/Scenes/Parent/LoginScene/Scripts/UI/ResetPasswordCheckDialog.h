#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/UI/AccountInputField/MailAddressInputField.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Dialog/DialogAnimation.h"
#include "Base/Scripts/UI/Dialog/DialogFade.h"
#include "Base/Scripts/UI/Navigation/CloseButton.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"

namespace Sorvel {
class IDisposable;
}

namespace MyProject {

// Asks for the address a password-reset mail goes to. It stays open across tries, keeping the
// typed address, until the caller closes it.
class ResetPasswordCheckDialog final : public Sorvel::CacheableBehaviour {
public:
    struct Answer {
        bool isReset = false;
        std::string mailAddress;
    };
    // (false, "") on cancel, (true, the address) on reset; the dialog stays open either way.
    Platform::Task<Answer> OpenAsync();
    Platform::Task<void> CloseAsync();
    void Setup();

    bool IsOpening() const { return m_isOpening; }
    MailAddressInputField* MailAddress() const { return m_mailAddressInputField.Get(); }
    ButtonEvent* ResetButton() const { return m_resetButton.Get(); }
    MyProject::CloseButton* Close() const { return m_closeButton.Get(); }

private:
    Platform::Ref<DialogAnimation> m_dialogAnimation;
    Platform::Ref<DialogFade> m_dialogFade;
    Platform::Ref<MyProject::CloseButton> m_closeButton;
    Platform::Ref<MailAddressInputField> m_mailAddressInputField;
    Platform::Ref<ButtonEvent> m_resetButton;

public:
    PLATFORM_FIELDS(ResetPasswordCheckDialog, m_dialogAnimation, m_dialogFade, m_closeButton, m_mailAddressInputField, m_resetButton)

private:
    bool m_isOpening = false;
    std::shared_ptr<Sorvel::IDisposable> m_backKey;
};

}  // namespace MyProject
