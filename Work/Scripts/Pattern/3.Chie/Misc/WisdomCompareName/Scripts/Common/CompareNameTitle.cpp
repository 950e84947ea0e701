/*
 * Turns an asked name position into a title case and sets the row's title from it, either with a
 * character and its voice or with no values to fill in.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomCompareName/Scripts/Common/CompareNameTitle.h"

#include <string>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::WisdomCompareName {

std::string_view TitleCase(NamePositionType position) {
    switch (position) {
        case NamePositionType::FIRST: return "first";
        case NamePositionType::CENTER: return "center";
        case NamePositionType::LAST: return "last";
    }
    // There is no fallback case: a value outside the three, such as 3 cast to the enum, ends in
    // this exception.
    throw Platform::ArgumentOutOfRangeException("namePositionType: " + std::to_string(static_cast<int>(position)));
}

void SetTitle(const WorkMixPatternSetupData& setupData, NamePositionType position, const std::string& character) {
    const std::optional<std::string> voice = VoiceUtils::GetVoiceFileName(character);
    // Thrown before SetRowTitle is called, so a character without a voice leaves the title as it
    // was.
    if (!voice) throw Platform::InvalidOperationException("no voice for the character '" + character + "'");
    setupData.SetRowTitle(TitleCase(position), {{"character", character, *voice}});
}

void SetTitle(const WorkMixPatternSetupData& setupData, NamePositionType position) { setupData.SetRowTitle(TitleCase(position), {}); }

}  // namespace MyProject::WisdomCompareName
