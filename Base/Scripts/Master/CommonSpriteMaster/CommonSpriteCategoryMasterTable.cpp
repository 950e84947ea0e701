#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"

#include <cstdio>

namespace MyProject {

CommonSpriteCategoryMaster::CommonSpriteCategoryMaster(int commonSpriteCategoryId, std::string name, std::string voiceFileName, std::string tag)
    : m_commonSpriteCategoryId(commonSpriteCategoryId), m_name(std::move(name)), m_voiceFileName(std::move(voiceFileName)), m_tag(std::move(tag)) {
    m_nameWithNewLine = m_name;
    for (size_t at = m_nameWithNewLine.find("  "); at != std::string::npos; at = m_nameWithNewLine.find("  ", at + 1))
        m_nameWithNewLine.replace(at, 2, "\n");
}

const std::vector<CommonSpriteCategoryMaster>& CommonSpriteCategoryMasterTable::All() {
    static const std::vector<CommonSpriteCategoryMaster> all = [] {
        const char* rows[][2] = {{"いきもの", "animal"},        {"むし", "insect"},       {"みずの  いきもの", "water_animal"},
                                 {"たべもの", "food"},          {"くだもの", "fruit_vegetable"}, {"やさい", "fruit_vegetable"},
                                 {"しょくぶつ", "plant"},       {"のりもの", "vehicle"},  {"もの", "object"}};
        std::vector<CommonSpriteCategoryMaster> out;
        for (int index = 0; index < 9; ++index) {
            char voice[64];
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
    return &all[static_cast<size_t>(commonSpriteCategoryId - 1)];
}

}  // namespace MyProject
