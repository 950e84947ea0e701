#pragma once
#include <functional>
#include <string>
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/UI/InputField.h"

namespace MyProject {

// Plain access to the text field of its node: parameterless callbacks and a silent setter, so a
// screen can fill the field from stored data without reacting to its own change.
class InputFieldEvent final : public Platform::Component {
public:
    const std::string& Text();
    // Through the field: the field's listeners run, OnChanged among them.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    int CharacterLimit();
    void SetCharacterLimit(int limit);
    Platform::InputField::ContentType ContentType();
    void SetContentType(Platform::InputField::ContentType type);
    // Password content while true, standard otherwise.
    void SetIsMask(bool isMask);
    int ToIntOrDefault(int defaultValue = 0);

    // Read and write: run after every change of the text, and when editing ends.
    std::function<void()>& OnChanged() { return m_onChanged; }
    std::function<void()>& OnEndEdit() { return m_onEndEdit; }

    Platform::InputField* Field();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::InputField> m_inputFieldCache;
    bool m_isCached = false;
    std::function<void()> m_onChanged;
    std::function<void()> m_onEndEdit;
};

}  // namespace MyProject
