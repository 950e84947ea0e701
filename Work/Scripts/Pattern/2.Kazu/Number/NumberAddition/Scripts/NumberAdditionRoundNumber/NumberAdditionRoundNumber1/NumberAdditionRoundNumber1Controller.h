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
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
class WorkNumberAddition1PatternMaster;
class WorkRow;
}  // namespace MyProject

namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber1 {

// Layout 1 of the additions up to one hundred: the two addends as two groups of pictures with their
// numbers, the total tapped among three number buttons; on the right one every picture gathers into
// one block and is counted. The row's picker says the family: round tens draw both addends as ten
// pictures; a one-digit number added to a two-digit one draws the first addend as ten and one
// pictures and the second as one pictures. The row's "step" is the amount of one ten picture.
class NumberAdditionRoundNumber1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The problem of the row's picker.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // The given problem; the setup data carries the row.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const WorkNumberAddition1PatternMaster& problem);

    // The buttons' numbers for the row's problem: round tens, the total and two near multiples of the
    // step; otherwise the total and two numbers within 2 of it inside the total's ten.
    static std::vector<int> ChoiceNumbers(const WorkRow& row, const WorkNumberAddition1PatternMaster& problem);

    const std::vector<NumberButton*>& NumberButtons() const { return m_numberButtons; }

private:
    struct AnswerContext {
        IWorkMixScene* workMixScene = nullptr;
        bool isRoundNumber = true;
        int addNumber = 10;
        int correctNumber = 0;
        std::vector<int> choiceNumbers;
        // Round tens: the first and the second addend's ten pictures. Otherwise also the first
        // addend's one pictures; the second addend's are all one pictures.
        std::vector<SpriteButtonWithNumberSimple*> leftTens;
        std::vector<SpriteButtonWithNumberSimple*> leftOnes;
        std::vector<SpriteButtonWithNumberSimple*> right;
    };
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, int index, NumberButton* button);
    Platform::Task<> PlayRoundNumberCorrectAsync(const AnswerContext& context);
    Platform::Task<> PlayUpToHundredCorrectAsync(const AnswerContext& context);

    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<NumberButton> m_numberButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_tenSpriteButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_oneSpriteButtonSource;
    // Round tens: the first addend's group (the second's is m_rightSpriteButtonParent in both families).
    Platform::Ref<Platform::Node> m_leftSpriteButtonParent;
    Platform::Ref<Platform::Node> m_leftTenSpriteButtonParent;
    Platform::Ref<Platform::Node> m_leftOneSpriteButtonParent;
    Platform::Ref<Platform::Node> m_rightSpriteButtonParent;
    Platform::Ref<Platform::Node> m_correctTenSpriteButtonParent;
    Platform::Ref<Platform::Node> m_correctOneSpriteButtonParent;
    Platform::Ref<TweenFadeInOneShot> m_tweenFadeInOneShot;
    // Round tens: both groups on grids of five.
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_tenSpriteButtonColumn = 5;
    int m_oneSpriteButtonColumn = 10;
    glm::vec2 m_tenSpriteButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_oneSpriteButtonLayoutSpacing{1.0f, 1.0f};
    float m_numberButtonLayoutSpacing = 2.25f;
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_correctSpriteButtonColumn = 10;
    float m_correctSpriteButtonScale = 1.0f;
    glm::vec2 m_correctTenSpriteButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_correctOneSpriteButtonLayoutSpacing{1.0f, 1.0f};
    float m_correctTenSpriteButtonScale = 1.0f;
    float m_correctOneSpriteButtonScale = 1.0f;
    PLATFORM_FIELDS(NumberAdditionRoundNumber1Controller, m_leftNumberText, m_rightNumberText, m_numberButtonSource, m_tenSpriteButtonSource,
                    m_oneSpriteButtonSource, m_leftSpriteButtonParent, m_leftTenSpriteButtonParent, m_leftOneSpriteButtonParent, m_rightSpriteButtonParent,
                    m_correctTenSpriteButtonParent, m_correctOneSpriteButtonParent, m_tweenFadeInOneShot, m_spriteButtonLayoutSpacing,
                    m_tenSpriteButtonColumn, m_oneSpriteButtonColumn, m_tenSpriteButtonLayoutSpacing, m_oneSpriteButtonLayoutSpacing,
                    m_numberButtonLayoutSpacing, m_correctSpriteButtonLayoutSpacing, m_correctSpriteButtonColumn, m_correctSpriteButtonScale,
                    m_correctTenSpriteButtonLayoutSpacing, m_correctOneSpriteButtonLayoutSpacing, m_correctTenSpriteButtonScale,
                    m_correctOneSpriteButtonScale)

    std::vector<NumberButton*> m_numberButtons;
};

}  // namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber1
