/*
 * Draws pattern ids from a UsedValues picker kept in the run memory, with single and multiple
 * draws sharing what is used.
 */
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIdsNotReset.h"

#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdsMaster.h"
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValues.h"

namespace MyProject {

namespace {
// The unnamed namespace makes this a different type from the Memory of other sources, which keeps
// the type passed to PickerMemory distinct.
struct Memory {
    UsedValues usedValues{"UsedPatternIdsNotReset"};
};
UsedValues& Used() { return PickerMemory::Run<Memory>().usedValues; }
}  // namespace

int UsedPatternIdsNotReset::Get(const IHasPatternIdsMaster& master) { return Get(master.PatternIds()); }
int UsedPatternIdsNotReset::Get(std::span<const int> patternIds) { return Used().Get(patternIds, -1); }
std::vector<int> UsedPatternIdsNotReset::Get(std::span<const int> patternIds, int count) { return Used().GetMultiple(patternIds, count, -1, 0); }

}  // namespace MyProject
