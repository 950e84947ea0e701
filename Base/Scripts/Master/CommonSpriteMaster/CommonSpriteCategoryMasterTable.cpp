/*
 * Builds the nine picture categories from a fixed list and finds them by id. Ids come from the
 * position in that list, and the lookup relies on this by indexing directly instead of searching.
 * Each category also prepares a form of its name with line breaks when it is constructed.
 */
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"

#include <cstdio>

namespace MyProject {

CommonSpriteCategoryMaster::CommonSpriteCategoryMaster(int commonSpriteCategoryId, std::string name, std::string voiceFileName, std::string tag)
    : m_commonSpriteCategoryId(commonSpriteCategoryId), m_name(std::move(name)), m_voiceFileName(std::move(voiceFileName)), m_tag(std::move(tag)) {
    // Built piece by piece: g++ 12 warns falsely on an in-place replace here.
    for (size_t from = 0;;) {
        // Reads m_name, since the parameter name has already been moved from. "みずの  いきもの" becomes
        // "みずの", a line break and "いきもの"; a name without a gap is copied whole in one pass.
        const size_t at = m_name.find("  ", from);
        m_nameWithNewLine.append(m_name, from, at == std::string::npos ? std::string::npos : at - from);
        if (at == std::string::npos) break;
        m_nameWithNewLine += '\n';
        from = at + 2;
    }
}

const std::vector<CommonSpriteCategoryMaster>& CommonSpriteCategoryMasterTable::All() {
    static const std::vector<CommonSpriteCategoryMaster> all = [] {
        // The order fixes the ids, which the category filters refer to by number, so a row cannot
        // be moved or inserted on its own.
        const char* rows[][2] = {{"いきもの", "animal"},        {"むし", "insect"},       {"みずの  いきもの", "water_animal"},
                                 {"たべもの", "food"},          {"くだもの", "fruit_vegetable"}, {"やさい", "fruit_vegetable"},
                                 {"しょくぶつ", "plant"},       {"のりもの", "vehicle"},  {"もの", "object"}};
        std::vector<CommonSpriteCategoryMaster> out;
        for (int index = 0; index < 9; ++index) {
            char voice[64];
            // Voice numbers start at 0 but ids at 1: id 3 has voice 002.
            std::snprintf(voice, sizeof voice, "common_sprite_category/%03d_common_sprite_category.ogg", index);
            out.emplace_back(index + 1, rows[index][0], voice, rows[index][1]);
        }
        return out;
    }();
    return all;
}

const CommonSpriteCategoryMaster* CommonSpriteCategoryMasterTable::FindBy(int commonSpriteCategoryId) {
    const auto& all = All();
    if (commonSpriteCategoryId < 1 || commonSpriteCategoryId > static_cast<int>(all.size())) return nullptr;
    // Id 1 sits at position 0; the check above keeps the index inside the vector.
    return &all[static_cast<size_t>(commonSpriteCategoryId - 1)];
}

}  // namespace MyProject
