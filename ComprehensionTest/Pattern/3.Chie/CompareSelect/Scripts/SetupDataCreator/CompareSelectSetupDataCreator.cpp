/*
 * Creates the record of one comparison question from a level table and a pattern table. Create
 * returns a record under review unchanged; otherwise it loads both tables, takes a pattern id of
 * the level, shuffles that row's pictures and notes where the right one landed. LoadTables passes
 * each table through Validate, patterns first, because the levels are checked against them.
 */
#include "ComprehensionTest/Pattern/3.Chie/CompareSelect/Scripts/SetupDataCreator/CompareSelectSetupDataCreator.h"
#include <algorithm>
#include <set>
#include <utility>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/PictureChoice/PictureChoiceQuestion.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

namespace MyProject::CompareSelect {

PLATFORM_REGISTER_COMPONENT(SetupDataCreator1, CompareSelectSetupDataCreator1);

namespace {

using ChoiceQuestionFlow::RefuseRow;

// The question shows the row's three pictures side by side.
constexpr size_t kPictures = 3;

// Returns the first row with this id, or null if there is none. The pointer leads into the
// caller's table and must not outlive it.
const WorkIroironahikakuPatternMaster* RowOfId(std::span<const WorkIroironahikakuPatternMaster> patterns, int id) {
    for (const auto& row : patterns)
        if (row.PatternId() == id) return &row;
    return nullptr;
}

}  // namespace

// Checks the pattern rows and then the levels that refer to them. Either part does nothing when
// its table is empty, which lets LoadTables check the patterns alone.
void Validate(const LevelTable& levels, const std::string& levelTableName, std::span<const WorkIroironahikakuPatternMaster> patterns,
              const std::string& patternTableName) {
    for (const auto& row : patterns) {
        const std::string id = std::to_string(row.PatternId());
        const auto& paths = row.SpritePaths();
        // Size and set size are both compared: paths a, b, a are three entries but two different
        // ones and are refused, as are four different ones.
        if (paths.size() != kPictures || std::set<std::string>(paths.begin(), paths.end()).size() != kPictures)
            RefuseRow(patternTableName, id, "not three different pictures");
        if (row.Title().empty() || row.VoiceFileName().empty()) RefuseRow(patternTableName, id, "no question or no voice");
        if (row.Title2().empty()) RefuseRow(patternTableName, id, "no header text");
    }
    for (const auto& level : levels.All()) {
        const std::string& name = level.ComprehensionTestId();
        if (!ComprehensionTestMasterTable::FindByComprehensionTestId(name)) RefuseRow(levelTableName, name, "no catalogue row has this level id");
        // An empty list would leave Create without an id to draw.
        if (level.PatternIds().empty()) RefuseRow(levelTableName, name, "the pattern list is empty");
        for (const int id : level.PatternIds())
            if (!RowOfId(patterns, id)) RefuseRow(levelTableName, name, "pattern id " + std::to_string(id) + " has no row in " + patternTableName);
    }
}

Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName) {
    Tables tables;
    // The empty level table limits this check to the pattern rows, and the empty level name goes
    // unused because no level is visited.
    tables.patterns = PictureChoice::LoadChecked<PatternTable>(
        patternTableName, [](const std::string& name) { return WorkIroironahikakuPatternMaster::LoadTableObject(name); },
        [](const PatternTable& rows, const std::string& name) { Validate(LevelTable(), "", rows.All(), name); });
    // A view into the table that tables.patterns keeps alive; the level check below reads it to
    // resolve the pattern ids.
    const std::span<const WorkIroironahikakuPatternMaster> patterns(tables.patterns->All());
    tables.levels = PictureChoice::LoadChecked<LevelTable>(
        levelTableName, [](const std::string& name) { return ComprehensionTestLevelChoiceCountMaster::LoadTableObject(name); },
        [&](const LevelTable& rows, const std::string& name) { Validate(rows, name, patterns, patternTableName); });
    return tables;
}

SetupData1 SetupDataCreator1::Create(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // Must come before the draw: a reviewed question keeps its row and its picture order.
    if (auto review = ChoiceQuestionFlow::Review<SetupData1>(setupData)) return *review;
    const Tables tables = LoadTables(m_masterTable, m_patternMasterTable);
    const auto* level = IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(
        std::span<const ComprehensionTestLevelChoiceCountMaster>(tables.levels->All()), setupData.Status());
    if (!level) throw Platform::InvalidOperationException("CompareSelect: no level row for " + setupData.Status().ComprehensionTestId() + " in " + m_masterTable);
    // The id comes from the level's own list, and the row lookup that follows turns it into the
    // pictures and the text.
    const int id = UsedPatternIds::GetUnusedPatternId(*level);
    const WorkIroironahikakuPatternMaster* row = RowOfId(tables.patterns->All(), id);
    if (!row) throw Platform::InvalidOperationException("CompareSelect: pattern " + std::to_string(id) + " has no row in " + m_patternMasterTable);
    // A copy, so that shuffling leaves the order in the master row alone.
    std::vector<SpritePath> paths(row->SpritePaths().begin(), row->SpritePaths().end());
    Sorvel::EnumerableExtensionMethods::Shuffle(paths);
    // Searched after the shuffle, since the position changes with it. If b is right and a, b, c
    // becomes c, a, b, the index is 2.
    const int correctIndex = static_cast<int>(std::find(paths.begin(), paths.end(), SpritePath(row->CorrectSpritePath())) - paths.begin());
    return SetupData1(correctIndex, row, std::move(paths));
}

}  // namespace MyProject::CompareSelect
