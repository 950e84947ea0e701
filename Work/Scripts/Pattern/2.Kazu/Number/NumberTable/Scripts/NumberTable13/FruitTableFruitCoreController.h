#pragma once
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberTable/Scripts/Common/FruitTableScreen.h"

namespace MyProject::NumberTable::NumberTable13 {

// The fruit tables answered with one of the two fruits on the reading screen (the counts always
// differ): which has more or fewer ("more_or_fewer", by the task row's IsLarge), or which has the
// count the question names ("count"). A wrong fruit is a miss and leaves the task open.
class FruitTableFruitCoreController final : public FruitReadingControllerBase {
public:
    // Exactly one fruit is the answer: the two counts always differ.
    static constexpr FruitRowRule RULE{false, FruitRowRule::Choices::None};

protected:
    FruitRowRule Rule(const WorkRow& row) const override;
    void SetupQuestion(const WorkMixPatternSetupData& setupData) override;
    std::string Question(const WorkRow& row) const override;
    void SetupButtons(const std::array<std::shared_ptr<Platform::Sprite>, 2>& sprites) override;

private:
    Platform::Task<> AnswerAsync(int index);
    Platform::Task<> MoreOrFewerCorrectAsync(ButtonEvent* button, int index);
    Platform::Task<> CountCorrectAsync(ButtonEvent* button);

    bool m_isCount = false;
    int m_correctIndex = 0;
    std::vector<ButtonEvent*> m_answerButtons;

    Platform::Ref<ButtonEvent> m_answerButtonSource;
    PLATFORM_FIELDS_BASE(FruitTableFruitCoreController, FruitReadingControllerBase, m_answerButtonSource)
};

}  // namespace MyProject::NumberTable::NumberTable13
