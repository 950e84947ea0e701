#pragma once
#include "ComprehensionTest/Common/DrawPoint/DrawPointQuestion.h"

namespace MyProject {

// One question of the copy or the mirror test: the model stage, its colour and the turn of both grids.
struct DrawPointSetupData1 : DrawPointStageQuestion {};

}  // namespace MyProject
