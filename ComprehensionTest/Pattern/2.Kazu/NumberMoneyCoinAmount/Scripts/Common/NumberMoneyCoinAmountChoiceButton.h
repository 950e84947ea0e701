#pragma once
#include <memory>
#include <vector>
#include "ComprehensionTest/Common/Misc/MultipleSpriteChoiceButton.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinAmount/Scripts/SetupData/NumberMoneyCoinAmountSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneySpriteSetting.h"

namespace MyProject {
class MoneyMaster;
}

namespace MyProject::NumberMoneyCoinAmount {

// A choice that shows a set of coins and bills on the set's layout; the pictures are the button's own picture
// choice (m_pictures).
class ChoiceButton final : public Sorvel::CacheableBehaviour {
public:
    // The set's pieces in stored order. InvalidOperationException for a value that is no coin or note.
    void Setup(const SetRow& set, const CommonLayoutMaster& layout);
    // Piece i of the layout shows money i.
    void Setup(const std::vector<const MoneyMaster*>& money, const CommonLayoutMaster& layout);
    const std::vector<Platform::SpriteRenderer*>& Pieces() const;

private:
    Platform::Ref<MultipleSpriteChoiceButton> m_pictures;
    MoneySpriteSetting m_moneySpriteSetting;

public:
    PLATFORM_FIELDS(ChoiceButton, m_pictures, m_moneySpriteSetting)
};

// The pictures of the listed money, one per piece.
std::vector<std::shared_ptr<Platform::Sprite>> SpritesOf(const MoneySpriteSetting& setting, const std::vector<const MoneyMaster*>& money);

}  // namespace MyProject::NumberMoneyCoinAmount
