#pragma once
#include <array>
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
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionThreeCore/Common/NumberAdditionThreeUtils.h"

namespace MyProject {
class IWorkMixScene;
class WorkMixPatternSetupData;
}  // namespace MyProject

namespace MyProject::NumberAdditionThreeCore::NumberAdditionThreeCore3 {

// Yes or no: do the three groups make the number the title names? On a coin the groups are the
// problem's (yes is right) or those of a problem one more or one less (no is right). On the right
// answer the shown pictures gather into one block and are counted.
class NumberAdditionThreeCore3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The problem of the row's picker, and the other row from its "problems".
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // isShowCorrect: the groups of the correct row, else of the incorrect one; the title names the
    // correct row's result either way.
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData, const NumberAdditionThree::Problem& correct,
                                const NumberAdditionThree::Problem& incorrect, bool isShowCorrect);

    ButtonEvent* YesButton() const { return m_yesButton.Get(); }
    ButtonEvent* NoButton() const { return m_noButton.Get(); }

private:
    struct Context {
        IWorkMixScene* scene = nullptr;
        std::array<int, 3> shown{};
        int titleNumber = 0;
        std::array<std::vector<SpriteButtonWithNumberSimple*>, 3> groups;
    };
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, bool isYes, ButtonEvent* button);

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    std::vector<Platform::Ref<Platform::Node>> m_spriteButtonParents;
    std::vector<Platform::Ref<Platform::TextBase>> m_numberTexts;
    Platform::Ref<ButtonEvent> m_yesButton;
    Platform::Ref<ButtonEvent> m_noButton;
    Platform::Ref<TweenFadeInOneShot> m_tweenFadeInOneShot;
    glm::vec2 m_spriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_spriteButtonColumn = 3;
    glm::vec2 m_correctSpriteButtonLayoutSpacing{1.0f, 1.0f};
    int m_correctSpriteButtonColumn = 6;
    float m_correctSpriteButtonScale = 1.0f;
    PLATFORM_FIELDS(NumberAdditionThreeCore3Controller, m_spriteButtonSource, m_spriteButtonParents, m_numberTexts, m_yesButton, m_noButton,
                    m_tweenFadeInOneShot, m_spriteButtonLayoutSpacing, m_spriteButtonColumn, m_correctSpriteButtonLayoutSpacing,
                    m_correctSpriteButtonColumn, m_correctSpriteButtonScale)
};

}  // namespace MyProject::NumberAdditionThreeCore::NumberAdditionThreeCore3
