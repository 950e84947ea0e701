#pragma once
#include <vector>
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Tween/CorrectNumberEffect/CorrectNumberEffect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/Common/FruitTableScreen.h"

namespace MyProject::NumberTable::NumberTable12 {

// The fruit tables answered with a number on the reading screen: how many of one fruit ("count",
// equal counts allowed) or how many more or fewer one fruit has than the other ("difference", the
// task row's IsLarge). A wrong number is a miss and leaves the task open.
class FruitTableNumberCoreController final : public FruitReadingControllerBase {
public:
    // What the row's question asks of its task rows: equal counts only for "count", and room for two
    // other numbers beside every answer.
    static FruitRowRule RuleOf(const WorkRow& row);

protected:
    FruitRowRule Rule(const WorkRow& row) const override;
    void SetupQuestion(const WorkMixPatternSetupData& setupData) override;
    std::string Question(const WorkRow& row) const override;
    void SetupButtons(const std::array<std::shared_ptr<Platform::Sprite>, 2>& sprites) override;

private:
    Platform::Task<> AnswerAsync(int index, NumberButton* button);
    Platform::Task<> CountCorrectAsync(NumberButton* button);
    Platform::Task<> DifferenceCorrectAsync(NumberButton* button);

    bool m_isDifference = false;
    int m_questionIndex = 0;
    int m_correctCount = 0;
    int m_minFruitIndex = 0;
    std::vector<int> m_choiceCounts;

    Platform::Ref<NumberButton> m_answerButtonSource;
    Platform::Ref<CorrectNumberEffect> m_correctNumberEffectSource;
    PLATFORM_FIELDS_BASE(FruitTableNumberCoreController, FruitReadingControllerBase, m_answerButtonSource, m_correctNumberEffectSource)
};

}  // namespace MyProject::NumberTable::NumberTable12
