/*
 * Fills a label from TextIdTable by its text id, once as plain text and again whenever arguments
 * are formatted in. When the node has no text component, writes are skipped and the colour reads
 * as white.
 */
#include "Base/Scripts/UI/TextId/TextIdComponent.h"
#include "Base/Scripts/UI/TextId/TextIdTable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CompositeFormat.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(TextIdComponent, TextIdComponent);

Platform::Color TextIdComponent::Color() {
    auto* text = Text();
    return text ? text->GetColor() : Platform::Color::White();
}

void TextIdComponent::SetColor(const Platform::Color& color) {
    if (auto* text = Text()) text->SetColor(color);
}

void TextIdComponent::Initialize() {
    if (m_isInitialized) return;
    if (auto* text = Text()) text->SetText(TextIdTable::Get(m_textId));
    m_isInitialized = true;
}

void TextIdComponent::SetFormatted(std::initializer_list<Sorvel::FormatArgument> args) {
    // Uses up the one-time initialisation first; otherwise a Start that comes later would
    // overwrite the formatted text with the plain one.
    Initialize();
    // Formatted before anything is written, so a failing format leaves the label as it was.
    std::string formatted = Sorvel::CompositeFormat::Format(TextIdTable::Get(m_textId), args);
    if (auto* text = Text()) text->SetText(formatted);
}

}  // namespace MyProject
