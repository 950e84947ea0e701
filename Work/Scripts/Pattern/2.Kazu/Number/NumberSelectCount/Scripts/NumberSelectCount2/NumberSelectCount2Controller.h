#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDotLayout.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberCountRows/NumberCountRows.h"

namespace MyProject {
class IWorkMixScene;
class WorkNumberBeginnerPatternMaster;
}  // namespace MyProject

namespace MyProject::NumberSelectCount2 {

// A group of one picture and a numeral with its dots: is the count this number? Yes or no. The pair
// fields are indexed 1 when the group holds fewer than six, else 0.
class NumberSelectCount2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The load check naming the table and task: fewer than two different numbers, or a number without
    // a layout within the grid of its size class.
    static void Check(const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows, std::span<const MyProject::Number::NumberLayoutArea> grids);

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    Platform::Ref<Platform::TextBase> m_numberText;
    Platform::Ref<NumberDotLayout> m_numberDotLayout;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<ButtonEvent> m_noButton;
    Platform::Ref<ButtonEvent> m_yesButton;
    std::vector<float> m_spriteScales{0.8f, 1.0f};
    std::vector<float> m_spriteLayoutSpacings{1.6f, 2.0f};
    std::vector<MyProject::Number::NumberLayoutArea> m_maxColumnRowDatas{{4, 3}, {3, 2}};
    PLATFORM_FIELDS(NumberSelectCount2Controller, m_spriteButtonSource, m_numberText, m_numberDotLayout, m_tweenSpriteCorrect, m_noButton, m_yesButton,
                    m_spriteScales, m_spriteLayoutSpacings, m_maxColumnRowDatas)

private:
    Platform::Task<> AnswerAsync(bool isCorrect, ButtonEvent* button);

    IWorkMixScene* m_scene = nullptr;
    bool m_isSame = false;
    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
};

}  // namespace MyProject::NumberSelectCount2
