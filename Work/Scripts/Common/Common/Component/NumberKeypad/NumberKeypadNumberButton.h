#pragma once
#include <functional>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// A digit key of the keypad.
class NumberKeypadNumberButton : public Sorvel::CacheableBehaviour {
public:
    void OnClick(std::function<void()> action) {
        if (auto* b = m_button.Get()) b->SetOnClick(std::move(action));
    }
    ButtonEvent* Button() const { return m_button.Get(); }

protected:
    Platform::Ref<ButtonEvent> m_button;

private:
    PLATFORM_FIELDS(NumberKeypadNumberButton, m_button)
};

// The 0 key: it types nothing while the entry is empty, and looks disabled then.
class NumberKeypadZeroButton final : public NumberKeypadNumberButton {
public:
    void Setup(bool isValid);
    bool IsValid() const { return m_isValid; }

private:
    Platform::Ref<Platform::Node> m_validBase;
    Platform::Ref<Platform::Node> m_invalidBase;
    bool m_isValid = true;
    PLATFORM_FIELDS_BASE(NumberKeypadZeroButton, NumberKeypadNumberButton, m_validBase, m_invalidBase)
};

}  // namespace MyProject
