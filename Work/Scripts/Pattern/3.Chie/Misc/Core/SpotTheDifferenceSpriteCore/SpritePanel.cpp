/*
 * Makes one button per picture, wires its tap to the caller's callback, sizes it and starts the
 * entrance tween. The new list replaces the stored one, and GetSpriteButton reads from it, so a
 * lookup by index works only after Setup.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SpotTheDifferenceSpriteCore/SpritePanel.h"

#include <stdexcept>
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"

namespace MyProject::SpotTheDifferenceSprite {

PLATFORM_REGISTER_COMPONENT(SpritePanel, SpotTheDifferenceSpriteSpritePanel);

void SpritePanel::Setup(const std::vector<SpritePtr>& patternSprites, const std::vector<glm::vec2>& layoutPositions, float scale,
                        glm::vec2 checkMarkPosition, bool isPlaySe, OnClick onClick) {
    // One place per picture: a longer picture list than the layout would leave buttons stacked.
    if (patternSprites.size() > layoutPositions.size()) throw std::out_of_range("SpotTheDifferenceSprite.SpritePanel: more pictures than places");
    // The picture count decides: four pictures on a layout of six places make four buttons.
    m_spriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), static_cast<int>(patternSprites.size()),
                                                                                layoutPositions);
    // The lambda keeps its own copy of onClick, and an empty one leaves the taps without effect.
    SpriteButtonWithCheckmarkExtensionMethods::Setup(m_spriteButtons, patternSprites, [onClick](int i, SpriteButtonWithCheckmark* button) {
        if (onClick) onClick(i, button);
    });
    for (SpriteButtonWithCheckmark* button : m_spriteButtons) {
        button->SetButtonLocalScale(scale);
        button->SetCheckMarkLocalPosition(checkMarkPosition);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteButtons, isPlaySe);
}

}  // namespace MyProject::SpotTheDifferenceSprite
