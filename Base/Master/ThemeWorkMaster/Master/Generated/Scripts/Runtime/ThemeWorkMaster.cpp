#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include <cstdio>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"

namespace MyProject {

ThemeWorkMaster::ThemeWorkMaster(std::string themeWorkId, std::string themeWorkName, int workLevel, MyProject::ThemeWorkType themeWorkType,
                                 std::string workBackgroundId1, std::string workBackgroundId2, std::string workBackgroundId3,
                                 std::string workBackgroundId4, std::string thumbnailFileName, std::string commonSpriteId, std::string voiceFileName,
                                 bool canAging)
    : a(std::move(themeWorkId)),
      b(std::move(themeWorkName)),
      c(workLevel),
      d(themeWorkType),
      e(std::move(workBackgroundId1)),
      f(std::move(workBackgroundId2)),
      g(std::move(workBackgroundId3)),
      h(std::move(workBackgroundId4)),
      i(std::move(thumbnailFileName)),
      j(std::move(commonSpriteId)),
      k(std::move(voiceFileName)),
      l(canAging) {
    Import();
}

void ThemeWorkMaster::Import() {
    a1 = "theme_work_title/" + k + ".ogg";
    b1 = MasterText::IsNotBlank(k);
    c1 = {e, f, g, h};
    d1 = "theme_work_thumbnail/" + i;
    e1 = "silhouette/" + j;
}

const std::array<const ThemeWorkBackgroundMaster*, 4>& ThemeWorkMaster::WorkBackgroundMasters() const {
    if (!m_hasWorkBackgroundMasters) {
        for (size_t n = 0; n < 4; ++n) m_workBackgroundMasters[n] = ThemeWorkBackgroundMasterTable::FindByWorkBackgroundId(c1.at(n));
        m_hasWorkBackgroundMasters = true;
    }
    return m_workBackgroundMasters;
}

const MyProject::ThemeWorkFolderMaster* ThemeWorkMaster::ThemeWorkFolderMaster() const {
    if (!m_hasThemeWorkFolderMaster) {
        for (const MyProject::ThemeWorkFolderMaster& folder : ThemeWorkFolderMasterTable::All())
            if (folder.HasThemeWorkId(a)) {
                m_themeWorkFolderMaster = &folder;
                break;
            }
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

std::string ThemeWorkMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<ThemeWorkMaster> ThemeWorkMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<ThemeWorkMaster>(text, tableName);
}

ThemeWorkFolderMaster::ThemeWorkFolderMaster(std::string themeWorkFolderId, std::string themeWorkFolderName, std::vector<std::string> themeWorkIds,
                                             int workLevel, std::string detail, MyProject::ThemeWorkType themeWorkType,
                                             std::string themeWorkFolderColorId, bool isEnable)
    : a(std::move(themeWorkFolderId)),
      b(std::move(themeWorkFolderName)),
      c(std::move(themeWorkIds)),
      d(workLevel),
      e(std::move(detail)),
      f(themeWorkType),
      g(std::move(themeWorkFolderColorId)),
      h(isEnable) {
    Import();
}

void ThemeWorkFolderMaster::Import() { a1 = MasterText::ReplaceAll(b, " ", ""); }

bool ThemeWorkFolderMaster::HasThemeWorkId(const std::string& themeWorkId) const {
    if (!m_hasThemeWorkIdHashSet) {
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

std::string ThemeWorkFolderMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<ThemeWorkFolderMaster> ThemeWorkFolderMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<ThemeWorkFolderMaster>(text, tableName);
}

std::string ThemeWorkFolderColorMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<ThemeWorkFolderColorMaster> ThemeWorkFolderColorMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<ThemeWorkFolderColorMaster>(text, tableName);
}

ThemeWorkBackgroundMaster::ThemeWorkBackgroundMaster(std::string workBackgroundId, std::string templateName, std::string groundSpriteName,
                                                     std::string skySpriteName, Platform::Color backgroundColor, float bottom, float multiplier,
                                                     int themeWorkMapId, std::vector<int> sealIds)
    : a(std::move(workBackgroundId)),
      b(std::move(templateName)),
      c(std::move(groundSpriteName)),
      d(std::move(skySpriteName)),
      e(backgroundColor),
      f(bottom),
      g(multiplier),
      h(themeWorkMapId),
      i(std::move(sealIds)) {
    Import();
}

void ThemeWorkBackgroundMaster::Import() {
    a1 = "Sprites/theme_work_stage_background/" + c + ".png";
    b1 = "Sprites/theme_work_stage_background/" + d + ".png";
    char number[16];
    std::snprintf(number, sizeof number, "%03d", h);
    d1 = std::string("TextAsset/theme_work_map_data/") + number + ".json";
}

std::string ThemeWorkBackgroundMaster::ToString() const { return MasterJson::ToString(*this); }
std::vector<ThemeWorkBackgroundMaster> ThemeWorkBackgroundMaster::ParseTable(const std::string& text, const std::string& tableName) {
    return MasterJson::ParseRows<ThemeWorkBackgroundMaster>(text, tableName);
}

int ThemeWorkStagePageIndex(int stageNumber) {
    const int page = (stageNumber - 1) / 10;
    return page < 0 ? 0 : (page > 3 ? 3 : page);
}

namespace {
template <class Row>
using Keyed = KeyedResourceMasterTable<Row, std::string>;

Keyed<ThemeWorkMaster>& Themes() {
    static Keyed<ThemeWorkMaster> t("theme_work", "themeWorkId", &ThemeWorkMaster::ParseTable, [](const ThemeWorkMaster& r) { return r.ThemeWorkId(); });
    return t;
}
Keyed<ThemeWorkFolderMaster>& Folders() {
    static Keyed<ThemeWorkFolderMaster> t("theme_work_folder", "themeWorkFolderId", &ThemeWorkFolderMaster::ParseTable,
                                          [](const ThemeWorkFolderMaster& r) { return r.ThemeWorkFolderId(); });
    return t;
}
Keyed<ThemeWorkFolderColorMaster>& Colors() {
    static Keyed<ThemeWorkFolderColorMaster> t("theme_work_folder_color", "themeWorkFolderColorId", &ThemeWorkFolderColorMaster::ParseTable,
                                               [](const ThemeWorkFolderColorMaster& r) { return r.ThemeWorkFolderColorId(); });
    return t;
}
Keyed<ThemeWorkBackgroundMaster>& Backgrounds() {
    static Keyed<ThemeWorkBackgroundMaster> t("theme_work_background", "workBackgroundId", &ThemeWorkBackgroundMaster::ParseTable,
                                              [](const ThemeWorkBackgroundMaster& r) { return r.WorkBackgroundId(); });
    return t;
}
}  // namespace

const std::vector<ThemeWorkMaster>& ThemeWorkMasterTable::All() { return Themes().All(); }
const std::vector<std::string>& ThemeWorkMasterTable::ThemeWorkIds() { return Themes().Keys(); }
const ThemeWorkMaster* ThemeWorkMasterTable::FindByThemeWorkId(const std::string& id) { return Themes().FindBy(id); }
std::vector<const ThemeWorkMaster*> ThemeWorkMasterTable::FindAllByThemeWorkId(std::span<const std::string> ids) { return Themes().FindAllBy(ids); }

// Folder rows are pointed at by theme rows; the keyed table keeps them alive once indexed.
const std::vector<ThemeWorkFolderMaster>& ThemeWorkFolderMasterTable::All() {
    Folders().Keys();
    return Folders().All();
}
const std::vector<std::string>& ThemeWorkFolderMasterTable::ThemeWorkFolderIds() { return Folders().Keys(); }
const ThemeWorkFolderMaster* ThemeWorkFolderMasterTable::FindByThemeWorkFolderId(const std::string& id) { return Folders().FindBy(id); }
std::vector<const ThemeWorkFolderMaster*> ThemeWorkFolderMasterTable::FindAllByThemeWorkFolderId(std::span<const std::string> ids) {
    return Folders().FindAllBy(ids);
}

const std::vector<ThemeWorkFolderColorMaster>& ThemeWorkFolderColorMasterTable::All() { return Colors().All(); }
const std::vector<std::string>& ThemeWorkFolderColorMasterTable::ThemeWorkFolderColorIds() { return Colors().Keys(); }
const ThemeWorkFolderColorMaster* ThemeWorkFolderColorMasterTable::FindByThemeWorkFolderColorId(const std::string& id) { return Colors().FindBy(id); }
std::vector<const ThemeWorkFolderColorMaster*> ThemeWorkFolderColorMasterTable::FindAllByThemeWorkFolderColorId(std::span<const std::string> ids) {
    return Colors().FindAllBy(ids);
}

const std::vector<ThemeWorkBackgroundMaster>& ThemeWorkBackgroundMasterTable::All() { return Backgrounds().All(); }
const std::vector<std::string>& ThemeWorkBackgroundMasterTable::WorkBackgroundIds() { return Backgrounds().Keys(); }
const ThemeWorkBackgroundMaster* ThemeWorkBackgroundMasterTable::FindByWorkBackgroundId(const std::string& id) { return Backgrounds().FindBy(id); }
std::vector<const ThemeWorkBackgroundMaster*> ThemeWorkBackgroundMasterTable::FindAllByWorkBackgroundId(std::span<const std::string> ids) {
    return Backgrounds().FindAllBy(ids);
}

}  // namespace MyProject
