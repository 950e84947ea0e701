/*
 * Five empty subclasses give the same-object test distinct result cell types, numbered 1 to 5,
 * that all inherit SameOrDifferent::ResultCell's behaviour unchanged.
 */
#pragma once
#include "ComprehensionTest/Common/SameOrDifferent/SameOrDifferentLevels.h"

namespace MyProject::SameSelect {

class ResultCell1 final : public SameOrDifferent::ResultCell {};
class ResultCell2 final : public SameOrDifferent::ResultCell {};
class ResultCell3 final : public SameOrDifferent::ResultCell {};
class ResultCell4 final : public SameOrDifferent::ResultCell {};
class ResultCell5 final : public SameOrDifferent::ResultCell {};

}  // namespace MyProject::SameSelect
