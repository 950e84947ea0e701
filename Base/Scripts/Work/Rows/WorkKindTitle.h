#pragma once
#include <string_view>
#include <vector>
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"

namespace MyProject::WorkKindTitle {

// The default title of a kind, for a core that works of several kinds drive and that sets its own title
// whichever work drives it: the case's title ("" for a kind of one title) with the values filled in.
// A kind or case the shipped rows lack throws InvalidOperationException naming it.
WorkTitle Of(std::string_view kind, std::string_view titleCase = {}, const std::vector<WorkTitleValue>& values = {});

}  // namespace MyProject::WorkKindTitle
