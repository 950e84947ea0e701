#pragma once
#include "ComprehensionTest/Common/DrawPoint/DrawPointQuestion.h"

namespace MyProject {

// One question of the mirror test: the model stage, its colour and the turn of both grids.
struct DrawPointFlipSetupData1 : DrawPointStageQuestion {};

}  // namespace MyProject
