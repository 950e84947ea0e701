#pragma once
#include "Platform/Core/Component.h"

namespace MyProject::CutSprite {

// Marks a piece of the guide line that the line renderer makes from its templates, so a work can hide
// the guide once the cut is done.
class DashTemplate final : public Platform::Component {};

}  // namespace MyProject::CutSprite
