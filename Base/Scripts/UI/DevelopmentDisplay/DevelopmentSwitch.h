#pragma once

namespace MyProject {

class DevelopmentToggle;

// The static face of one app-wide development switch: TSwitch names the switch and gives it its own
// state. Defined and instantiated beside the toggles, so callers need not see DevelopmentToggle.
template <class TSwitch>
class DevelopmentSwitch {
public:
    static bool Value();
    static void Initialize();
    static void Set(bool value);
    // Test support: back to the state before Initialize.
    static void Reset();

protected:
    static DevelopmentToggle& Toggle();
};

}  // namespace MyProject
