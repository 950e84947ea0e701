/*
 * Fills the derived fields of a word row from its stored columns, and copies single columns out of
 * a list of rows, one entry per row in the same order.
 */
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"

namespace MyProject {

void WorkOnomatopoeia1PatternMaster::Import() {
    // Guarantees that a1[0] exists for the next line; missing sizes become 0 and surplus entries
    // are dropped.
    if (a1.size() != 2) a1.resize(2, 0);
    // The limit is inclusive: a width of 2048 is large, 2047 is not.
    a2 = a1[0] >= LARGE_SPRITE_WIDTH;
    a3 = f == ANIMAL_CATEGORY;
    a5 = MasterText::Characters(c);
}

std::vector<std::string> WorkOnomatopoeia1PatternMasterExtensionMethods::GetOnomatopoeias(std::span<const WorkOnomatopoeia1PatternMaster* const> rows) {
    std::vector<std::string> out;
    for (const auto* row : rows) out.push_back(row->Onomatopoeia());
    return out;
}
std::vector<std::string> WorkOnomatopoeia1PatternMasterExtensionMethods::GetShortVoiceFileNames(
    std::span<const WorkOnomatopoeia1PatternMaster* const> rows) {
    std::vector<std::string> out;
    for (const auto* row : rows) out.push_back(row->ShortVoiceFileName());
    return out;
}

}  // namespace MyProject
