#pragma once
#include <functional>
#include "Base/Scripts/System/AndroidBackKey/IAndroidBackKeyClickable.h"
#include "Base/Scripts/UI/Button/ButtonSeType.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"

namespace MyProject {

class ButtonEvent;
class ButtonSe;

// A screen's Back button; the Back key presses it.
class BackButton final : public Sorvel::CacheableBehaviour, public IAndroidBackKeyClickable {
public:
    void SetOnClick(std::function<void()> action);
    // The sound of a tap.
    void SetSeType(ButtonSeType type);
    ButtonSeType SeType() const;
    bool Click() override;
    void SetRaycastTarget(bool raycastTarget);

private:
    ButtonEvent* Button();
    Platform::Ref<ButtonEvent> m_buttonEvent;
    Platform::Ref<ButtonSe> m_buttonSe;
};

}  // namespace MyProject
