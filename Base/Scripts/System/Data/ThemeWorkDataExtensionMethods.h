#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Enum/ThemeWorkType.h"

namespace MyProject {

class ThemeWorkData;

// Filters and totals over any list of a child's theme works; every filter keeps the input order.
namespace ThemeWorkDataExtensionMethods {

using ThemeWorkDataList = std::vector<const ThemeWorkData*>;

ThemeWorkDataList FindAllByWorkLevel(std::span<const ThemeWorkData* const> datas, int workLevel);
ThemeWorkDataList FindAllByThemeWorkType(std::span<const ThemeWorkData* const> datas, ThemeWorkType themeWorkType);
// Every listed theme needs a folder.
ThemeWorkDataList FindAllByThemeWorkFolderId(std::span<const ThemeWorkData* const> datas, const std::string& themeWorkFolderId);
const ThemeWorkData* FindByThemeWorkId(std::span<const ThemeWorkData* const> datas, const std::string& themeWorkId);
// One seal per completed stage.
int GetSealCount(std::span<const ThemeWorkData* const> datas);
// One certificate per theme at 40 stages.
int GetCertificateCount(std::span<const ThemeWorkData* const> datas);
std::vector<std::string> GetThemeWorkIds(std::span<const ThemeWorkData* const> datas);

}  // namespace ThemeWorkDataExtensionMethods

}  // namespace MyProject
