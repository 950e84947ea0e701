#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject {
class WorkNumberAddition1PatternMaster;
}

namespace MyProject::NumberAdditionMany::NumberAdditionMany1 {

// The buttons of a task: 1 and 2 for a total of 2, else the answer and at most one neighbour strictly
// between 0 and the total, in random order.
std::vector<int> ChoiceNumbers(int totalNumber, int correctNumber);
// Whether the buttons of the problem offer its answer (2 + 0 offers 1 and 2, not 0).
bool ChoicesHoldTheAnswer(const WorkNumberAddition1PatternMaster& problem);

// How many more: the total's pictures over the left number's pictures of another kind; each choice
// button carries the missing pictures at the places the second row leaves free. The kind of its own
// row: the problem from its tables (NumberAdditionManyPicks), the title naming the two pictures.
class NumberAdditionMany1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<NumberSpriteButton*>& ChoiceButtons() const { return m_choiceButtons; }

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, NumberSpriteButton* button, int number);

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::Node> m_totalNumberParent;
    Platform::Ref<Platform::Node> m_leftNumberParent;
    Platform::Ref<Platform::TextBase> m_totalNumberText;
    Platform::Ref<Platform::TextBase> m_haText;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_yoriText;
    Platform::Ref<NumberSpriteButton> m_numberSpriteButtonSource;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_spriteButtonColumn = 10;  // one row, so the button's pictures slide straight into it
    float m_numberSpriteButtonLayoutSpacing = 0;
    PLATFORM_FIELDS(NumberAdditionMany1Controller, m_spriteButtonSource, m_totalNumberParent, m_leftNumberParent, m_totalNumberText, m_haText,
                    m_leftNumberText, m_yoriText, m_numberSpriteButtonSource, m_spriteButtonLayoutSpacing,
                    m_spriteButtonColumn, m_numberSpriteButtonLayoutSpacing)

    std::vector<SpriteButtonWithNumberSimple*> m_totalSpriteButtons;
    std::vector<SpriteButtonWithNumberSimple*> m_leftSpriteButtons;
    std::vector<NumberSpriteButton*> m_choiceButtons;
};

}  // namespace MyProject::NumberAdditionMany::NumberAdditionMany1
