#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include "Base/Scripts/Work/Rows/WorkRow.h"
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

}  // namespace MyProject::ComprehensionTestSupport
