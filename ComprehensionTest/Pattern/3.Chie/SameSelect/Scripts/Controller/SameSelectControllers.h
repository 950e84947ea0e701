#pragma once
#include "ComprehensionTest/Common/SameOrDifferent/SameOrDifferentLevels.h"

namespace MyProject {

// Two pictures, one picture or not; the sample's picture; the odd picture out; four pictures all one picture or not; the group of one picture.
class SameSelectController1 final : public SameOrDifferent::Controller1 {};
class SameSelectController2 final : public SameOrDifferent::Controller2 {};
class SameSelectController3 final : public SameOrDifferent::Controller3 {};
class SameSelectController4 final : public SameOrDifferent::Controller4 {};
class SameSelectController5 final : public SameOrDifferent::Controller5 {};

}  // namespace MyProject
