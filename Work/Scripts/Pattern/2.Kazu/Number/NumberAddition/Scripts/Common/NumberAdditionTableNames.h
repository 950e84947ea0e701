#pragma once
#include <string>

// The picker assets of the two-digit works name their task table and problem table by resource path.
namespace MyProject::NumberAdditionProblemPicker {

struct TableNames {
    std::string masterTable;
    std::string patternMasterTable;
};

// Reads {"m_masterTable": ..., "m_patternMasterTable": ...}; throws naming sourceName when damaged.
TableNames ParseTableNames(const std::string& text, const std::string& sourceName);

}  // namespace MyProject::NumberAdditionProblemPicker
