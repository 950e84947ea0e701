/*
 * Derives a verb row's joined text, picture path, voice list and size flag, and offers lookups
 * over verb rows.
 */
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"

namespace MyProject {

void WorkVerbPatternMaster::Import() {
    // Two spaces part the sentence from the text: "A" and "B" give "A  B".
    a1 = b + "  " + c;
    a2 = "Sprites/ugokino_kotoba/" + d + ".png";
    // Sentence voice first, then the verb's own voice; GetSentenceVoiceFileNames passes this order
    // on.
    a3 = {j, i};
    // Must come before the width is read below, since a4[0] needs an element. An empty list
    // becomes {0, 0}.
    if (a4.size() != 2) a4.resize(2, 0);
    // The limit itself counts as large: 2048 gives true, 2047 false.
    a5 = a4[0] >= LARGE_SPRITE_WIDTH;
}

std::vector<const WorkVerbPatternMaster*> WorkVerbPatternMaster::IncorrectMixVerbPatternMasters() const {
    const std::vector<WorkVerbPatternMaster>& all = WorkVerbPatternMasterTable::All();
    std::vector<const WorkVerbPatternMaster*> out;
    out.reserve(g.size());
    for (int id : g) {
        const WorkVerbPatternMaster* found = nullptr;
        for (const WorkVerbPatternMaster& row : all)
            if (row.VerbPatternId() == id) {
                found = &row;
                break;
            }
        // Pushes nullptr for an unknown id too, so entry n always answers id n of the list.
        out.push_back(found);
    }
    return out;
}

const WorkVerbPatternMaster* WorkVerbPatternMasterExtensionMethods::FindByVerbPatternId(std::span<const WorkVerbPatternMaster* const> rows,
                                                                                       int verbPatternId) {
    // Null entries are skipped here, so a list from IncorrectMixVerbPatternMasters can be searched
    // directly.
    for (const auto* row : rows)
        if (row && row->VerbPatternId() == verbPatternId) return row;
    return nullptr;
}
std::vector<std::string> WorkVerbPatternMasterExtensionMethods::GetSentenceVoiceFileNames(std::span<const WorkVerbPatternMaster* const> rows) {
    std::vector<std::string> out;
    // No null check, so filter out null entries first.
    for (const auto* row : rows) out.insert(out.end(), row->SentenceVoiceFileNames().begin(), row->SentenceVoiceFileNames().end());
    return out;
}
std::vector<std::string> WorkVerbPatternMasterExtensionMethods::GetLongVoiceFileNames(std::span<const WorkVerbPatternMaster* const> rows) {
    std::vector<std::string> out;
    for (const auto* row : rows) out.push_back(row->LongVoiceFileName());
    return out;
}

}  // namespace MyProject
