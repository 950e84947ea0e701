#pragma once
#include "ComprehensionTest/Common/SameOrDifferent/SameOrDifferentLevels.h"

namespace MyProject {

// Two shadows, one shape or not; the sample shadow's shape; the odd shape out; four shadows all one shape or not; the group of one shape.
class ShadowSelectController1 final : public SameOrDifferent::Controller1 {};
class ShadowSelectController2 final : public SameOrDifferent::Controller2 {};
class ShadowSelectController3 final : public SameOrDifferent::Controller3 {};
class ShadowSelectController4 final : public SameOrDifferent::Controller4 {};
class ShadowSelectController5 final : public SameOrDifferent::Controller5 {};

}  // namespace MyProject
