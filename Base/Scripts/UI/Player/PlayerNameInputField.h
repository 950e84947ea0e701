#pragma once
#include <functional>
#include <string>
#include "Base/Scripts/UI/InputField/InputFieldEvent.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"

namespace MyProject {

// The child-name field of the setup and settings forms: at most ten characters.
class PlayerNameInputField final : public Platform::Component {
public:
    const std::string& Text();
    void SetText(const std::string& text);
    // Not empty and not only blanks.
    bool IsValid();
    void SetOnChanged(std::function<void()> action);
    // Empties the field through it, so the change action runs.
    void Clear() { SetText(std::string()); }

protected:
    void Awake() override;

private:
    InputFieldEvent* Event();
    Platform::Ref<InputFieldEvent> m_inputFieldEvent;
};

}  // namespace MyProject
