#include "Work/Scripts/Common/Common/Utils/SentenceSquareSpriteRenderer.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SentenceSquareSpriteRenderer, SentenceSquareSpriteRenderer);

void SentenceSquareSpriteRenderer::Setup(Platform::Text* const& text) {
    if (!text) throw Platform::ArgumentNullException("text");
    SetLocalPosition(text->GetNode()->LocalPosition());
    if (auto* square = m_spriteRenderer.Get()) square->SetSize(Sorvel::TextExtensionMethods::GetPreferredSize(text) + glm::vec2(m_sizeOffset));
}

}  // namespace MyProject
