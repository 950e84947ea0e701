/*
 * Checks the tables of a solid work against each other and throws at the first row that breaks a
 * rule. Patterns are checked first, against the templates and angles, and tasks second, against
 * the patterns. A task that passes therefore refers only to patterns that have already passed.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSolid/Scripts/Common/NumberSolidRows.h"

#include <algorithm>
#include <set>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSolid/Master/Generated/Scripts/Runtime/WorkNumberSolid1Master.h"

namespace MyProject::NumberSolid::NumberSolidRows {

namespace {
// Builds the start of each message, such as "patterns: row 3 (pattern id 12)"; the index counts
// from 0.
std::string RowName(const std::string& table, size_t index, const char* key, const std::string& value) {
    return table + ": row " + std::to_string(index) + " (" + key + " " + value + ")";
}
}  // namespace

// The table pointers are used without a null check, so the caller must set all four vectors.
void Check(const NumberSolidTables& t, int colourCount, int anglesShown) {
    auto hasTemplate = [&](const std::string& id) {
        return std::any_of(t.templates->begin(), t.templates->end(), [&](const WorkNumberSolid1TemplatePatternMaster& r) { return r.TemplateId() == id; });
    };
    auto hasAngle = [&](int id) {
        return std::any_of(t.angles->begin(), t.angles->end(), [&](const WorkNumberSolid1RotatePatternMaster& r) { return r.AngleId() == id; });
    };
    for (size_t i = 0; i < t.patterns->size(); ++i) {
        const WorkNumberSolid1PatternMaster& p = (*t.patterns)[i];
        const std::string name = RowName(t.patternTable, i, "pattern id", std::to_string(p.PatternId()));
        // Compared before the lookup, so a pattern naming one solid twice gets this message even
        // if that solid does not exist.
        if (p.TemplateId() == p.ChoiceTemplateId())
            throw MasterDataException(name + " names the solid " + p.TemplateId() + " twice; its look-alike must be another solid");
        for (const std::string& id : {p.TemplateId(), p.ChoiceTemplateId()})
            if (!hasTemplate(id)) throw MasterDataException(name + " names the solid " + id + ", which " + t.templateTable + " does not hold");
        // Runs before the count below, so only angles that exist are counted.
        for (int id : p.AngleIds())
            if (!hasAngle(id)) throw MasterDataException(name + " names the angle " + std::to_string(id) + ", which " + t.angleTable + " does not hold");
        // The set drops repeats: angles 1, 1, 2 count as two, which fails on a screen showing
        // three.
        const size_t distinct = std::set<int>(p.AngleIds().begin(), p.AngleIds().end()).size();
        if (distinct < static_cast<size_t>(anglesShown))
            throw MasterDataException(name + " has " + std::to_string(distinct) + " different angles; the screen shows " +
                                      std::to_string(anglesShown) + " at once");
    }
    for (size_t i = 0; i < t.tasks->size(); ++i) {
        const WorkNumberSolid1Master& task = (*t.tasks)[i];
        const std::string name = RowName(t.taskTable, i, "task id", std::to_string(task.TaskId()));
        // Without this, an empty list would pass the loop below, which would have nothing to
        // check.
        if (task.PatternIds().empty()) throw MasterDataException(name + " names no pattern");
        for (int id : task.PatternIds())
            if (std::none_of(t.patterns->begin(), t.patterns->end(), [id](const WorkNumberSolid1PatternMaster& p) { return p.PatternId() == id; }))
                throw MasterDataException(name + " names the pattern " + std::to_string(id) + ", which " + t.patternTable + " does not hold");
        // An empty colour list is allowed while no task uses colour. NumberSolidSetting::GetColor
        // throws on that same combination, so the check brings the failure forward to the load.
        if (task.UseColor() && colourCount == 0)
            throw MasterDataException(name + " colours its solids, but the screen's colour list is empty");
    }
}

}  // namespace MyProject::NumberSolid::NumberSolidRows
