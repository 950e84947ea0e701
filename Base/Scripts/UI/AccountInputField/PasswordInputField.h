#pragma once
#include <functional>
#include <string>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableBool.h"
#include "Platform/Core/Ref.h"

namespace MyProject {

class InputFieldEvent;
class ShowHidePasswordButton;

// A password field that starts hidden (dots) and flips with its show/hide button.
class PasswordInputField final : public Sorvel::CacheableBehaviour {
public:
    const std::string& Text();
    // Through the field, so the change action runs.
    void SetText(const std::string& text);
    // At least 6 characters.
    bool IsValid();
    void SetOnChanged(std::function<void()> action);
    // Empties the field and hides the password again.
    void Clear();
    bool IsShowPassword() const { return m_isShowPassword.Value(); }
    InputFieldEvent* Field();
    ShowHidePasswordButton* ShowHideButton();
    int RefreshCount() const { return m_refreshCount; }

protected:
    void Awake() override;

private:
    void Refresh();

    Platform::Ref<InputFieldEvent> m_inputField;
    Platform::Ref<ShowHidePasswordButton> m_showHideButton;
    Sorvel::SelectableBool m_isShowPassword{false};
    int m_refreshCount = 0;
};

}  // namespace MyProject
