/*
 * Gives each switch type its own DevelopmentToggle and forwards the static calls of
 * DevelopmentSwitch to it. The two OnChange functions differ in whether the callback also runs at
 * registration.
 */
#include "Base/Scripts/UI/DevelopmentDisplay/DevelopmentToggle.h"
#include "Base/Scripts/UI/DevelopmentDisplay/VisibleDisabledWork.h"
#include "Base/Scripts/UI/DevelopmentDisplay/VisibleWorkIdText.h"

namespace MyProject {

template <class TSwitch>
DevelopmentToggle& DevelopmentSwitch<TSwitch>::Toggle() {
    // One static exists per TSwitch and is created on the first call, so the two switches share
    // neither value nor listeners.
    static DevelopmentToggle toggle;
    return toggle;
}
template <class TSwitch>
bool DevelopmentSwitch<TSwitch>::Value() {
    return Toggle().Value();
}
template <class TSwitch>
void DevelopmentSwitch<TSwitch>::Initialize() {
    Toggle().Initialize();
}
template <class TSwitch>
void DevelopmentSwitch<TSwitch>::Set(bool value) {
    Toggle().Set(value);
}
template <class TSwitch>
void DevelopmentSwitch<TSwitch>::Reset() {
    Toggle().Reset();
}

// The headers declare these instantiations extern, so a new switch type needs its own line here.
template class DevelopmentSwitch<VisibleDisabledWork>;
template class DevelopmentSwitch<VisibleWorkIdText>;

void VisibleDisabledWork::OnChange(Platform::Component* component, std::function<void()> onChange) {
    Toggle().OnChange(component, std::move(onChange));
}

void VisibleWorkIdText::OnChange(Platform::Component* component, std::function<void()> onChange) {
    // Copied, not moved, because the callback is still needed for the call below.
    Toggle().OnChange(component, onChange);
    if (onChange) onChange();
}

}  // namespace MyProject
