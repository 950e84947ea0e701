/*
 * Makes a child-name field of the InputFieldEvent on the same node. Awake sets the length limit;
 * reading, writing and the change action all pass through Event(), which finds the component on
 * first use and keeps it.
 */
#include "Base/Scripts/UI/Player/PlayerNameInputField.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(PlayerNameInputField, PlayerNameInputField);

InputFieldEvent* PlayerNameInputField::Event() {
    if (!m_inputFieldEvent) m_inputFieldEvent = GetNode()->GetComponent<InputFieldEvent>();
    auto* e = m_inputFieldEvent.Get();
    // The node's name goes into the message, so that a wrongly built form can be found.
    if (!e) throw Platform::NullReferenceException("PlayerNameInputField: no InputFieldEvent on " + GetNode()->Name());
    return e;
}

void PlayerNameInputField::Awake() { Event()->SetCharacterLimit(MyProjectConst::PLAYER_NAME_MAX_COUNT); }

const std::string& PlayerNameInputField::Text() { return Event()->Text(); }
void PlayerNameInputField::SetText(const std::string& text) { Event()->SetText(text); }
// Three spaces are refused, but blanks around other characters pass, and the text is not trimmed
// here.
bool PlayerNameInputField::IsValid() { return !Sorvel::StringExtensionMethods::IsNullOrWhiteSpace(Text()); }
// Assigned, not added: a second call replaces the action of the first.
void PlayerNameInputField::SetOnChanged(std::function<void()> action) { Event()->OnChanged() = std::move(action); }

}  // namespace MyProject
