#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"

#include <charconv>

namespace MyProject {

namespace {

// The ids are typed in as text; one that is not a whole decimal number counts as 0, which no pattern row has.
std::vector<int> ParsePatternIds(const std::vector<std::string>& texts) {
    std::vector<int> ids;
    ids.reserve(texts.size());
    for (const std::string& text : texts) {
        int value = 0;
        const char* end = text.data() + text.size();
        auto [last, error] = std::from_chars(text.data(), end, value);
        ids.push_back(error == std::errc() && last == end ? value : 0);
    }
    return ids;
}

}  // namespace

void ComprehensionTestLevelMaster::Import() { a1 = ParsePatternIds(b); }

void ComprehensionTestLevelChoiceCountMaster::Import() { a1 = ParsePatternIds(c); }

}  // namespace MyProject
