#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberLayoutArea/NumberLayoutArea.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectMany/Scripts/NumberSelectMany3/TweenCorrect.h"

namespace MyProject {
class CommonSpriteCategoryMaster;
class IWorkMixScene;
}  // namespace MyProject

namespace MyProject::NumberSelectMany3 {

// Ten pictures of two things of one category lie mixed, six of one and four of the other; the child
// taps the answer button of the thing there are more (or, by a coin toss, fewer) of.
class NumberSelectMany3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr int TOTAL = 10;
    static constexpr int MANY = 6;
    static constexpr int FEW = 4;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // A category with two pictures for number works at least.
    static bool CanUse(const CommonSpriteCategoryMaster& category);
    static bool IsCorrect(int index, bool isMore) { return isMore ? index == 0 : index == 1; }

    bool IsMore() const { return m_isMore; }
    // Answer button k answers with index k: index 0 is the thing of six.
    const std::vector<SpriteButtonWithCheckmark*>& AnswerButtons() const { return m_answerButtons; }
    const std::vector<std::vector<SpriteButtonWithNumberSimple*>>& Groups() const { return m_groups; }

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    std::vector<Platform::Ref<SpriteButtonWithCheckmark>> m_spriteButtons;
    Platform::Ref<TweenCorrect> m_tweenCorrect;
    Number::NumberLayoutArea m_maxColumnData{5, 3};
    float m_spriteButtonLayoutSpacing = 1.6f;
    PLATFORM_FIELDS(NumberSelectMany3Controller, m_spriteButtonSource, m_spriteButtons, m_tweenCorrect, m_maxColumnData, m_spriteButtonLayoutSpacing)

    IWorkMixScene* m_scene = nullptr;
    bool m_isMore = true;
    std::vector<SpriteButtonWithNumberSimple*> m_all;
    std::vector<std::vector<SpriteButtonWithNumberSimple*>> m_groups;
    std::vector<SpriteButtonWithCheckmark*> m_answerButtons;
};

}  // namespace MyProject::NumberSelectMany3
