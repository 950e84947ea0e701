/*
 * Derives two fields of a row from its text columns: the sprite path, and the word type whose enum
 * name equals the text; a row whose text matches no name is refused.
 */
#pragma once
#include <string>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasSpriteDirectoryNameFileNameExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceVerbFind/Master/Generated/Scripts/Runtime/WorkSentenceVerbFind1PatternMaster.h"

namespace MyProject {

inline void WorkSentenceVerbFind1PatternMaster::Import() {
    a1 = IHasSpriteDirectoryNameFileNameExtensionMethods::GetSpritePath(*this);
    const Platform::EnumNames& names = PlatformEnumNames(static_cast<MyProject::WordType*>(nullptr));
    // The comparison is exact, so a name in another letter case or with a stray space reaches the
    // exception.
    for (size_t i = 0; i < names.count; ++i)
        if (g == names.items[i].name) {
            b1 = static_cast<MyProject::WordType>(names.items[i].value);
            return;
        }
    throw MasterDataException("WorkSentenceVerbFind1PatternMaster pattern " + std::to_string(a) + ": WordTypeString \"" + g + "\" names no word type");
}

}  // namespace MyProject
