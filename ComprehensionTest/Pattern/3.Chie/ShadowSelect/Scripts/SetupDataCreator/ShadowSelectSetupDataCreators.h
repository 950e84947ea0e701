#pragma once
#include "ComprehensionTest/Common/SameOrDifferent/SameOrDifferentQuestions.h"

namespace MyProject::ShadowSelect {

// The question drawers of the five levels; their template names the family's source and its tables.
class SetupDataCreator1 final : public SameOrDifferent::SetupDataCreator {};
class SetupDataCreator2 final : public SameOrDifferent::SetupDataCreator {};
class SetupDataCreator3 final : public SameOrDifferent::SetupDataCreator {};
class SetupDataCreator4 final : public SameOrDifferent::SetupDataCreator {};
class SetupDataCreator5 final : public SameOrDifferent::SetupDataCreator {};

}  // namespace MyProject::ShadowSelect
