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

// Read the amount: one set of coins is shown; tap the button of its amount.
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

}  // namespace MyProject
