/*
 * Looks picture sets up by pattern id in the rows the caller passes in, either to check them or to
 * draw a picture from one. Check throws at the first fault it meets, so a caller that runs it
 * before Draw knows that sets 1 and 2 exist and name only pictures of the catalogue. No state is
 * kept here: which pictures are already used is left to UsedCommonSpriteManager.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Scripts/Common/RotatePictureSets.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Master/Generated/Scripts/Runtime/WorkWisdomRotateSprite2PatternMaster.h"

namespace MyProject::RotatePictureSets {

namespace {
// If an id occurs twice the first row wins. The result points into sets, so it is good only while
// those rows live.
const WorkWisdomRotateSprite2PatternMaster* Find(std::span<const WorkWisdomRotateSprite2PatternMaster> sets, int patternId) {
    for (const auto& set : sets)
        if (set.PatternId() == patternId) return &set;
    return nullptr;
}
}  // namespace

void Check(const std::string& patternsPath, std::span<const WorkWisdomRotateSprite2PatternMaster> sets) {
    for (const int id : {1, 2}) {
        const auto* set = Find(sets, id);
        if (!set) throw MasterDataException(patternsPath + ": no picture set " + std::to_string(id));
        if (set->CommonSpriteIds().empty()) throw MasterDataException(patternsPath + ": picture set " + std::to_string(id) + " names no picture");
        for (const std::string& picture : set->CommonSpriteIds())
            if (!CommonSpriteMasterTable::FindByCommonSpriteId(picture))
                throw MasterDataException(patternsPath + ": picture set " + std::to_string(id) + " names picture \"" + picture + "\", not in the catalogue");
    }
}

const CommonSpriteMaster* Draw(const std::string& patternsPath, std::span<const WorkWisdomRotateSprite2PatternMaster> sets, int patternId) {
    const auto* set = Find(sets, patternId);
    if (!set) throw MasterDataException(patternsPath + ": no picture set " + std::to_string(patternId));
    return UsedCommonSpriteManager::UnusedElementAtRandom(CommonSpriteMasterTable::FindAllByCommonSpriteId(set->CommonSpriteIds()));
}

}  // namespace MyProject::RotatePictureSets
