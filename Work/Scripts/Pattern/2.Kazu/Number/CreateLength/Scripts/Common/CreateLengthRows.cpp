/*
 * Tests the pattern rows first, then that the tasks point only at patterns in that table, and
 * throws at the first broken rule, so one run reports one fault. It reads the rows and changes
 * nothing. Row numbers in the messages count from 0, beside the row's id.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/CreateLength/Scripts/Common/CreateLengthRows.h"

#include <algorithm>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/CreateLength/Master/Generated/Scripts/Runtime/WorkCreateLength1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/CreateLength/Master/Generated/Scripts/Runtime/WorkCreateLength1PatternMaster.h"

namespace MyProject::CreateLengthRows {

void Check(const std::string& taskTable, const std::vector<WorkCreateLength1Master>& tasks, const std::string& patternTable,
           const std::vector<WorkCreateLength1PatternMaster>& patterns, int maxSliderCount) {
    for (size_t i = 0; i < patterns.size(); ++i) {
        const WorkCreateLength1PatternMaster& p = patterns[i];
        const std::string name = patternTable + ": row " + std::to_string(i) + " (pattern id " + std::to_string(p.PatternId()) + ")";
        // With a limit of 4, the counts 2, 3 and 4 pass while 1 and 5 throw.
        if (p.SliderCount() < 2 || p.SliderCount() > maxSliderCount)
            throw MasterDataException(name + " has " + std::to_string(p.SliderCount()) + " ribbons; the screen lays out 2 to " +
                                      std::to_string(maxSliderCount));
        // The controller reads one length per ribbon by index, so a shorter list would be read
        // past its end.
        if (static_cast<int>(p.CorrectValues().size()) != p.SliderCount())
            throw MasterDataException(name + " gives " + std::to_string(p.CorrectValues().size()) + " sample lengths for " +
                                      std::to_string(p.SliderCount()) + " ribbons");
        // Tested ahead of the lengths: with a ruler of 0 no length lies in 1 to 0, and the message
        // would blame the length.
        if (p.MaxValue() < 1) throw MasterDataException(name + " has a ruler of no length");
        for (int value : p.CorrectValues())
            if (value < 1 || value > p.MaxValue())
                throw MasterDataException(name + " has the sample length " + std::to_string(value) + ", outside 1 to " + std::to_string(p.MaxValue()));
    }
    for (size_t i = 0; i < tasks.size(); ++i) {
        const std::string name = taskTable + ": row " + std::to_string(i) + " (task id " + std::to_string(tasks[i].TaskId()) + ")";
        if (tasks[i].PatternIds().empty()) throw MasterDataException(name + " names no pattern");
        // Each id is looked up, so a bad one is caught here and not only when it happens to be
        // picked.
        for (int id : tasks[i].PatternIds())
            if (std::none_of(patterns.begin(), patterns.end(), [id](const WorkCreateLength1PatternMaster& p) { return p.PatternId() == id; }))
                throw MasterDataException(name + " names the pattern " + std::to_string(id) + ", which " + patternTable + " does not hold");
    }
}

}  // namespace MyProject::CreateLengthRows
