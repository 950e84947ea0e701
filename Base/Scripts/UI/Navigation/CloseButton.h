#pragma once
#include <functional>
#include "Base/Scripts/System/AndroidBackKey/IAndroidBackKeyClickable.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"

namespace MyProject {

class ButtonEvent;

// A dialog's close button; the Back key presses it.
class CloseButton final : public Sorvel::CacheableBehaviour, public IAndroidBackKeyClickable {
public:
    void SetOnClick(std::function<void()> action);
    bool Click() override;
    ButtonEvent* Button();

private:
    Platform::Ref<ButtonEvent> m_buttonEvent;
};

}  // namespace MyProject
