/*
 * Shows a set of money as sprites on a layout: stored values become money rows, the rows become
 * sprites, and the picture button places them. Both Setup forms end in the same path.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinAmount/Scripts/Common/NumberMoneyCoinAmountChoiceButton.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::NumberMoneyCoinAmount {

PLATFORM_REGISTER_COMPONENT(ChoiceButton, NumberMoneyCoinAmountChoiceButton);

// Keeps the order of the money and repeats a sprite for each repeated piece, so index i means the
// same in both lists.
std::vector<std::shared_ptr<Platform::Sprite>> SpritesOf(const MoneySpriteSetting& setting, const std::vector<const MoneyMaster*>& money) {
    std::vector<std::shared_ptr<Platform::Sprite>> out;
    for (const MoneyMaster* piece : money) out.push_back(setting.SharedSprite(piece->GetMoneyType()));
    return out;
}

void ChoiceButton::Setup(const SetRow& set, const CommonLayoutMaster& layout) { Setup(MoneyMasterTable::FindByValues(set.Values()), layout); }

void ChoiceButton::Setup(const std::vector<const MoneyMaster*>& money, const CommonLayoutMaster& layout) {
    if (!m_pictures) throw Platform::NullReferenceException("NumberMoneyCoinAmountChoiceButton has no pictures");
    m_pictures->Setup(SpritesOf(m_moneySpriteSetting, money), layout);
}

// The static empty list lets a button without pictures still return a valid reference.
const std::vector<Platform::SpriteRenderer*>& ChoiceButton::Pieces() const {
    static const std::vector<Platform::SpriteRenderer*> none;
    return m_pictures ? m_pictures->SpriteRenderers() : none;
}

}  // namespace MyProject::NumberMoneyCoinAmount
