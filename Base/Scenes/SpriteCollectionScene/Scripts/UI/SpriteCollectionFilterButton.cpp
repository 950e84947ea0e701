/*
 * Shows the chosen state through the frame image and reads it back from there, so no separate flag
 * can disagree; without a frame the button counts as unselected.
 */
#include "Base/Scenes/SpriteCollectionScene/Scripts/UI/SpriteCollectionFilterButton.h"
#include <utility>
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SpriteCollectionFilterButton, SpriteCollectionFilterButton);

void SpriteCollectionFilterButton::Setup(bool isSelected, std::function<void()> onClick) {
    if (auto* frame = m_selectedFrame.Get()) frame->SetEnabled(isSelected);
    if (auto* button = m_button.Get()) button->SetOnClick(std::move(onClick));
}

bool SpriteCollectionFilterButton::IsSelected() const {
    auto* frame = m_selectedFrame.Get();
    return frame && frame->Enabled();
}

}  // namespace MyProject
