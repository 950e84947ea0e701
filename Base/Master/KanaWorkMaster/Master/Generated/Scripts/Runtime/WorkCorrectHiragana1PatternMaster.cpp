/*
 * Prepares the texts of a pick-the-kana question once, in Import, and leaves only the filling in
 * of a chosen kana to be done per call.
 */
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/WorkCorrectHiragana1PatternMaster.h"
#include <algorithm>
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"

namespace MyProject {

void WorkCorrectHiragana1PatternMaster::Import() {
    // a1 and b1 must come first, because the index, the correct sentence and the red-marked text
    // are built from them.
    a1 = MasterText::ReplaceAll(b, "  ", " ");
    b1 = MasterText::ReplaceAll(b, "  ", "\n");
    c1 = MasterText::IndexOf(a1, MARKER);
    // Searched in the raw text: for "ab  x" this gives 4, while c1 is 3.
    a10 = MasterText::IndexOf(b, MARKER);
    d1 = {c, d};
    // Kana order hides which choice came from the correct column.
    std::sort(d1.begin(), d1.end(), MasterText::KanaLess);
    e1 = MasterText::ReplaceAll(a1, MARKER, c);
    f1 = MasterText::Characters(e1);
    a8 = MasterText::ReplaceAll(b1, MARKER, ColorTagExtensionMethods::MarkAsRed(c));
}

std::string WorkCorrectHiragana1PatternMaster::GetReplacedSentence(const std::string& newValue) const { return MasterText::ReplaceAll(a1, MARKER, newValue); }
std::string WorkCorrectHiragana1PatternMaster::GetReplacedMultilineSentence(const std::string& newValue) const {
    return MasterText::ReplaceAll(b1, MARKER, newValue);
}

}  // namespace MyProject
