/*
 * Filters the picture catalogue by the character a name has at its first, centre or last place,
 * and uses the same filter to judge whether a task row can be played. UsablePictures makes the
 * base list; PicturesWith and Distractors only read the list they are given and return a new one
 * in the same order. Both work checks end in Fault, which counts with PicturesWith, so a row is
 * measured by the rule that also picks its pictures. No state is kept between calls.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomCompareName/Scripts/Common/CompareNamePictures.h"

#include <set>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"

namespace MyProject::WisdomCompareName {

namespace {

const char* PositionName(NamePositionType position) {
    switch (position) {
        case NamePositionType::FIRST: return "first";
        case NamePositionType::CENTER: return "centre";
        case NamePositionType::LAST: return "last";
    }
    return "unknown";
}

bool IsKnown(NamePositionType position) {
    return position == NamePositionType::FIRST || position == NamePositionType::CENTER || position == NamePositionType::LAST;
}

// The row's common faults; then each character must have `needed` pictures at every position.
std::string Fault(const Pictures& pictures, const std::string& characters, const std::vector<NamePositionType>& positions, int nameLength,
                  size_t needed) {
    if (characters.empty()) return "no character to ask";
    if (positions.empty()) return "no position in the name to ask about";
    // Runs before any picture is looked up, so the loop below meets only the three known values; a
    // row holding 3 is reported here as "position 3".
    for (NamePositionType position : positions)
        if (!IsKnown(position)) return "position " + std::to_string(static_cast<int>(position)) + " is none of first (0), centre (1), last (2)";
    // Stops at the first pair that falls short. With needed at 2 and a single picture starting
    // with 'か', the text reads "1 picture(s) with 'か' first in its name, 2 needed".
    for (const std::string& character : Characters(characters))
        for (NamePositionType position : positions)
            if (const size_t found = PicturesWith(pictures, character, position, nameLength).size(); found < needed)
                return std::to_string(found) + " picture(s) with '" + character + "' " + PositionName(position) + " in its name, " +
                       std::to_string(needed) + " needed";
    return {};
}

}  // namespace

Pictures UsablePictures() {
    Pictures out;
    for (const CommonSpriteMaster* picture : CommonSpriteMasterTable::DistinctAll())
        if (!picture->IsIndependent()) out.push_back(picture);
    return out;
}

Pictures PicturesWith(const Pictures& pictures, const std::string& character, NamePositionType position, int nameLength) {
    Pictures out;
    for (const CommonSpriteMaster* picture : pictures) {
        const size_t length = picture->NameCharacters().size();
        if (length == 0) continue;
        // Length matters for the centre alone: at nameLength 5, names of 3 and 5 characters stay
        // while 4 (even) and 7 (too long) drop out. For first and last the limit is not applied.
        if (position == NamePositionType::CENTER && (length % 2 == 0 || static_cast<int>(length) > nameLength)) continue;
        if (picture->GetNameAtPosition(position) == character) out.push_back(picture);
    }
    return out;
}

Pictures Distractors(const Pictures& pictures, const std::string& character, NamePositionType position, int nameLength) {
    Pictures out;
    for (const CommonSpriteMaster* picture : pictures) {
        const size_t length = picture->NameCharacters().size();
        // Here the limit holds at every position, and even lengths stay in for the centre as well.
        if (length == 0 || static_cast<int>(length) > nameLength) continue;
        if (picture->GetNameAtPosition(position) != character) out.push_back(picture);
    }
    return out;
}

std::vector<std::string> Characters(const std::string& text) { return Sorvel::StringExtensionMethods::SplitByOneCharacter(text); }

std::string Work1Fault(const Pictures& pictures, const std::string& characters, const std::vector<NamePositionType>& positions, int count,
                       int nameLength) {
    if (count < 1) return "Count " + std::to_string(count) + ": at least the right picture must stand";
    return Fault(pictures, characters, positions, nameLength, 1);
}

std::string Work2Fault(const Pictures& pictures, const std::string& characters, const std::vector<NamePositionType>& positions, int count,
                       int nameLength) {
    // A third top picture would never be joined, and the second character is drawn among the others.
    if (count < 1 || count > 2) return "Count " + std::to_string(count) + " is not 1 or 2";
    const std::vector<std::string> split = Characters(characters);
    // The set removes repeats: 'ああ' splits into two entries but counts as one character, so the
    // row is refused.
    if (std::set<std::string>(split.begin(), split.end()).size() < 2) return "fewer than two different characters in '" + characters + "'";
    // Two of each character, because one picture goes to the top row and its partner to the
    // bottom.
    return Fault(pictures, characters, positions, nameLength, 2);
}

}  // namespace MyProject::WisdomCompareName
