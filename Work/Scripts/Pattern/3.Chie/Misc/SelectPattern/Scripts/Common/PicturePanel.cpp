/*
 * Fills a panel with one sprite button per picture, plays their entrance and puts the tap handler
 * on the panel's own button, keeping the made buttons for SpriteButtons(), which is empty until
 * Setup has run.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/Common/PicturePanel.h"

#include <stdexcept>
#include <string>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"

namespace MyProject::SelectPattern9 {

// The family's other panel is a SpritePanel too.
PLATFORM_REGISTER_COMPONENT(SpritePanel, SelectPattern9SpritePanel);

void SpritePanel::Setup(const std::vector<std::shared_ptr<Platform::Sprite>>& patternSprites, const std::vector<glm::vec2>& layoutPositions, bool isPlaySe,
                        std::function<void()> onClick) {
    // Spare places are allowed: 3 pictures with 4 positions pass, while 4 pictures with 3 throw
    // before a button is made or the kept list changes.
    if (layoutPositions.size() < patternSprites.size())
        throw Platform::ArgumentException("picture panel: " + std::to_string(patternSprites.size()) + " pictures for " +
                                          std::to_string(layoutPositions.size()) + " places");
    m_spriteButtons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), static_cast<int>(patternSprites.size()),
                                                                               m_spriteButtonParent.Get(), layoutPositions);
    // k indexes the sprites too, so this relies on the call above making no more buttons than
    // there are sprites.
    for (size_t k = 0; k < m_spriteButtons.size(); ++k) m_spriteButtons[k]->Setup(patternSprites[k]);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteButtons, isPlaySe);
    m_button->SetOnClick(std::move(onClick));
}

}  // namespace MyProject::SelectPattern9
