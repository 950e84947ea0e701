#pragma once
#include <functional>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

class ButtonEvent;

// A dialog's dimmed backdrop; a tap on it is the dialog's own business (often: close it).
class DialogFade final : public Sorvel::CacheableBehaviour {
public:
    // Replaces any earlier action; empty for none.
    void SetOnClick(std::function<void()> action);
    // The next tap on the backdrop.
    Platform::Task<void> OnClickAsync();
    ButtonEvent* Button();

private:
    Platform::Ref<ButtonEvent> m_buttonEvent;
};

}  // namespace MyProject
