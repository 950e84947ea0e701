/*
 * Import derives a reading row's picture paths, the vertical or horizontal forms of its texts and
 * the list of its wrong sentences. The two forms differ in how a space is written, and one Replace
 * serves both directions.
 */
#pragma once
#include <string>
#include <string_view>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceReading/Master/Generated/Scripts/Runtime/WorkSentenceReading1PatternMaster.h"

namespace MyProject {

namespace SentenceReadingText {
// Every `from` in text, left to right, replaced by `to`.
inline std::string Replace(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement is not scanned again. Three
    // spaces turned vertical become one ideographic space followed by one plain space.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    return text;
}
// Vertical text keeps one ideographic space where horizontal text has two spaces, and back.
inline constexpr std::string_view kTwoSpaces = "  ";
inline constexpr std::string_view kIdeographicSpace = "\u3000";
inline std::string ToVertical(const std::string& text) { return Replace(text, kTwoSpaces, kIdeographicSpace); }
inline std::string ToHorizontal(const std::string& text) { return Replace(text, kIdeographicSpace, kTwoSpaces); }
}  // namespace SentenceReadingText

inline void WorkSentenceReading1PatternMaster::Import() {
    using Sorvel::StringExtensionMethods::IsNotNullOrWhiteSpace;
    // Emptied first, as is g1 below, so that importing the same row again does not double the
    // entries. A blank file name adds no path, which leaves zero to two pictures.
    a1.clear();
    if (IsNotNullOrWhiteSpace(c)) a1.push_back("Sprites/" + b + "/" + c + ".png");
    if (IsNotNullOrWhiteSpace(e)) a1.push_back("Sprites/" + d + "/" + e + ".png");
    b1 = SentenceReadingText::ToVertical(i);
    c1 = SentenceReadingText::ToHorizontal(j);
    d1 = SentenceReadingText::ToVertical(k);
    e1 = SentenceReadingText::ToVertical(l);
    f1 = SentenceReadingText::ToVertical(m);
    g1.clear();
    // Reads the converted texts, so it must follow the assignments to e1 and f1; a blank one is
    // left out.
    for (const std::string* wrong : {&e1, &f1})
        if (IsNotNullOrWhiteSpace(*wrong)) g1.push_back(*wrong);
}

}  // namespace MyProject
