/*
 * Makes the question for a paint-the-grid level, either by handing back the one under review or by
 * picking a new one from the master tables. Create chooses the row class by m_patternKind, and
 * Pick loads both tables, has them checked, finds the level's row and takes an unused pattern from
 * it. The stage text then becomes the grid to paint, and for an overlap pair the union of two
 * turned shapes does. CheckLevel runs the same loading and checking without making a question.
 */
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareSingle/Scripts/SetupDataCreator/DrawSquareSingleSetupDataCreator1.h"
#include <algorithm>
#include <vector>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareSingle/Scripts/ResultData/DrawSquareSingleResultData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/IReadOnlyListListExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareColorManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawSquareSingleSetupDataCreator1, DrawSquareSingleSetupDataCreator1);

namespace {

// The three overloads give each row class the same form, a list of stage texts, so that
// LoadChecked can pass any of them to one check. A further row class needs its own overload here.
std::vector<std::string> StagesOf(const WorkDrawSquare1PatternMaster& row) { return {row.Stage()}; }
std::vector<std::string> StagesOf(const WorkDrawSquare3PatternMaster& row) { return {row.Stage()}; }
std::vector<std::string> StagesOf(const WorkOverlapGrid1PatternMaster& row) { return {row.Left(), row.Right()}; }

// Holds the level table and the pattern table together, so that a picked row stays valid for as
// long as the caller keeps this object.
template <class Pattern>
struct Tables {
    std::shared_ptr<MasterTableObject<ComprehensionTestLevelMaster>> levels;
    std::shared_ptr<MasterTableObject<Pattern>> patterns;
};

// Nothing is returned until CheckLevel has gone through the tables, so callers get their rows only
// after the check.
template <class Pattern>
Tables<Pattern> LoadChecked(const std::string& levelTable, const std::string& patternTable, const std::string& comprehensionTestId,
                            const PaintStageCheck::Rule& rule) {
    Tables<Pattern> tables{ComprehensionTestLevelMaster::LoadTableObject(levelTable), Pattern::LoadTableObject(patternTable)};
    PaintStageCheck::CheckLevel(std::span<const ComprehensionTestLevelMaster>(tables.levels->All()), levelTable,
                                std::span<const Pattern>(tables.patterns->All()), patternTable, comprehensionTestId, rule,
                                [](const Pattern& row) { return StagesOf(row); });
    return tables;
}

// The result refers to a row inside `tables`, which is why the caller passes that object in and
// must keep it until the row has been read. A local table object here would leave the reference
// dangling.
template <class Pattern>
const Pattern& Pick(const std::string& levelTable, const std::string& patternTable, const ComprehensionTestWorkPatternSetupData& setupData,
                    const PaintStageCheck::Rule& rule, Tables<Pattern>& tables) {
    tables = LoadChecked<Pattern>(levelTable, patternTable, setupData.ComprehensionTestId(), rule);
    const ComprehensionTestLevelMaster* level =
        IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelMaster>(tables.levels->All()), setupData);
    return *IHasPatternIdMasterExtensionMethods::FindByPatternId(tables.patterns->All(), UsedPatternIds::GetUnusedPatternId(*level));
}

Platform::Color PickColor() {
    return CommonSpriteColorTypeExtensionMethods::GetColor(UsedColorTypes::UnusedElementAtRandom(DrawSquareColorManager::ColorTypes));
}

}  // namespace

// The loaded tables are dropped at once; the call matters only for the check that LoadChecked
// makes on the way.
void DrawSquareSingleSetupDataCreator1::CheckLevel(const std::string& levelTable, const std::string& patternTable, DrawSquareSinglePatternKind kind,
                                                   const std::string& comprehensionTestId, const PaintStageCheck::Rule& rule) {
    switch (kind) {
        case DrawSquareSinglePatternKind::COPY: LoadChecked<WorkDrawSquare1PatternMaster>(levelTable, patternTable, comprehensionTestId, rule); break;
        case DrawSquareSinglePatternKind::MIRROR: LoadChecked<WorkDrawSquare3PatternMaster>(levelTable, patternTable, comprehensionTestId, rule); break;
        case DrawSquareSinglePatternKind::OVERLAP: LoadChecked<WorkOverlapGrid1PatternMaster>(levelTable, patternTable, comprehensionTestId, rule); break;
    }
}

