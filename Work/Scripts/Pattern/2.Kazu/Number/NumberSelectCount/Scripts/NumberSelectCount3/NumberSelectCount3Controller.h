#pragma once
#include <array>
#include <span>
#include <string>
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
class WorkNumberBoxCount1Master;
}  // namespace MyProject

namespace MyProject::NumberSelectCount3 {

// Two coloured block shapes: the child taps the one made of the asked number of blocks. Its task rows
// are the box-count table's, by task id.
class NumberSelectCount3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using ColorPair = std::pair<CommonSpriteColorType, CommonSpriteColorType>;
    // The colours of the two shapes, the first for the first shape; drawn without repeats in a work scene.
    static const std::array<ColorPair, 18>& ColorPairs();

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The load check of every row, naming the table and task: fewer than two different counts, or a
    // count without a block shape that draws that many blocks.
    static void Check(std::span<const WorkNumberBoxCount1Master> rows);

    Platform::Ref<NumberHalf::NumberBoxCount1::ShapeButton> m_shapeButtonSource;
    float m_shapeSpriteLayoutSpacing = 1.4375f;
    float m_shapeButtonLayoutSpacing = 3.5f;
    PLATFORM_FIELDS(NumberSelectCount3Controller, m_shapeButtonSource, m_shapeSpriteLayoutSpacing, m_shapeButtonLayoutSpacing)

private:
    Platform::Task<> AnswerAsync(size_t index);

    IWorkMixScene* m_scene = nullptr;
    int m_askedCount = 0;
    std::vector<int> m_counts;
    std::vector<NumberHalf::NumberBoxCount1::ShapeButton*> m_shapeButtons;
};

}  // namespace MyProject::NumberSelectCount3
