#pragma once
#include "Platform/Core/Component.h"

namespace MyProject {

// Marks the root of a choice-button template, so works and tests can hold and clone it by type.
class ChoiceButtonComponent final : public Platform::Component {};

}  // namespace MyProject
