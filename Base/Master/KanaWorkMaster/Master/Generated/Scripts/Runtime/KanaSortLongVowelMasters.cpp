/*
 * Computes the display forms of a long-vowel sentence on each call from its raw text. A double
 * space there marks a break, shown as one space or as a new line, and the marker is the spot that
 * the replace methods fill.
 */
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
#include <algorithm>
#include "Base/Scripts/Master/MasterText/MasterText.h"

namespace MyProject {

std::vector<std::string> WorkLongVowelSmallCharacter1Master::Categories() const { return MasterText::Characters(b); }

std::string WorkLongVowelSmallCharacter1PatternMaster::SentenceText() const { return MasterText::ReplaceAll(a, "  ", " "); }
std::string WorkLongVowelSmallCharacter1PatternMaster::MultilineSentenceText() const { return MasterText::ReplaceAll(a, "  ", "\n"); }
// Measured in SentenceText, so it does not fit the raw text when a double space comes before the
// marker.
int WorkLongVowelSmallCharacter1PatternMaster::TargetIndex() const { return MasterText::IndexOf(SentenceText(), MARKER); }

std::vector<std::string> WorkLongVowelSmallCharacter1PatternMaster::Characters() const {
    std::vector<std::string> characters{b, c};
    // The order depends only on the characters, not on their columns: b = "い" and c = "あ" give
    // "あ", "い".
    std::sort(characters.begin(), characters.end());
    return characters;
}

std::string WorkLongVowelSmallCharacter1PatternMaster::GetReplacedSentenceText(const std::string& value) const {
    return MasterText::ReplaceAll(SentenceText(), MARKER, value);
}
std::string WorkLongVowelSmallCharacter1PatternMaster::GetReplacedMultilineSentenceText(const std::string& value) const {
    return MasterText::ReplaceAll(MultilineSentenceText(), MARKER, value);
}

}  // namespace MyProject
