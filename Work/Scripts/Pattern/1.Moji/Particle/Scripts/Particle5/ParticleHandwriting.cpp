/*
 * Builds the texts around the writing canvas: a sentence with one character replaced by a coloured
 * circle, and the title's values for up to two choices.
 */
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Particle5/ParticleHandwriting.h"

#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject::ParticleHandwriting {

namespace {
constexpr const char* kBlank = "○";
}

std::string BlankAt(const std::string& sentence, int hideIndex) {
    // Split first, so that hideIndex counts characters and not bytes; one kana takes several bytes
    // in UTF-8.
    std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(sentence);
    if (hideIndex < 0 || static_cast<size_t>(hideIndex) >= characters.size()) return sentence;
    // The whole colour tag takes one slot, so the other characters keep their places: index 1 of
    // "abc" gives "a", the tagged circle, "c".
    characters[static_cast<size_t>(hideIndex)] = ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, kBlank);
    std::string blanked;
    for (const std::string& c : characters) blanked += c;
    return blanked;
}

std::vector<WorkTitleValue> TitleValues(const std::vector<std::string>& sampleCharacters) {
    static const char* const kNames[] = {"first", "second"};
    std::vector<WorkTitleValue> values;
    // There are two names, so a third choice would be dropped. A character without a voice file
    // gets an empty name.
    for (size_t i = 0; i < sampleCharacters.size() && i < 2; ++i)
        values.push_back({kNames[i], sampleCharacters[i], VoiceUtils::GetVoiceFileName(sampleCharacters[i]).value_or("")});
    return values;
}

}  // namespace MyProject::ParticleHandwriting
