/*
 * Builds one row of pictures by cloning a source object onto the leading places of a layout worked
 * out by the caller. It also writes the count as text and gives all the clones the same sprite.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtract2/SpriteButtonLayout.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"

namespace MyProject::NumberSubtract2 {

PLATFORM_REGISTER_COMPONENT(SpriteButtonLayout, NumberSubtract2SpriteButtonLayout);

void SpriteButtonLayout::Setup(int count, const std::vector<glm::vec2>& layoutPositions, const std::shared_ptr<Platform::Sprite>& sprite) {
    // Keeps the range copied below inside the vector. A count equal to the number of places is
    // allowed, and so is zero.
    if (count < 0 || count > static_cast<int>(layoutPositions.size()))
        throw Platform::ArgumentOutOfRangeException("a row of " + std::to_string(count) + " on " + std::to_string(layoutPositions.size()) + " places");
    // Without a parent of its own, the row hangs its pictures under this component's node.
    Platform::Node* parent = m_spriteButtonParent.Get() ? m_spriteButtonParent.Get() : GetNode();
    const std::vector<glm::vec2> places(layoutPositions.begin(), layoutPositions.begin() + count);
    // Zero skips the cloning and leaves an empty list, while the text still shows 0.
    m_spriteButtons = count > 0 ? CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), count, parent, places)
                                : std::vector<SpriteButtonWithNumberSimple*>{};
    Sorvel::TextExtensionMethods::SetText(m_countText.Get(), count);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_spriteButtons, sprite);
}

}  // namespace MyProject::NumberSubtract2
