#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/ShapeButton/ShapeData.h"

namespace MyProject::PaintStageCheck {

// The square-painting tests' one check of their grids, run when a question is set up and by the content
// tests. A grid scales by its height from 3 rows, by its longer side from 2, by its width from 2 (a grid that
// may turn, so both sides need a scale), or not at all.
enum class ScaleBy { HEIGHT, LONGER_SIDE, WIDTH, NONE };
PLATFORM_ENUM_NAMES(ScaleBy, HEIGHT, LONGER_SIDE, WIDTH, NONE)

struct Rule {
    int scaleCount = 0;
    ScaleBy scaleBy = ScaleBy::HEIGHT;
};

constexpr int MIN_ROWS = 3;
constexpr char MAX_CELL = '3';

// The entry of the scale table a grid takes (-1 for NONE).
int ScaleIndex(int width, int height, ScaleBy scaleBy);
inline int ScaleIndex(const WisdomFallShape1::ShapeData& shape, ScaleBy scaleBy) { return ScaleIndex(shape.Width(), shape.Height(), scaleBy); }

// The stage as a grid, or MasterDataException(where + fault): a ragged line, under 3 rows, a cell that is
// not a digit 0 to 3, a size without a scale.
WisdomFallShape1::ShapeData Check(const std::string& stage, const Rule& rule, const std::string& where);

// The grids of one question are drawn on one layout: all of one size.
void CheckSameSize(std::span<const WisdomFallShape1::ShapeData> shapes, const std::string& where);

// The level's row of the level table: present, with pattern ids, each with its pattern row, whose stages
// (stagesOf(row): the grids one question shows together) pass Check and CheckSameSize.
template <class Pattern, class StagesOf>
void CheckLevel(std::span<const ComprehensionTestLevelMaster> levels, const std::string& levelTable, std::span<const Pattern> patterns,
                const std::string& patternTable, const std::string& comprehensionTestId, const Rule& rule, StagesOf stagesOf) {
    const std::string where = levelTable + ": level " + comprehensionTestId + ": ";
    const ComprehensionTestLevelMaster* level = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(levels, comprehensionTestId);
    if (!level) throw MasterDataException(where + "no row");
    if (level->PatternIds().empty()) throw MasterDataException(where + "no pattern ids");
    for (int id : level->PatternIds()) {
        const Pattern* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, id);
        if (!pattern) throw MasterDataException(where + "pattern " + std::to_string(id) + " is not in " + patternTable);
        const std::string at = patternTable + ": pattern " + std::to_string(id) + ": ";
        std::vector<WisdomFallShape1::ShapeData> shapes;
        for (const std::string& stage : stagesOf(*pattern)) shapes.push_back(Check(stage, rule, at));
        CheckSameSize(shapes, at);
    }
}

}  // namespace MyProject::PaintStageCheck
