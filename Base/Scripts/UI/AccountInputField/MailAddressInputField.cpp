/*
 * Wraps the input field on the same node as a mail address field, and fills a text with the
 * account's address. The input methods all reach the field through Field, which looks it up on
 * demand, so they also work before Awake has run. MailAddressText gets its address through a
 * replaceable function instead of calling the account layer directly.
 */
#include "Base/Scripts/UI/AccountInputField/MailAddressInputField.h"
#include "Base/Scripts/UI/InputField/InputFieldEvent.h"
#include "Base/Scripts/UserData/UserDataManager.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextBase.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(MailAddressInputField, MailAddressInputField);
PLATFORM_REGISTER_COMPONENT(MailAddressText, MailAddressText);

InputFieldEvent* MailAddressInputField::Field() {
    // A failed lookup is not remembered; the next call tries again.
    if (!m_inputField) m_inputField = GetNode()->GetComponent<InputFieldEvent>();
    return m_inputField.Get();
}

void MailAddressInputField::Awake() {
    if (auto* field = Field()) field->SetContentType(Platform::InputField::ContentType::EmailAddress);
}

const std::string& MailAddressInputField::Text() {
    auto* field = Field();
    // Reading has no text to refer to without a field, so it throws, while the setters do nothing
    // and IsValid gives false.
    if (!field) throw Platform::NullReferenceException();
    return field->Text();
}

void MailAddressInputField::SetText(const std::string& text) {
    if (auto* field = Field()) field->SetText(text);
}

bool MailAddressInputField::IsValid() {
    auto* field = Field();
    return field && !field->Text().empty();
}

void MailAddressInputField::SetOnChanged(std::function<void()> action) {
    // Assignment replaces the earlier action; the two do not add up.
    if (auto* field = Field()) field->OnChanged() = std::move(action);
}

Platform::EngineLocal<std::function<std::string()>> MailAddressText::OnGetUserMailAddress = [] {
    // Without a known address the text becomes empty.
    return UserDataManager::Get().GetUserMailAddress().value_or(std::string());
};

void MailAddressText::Setup() {
    if (auto* text = GetNode()->GetComponent<Platform::TextBase>())
        text->SetText(OnGetUserMailAddress ? OnGetUserMailAddress() : std::string());
}

}  // namespace MyProject
