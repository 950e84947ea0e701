/*
 * Keeps a password field's mask and its show/hide button in step with one flag. A click flips the
 * flag, the flag's change callback runs Refresh, and Refresh passes the value to both button and
 * field. Field and button are looked up on first need and kept.
 */
#include "Base/Scripts/UI/AccountInputField/PasswordInputField.h"
#include "Base/Scripts/System/Validation/ValidationUtils.h"
#include "Base/Scripts/UI/AccountInputField/ShowHidePasswordButton.h"
#include "Base/Scripts/UI/InputField/InputFieldEvent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PasswordInputField, PasswordInputField);

InputFieldEvent* PasswordInputField::Field() {
    if (!m_inputField) m_inputField = GetNode()->GetComponent<InputFieldEvent>();
    return m_inputField.Get();
}

ShowHidePasswordButton* PasswordInputField::ShowHideButton() {
    if (!m_showHideButton) m_showHideButton = GetNode()->GetComponentInChildren<ShowHidePasswordButton>(true);
    return m_showHideButton.Get();
}

void PasswordInputField::Awake() {
    // The callbacks hold a Ref instead of this, so a click or change that arrives after the
    // component is gone does nothing.
    Platform::Ref<PasswordInputField> self(this);
    if (auto* button = ShowHideButton())
        button->SetOnClick([self] {
            if (auto* field = self.Get()) field->m_isShowPassword.Not();
        });
    m_isShowPassword.OnChange() = [self] {
        if (auto* field = self.Get()) field->Refresh();
    };
    // Nothing has changed the flag yet, so the hidden starting state has to be applied by hand.
    Refresh();
}

void PasswordInputField::Refresh() {
    ++m_refreshCount;
    const bool isShow = m_isShowPassword.Value();
    if (auto* button = ShowHideButton()) button->Setup(isShow);
    // The mask is the opposite of the flag: false hides the text.
    if (auto* field = Field()) field->SetIsMask(!isShow);
}

const std::string& PasswordInputField::Text() {
    auto* field = Field();
    if (!field) throw Platform::NullReferenceException();
    return field->Text();
}

void PasswordInputField::SetText(const std::string& text) {
    if (auto* field = Field()) field->SetText(text);
}

bool PasswordInputField::IsValid() {
    auto* field = Field();
    // Without a field the answer is false; five letters fail and six pass.
    return field && ValidationUtils::IsValidatePassword(field->Text());
}

void PasswordInputField::SetOnChanged(std::function<void()> action) {
    if (auto* field = Field()) field->OnChanged() = std::move(action);
}

void PasswordInputField::Clear() {
    SetText("");
    // Set without the callback, so that the explicit Refresh below is the only one caused by the
    // flag, even if the password was already hidden.
    m_isShowPassword.SetValueWithoutCallback(false);
    Refresh();
}

}  // namespace MyProject
