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

// Sets of coins on buttons in a row: tap the one worth the title's amount (level 2) or the one whose label is
// its own amount (5). The row says whether each set carries its pair's amount as a label ("pair_labels"),
// which faces the buttons wear ("faces": light or strong) and what a tap reads ("read_tapped": the tapped
// coins, right or wrong, while every piece hops or shakes; or "right_only": a right set's amount while its
// label jumps).
class NumberMoneyCoinAmountSetController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    const std::optional<NumberMoneyCoinAmount::SetupData1>& Question() const { return m_record; }
    const std::vector<NumberMoneyCoinAmount::ChoiceButton*>& Buttons() const { return m_buttons; }
    // Whether the sets carry amount labels; false before the set-up.
    bool Labelled() const { return m_labelled; }

private:
    Platform::Task<> AnswerAsync(ChoiceQuestionFlow::QuestionPtr question, int index);

    Platform::Ref<NumberMoneyCoinAmount::ChoiceButton> m_choiceButtonSource;
    Platform::Ref<NumberMoneyCoinAmount::SetupDataCreator1> m_setupDataCreator;
    float m_layoutSpacing = 5.5f;
    std::optional<NumberMoneyCoinAmount::SetupData1> m_record;
    std::vector<NumberMoneyCoinAmount::ChoiceButton*> m_buttons;
    bool m_labelled = false;
    bool m_readsRightOnly = false;

public:
    PLATFORM_FIELDS(NumberMoneyCoinAmountSetController, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing)
};

}  // namespace MyProject
