/*
 * Wraps the input field on the same node and forwards its change and end-edit events to two
 * replaceable callbacks. Every access goes through Field, which finds the component on first use,
 * so the methods work even before Awake; the callbacks run only once Awake has added the
 * listeners.
 */
#include "Base/Scripts/UI/InputField/InputFieldEvent.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringParseExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(InputFieldEvent, InputFieldEvent);

Platform::InputField* InputFieldEvent::Field() {
    // The lookup is done once, even when it finds nothing, so the field must be on the node before
    // the first call.
    if (!m_isCached) {
        m_inputFieldCache = GetNode()->GetComponent<Platform::InputField>();
        m_isCached = true;
    }
    auto* field = m_inputFieldCache.Get();
    if (!field) throw Platform::NullReferenceException("InputFieldEvent: no input field on " + GetNode()->Name());
    return field;
}

void InputFieldEvent::Awake() {
    auto* field = Field();
    // The field's own text is ignored: callers read Text.
    field->onValueChanged().AddListener([this](const std::string&) {
        if (m_onChanged) {
            // Runs a copy, because the callback may replace or clear m_onChanged while it runs,
            // which would destroy the function being executed.
            auto action = m_onChanged;
            action();
        }
    });
    field->onEndEdit().AddListener([this](const std::string&) {
        if (m_onEndEdit) {
            auto action = m_onEndEdit;
            action();
        }
    });
}

void InputFieldEvent::OnDestroy() {
    // Releases whatever the callbacks captured.
    m_onChanged = nullptr;
    m_onEndEdit = nullptr;
}

const std::string& InputFieldEvent::Text() { return Field()->text(); }
void InputFieldEvent::SetText(const std::string& text) { Field()->SetText(text); }
void InputFieldEvent::SetTextWithoutNotify(const std::string& text) { Field()->SetTextWithoutNotify(text); }
int InputFieldEvent::CharacterLimit() { return Field()->characterLimit(); }
void InputFieldEvent::SetCharacterLimit(int limit) { Field()->SetCharacterLimit(limit); }
Platform::InputField::ContentType InputFieldEvent::ContentType() { return Field()->contentType(); }
void InputFieldEvent::SetContentType(Platform::InputField::ContentType type) { Field()->SetContentType(type); }

void InputFieldEvent::SetIsMask(bool isMask) {
    auto* field = Field();
    // Turning the mask off gives Standard, not the content type set before it.
    field->SetContentType(isMask ? Platform::InputField::ContentType::Password : Platform::InputField::ContentType::Standard);
    // Refreshes the label so that text already entered is shown in the new form at once.
    field->ForceLabelUpdate();
}

int InputFieldEvent::ToIntOrDefault(int defaultValue) {
    return Sorvel::StringParseExtensionMethods::ToIntOrDefault(Text(), defaultValue);
}

}  // namespace MyProject
