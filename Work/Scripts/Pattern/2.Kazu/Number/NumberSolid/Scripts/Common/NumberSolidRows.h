#pragma once
#include <string>
#include <vector>

namespace MyProject {
class WorkNumberSolid1Master;
class WorkNumberSolid1PatternMaster;
class WorkNumberSolid1TemplatePatternMaster;
class WorkNumberSolid1RotatePatternMaster;
}  // namespace MyProject

namespace MyProject::NumberSolid {

// A solid work's tables as the load checks them, each with the name it is known by.
struct NumberSolidTables {
    std::string taskTable;
    const std::vector<WorkNumberSolid1Master>* tasks;
    std::string patternTable;
    const std::vector<WorkNumberSolid1PatternMaster>* patterns;
    std::string templateTable;
    const std::vector<WorkNumberSolid1TemplatePatternMaster>* templates;
    std::string angleTable;
    const std::vector<WorkNumberSolid1RotatePatternMaster>* angles;
};

// The load check of the solid rows, naming the table and the row: a task names patterns that exist, and
// one that colours its solids needs a screen with colours (colourCount above 0); a pattern names two
// different templates that exist (one solid twice leaves nothing to tell apart) and at least
// anglesShown different angles that exist, as many as the screen shows at once. MasterDataException.
namespace NumberSolidRows {
void Check(const NumberSolidTables& tables, int colourCount, int anglesShown);
}  // namespace NumberSolidRows

}  // namespace MyProject::NumberSolid
