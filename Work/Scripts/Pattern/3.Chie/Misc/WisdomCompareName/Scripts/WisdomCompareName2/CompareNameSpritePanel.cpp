/*
 * Shows one picture with its name and decides whether a line may join it to another panel. Setup
 * stores a private copy of the data, and whether that copy exists tells the other methods if the
 * panel is in use.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomCompareName/Scripts/WisdomCompareName2/CompareNameSpritePanel.h"

#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::WisdomCompareName2 {

PLATFORM_REGISTER_COMPONENT(CompareNameSpritePanel, CompareNameSpritePanel);

void CompareNameSpritePanel::Setup(const CompareNameSpritePanelData* data, std::function<void()> onClick) {
    if (!data) {
        m_data.reset();
        GetNode()->SetActive(false);
        return;
    }
    GetNode()->SetActive(true);
    // A copy, because the caller's data may be a local that ends before the panel does.
    m_data = std::make_unique<CompareNameSpritePanelData>(*data);
    m_spriteRenderer->SetSprite(data->sprite);
    m_nameText->SetText(data->commonSpriteMaster->GetEmName(data->namePositionType));
    m_button->SetOnClick(std::move(onClick));
}

void CompareNameSpritePanel::Ready() {
    Platform::Node* text = m_nameText->GetNode();
    // Only x and y go to zero; z keeps its value.
    text->SetLocalScale({0.0f, 0.0f, text->LocalScale().z});
}

std::string CompareNameSpritePanel::Character() const {
    return m_data ? m_data->commonSpriteMaster->GetNameAtPosition(m_data->namePositionType) : std::string();
}

bool CompareNameSpritePanel::CanConnect(CompareNameSpritePanel* other) {
    // Both data checks matter: two panels without data would each give an empty character and so
    // compare as equal.
    return other && other != this && m_data && other->m_data && Character() == other->Character();
}

}  // namespace MyProject::WisdomCompareName2