// Turns both shapes by the same amount and joins them cell by cell. The sizes are read after
// turning: a pair 3 wide and 4 high turned once gives a grid 4 wide and 3 high.
DrawSquareSingleSetupData1 DrawSquareSingleSetupDataCreator1::Overlap(const std::string& left, const std::string& right, int quarterTurns,
                                                                      const Platform::Color& color) {
    const WisdomFallShape1::ShapeData first(left);
    const WisdomFallShape1::ShapeData second(right);
    // Both read with the first one's size; the load check refuses pairs of two sizes.
    auto a = Sorvel::IReadOnlyListListExtensionMethods::RotateClockwise(first.List(), first.Width(), first.Height(), quarterTurns);
    auto b = Sorvel::IReadOnlyListListExtensionMethods::RotateClockwise(second.List(), first.Width(), first.Height(), quarterTurns);
    std::vector<int> both(a.cells.size());
    // A cell belongs to the union when either shape has it, and a shared cell counts once: 1,1,0
    // and 0,1,0 give 1,1,0.
    for (size_t i = 0; i < both.size(); ++i) both[i] = a.cells[i] == 1 || b.cells[i] == 1 ? 1 : 0;
    // The turned cells of each shape are kept beside the union, since the model shows the two
    // shapes apart while the answer is checked against the grid.
    return DrawSquareSingleSetupData1{WisdomFallShape1::ShapeData(a.column, a.row, both), color, {a.cells, b.cells}};
}

DrawSquareSingleSetupData1 DrawSquareSingleSetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData, const PaintStageCheck::Rule& rule) {
    std::shared_ptr<const DrawSquareSingleResultData> review;
    // Returning here, before any table is loaded, brings back the same shape, colour, turn and
    // order of shapes, and takes no unused pattern or colour.
    if (setupData.GetReviewData(review)) return review->SetupData();
    switch (m_patternKind) {
        case DrawSquareSinglePatternKind::COPY: {
            Tables<WorkDrawSquare1PatternMaster> tables;
            const auto& pattern = Pick(m_masterTable, m_patternMasterTable, setupData, rule, tables);
            // The empty shape list makes ModelShapes fall back to the grid itself, so the model
            // shows one shape.
            return DrawSquareSingleSetupData1{WisdomFallShape1::ShapeData(pattern.Stage()), PickColor(), {}};
        }
        case DrawSquareSinglePatternKind::MIRROR: {
            Tables<WorkDrawSquare3PatternMaster> tables;
            const auto& pattern = Pick(m_masterTable, m_patternMasterTable, setupData, rule, tables);
            // The stage is stored as written, not flipped. The mirroring belongs to the layout, so
            // model and painting can be compared cell by cell.
            return DrawSquareSingleSetupData1{WisdomFallShape1::ShapeData(pattern.Stage()), PickColor(), {}};
        }
        case DrawSquareSinglePatternKind::OVERLAP: {
            Tables<WorkOverlapGrid1PatternMaster> tables;
            const auto& pattern = Pick(m_masterTable, m_patternMasterTable, setupData, rule, tables);
            const Platform::Color color = PickColor();
            DrawSquareSingleSetupData1 data = Overlap(pattern.Left(), pattern.Right(), Sorvel::RandomUtils::Range(4), color);
            // Only the order of the shown shapes changes. The union was built before and does not
            // depend on which shape comes first, so m_stageData still fits.
            Sorvel::EnumerableExtensionMethods::ShuffleIf(data.m_cellsArray, true);
            return data;
        }
    }
    // Each case above returns, so this is reached only by a value that is none of the three kinds.
    throw Platform::InvalidOperationException("DrawSquareSingleSetupDataCreator1: unknown pattern kind");
}

}  // namespace MyProject
