#pragma once
#include "Platform/Core/Component.h"

namespace Platform {

// A press on this node leaves the selection as it is: the backdrop of a form, where a tap beside a
// control, or on one that is switched off and lets taps through, must not end the typing. Its node
// needs a ray cast target (a graphic with raycastTarget) to be hit at all.
class SelectionKeeper final : public Component {};

}  // namespace Platform
