#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/NumberDot/NumberDotLayout.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberCountRows/NumberCountRows.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectCount/Scripts/NumberSelectCount4/TweenCorrect.h"

namespace MyProject {
class CommonSpriteCategoryMaster;
class IWorkMixScene;
class WorkNumberSelectObject1Master;
}  // namespace MyProject

namespace MyProject::NumberSelectCount4 {

// One mixed group of two kinds of pictures of a category: the child taps the kind that is there the
// asked number of times. The pair fields are indexed 1 when the total is below six, else 0.
class NumberSelectCount4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The category a task is never drawn from (its pictures are not told apart by kind).
    static constexpr int EXCLUDED_CATEGORY_ID = 3;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The counts the asked kind may have: 1 to total - 1 but not the half, so the kinds never tie.
    static std::vector<int> AskedCounts(int total);
    // Whether a category may be drawn: not the excluded one, with two pictures for number works.
    static bool IsUsable(const CommonSpriteCategoryMaster& category);
    // The load check naming the table and task: a total below 3, or one without a layout within the
    // grid of its size class.
    static void Check(const std::string& path, std::span<const WorkNumberSelectObject1Master> rows, std::span<const MyProject::Number::NumberLayoutArea> grids);

    Platform::Ref<Platform::TextBase> m_numberText;
    Platform::Ref<NumberDotLayout> m_numberDotLayout;
    Platform::Ref<Platform::TextBase> m_messageText;
    // What the message shows, {0} the category's name.
    std::string m_messageFormat = "{0}";
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    std::vector<Platform::Ref<SpriteButtonWithCheckmark>> m_spriteButtons;
    Platform::Ref<TweenCorrect> m_tweenCorrect;
    std::vector<float> m_spriteScales{0.8f, 1.0f};
    std::vector<float> m_spriteLayoutSpacings{1.6f, 2.0f};
    std::vector<MyProject::Number::NumberLayoutArea> m_maxColumnRowDatas{{4, 3}, {3, 2}};
    PLATFORM_FIELDS(NumberSelectCount4Controller, m_numberText, m_numberDotLayout, m_messageText, m_messageFormat, m_spriteButtonSource, m_spriteButtons,
                    m_tweenCorrect, m_spriteScales, m_spriteLayoutSpacings, m_maxColumnRowDatas)

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    IWorkMixScene* m_scene = nullptr;
    bool m_isLarge = false;
    std::vector<SpriteButtonWithNumberSimple*> m_allSpriteButtons;
    // The asked kind first.
    std::vector<std::vector<SpriteButtonWithNumberSimple*>> m_kinds;
};

}  // namespace MyProject::NumberSelectCount4
