#pragma once
#include <optional>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinName/Scripts/SetupDataCreator/NumberMoneyCoinNameSetupDataCreator1.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneySpriteSetting.h"

namespace MyProject {

// The title names a coin or note: tap its picture among several.
class NumberMoneyCoinNameController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The question on screen and its pictures in screen order, also for the level player; empty before the set-up.
    const std::optional<NumberMoneyCoinName::SetupData1>& Question() const { return m_question; }
    const std::vector<Platform::SpriteRenderer*>& Pictures() const { return m_pictures; }

private:
    Platform::Ref<Platform::SpriteRenderer> m_moneyCoinButtonSource;
    Platform::Ref<Platform::SpriteRenderer> m_moneyBillButtonSource;
    MoneySpriteSetting m_moneySpriteSetting;
    Platform::Ref<NumberMoneyCoinName::SetupDataCreator1> m_setupDataCreator;
    float m_layoutSpacing = 5.5f;
    std::optional<NumberMoneyCoinName::SetupData1> m_question;
    std::vector<Platform::SpriteRenderer*> m_pictures;

public:
    PLATFORM_FIELDS(NumberMoneyCoinNameController1, m_moneyCoinButtonSource, m_moneyBillButtonSource, m_moneySpriteSetting, m_setupDataCreator, m_layoutSpacing)
};

// Every button holds a coin or note and a name label; tap the one whose label names its own money.
class NumberMoneyCoinNameController5 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    const std::optional<NumberMoneyCoinName::SetupData1>& Question() const { return m_question; }
    // The labelled buttons in choice order, left to right.
    const std::vector<ChoiceButtonComponent*>& Buttons() const { return m_buttons; }

private:
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<Platform::SpriteRenderer> m_moneyCoinButtonSource;
    Platform::Ref<Platform::SpriteRenderer> m_moneyBillButtonSource;
    MoneySpriteSetting m_moneySpriteSetting;
    Platform::Ref<NumberMoneyCoinName::SetupDataCreator1> m_setupDataCreator;
    float m_layoutSpacing = 5.5f;
    std::optional<NumberMoneyCoinName::SetupData1> m_question;
    std::vector<ChoiceButtonComponent*> m_buttons;

public:
    PLATFORM_FIELDS(NumberMoneyCoinNameController5, m_choiceButtonSource, m_moneyCoinButtonSource, m_moneyBillButtonSource, m_moneySpriteSetting,
                    m_setupDataCreator, m_layoutSpacing)
};

}  // namespace MyProject
