#pragma once
#include "Platform/Core/Component.h"

namespace MyProject {

// Marks a control of a screen that the automatic-play test may click while this component is
// enabled; disabled, the test leaves the control alone. Screens only switch it on and off.
class UIAgingButton final : public Platform::Component {};

}  // namespace MyProject
