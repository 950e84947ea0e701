#pragma once
#include <functional>
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneySpriteSetting.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/Ruby/Text_TextRuby.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"

namespace MyProject {

class MoneyMaster;

// A coin or note as an answer button, with its name under it.
class MoneyButton final : public Sorvel::CacheableBehaviour, public ISetupWithButton<MoneyMaster> {
public:
    void Setup(const MoneyMaster& moneyMaster, std::function<void()> onClick) override;
    // The label pops the amount in full-width digits (MoneyAmountText).
    void PlayTweenTextInOut(int value);

private:
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Text_TextRuby> m_nameText;
    Platform::Ref<TweenTextInOut> m_tweenTextInOut;
    MoneySpriteSetting m_moneySpriteSetting;
    PLATFORM_FIELDS(MoneyButton, m_spriteRenderer, m_button, m_nameText, m_tweenTextInOut, m_moneySpriteSetting)
};

}  // namespace MyProject
