/*
 * Writes the stored highlight colour to a single drawing component, looked up afresh at each play.
 */
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/Internal/CorrectColorSprite.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/LineRendererExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextBase.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CorrectColorSprite, CorrectColorSprite);

void CorrectColorSprite::DoPlay() {
    Platform::Node* node = GetNode();
    // The first kind found wins: with both a sprite renderer and a text on the node, the text
    // keeps its colour. A node with none of the three stays unchanged and nothing is thrown.
    if (auto* sprite = node->GetComponent<Platform::SpriteRenderer>()) sprite->SetColor(m_color);
    else if (auto* text = node->GetComponent<Platform::TextBase>()) text->SetColor(m_color);
    else if (auto* line = node->GetComponent<Platform::LineRenderer>()) Sorvel::LineRendererExtensionMethods::SetColor(line, m_color);
}

}  // namespace MyProject
