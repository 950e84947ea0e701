#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

namespace MyProject {

// A text button of a choice dialog: every text shows the label, and a marked and an unmarked look.
class ChoiceButtonBase : public Sorvel::CacheableBehaviour {
public:
    ButtonEvent* Button() const { return m_button.Get(); }
    bool IsSelectedLook() const;
    const std::string& Label() const;

protected:
    void Show(const std::string& label, bool isSelected, const std::function<void()>& onClick);

private:
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::Node> m_selectedBase;
    Platform::Ref<Platform::Node> m_unselectedBase;
    std::vector<Platform::Ref<Platform::Text>> m_texts;

public:
    PLATFORM_FIELDS(ChoiceButtonBase, m_button, m_selectedBase, m_unselectedBase, m_texts)
};

}  // namespace MyProject
