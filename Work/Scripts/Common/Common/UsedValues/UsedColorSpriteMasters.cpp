/*
 * Makes sure the picture table can meet the whole request, then draws one picture per colour entry
 * from a memory that lasts for the run. Pictures are remembered and compared by row address, so
 * the code relies on the table giving the same rows at the same places on every call.
 */
#include "Work/Scripts/Common/Common/UsedValues/UsedColorSpriteMasters.h"

#include <algorithm>
#include <string>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedObjects.h"

namespace MyProject::SelectColor {

namespace {
struct Memory {
    UsedObjects<const ColorSpriteMaster*> pictures{"UsedColorSpriteMasters"};
};
}  // namespace

std::vector<const ColorSpriteMaster*> UsedColorSpriteMasters::Get(std::span<const CommonSpriteColorType> colorTypes) {
    // Every colour is checked before the first draw, so a request refused here leaves the memory
    // untouched. For the colours A, A, B, asked is 2 at both A entries and 1 at B; a table with a
    // single A picture throws at the first entry.
    for (CommonSpriteColorType type : colorTypes) {
        const auto asked = std::count(colorTypes.begin(), colorTypes.end(), type);
        if (Count(type) < asked)
            throw Platform::InvalidOperationException("UsedColorSpriteMasters: " + std::to_string(asked) + " pictures of colour " +
                                                      std::to_string(static_cast<int>(type)) + " asked for, the picture table holds " +
                                                      std::to_string(Count(type)));
    }
    std::vector<const ColorSpriteMaster*> result;
    for (CommonSpriteColorType type : colorTypes) {
        std::vector<const ColorSpriteMaster*> candidates;
        // Pictures already in result are kept out of the pool, since the memory alone may hand out
        // a used picture again once a colour is spent. The check above guarantees that at least
        // one candidate remains.
        for (const ColorSpriteMaster& row : ColorSpriteMasterTable::All())
            if (row.ColorType() == type && std::find(result.begin(), result.end(), &row) == result.end()) candidates.push_back(&row);
        result.push_back(PickerMemory::Run<Memory>().pictures.Get(candidates));
    }
    return result;
}

int UsedColorSpriteMasters::Count(CommonSpriteColorType colorType) {
    const auto& all = ColorSpriteMasterTable::All();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const ColorSpriteMaster& row) { return row.ColorType() == colorType; }));
}

}  // namespace MyProject::SelectColor
