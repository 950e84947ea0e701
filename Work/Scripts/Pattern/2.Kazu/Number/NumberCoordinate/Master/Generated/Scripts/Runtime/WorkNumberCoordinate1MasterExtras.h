/*
 * Builds a coordinate row's TableSize from two of its fields, cell count included.
 */
#pragma once
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberCoordinate/Master/Generated/Scripts/Runtime/WorkNumberCoordinate1Master.h"

namespace MyProject {

inline void WorkNumberCoordinate1Master::Import() { a1 = NumberCoordinate::TableSize(b, c); }

}  // namespace MyProject
