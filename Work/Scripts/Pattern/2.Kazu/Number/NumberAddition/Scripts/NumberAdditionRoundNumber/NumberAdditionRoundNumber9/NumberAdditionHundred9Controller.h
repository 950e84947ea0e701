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
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/Common/NumberAdditionHundredSteps.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber9 {

// How many more make the total: the total drawn as bundles and singles with the second addend's part
// hidden until the right number is tapped. The kind of the round-ten and up-to-hundred rows of this layout.
class NumberAdditionHundred9Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Round-ten: two round tens at most two steps from the second addend; up-to-hundred: two numbers
    // from 1 to 9 within 2 of it.
    static std::vector<int> ChoiceNumbers(const HundredSteps::Family& family, int rightNumber);

private:
    struct AnswerContext {
        std::vector<int> choiceNumbers;
        int correctNumber = 0;
        int totalNumber = 0;
        int step = 10;
        IWorkMixScene* workMixScene = nullptr;
        HundredSteps::Groups total;
        HundredSteps::Groups shown;
        HundredSteps::Groups hidden;
    };
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, int index, NumberButton* button);

    Platform::Ref<SpriteButtonWithNumberSimple> m_tenSpriteButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_oneSpriteButtonSource;
    Platform::Ref<Platform::Node> m_totalTenSpriteButtonParent;
    Platform::Ref<Platform::Node> m_totalOneSpriteButtonParent;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    int m_tenSpriteButtonColumn = 5;
    int m_oneSpriteButtonColumn = 10;
    glm::vec2 m_tenSpriteButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_oneSpriteButtonLayoutSpacing{1.0f, 1.0f};
    float m_numberButtonLayoutSpacing = 2.25f;
    PLATFORM_FIELDS(NumberAdditionHundred9Controller, m_tenSpriteButtonSource, m_oneSpriteButtonSource, m_totalTenSpriteButtonParent,
                    m_totalOneSpriteButtonParent, m_leftNumberText, m_numberButtonSource, m_tenSpriteButtonColumn, m_oneSpriteButtonColumn,
                    m_tenSpriteButtonLayoutSpacing, m_oneSpriteButtonLayoutSpacing, m_numberButtonLayoutSpacing)
};

}  // namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber9
