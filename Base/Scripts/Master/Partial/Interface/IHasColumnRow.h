#pragma once
// The grid-size contract is shared with the layout calculator of the app shell.
#include "Base/Scripts/System/LayoutPositionCalculator/IHasColumnRow.h"
