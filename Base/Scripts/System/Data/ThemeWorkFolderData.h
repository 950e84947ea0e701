#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Enum/ThemeWorkType.h"
#include "Platform/Core/Color.h"

namespace MyProject {

class ThemeWorkData;
class ThemeWorkFolderData;
class ThemeWorkFolderMaster;

// One link of a theme folder's chain: a theme work opens once the one before it has its certificate.
class ThemeWorkLinkedData final {
public:
    ThemeWorkLinkedData(const MyProject::ThemeWorkFolderData& themeWorkFolderData, const MyProject::ThemeWorkData* themeWorkData,
                        const MyProject::ThemeWorkData* prevThemeWorkData, bool hasNext)
        : m_prevThemeWorkData(prevThemeWorkData), m_themeWorkFolderData(&themeWorkFolderData), m_themeWorkData(themeWorkData), m_hasNext(hasNext) {}

    const MyProject::ThemeWorkFolderData& ThemeWorkFolderData() const { return *m_themeWorkFolderData; }
    // nullptr when the child's list has no theme of the folder's id.
    const MyProject::ThemeWorkData* ThemeWorkData() const { return m_themeWorkData; }
    bool HasNext() const { return m_hasNext; }
    // Read through to the previous theme's live progress.
    bool IsLock() const;

private:
    const MyProject::ThemeWorkData* m_prevThemeWorkData;
    const MyProject::ThemeWorkFolderData* m_themeWorkFolderData;
    const MyProject::ThemeWorkData* m_themeWorkData;
    bool m_hasNext;
};

// A theme folder for one child: the chain of its theme works in the row's order.
class ThemeWorkFolderData final {
public:
    ThemeWorkFolderData(const ThemeWorkFolderMaster& themeWorkFolderMaster, std::span<const MyProject::ThemeWorkData* const> allThemeWorkDatas);
    // The links point back at this folder.
    ThemeWorkFolderData(const ThemeWorkFolderData&) = delete;
    ThemeWorkFolderData& operator=(const ThemeWorkFolderData&) = delete;

    const MyProject::ThemeWorkFolderMaster& ThemeWorkFolderMaster() const { return *m_themeWorkFolderMaster; }
    const std::string& ThemeWorkFolderName() const;
    const std::string& Detail() const;
    int WorkLevel() const;
    MyProject::ThemeWorkType ThemeWorkType() const;
    bool IsEnable() const;
    Platform::Color BackgroundColor() const;
    Platform::Color TextColor() const;
    const std::vector<ThemeWorkLinkedData>& ThemeWorkLinkedDatas() const { return m_themeWorkLinkedDatas; }

    // Every folder is spaced from the next one.
    bool IsSpacing(std::span<const MyProject::ThemeWorkFolderMaster* const>) const { return true; }

private:
    const MyProject::ThemeWorkFolderMaster* m_themeWorkFolderMaster;
    std::vector<ThemeWorkLinkedData> m_themeWorkLinkedDatas;
};

}  // namespace MyProject
