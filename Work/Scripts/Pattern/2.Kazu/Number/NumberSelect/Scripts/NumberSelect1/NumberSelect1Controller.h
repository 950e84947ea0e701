#pragma once
#include <span>
#include <string>
#include <vector>
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberCountRows/NumberCountRows.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject {
class IWorkMixScene;
class WorkNumberBeginnerPatternMaster;
}  // namespace MyProject

namespace MyProject::NumberSelect1 {

// One group of a picture to count: the child taps the numeral of its count among two or four.
// The pair fields are indexed by size class: 0 for six pictures and more, 1 for five and fewer.
class NumberSelect1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The load check naming the table and task: fewer than two different numbers, or a number without
    // a layout within the grid of its size class.
    static void Check(const std::string& path, std::span<const WorkNumberBeginnerPatternMaster> rows, std::span<const MyProject::Number::NumberLayoutArea> grids);
    // The choices for a correct number: one wrong number when the row lists three or fewer, else three;
    // different values, shuffled with the correct one.
    static std::vector<int> Choices(std::span<const int> numbers, int correct);

    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    std::vector<Platform::Ref<NumberButton>> m_numberButtons;
    std::vector<float> m_spriteScales{0.8f, 1.0f};
    std::vector<float> m_spriteLayoutSpacings{1.6f, 2.0f};
    std::vector<MyProject::Number::NumberLayoutArea> m_maxColumnRowDatas{{4, 3}, {3, 2}};
    PLATFORM_FIELDS(NumberSelect1Controller, m_spriteButtonSource, m_numberButtons, m_spriteScales, m_spriteLayoutSpacings, m_maxColumnRowDatas)

private:
    Platform::Task<> AnswerAsync(int number, NumberButton* button);

    IWorkMixScene* m_scene = nullptr;
    int m_correctNumber = 0;
    std::vector<SpriteButtonWithNumberSimple*> m_spriteButtons;
};

}  // namespace MyProject::NumberSelect1
