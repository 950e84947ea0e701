#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject::NumberHalf::NumberHalf3 {

// A row of count pictures as one tap target (registered as NumberHalf3AnswerButton, the short name
// being the decomposition row's). The which-row screen draws its rows with NumberSpriteButton instead.
class AnswerButton final : public Sorvel::CacheableBehaviour {
public:
    // count copies of the picture in one centred row, without taps of their own; a tap anywhere on the
    // row runs onClick.
    void Setup(int count, const std::shared_ptr<Platform::Sprite>& sprite, float layoutSpacing, std::function<void()> onClick);

    const std::vector<SpriteButtonWithNumberSimple*>& SpriteButtons() const { return m_spriteButtons; }

private:
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<ButtonEvent> m_button;
    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
    PLATFORM_FIELDS(AnswerButton, m_spriteButtonSource, m_button)
};

}  // namespace MyProject::NumberHalf::NumberHalf3
