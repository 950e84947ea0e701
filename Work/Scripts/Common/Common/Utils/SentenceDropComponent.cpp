/*
 * Fits a drop slot to the text it covers by taking over the text's x and, where the slot has a box
 * collider, widening that to the text's preferred width plus the margin. The list form checks the
 * lengths first and then sets up the pairs one by one.
 */
#include "Work/Scripts/Common/Common/Utils/SentenceDropComponent.h"
#include <string>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Text/Text.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SentenceDropComponent, SentenceDropComponent);

void SentenceDropComponent::Setup(Platform::TextBase* text) {
    if (!text) throw Platform::ArgumentNullException("text");
    DropComponent* drop = m_dropComponent.Get();
    if (!drop) throw Platform::InvalidOperationException("SentenceDropComponent has no drop target");
    Platform::Node* node = drop->GetNode();
    glm::vec3 position = node->LocalPosition();
    // Only x is taken over, so the slot keeps its own y and z.
    position.x = text->AsComponent()->GetNode()->LocalPosition().x;
    node->SetLocalPosition(position);
    if (auto* box = node->GetComponent<Platform::BoxCollider2D>()) {
        // With the default margin of 0.75, a text 2 wide gives a box 2.75 wide; the height stays
        // as it was.
        const float width = Sorvel::TextExtensionMethods::GetPreferredSize(text).x + m_sizeOffset;
        box->SetSize({width, box->size().y});
    }
}

namespace SentenceDropComponentExtensionMethods {

void Setup(const std::vector<SentenceDropComponent*>& dropComponents, const std::vector<Platform::Text*>& texts) {
    // Checked before the loop, so lists of different length move no slot.
    if (dropComponents.size() != texts.size())
        throw Platform::ArgumentException("dropComponents and texts differ in length: " + std::to_string(dropComponents.size()) + " and " +
                                          std::to_string(texts.size()));
    for (size_t i = 0; i < dropComponents.size(); ++i) dropComponents[i]->Setup(texts[i]);
}

}  // namespace SentenceDropComponentExtensionMethods

}  // namespace MyProject
