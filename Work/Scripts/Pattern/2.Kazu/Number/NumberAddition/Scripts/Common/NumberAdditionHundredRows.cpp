/*
 * Reads the settings of an addition row up to one hundred and picks what its pictures show.
 * FamilyOf and Step throw on a value they do not know, so a bad row stops the setup instead of
 * drawing a wrong quantity.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionHundredRows.h"
#include <string>
#include <vector>
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/UpToHundredSpriteMaster.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"

namespace MyProject::NumberAdditionHundred {

Family FamilyOf(const WorkRow& row) {
    const std::string& picker = row.String("picker");
    if (picker == "round_number") return Family::RoundNumber;
    if (picker == "up_to_hundred") return Family::UpToHundred;
    // The picker must match in full: "up_to_hundred_left_ones", which NumberAdditionRowPicker
    // accepts, is refused here.
    throw Platform::InvalidOperationException("addition work " + row.Id() + ": the picker " + picker + " draws no addition up to one hundred");
}

int Step(const WorkRow& row) {
    const int step = row.Int("step");
    if (step != 10)
        throw Platform::InvalidOperationException("addition work " + row.Id() + ": a ten picture stands for 10, not " + std::to_string(step));
    return step;
}

const UpToHundredSpriteMaster& PickPictureRow() {
    std::vector<const UpToHundredSpriteMaster*> rows;
    for (const UpToHundredSpriteMaster& row : UpToHundredSpriteMasterTable::All()) rows.push_back(&row);
    // The local vector holds addresses of table rows, not copies, so the reference handed back
    // does not point into the vector.
    return *UsedPatternMasters::Get(rows);
}

}  // namespace MyProject::NumberAdditionHundred
