#pragma once
#include <array>
#include <utility>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/BlockButton/BlockButton.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberSelectMany4 {

// Two coloured box shapes side by side, of nine and eight cells: the child taps the one with more (or,
// by a coin toss, fewer) cells. After a right answer both are counted cell by cell.
class NumberSelectMany4Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    static constexpr int MANY_COUNT = 9;
    static constexpr int FEW_COUNT = 8;
    static const std::vector<std::pair<CommonSpriteColorType, CommonSpriteColorType>> COLOR_PAIRS;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the work when the shape table has no shape of either count.
    static void CheckShapes(const std::string& workId);
    static bool IsCorrect(int count, bool isMore) { return isMore ? count == MANY_COUNT : count == FEW_COUNT; }

    bool IsMore() const { return m_isMore; }
    const std::vector<NumberHalf::NumberBoxCount1::ShapeButton*>& Buttons() const { return m_buttons; }
    const std::array<int, 2>& Counts() const { return m_counts; }

private:
    Platform::Task<> AnswerAsync(NumberHalf::NumberBoxCount1::ShapeButton* button, int count);

    Platform::Ref<NumberHalf::NumberBoxCount1::ShapeButton> m_shapeButtonSource;
    float m_shapeSpriteLayoutSpacing = 1.4375f;
    float m_shapeButtonLayoutSpacing = 3.5f;
    PLATFORM_FIELDS(NumberSelectMany4Controller, m_shapeButtonSource, m_shapeSpriteLayoutSpacing, m_shapeButtonLayoutSpacing)

    IWorkMixScene* m_scene = nullptr;
    bool m_isMore = true;
    std::array<int, 2> m_counts{MANY_COUNT, FEW_COUNT};
    std::vector<NumberHalf::NumberBoxCount1::ShapeButton*> m_buttons;
};

}  // namespace MyProject::NumberSelectMany4
