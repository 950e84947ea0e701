#pragma once
#include "ComprehensionTest/Common/SameOrDifferent/SameOrDifferentLevels.h"

namespace MyProject {

// Two pictures, same pattern or not; the sample's pattern; the odd pattern out; four pictures all of one
// pattern or not; the group of one pattern.
class PatternSelectController1 final : public SameOrDifferent::Controller1 {};
class PatternSelectController2 final : public SameOrDifferent::Controller2 {};
class PatternSelectController3 final : public SameOrDifferent::Controller3 {};
class PatternSelectController4 final : public SameOrDifferent::Controller4 {};
class PatternSelectController5 final : public SameOrDifferent::Controller5 {};

}  // namespace MyProject
