/*
 * Passes pattern id draws to one UsedValues picker kept in the scene memory. The master overloads
 * only fetch the ids and forward them, so single and multiple draws use up the same values.
 */
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"

#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdsMaster.h"
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValues.h"

namespace MyProject {

namespace {
struct Memory {
    UsedValues usedValues{"UsedPatternIds"};
};
UsedValues& Used() { return PickerMemory::Scene<Memory>().usedValues; }
}  // namespace

int UsedPatternIds::GetUnusedPatternId(const IHasPatternIdsMaster& master) { return Get(master.PatternIds()); }
int UsedPatternIds::Get(std::span<const int> patternIds) { return Used().Get(patternIds, -1); }
std::vector<int> UsedPatternIds::GetUnusedPatternIds(const IHasPatternIdsMaster& master, int count) {
    return GetUnusedPatternIds(master.PatternIds(), count);
}
std::vector<int> UsedPatternIds::GetUnusedPatternIds(std::span<const int> patternIds, int count) {
    // Excludes 0 as well as -1, while the single draw excludes only -1: from 0, 3, 5 a count of 2
    // gives 3 and 5 in some order, and a count of 3 throws.
    return Used().GetMultiple(patternIds, count, -1, 0);
}

}  // namespace MyProject
