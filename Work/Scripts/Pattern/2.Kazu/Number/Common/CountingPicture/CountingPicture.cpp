/*
 * Gathers pointers to the catalogue rows flagged for counting and picks one at random. The result
 * points at the table's own row, so the caller must not delete it, and successive calls may give
 * the same picture.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/CountingPicture/CountingPicture.h"

#include <vector>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Diagnostics/Exceptions.h"

namespace MyProject::CountingPicture {

const CommonSpriteMaster* AtRandom() {
    std::vector<const CommonSpriteMaster*> countable;
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All())
        if (row.IsUseWorkNumber()) countable.push_back(&row);
    if (countable.empty()) throw Platform::InvalidOperationException("no catalogue picture is used for counting");
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(countable);
}

}  // namespace MyProject::CountingPicture
