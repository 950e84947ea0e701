#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/Common/NumberAdditionHundredSteps.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::NumberAdditionUpToHundred::NumberAdditionUpToHundred8 {

// How many more make the total: the first addend as bundles and singles, the total as a number, and two
// buttons of single pictures; the right button's pictures slide in beside the first addend's singles.
// The kind of the up-to-hundred rows of this layout.
class NumberAdditionHundred8Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The second addend and one number from 1 to 9 within 2 of it.
    static std::vector<int> ChoiceNumbers(int rightNumber);

private:
    struct AnswerContext {
        int correctNumber = 0;
        int totalNumber = 0;
        IWorkMixScene* workMixScene = nullptr;
        NumberAdditionRoundNumber::HundredSteps::Groups left;
    };
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, NumberSpriteButton* button, int number);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_totalNumberText;
    Platform::Ref<SpriteButtonWithNumberSimple> m_tenSpriteButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_oneSpriteButtonSource;
    Platform::Ref<Platform::Node> m_leftTenSpriteButtonParent;
    Platform::Ref<Platform::Node> m_leftOneSpriteButtonParent;
    Platform::Ref<NumberSpriteButton> m_numberSpriteButtonSource;
    int m_tenSpriteButtonColumn = 5;
    int m_oneSpriteButtonColumn = 10;
    glm::vec2 m_tenSpriteButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_oneSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_numberButtonColumn = 1;
    float m_numberButtonLayoutSpacing = 0.25f;
    glm::vec2 m_correctOneSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_correctOneSpriteButtonColumn = 10;
    PLATFORM_FIELDS(NumberAdditionHundred8Controller, m_leftNumberText, m_totalNumberText, m_tenSpriteButtonSource, m_oneSpriteButtonSource,
                    m_leftTenSpriteButtonParent, m_leftOneSpriteButtonParent, m_numberSpriteButtonSource, m_tenSpriteButtonColumn,
                    m_oneSpriteButtonColumn, m_tenSpriteButtonLayoutSpacing, m_oneSpriteButtonLayoutSpacing, m_numberButtonColumn,
                    m_numberButtonLayoutSpacing, m_correctOneSpriteButtonLayoutSpacing, m_correctOneSpriteButtonColumn)
};

}  // namespace MyProject::NumberAdditionUpToHundred::NumberAdditionUpToHundred8
