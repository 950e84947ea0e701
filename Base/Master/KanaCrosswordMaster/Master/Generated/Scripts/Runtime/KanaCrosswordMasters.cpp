/*
 * Supplies the two picture names of a crossword pattern and resolves them, in shuffled order, to
 * rows of the shared sprite table.
 */
#include "Base/Master/KanaCrosswordMaster/Master/Generated/Scripts/Runtime/KanaCrosswordMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"

namespace MyProject {

std::vector<std::string> WorkCrosswordPatternMaster::CommonSpriteNames() const { return {b, c}; }

std::vector<const CommonSpriteMaster*> WorkCrosswordPatternMaster::ShuffledCommonSpriteMasters() const {
    // Narrowed once before the loop, so both names are looked up among the same picture rows.
    const auto pictures = CommonSpriteMasterExtensionMethods::AsPictures(CommonSpriteMasterTable::All());
    std::vector<const CommonSpriteMaster*> out;
    // Nothing is filtered out: the result gets one entry for each name the shuffle returns.
    for (const std::string& name : Sorvel::EnumerableExtensionMethods::ShuffleSafe(CommonSpriteNames()))
        out.push_back(CommonSpriteMasterExtensionMethods::FindByName(pictures, name));
    return out;
}

}  // namespace MyProject
