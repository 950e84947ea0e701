/*
 * Builds the question for the multi-colour painting grid from three master tables: levels,
 * patterns and colour rows. Create hands back the stored question for a review; otherwise it loads
 * and checks the tables, picks an unused pattern, then picks a colour row that fits the pattern's
 * stage. CheckLevel runs the same load and check without picking anything, so a level that passes
 * there has met the conditions Create starts from.
 */
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareMultiple/Scripts/SetupDataCreator/DrawSquareMultipleSetupDataCreator1.h"
#include <algorithm>
#include <vector>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "ComprehensionTest/Pattern/3.Chie/DrawSquareMultiple/Scripts/ResultData/DrawSquareMultipleResultData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareColorManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/RunHeldTable.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DrawSquareMultipleSetupDataCreator1, DrawSquareMultipleSetupDataCreator1);

namespace {

using Colors = WorkWisdomDrawSquare2ColorPatternMaster;

// Level, pattern and colour rows are handed around as raw pointers into these tables, so a Tables
// value has to outlive their use.
struct Tables {
    std::shared_ptr<MasterTableObject<ComprehensionTestLevelMaster>> levels;
    std::shared_ptr<MasterTableObject<WorkDrawSquare2PatternMaster>> patterns;
    std::shared_ptr<MasterTableObject<Colors>> colors;
};

// The highest colour index in the grid. An empty grid and an all-white one both give 0, which
// LoadChecked refuses as nothing to paint.
int Largest(const WisdomDrawSquare2::Stage& stage) {
    const auto& cells = stage.List();
    return cells.empty() ? 0 : *std::max_element(cells.begin(), cells.end());
}

bool HasWhite(const WisdomDrawSquare2::Stage& stage) { return std::find(stage.List().begin(), stage.List().end(), 0) != stage.List().end(); }

// Goes through every pattern the level lists, not just the one to be asked, so a bad row shows up
// whichever pattern would be picked. The first fault throws, with the table and pattern id in the
// message.
Tables LoadChecked(const std::string& levelTable, const std::string& patternTable, const std::string& colorTable, const std::string& comprehensionTestId,
                   const PaintStageCheck::Rule& rule, int offsetCount) {
    Tables tables{ComprehensionTestLevelMaster::LoadTableObject(levelTable), WorkDrawSquare2PatternMaster::LoadTableObject(patternTable),
                  Colors::LoadTableObject(colorTable)};
    PaintStageCheck::CheckLevel(std::span<const ComprehensionTestLevelMaster>(tables.levels->All()), levelTable,
                                std::span<const WorkDrawSquare2PatternMaster>(tables.patterns->All()), patternTable, comprehensionTestId, rule,
                                [](const WorkDrawSquare2PatternMaster& row) { return std::vector<std::string>{row.Stage()}; });
    const auto* level = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelMaster>(tables.levels->All()),
                                                                                          comprehensionTestId);
    for (int id : level->PatternIds()) {
        const auto* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(tables.patterns->All(), id);
        // The stage is built from the same two values as in Create, so the size and colours
        // checked here belong to the grid that is asked.
        const WisdomDrawSquare2::Stage stage(pattern->Stage(), pattern->IsRotate());
        const std::string at = patternTable + ": pattern " + std::to_string(id) + ": ";
        const int largest = Largest(stage);
        if (largest == 0) throw MasterDataException(at + "no square to paint");
        // Offsets are indexed by height - 1, so a grid of 4 rows needs at least 4 of them.
        if (stage.Height() > offsetCount) throw MasterDataException(at + std::to_string(stage.Height()) + " rows have no offset");
        // Indices start at 0 for white, hence the + 1: cells 0, 1 and 3 give largest 3 and ask for
        // 4 palette entries, although index 2 does not occur. The message counts the 3 colours
        // without white.
        if (DrawSquareColorManager::PaletteColorRows(std::span<const Colors>(tables.colors->All()), largest + 1, HasWhite(stage)).empty())
            throw MasterDataException(at + colorTable + " has no row of " + std::to_string(largest) + " colours" + (HasWhite(stage) ? "" : " without white"));
    }
    return tables;
}

}  // namespace

void DrawSquareMultipleSetupDataCreator1::CheckLevel(const std::string& levelTable, const std::string& patternTable, const std::string& colorTable,
                                                     const std::string& comprehensionTestId, const PaintStageCheck::Rule& rule, int offsetCount) {
    // The loaded tables are dropped; the outcome is either an exception or a plain return.
    LoadChecked(levelTable, patternTable, colorTable, comprehensionTestId, rule, offsetCount);
}

DrawSquareMultipleSetupData1 DrawSquareMultipleSetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData,
                                                                         const PaintStageCheck::Rule& rule, int offsetCount) {
    std::shared_ptr<const DrawSquareMultipleResultData> review;
    // A review leaves before any table is loaded or any pattern or colour row is picked, so it
    // uses up nothing of the run.
    if (setupData.GetReviewData(review)) return review->SetupData();
    Tables tables = LoadChecked(m_masterTable, m_patternMasterTable, m_colorMasterTable, setupData.ComprehensionTestId(), rule, offsetCount);
    // The colour rows are drawn for the run, which knows them by their place: the ones first read stay.
    tables.colors = RunHeldTable::Held(m_colorMasterTable, std::move(tables.colors));
    const ComprehensionTestLevelMaster* level =
        IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelMaster>(tables.levels->All()), setupData);
    const auto* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(tables.patterns->All(), UsedPatternIds::GetUnusedPatternId(*level));
    WisdomDrawSquare2::Stage stage(pattern->Stage(), pattern->IsRotate());
    // The colour count comes from the picked stage, so the pattern has to be chosen before the
    // colour row.
    const int colorCount = Largest(stage) + 1;
    const Colors* row =
        UsedPatternMasters::Get(DrawSquareColorManager::PaletteColorRows(std::span<const Colors>(tables.colors->All()), colorCount, HasWhite(stage)));
    // Index 0 is taken by the prepended entry, so the row's own colours start at 1, matching the
    // cell values of the stage.
    std::vector<CommonSpriteColorType> types = row->GetColorTypesPrependNone(colorCount);
    std::vector<Platform::Color> colors = DrawSquareColorManager::PaletteColors(types);
    // The stage and the types are moved out last, since the count, the white test and the palette
    // above still read them.
    return DrawSquareMultipleSetupData1{std::move(stage), std::move(types), std::move(colors)};
}

}  // namespace MyProject
