/*
 * Shows a text at a line end and decides which panels it may connect to, by target if it has one
 * and by text otherwise.
 */
#include "Work/Scripts/Common/Common/Component/Panel/TextPanel.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::Particle3 {

PLATFORM_REGISTER_COMPONENT(TextPanel, TextPanel);

void TextPanel::Setup(const std::string& text, const std::string& voiceFileName, IWorkVoicePlayer* workVoicePlayer, PanelTarget target) {
    if (!Store(text, voiceFileName, std::move(target), !Sorvel::StringExtensionMethods::IsNullOrWhiteSpace(text))) return;
    Platform::TextMesh* label = m_text.Get();
    if (!label) throw Platform::NullReferenceException();
    label->SetText(text);
    SetTapVoice(workVoicePlayer);
}

bool TextPanel::CanConnect(IPanel* panel) {
    if (!panel) return false;
    const PanelTarget& own = Target();
    if (!own.HasValue()) return IsSameText(panel);
    // Integer types may differ: an int 5 matches a long 5. A panel without a whole number gives an
    // empty optional, which never equals this one.
    if (const auto number = own.WholeNumber()) return panel->Target().WholeNumber() == number;
    // Targets made by two separate Of calls do not match, even with equal values.
    return own.IsSameObject(panel->Target());
}

}  // namespace MyProject::Particle3
