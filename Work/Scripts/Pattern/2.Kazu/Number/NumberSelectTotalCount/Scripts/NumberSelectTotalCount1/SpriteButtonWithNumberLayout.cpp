/*
 * Shows one group of pictures and its count: Setup builds the buttons, and ReadyCorrect and
 * PlayCorrectAsync then work on that same list, so Setup has to come first.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount1/SpriteButtonWithNumberLayout.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/Common/NumberSelectTotalCountPictures.h"

namespace MyProject::NumberSelectTotalCount1 {

PLATFORM_REGISTER_COMPONENT(SpriteButtonWithNumberLayout, NumberSelectTotalCountSpriteButtonWithNumberLayout);

void SpriteButtonWithNumberLayout::Setup(int count, const std::shared_ptr<Platform::Sprite>& sprite, glm::vec2 layoutSpacing, IWorkMixScene* workMixScene,
                                         int column) {
    Sorvel::TextExtensionMethods::SetText(m_countText.Get(), count);
    // Replaces the list of the previous Setup, so pointers taken from SpriteButtons() should be
    // fetched anew after each call.
    m_spriteButtons =
        NumberSelectTotalCount::MakeCountedGroup(m_spriteButtonSource.Get(), count, m_parent.Get(), column, layoutSpacing, sprite, workMixScene);
}

void SpriteButtonWithNumberLayout::ReadyCorrect() {
    SpriteButtonWithNumberSimpleExtensionMethods::ReadySequence(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(m_spriteButtons));
}

// Passes on the task of CountOnAsync without being a coroutine itself. A startNumber of 3 with two
// pictures counts 4 and 5.
Platform::Task<> SpriteButtonWithNumberLayout::PlayCorrectAsync(int startNumber) {
    return NumberSelectTotalCount::CountOnAsync(this, m_spriteButtons, startNumber);
}

}  // namespace MyProject::NumberSelectTotalCount1
