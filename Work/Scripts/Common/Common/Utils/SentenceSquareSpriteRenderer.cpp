/*
 * Places the square on a text and sizes it to the text's preferred size plus a margin. Both public
 * overloads go through one template, so canvas and world texts are treated alike.
 */
#include "Work/Scripts/Common/Common/Utils/SentenceSquareSpriteRenderer.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SentenceSquareSpriteRenderer, SentenceSquareSpriteRenderer);

namespace {
template <class T>
void Cover(SentenceSquareSpriteRenderer& self, Platform::SpriteRenderer* square, T* text, float sizeOffset) {
    if (!text) throw Platform::ArgumentNullException("text");
    self.SetLocalPosition(text->GetNode()->LocalPosition());
    // The margin is added to width and height alike: 3 x 1 with 0.375 becomes 3.375 x 1.375.
    // Without a square the position is still set.
    if (square) square->SetSize(Sorvel::TextExtensionMethods::GetPreferredSize(text) + glm::vec2(sizeOffset));
}
}  // namespace

void SentenceSquareSpriteRenderer::Setup(Platform::Text* const& text) { Cover(*this, m_spriteRenderer.Get(), text, m_sizeOffset); }

void SentenceSquareSpriteRenderer::Setup(Platform::TextMesh* text) { Cover(*this, m_spriteRenderer.Get(), text, m_sizeOffset); }

}  // namespace MyProject
