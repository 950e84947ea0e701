#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/Common/NumberAdditionHundredSteps.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber2 {

// Yes or no: do the two groups of bundles (and singles) make the number the title states? Half the
// tasks state the real total. The kind of the round-ten and up-to-hundred rows of this layout.
class NumberAdditionHundred2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The stated total: the real one on heads; on tails a round ten a step away (round-ten), or the
    // number one away kept inside the real total's ten (up-to-hundred), which may be the real total.
    static int StatedTotal(const HundredSteps::Family& family, int realTotal);

private:
    struct AnswerContext {
        int leftNumber = 0;
        int rightNumber = 0;
        int statedTotal = 0;
        int step = 10;
        IWorkMixScene* workMixScene = nullptr;
        HundredSteps::Groups left;
        HundredSteps::Groups right;
    };
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, bool isYes, ButtonEvent* button);

    Platform::Ref<SpriteButtonWithNumberSimple> m_tenSpriteButtonSource;
    Platform::Ref<SpriteButtonWithNumberSimple> m_oneSpriteButtonSource;
    Platform::Ref<Platform::TextBase> m_leftNumberText;
    Platform::Ref<Platform::TextBase> m_rightNumberText;
    Platform::Ref<Platform::Node> m_leftTenSpriteButtonParent;
    Platform::Ref<Platform::Node> m_leftOneSpriteButtonParent;
    Platform::Ref<Platform::Node> m_rightTenSpriteButtonParent;
    Platform::Ref<Platform::Node> m_rightOneSpriteButtonParent;
    Platform::Ref<Platform::Node> m_correctTenSpriteButtonParent;
    Platform::Ref<Platform::Node> m_correctOneSpriteButtonParent;
    Platform::Ref<ButtonEvent> m_yesButton;
    Platform::Ref<ButtonEvent> m_noButton;
    Platform::Ref<TweenFadeInOneShot> m_tweenFadeInOneShot;
    int m_tenSpriteButtonColumn = 5;
    int m_oneSpriteButtonColumn = 10;
    glm::vec2 m_tenSpriteButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_oneSpriteButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_correctTenSpriteButtonLayoutSpacing{1.0f, 1.0f};
    glm::vec2 m_correctOneSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_correctSpriteButtonColumn = 10;
    float m_correctTenSpriteButtonScale = 1.0f;
    float m_correctOneSpriteButtonScale = 1.0f;
    PLATFORM_FIELDS(NumberAdditionHundred2Controller, m_tenSpriteButtonSource, m_oneSpriteButtonSource, m_leftNumberText, m_rightNumberText,
                    m_leftTenSpriteButtonParent, m_leftOneSpriteButtonParent, m_rightTenSpriteButtonParent, m_rightOneSpriteButtonParent,
                    m_correctTenSpriteButtonParent, m_correctOneSpriteButtonParent, m_yesButton, m_noButton, m_tweenFadeInOneShot,
                    m_tenSpriteButtonColumn, m_oneSpriteButtonColumn, m_tenSpriteButtonLayoutSpacing, m_oneSpriteButtonLayoutSpacing,
                    m_correctTenSpriteButtonLayoutSpacing, m_correctOneSpriteButtonLayoutSpacing, m_correctSpriteButtonColumn,
                    m_correctTenSpriteButtonScale, m_correctOneSpriteButtonScale)
};

}  // namespace MyProject::NumberAdditionRoundNumber::NumberAdditionRoundNumber2
