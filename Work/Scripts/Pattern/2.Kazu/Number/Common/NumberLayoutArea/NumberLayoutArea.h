#pragma once
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"

namespace MyProject::Number {

// The number works' name for the common layout area.
using NumberLayoutArea = LayoutArea;

}  // namespace MyProject::Number
