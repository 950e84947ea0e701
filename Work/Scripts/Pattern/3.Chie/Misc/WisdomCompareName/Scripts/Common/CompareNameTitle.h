#pragma once
#include <string>
#include <string_view>
#include "Base/Scripts/Master/CommonSpriteMaster/NamePositionType.h"

namespace MyProject {
class WorkMixPatternSetupData;
}

namespace MyProject::WisdomCompareName {

// The row's title case for an asked position ("first", "center", "last").
std::string_view TitleCase(NamePositionType position);
// Sets the row's title of the position with the asked character and its voice.
void SetTitle(const WorkMixPatternSetupData& setupData, NamePositionType position, const std::string& character);
// Sets the row's title of the position, which names no character.
void SetTitle(const WorkMixPatternSetupData& setupData, NamePositionType position);

}  // namespace MyProject::WisdomCompareName
