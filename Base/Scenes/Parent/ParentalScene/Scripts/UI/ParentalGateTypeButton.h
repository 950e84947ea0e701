#pragma once
#include <functional>
#include <string>
#include <vector>
#include "Base/Scripts/System/SaveData/ParentalGateDialogType.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/Text.h"

namespace MyProject {

namespace ParentalGateDialogTypeExtensionMethods {
// The label of a gate type; only NORMAL and HARD have one.
std::string GetText(ParentalGateDialogType self);
}  // namespace ParentalGateDialogTypeExtensionMethods

// One choice of the parental gate's difficulty.
class ParentalGateTypeButton final : public Sorvel::CacheableBehaviour {
public:
    void Setup(ParentalGateDialogType type, bool isSelected, std::function<void()> onClick);
    bool IsSelected() const;

private:
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<Platform::Node> m_selectedBase;
    Platform::Ref<Platform::Node> m_unselectedBase;
    std::vector<Platform::Ref<Platform::Text>> m_texts;

public:
    PLATFORM_FIELDS(ParentalGateTypeButton, m_button, m_selectedBase, m_unselectedBase, m_texts)
};

}  // namespace MyProject
