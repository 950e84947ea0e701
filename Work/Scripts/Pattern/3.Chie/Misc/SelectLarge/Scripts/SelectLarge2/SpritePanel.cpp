/*
 * Fills one panel by handing the size's name, the picture, the scale and the tap handler to its
 * sprite button, then starts the button's entry tween.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectLarge/Scripts/SelectLarge2/SpritePanel.h"

#include "Base/Scripts/Master/ChieMaster/ChieShapeMaster.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"

namespace MyProject::SelectLarge2 {

// Other screens have a SpritePanel of their own.
PLATFORM_REGISTER_COMPONENT(SpritePanel, SelectLarge2SpritePanel);

void SpritePanel::Setup(const ChieSizeMaster& sizeMaster, const std::shared_ptr<Platform::Sprite>& commonSprite, float scale, bool isPlaySe,
                        std::function<void()> onClick) {
    m_spriteButton->Setup(sizeMaster.Name(), commonSprite, std::move(onClick));
    m_spriteButton->SetButtonLocalScale(scale);
    // SelectLarge2Controller passes true for its first panel only, so the entry sound is asked for
    // once.
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteButton.Get(), isPlaySe);
}

}  // namespace MyProject::SelectLarge2
