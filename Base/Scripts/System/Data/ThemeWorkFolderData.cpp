/*
 * Turns a folder row into a chain of links, one per theme id in the row's order, each knowing its
 * own theme and the one before it. Lock state is not stored: it is worked out from the previous
 * theme's progress when asked. The links hold plain pointers, so the folder row and the child's
 * theme works must outlive the folder.
 */
#include "Base/Scripts/System/Data/ThemeWorkFolderData.h"

#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Scripts/System/Data/ThemeWorkData.h"
#include "Base/Scripts/System/Data/ThemeWorkDataExtensionMethods.h"

namespace MyProject {

// With the previous theme at 39 stages this link is locked, at 40 it opens. The first link has no
// previous theme and is open, as is a link whose previous id was not found.
bool ThemeWorkLinkedData::IsLock() const { return m_prevThemeWorkData && m_prevThemeWorkData->Progress() != 40; }

ThemeWorkFolderData::ThemeWorkFolderData(const MyProject::ThemeWorkFolderMaster& themeWorkFolderMaster,
                                         std::span<const MyProject::ThemeWorkData* const> allThemeWorkDatas)
    : m_themeWorkFolderMaster(&themeWorkFolderMaster) {
    const std::vector<std::string>& ids = themeWorkFolderMaster.ThemeWorkIds();
    std::vector<const MyProject::ThemeWorkData*> chain;
    chain.reserve(ids.size());
    // An id the child's list lacks adds a nullptr instead of being skipped, so link positions
    // still match the row's ids.
    for (const std::string& id : ids) chain.push_back(ThemeWorkDataExtensionMethods::FindByThemeWorkId(allThemeWorkDatas, id));
    m_themeWorkLinkedDatas.reserve(chain.size());
    // Ids A, B, C give A with no previous theme, B after A, and C after B; HasNext is true for A
    // and B and false for C.
    for (size_t k = 0; k < chain.size(); ++k)
        m_themeWorkLinkedDatas.emplace_back(*this, chain[k], k == 0 ? nullptr : chain[k - 1], k + 1 < chain.size());
}

const std::string& ThemeWorkFolderData::ThemeWorkFolderName() const { return m_themeWorkFolderMaster->ThemeWorkFolderName(); }
const std::string& ThemeWorkFolderData::Detail() const { return m_themeWorkFolderMaster->Detail(); }
int ThemeWorkFolderData::WorkLevel() const { return m_themeWorkFolderMaster->WorkLevel(); }
MyProject::ThemeWorkType ThemeWorkFolderData::ThemeWorkType() const { return m_themeWorkFolderMaster->ThemeWorkType(); }
bool ThemeWorkFolderData::IsEnable() const { return m_themeWorkFolderMaster->IsEnable(); }
Platform::Color ThemeWorkFolderData::BackgroundColor() const { return m_themeWorkFolderMaster->BackgroundColor(); }
Platform::Color ThemeWorkFolderData::TextColor() const { return m_themeWorkFolderMaster->TextColor(); }

}  // namespace MyProject
