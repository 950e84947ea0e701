/*
 * Fills the derived paths and lists of the theme work, folder and background rows, and resolves
 * the links between rows. Import computes the derived fields from the raw columns, so it has to
 * run before the getters that read them. Links are looked up in the static tables on first use and
 * kept as pointers, so even const getters write to the row's mutable fields.
 */
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include <cstdio>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"

namespace MyProject {

void ThemeWorkMaster::Import() {
    a1 = "theme_work_title/" + k + ".ogg";
    b1 = MasterText::IsNotBlank(k);
    // WorkBackgroundMasters() reads this list by position, 0 to 3, so it needs all four ids, in
    // this order.
    c1 = {e, f, g, h};
    d1 = "theme_work_thumbnail/" + i;
    e1 = "silhouette/" + j;
}

const std::array<const ThemeWorkBackgroundMaster*, 4>& ThemeWorkMaster::WorkBackgroundMasters() const {
    if (!m_hasWorkBackgroundMasters) {
        // at() throws std::out_of_range while c1 is still empty; the flag below is then not set,
        // so a later call starts over.
        for (size_t n = 0; n < 4; ++n) m_workBackgroundMasters[n] = ThemeWorkBackgroundMasterTable::FindByWorkBackgroundId(c1.at(n));
        m_hasWorkBackgroundMasters = true;
    }
    return m_workBackgroundMasters;
}

const MyProject::ThemeWorkFolderMaster* ThemeWorkMaster::ThemeWorkFolderMaster() const {
    if (!m_hasThemeWorkFolderMaster) {
        // A theme holds no folder id, so the folders are searched in table order and the first one
        // that lists this theme wins.
        for (const MyProject::ThemeWorkFolderMaster& folder : ThemeWorkFolderMasterTable::All())
            if (folder.HasThemeWorkId(a)) {
                m_themeWorkFolderMaster = &folder;
                break;
            }
        // Set even when no folder matched, so a null result is kept and the search is not
        // repeated.
        m_hasThemeWorkFolderMaster = true;
    }
    return m_themeWorkFolderMaster;
}

const MyProject::CommonSpriteMaster* ThemeWorkMaster::CommonSpriteMaster() const {
    if (!m_hasCommonSpriteMaster) {
        m_commonSpriteMaster = CommonSpriteMasterTable::FindByCommonSpriteId(j);
        m_hasCommonSpriteMaster = true;
    }
    return m_commonSpriteMaster;
}

bool ThemeWorkMaster::IsEnable() const {
    const MyProject::ThemeWorkFolderMaster* folder = ThemeWorkFolderMaster();
    return folder && folder->IsEnable();
}

void ThemeWorkFolderMaster::Import() { a1 = MasterText::ReplaceAll(b, " ", ""); }

bool ThemeWorkFolderMaster::HasThemeWorkId(const std::string& themeWorkId) const {
    if (!m_hasThemeWorkIdHashSet) {
        // Taken from c once; ids added to c after the first call would not be found.
        m_themeWorkIdHashSet = std::unordered_set<std::string>(c.begin(), c.end());
        m_hasThemeWorkIdHashSet = true;
    }
    return m_themeWorkIdHashSet.count(themeWorkId) > 0;
}

const ThemeWorkFolderColorMaster* ThemeWorkFolderMaster::ColorMaster() const {
    if (!m_hasColorMaster) {
        m_colorMaster = ThemeWorkFolderColorMasterTable::FindByThemeWorkFolderColorId(g);
        m_hasColorMaster = true;
    }
    return m_colorMaster;
}
Platform::Color ThemeWorkFolderMaster::BackgroundColor() const { return ColorMaster() ? ColorMaster()->BackgroundColor() : Platform::Color(0, 0, 0, 0); }
Platform::Color ThemeWorkFolderMaster::TextColor() const { return ColorMaster() ? ColorMaster()->TextColor() : Platform::Color(0, 0, 0, 0); }

void ThemeWorkBackgroundMaster::Import() {
    a1 = "Sprites/theme_work_stage_background/" + c + ".png";
    b1 = "Sprites/theme_work_stage_background/" + d + ".png";
    char number[16];
    // Pads to three digits: 7 gives "007.json", while 1234 stays "1234.json". The longest int, 11
    // characters with its sign, still fits the buffer.
    std::snprintf(number, sizeof number, "%03d", h);
    d1 = std::string("TextAsset/theme_work_map_data/") + number + ".json";
}

int ThemeWorkStagePageIndex(int stageNumber) {
    const int page = (stageNumber - 1) / 10;
    // Stage 10 gives 9 / 10 = 0, stage 11 gives 1, and stage 45 gives 4, which is cut to 3. Stages
    // of 0 or below end on page 0.
    return page < 0 ? 0 : (page > 3 ? 3 : page);
}


}  // namespace MyProject
