#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"

namespace MyProject::ComprehensionTestSupport {

// The title a shipped level row gives (of that case), for a family test to expect what its screen shows.
inline const WorkRowTitle& ShippedLevelTitle(const std::string& levelId, std::string_view titleCase = {}) {
    const WorkRow* row = WorkRows::Shipped(WorkRows::Set::Levels).Find(levelId);
    if (!row) throw std::runtime_error("no level row " + levelId);
    return row->Title(titleCase);
}

// text with its first mark (for example "{word}") replaced by value.
inline std::string FillTitleMark(std::string text, std::string_view mark, const std::string& value) {
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

// The question with its level's shipped row, as the level host hands it to a screen set up by hand.
inline ComprehensionTestWorkPatternSetupData WithShippedRow(ComprehensionTestWorkPatternSetupData question) {
    question.SetRow(WorkRows::Shipped(WorkRows::Set::Levels).Find(question.ComprehensionTestId()), nullptr);
    return question;
}

// The same with the row's tables, kept in tables for as long as the question runs; a level that is no row
// gets nothing.
inline void HandShippedRow(ComprehensionTestWorkPatternSetupData& question, std::unique_ptr<WorkRowTables>& tables) {
    if (const WorkRow* row = WorkRows::Shipped(WorkRows::Set::Levels).Find(question.ComprehensionTestId())) {
        tables = std::make_unique<WorkRowTables>(*row);
        question.SetRow(row, tables.get());
    }
}

}  // namespace MyProject::ComprehensionTestSupport
