/*
 * Splits two texts of a row into cells on import, and keeps the size and the highest cell value of
 * the first.
 */
#include "Base/Master/EraseSphereMaster/Master/Generated/Scripts/Runtime/WorkEraseSphere1PatternMaster.h"
#include <algorithm>
#include "Base/Scripts/System/StringSplitter/StringSplitter.h"

namespace MyProject {

namespace {
// A text without a line leaves no cells rather than failing the row.
StringSplitResult Read(const std::string& text) {
    // True for an empty text and for line breaks alone; a space already counts as content and goes
    // to the splitter.
    if (text.find_first_not_of("\r\n") == std::string::npos) return StringSplitResult(0, 0, {});
    return StringSplitter::Split(text);
}
}  // namespace

// Gives callers the same reading of a text, blank case included, as Import uses.
StringSplitResult WorkEraseSphere1PatternMaster::ReadStage(const std::string& text) { return Read(text); }

void WorkEraseSphere1PatternMaster::Import() {
    const StringSplitResult stage = Read(b);
    a1 = stage.Width();
    b1 = stage.Height();
    c1 = stage.Count();
    d1 = stage.Array();
    e1 = Read(c).Array();
    // max_element returns the end of an empty list, which must not be dereferenced, so a stage
    // without cells gets 0.
    f1 = d1.empty() ? 0 : *std::max_element(d1.begin(), d1.end());
}

}  // namespace MyProject
