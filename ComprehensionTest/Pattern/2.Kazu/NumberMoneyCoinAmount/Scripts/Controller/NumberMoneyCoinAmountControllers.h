#pragma once
#include <optional>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinAmount/Scripts/Common/NumberMoneyCoinAmountChoiceButton.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinAmount/Scripts/SetupDataCreator/NumberMoneyCoinAmountSetupDataCreator1.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneySpriteSetting.h"

namespace MyProject {

// Read the amount: one set of coins is shown; tap the button of its amount. The title comes from the template.
class NumberMoneyCoinAmountController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The question on screen, also for the level player; empty before the set-up.
    const std::optional<NumberMoneyCoinAmount::SetupData1>& Question() const { return m_record; }
    // The shown pieces, in the order they show the shuffled money.
    const std::vector<Platform::SpriteRenderer*>& Pieces() const { return m_pieces; }

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_moneyButtonSource;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    MoneySpriteSetting m_moneySpriteSetting;
    Platform::Ref<NumberMoneyCoinAmount::SetupDataCreator1> m_setupDataCreator;
    float m_layoutSpacing = 0.0f;
    std::optional<NumberMoneyCoinAmount::SetupData1> m_record;
    std::vector<Platform::SpriteRenderer*> m_pieces;

public:
    PLATFORM_FIELDS(NumberMoneyCoinAmountController1, m_moneyButtonSource, m_choiceButtonSource, m_moneySpriteSetting, m_setupDataCreator, m_layoutSpacing)
};

// Levels 2 and 5: one money button per choice in a centred row.
class NumberMoneyCoinAmountSetLevel : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    const std::optional<NumberMoneyCoinAmount::SetupData1>& Question() const { return m_record; }
    const std::vector<NumberMoneyCoinAmount::ChoiceButton*>& Buttons() const { return m_buttons; }

protected:
    // Colours, labels and the title of the level.
    virtual void Dress(const ChoiceQuestionFlow::QuestionPtr& question, const ComprehensionTestWorkPatternSetupData& setupData) = 0;
    virtual Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index) = 0;

    Platform::Ref<NumberMoneyCoinAmount::ChoiceButton> m_choiceButtonSource;
    Platform::Ref<NumberMoneyCoinAmount::SetupDataCreator1> m_setupDataCreator;
    float m_layoutSpacing = 5.5f;
    std::optional<NumberMoneyCoinAmount::SetupData1> m_record;
    std::vector<NumberMoneyCoinAmount::ChoiceButton*> m_buttons;
};

// Find the money: the title names an amount; tap the button whose coins make it.
class NumberMoneyCoinAmountController2 final : public NumberMoneyCoinAmountSetLevel {
private:
    // The row's title of case "two" when two buttons are shown, else "many".
    void Dress(const ChoiceQuestionFlow::QuestionPtr& question, const ComprehensionTestWorkPatternSetupData& setupData) override;
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index) override;

public:
    PLATFORM_FIELDS(NumberMoneyCoinAmountController2, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing)
};

// The true amount: every button holds coins and an amount label; tap the one whose label is its own amount.
class NumberMoneyCoinAmountController5 final : public NumberMoneyCoinAmountSetLevel {
private:
    void Dress(const ChoiceQuestionFlow::QuestionPtr& question, const ComprehensionTestWorkPatternSetupData& setupData) override;
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index) override;

public:
    PLATFORM_FIELDS(NumberMoneyCoinAmountController5, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing)
};

}  // namespace MyProject
