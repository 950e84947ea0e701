/*
 * Finds the picture for a kind of money and fills an answer button with picture, name and click
 * action. Every picture lookup ends in SharedSprite, the one place where the index is checked.
 */
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyButton.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyAmountText.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyMaster.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Ruby/Text_TextRuby.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(MoneyButton, MoneyButton);

const std::shared_ptr<Platform::Sprite>& MoneySpriteSetting::SharedSprite(MoneyType moneyType) const {
    // The kind's value is the index itself, so D_10000 = 8 needs a list of nine pictures; with
    // eight it throws.
    const int index = static_cast<int>(moneyType);
    if (index < 0 || index >= static_cast<int>(m_sprites.size())) throw Platform::IndexOutOfRangeException();
    return m_sprites[static_cast<size_t>(index)].Shared();
}

Platform::Sprite* MoneySpriteSetting::GetSprite(MoneyType moneyType) const { return SharedSprite(moneyType).get(); }

Platform::Sprite* MoneySpriteSetting::GetSprite(const MoneyMaster& moneyMaster) const { return GetSprite(moneyMaster.GetMoneyType()); }

// The result has one picture per row in the same order, repeats included, so it can be indexed
// like the input. A null row throws and no partial list is returned.
std::vector<Platform::Sprite*> MoneySpriteSetting::GetSprites(const std::vector<const MoneyMaster*>& moneyMasters) const {
    std::vector<Platform::Sprite*> sprites;
    sprites.reserve(moneyMasters.size());
    for (const auto* row : moneyMasters) {
        if (!row) throw Platform::NullReferenceException();
        sprites.push_back(GetSprite(*row));
    }
    return sprites;
}

void MoneyButton::Setup(const MoneyMaster& moneyMaster, std::function<void()> onClick) {
    m_nameText->SetText(moneyMaster.Name());
    m_spriteRenderer->SetSprite(m_moneySpriteSetting.SharedSprite(moneyMaster.GetMoneyType()));
    m_button->SetOnClick(std::move(onClick));
}

// The amount overwrites the name in the same label, and nothing here puts the name back; a new
// Setup does.
void MoneyButton::PlayTweenTextInOut(int value) {
    m_nameText->SetText(MoneyAmountText::FullWidth(value));
    m_tweenTextInOut->Play();
}

}  // namespace MyProject
