#pragma once
#include <string_view>
#include <vector>
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject {
class WorkMixPatternSetupData;
}

namespace MyProject::WorkKindTitle {

// The default title of a kind, for a core that works of several kinds drive and that sets its own title
// whichever work drives it: the case's title ("" for a kind of one title) with the values filled in.
// A kind or case the shipped rows lack throws InvalidOperationException naming it.
WorkTitle Of(std::string_view kind, std::string_view titleCase = {}, const std::vector<WorkTitleValue>& values = {});

// Shows and speaks a core's title: the title of the row it is handed (the row's own or its kind's),
// or, when there is no row or the row's kind gives none (a work of another kind driving the core),
// the default title of the core's own kind (of titleCase for a kind of cases); the values filled in either way.
void Set(const WorkMixPatternSetupData& setupData, std::string_view coreKind, const std::vector<WorkTitleValue>& values = {},
         std::string_view titleCase = {});

}  // namespace MyProject::WorkKindTitle
