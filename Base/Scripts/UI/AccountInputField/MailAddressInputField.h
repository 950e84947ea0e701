#pragma once
#include <functional>
#include <string>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/EngineLocal.h"
#include "Platform/Core/Ref.h"

namespace MyProject {

class InputFieldEvent;

// The mail address field of the account screens; the address's form is the account service's business.
class MailAddressInputField final : public Sorvel::CacheableBehaviour {
public:
    const std::string& Text();
    void SetText(const std::string& text);
    // Not empty.
    bool IsValid();
    void SetOnChanged(std::function<void()> action);
    void Clear() { SetText(""); }
    InputFieldEvent* Field();

protected:
    void Awake() override;

private:
    Platform::Ref<InputFieldEvent> m_inputField;
};

// Shows the signed-in account's mail address.
class MailAddressText final : public Sorvel::CacheableBehaviour {
public:
    void Setup();
    // Where the address comes from; the default asks the account layer.
    static Platform::EngineLocal<std::function<std::string()>> OnGetUserMailAddress;
};

}  // namespace MyProject
