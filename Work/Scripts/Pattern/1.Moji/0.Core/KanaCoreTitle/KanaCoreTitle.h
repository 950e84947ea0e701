#pragma once
#include <string_view>
#include <vector>
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject {

class WorkMixPatternSetupData;

// The title of a kana core, whichever work drives it: the default title of the core's kind (in
// Resources/Work/Rows/moji_kana_cores.json) for the script's case, with the values filled in, shown and
// spoken by the host. A kind or case the rows lack throws InvalidOperationException naming it.
namespace KanaCoreTitle {

void Set(const WorkMixPatternSetupData& setupData, std::string_view kind, bool isKatakana, const std::vector<WorkTitleValue>& values = {});
// The title of a case ("" for a kind of one title) with the values filled in, for a core that sets it
// on its scene itself.
WorkTitle Of(std::string_view kind, std::string_view titleCase, const std::vector<WorkTitleValue>& values);
// The same for a kind of one title.
void SetSingle(const WorkMixPatternSetupData& setupData, std::string_view kind, const std::vector<WorkTitleValue>& values = {});

}  // namespace KanaCoreTitle

}  // namespace MyProject
