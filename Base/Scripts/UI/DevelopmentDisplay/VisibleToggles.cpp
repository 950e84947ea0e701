#include "Base/Scripts/UI/DevelopmentDisplay/DevelopmentToggle.h"
#include "Base/Scripts/UI/DevelopmentDisplay/VisibleDisabledWork.h"
#include "Base/Scripts/UI/DevelopmentDisplay/VisibleWorkIdText.h"

namespace MyProject {
namespace {
DevelopmentToggle& DisabledWork() {
    static DevelopmentToggle toggle;
    return toggle;
}
DevelopmentToggle& WorkIdText() {
    static DevelopmentToggle toggle;
    return toggle;
}
}  // namespace

bool VisibleDisabledWork::Value() { return DisabledWork().Value(); }
void VisibleDisabledWork::Initialize() { DisabledWork().Initialize(); }
void VisibleDisabledWork::Set(bool value) { DisabledWork().Set(value); }
void VisibleDisabledWork::OnChange(Platform::Component* component, std::function<void()> onChange) {
    DisabledWork().OnChange(component, std::move(onChange));
}
void VisibleDisabledWork::Reset() { DisabledWork().Reset(); }

bool VisibleWorkIdText::Value() { return WorkIdText().Value(); }
void VisibleWorkIdText::Initialize() { WorkIdText().Initialize(); }
void VisibleWorkIdText::Set(bool value) { WorkIdText().Set(value); }
void VisibleWorkIdText::OnChange(Platform::Component* component, std::function<void()> onChange) {
    WorkIdText().OnChange(component, onChange);
    if (onChange) onChange();
}
void VisibleWorkIdText::Reset() { WorkIdText().Reset(); }

}  // namespace MyProject
