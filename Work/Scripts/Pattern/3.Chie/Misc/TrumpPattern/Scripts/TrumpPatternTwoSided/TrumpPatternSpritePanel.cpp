/*
 * Makes one card per picture and connects card taps and the check button to the caller's
 * callbacks. The copies are kept in picture order, so the index a tap reports is also the index of
 * its picture.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/TrumpPatternTwoSided/TrumpPatternSpritePanel.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"

namespace MyProject::TrumpPattern {

PLATFORM_REGISTER_COMPONENT(TrumpPatternSpritePanel, TrumpPatternSpritePanel);

void TrumpPatternSpritePanel::Setup(const std::vector<std::shared_ptr<Platform::Sprite>>& pictures, const std::vector<glm::vec2>& positions,
                                    bool isPlaySe, std::function<void(int)> onTap, std::function<void()> onCheck) {
    // The number of copies comes from the pictures, so positions needs a place for each of them.
    m_cards = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_trumpButtonSource.Get(), static_cast<int>(pictures.size()), positions);
    for (size_t i = 0; i < m_cards.size(); ++i) m_cards[i]->Apply(pictures[i]);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards, isPlaySe);
    if (onTap) ButtonEventExtensionMethods::SetOnClick2(m_cards, onTap);
    // Card taps and the check button stay separate.
    m_button->SetOnClick(std::move(onCheck));
}

}  // namespace MyProject::TrumpPattern
