/*
 * Shared base for the gates' number keys and for the layout that holds them. Setup writes the
 * number and passes the button to the derived class, which attaches its own kind of press; the
 * array clears the presses of its keys in one call.
 */
#pragma once
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/CloneableComponentLayoutBase.h"
#include "Packages/Sorvel.Library/Runtime/CloneableComponentLayout/ICloneableComponent.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

namespace MyProject {

// A gate key: shows its data's Number and hands its button to the gate's own kind of press.
template <class Data>
class NumberKeyButtonBase : public Sorvel::CacheableBehaviour, public Sorvel::ICloneableComponent<Data> {
public:
    // Data needs a Number that std::to_string accepts. A missing text or button is skipped, so
    // SetupButton runs only with a real button.
    void Setup(const Data& data) override {
        if (auto* text = m_numberText.Get()) text->SetText(std::to_string(data.Number));
        if (auto* button = m_buttonEvent.Get()) SetupButton(*button, data);
    }
    void ClearButtonEvent() {
        if (auto* button = m_buttonEvent.Get()) button->ClearEvent();
    }
    ButtonEvent* Button() const { return m_buttonEvent.Get(); }
    Platform::Text* NumberText() const { return m_numberText.Get(); }

protected:
    virtual void SetupButton(ButtonEvent& button, const Data& data) = 0;

private:
    Platform::Ref<ButtonEvent> m_buttonEvent;
    Platform::Ref<Platform::Text> m_numberText;
    PLATFORM_FIELDS(NumberKeyButtonBase, m_buttonEvent, m_numberText)
};

template <class Button, class Data>
class NumberKeyButtonArrayBase : public Sorvel::CloneableComponentLayoutBase<Button, Data> {
public:
    void ClearButtonEvent() {
        // this-> is needed because Elements comes from a base that depends on the template
        // parameters. A null list and empty elements are skipped.
        if (const auto* elements = this->Elements())
            for (const auto& element : *elements)
                if (auto* e = element.Get()) e->ClearButtonEvent();
    }
};

}  // namespace MyProject
