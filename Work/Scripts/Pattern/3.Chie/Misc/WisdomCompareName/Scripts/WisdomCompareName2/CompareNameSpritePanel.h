#pragma once
#include <functional>
#include <memory>
#include "Base/Scripts/Master/CommonSpriteMaster/NamePositionType.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/IDragConnectPanel.h"

namespace Platform {
class Sprite;
}

namespace MyProject {

class CommonSpriteMaster;

namespace WisdomCompareName2 {

// What a panel shows: a catalogue picture and the place of its name the task compares.
struct CompareNameSpritePanelData {
    CompareNameSpritePanelData(const CommonSpriteMaster* commonSpriteMaster, std::shared_ptr<Platform::Sprite> sprite, NamePositionType namePositionType)
        : commonSpriteMaster(commonSpriteMaster), sprite(std::move(sprite)), namePositionType(namePositionType) {}
    const CommonSpriteMaster* commonSpriteMaster;
    std::shared_ptr<Platform::Sprite> sprite;
    NamePositionType namePositionType;
};

// A picture with its name (emphasised at the compared place) and its line dots below it; a line joins
// it to a panel whose name has the same character at that place.
class CompareNameSpritePanel final : public Sorvel::CacheableBehaviour, public IDragConnectPanel<CompareNameSpritePanel> {
public:
    // No data: the panel's node goes inactive and nothing else happens.
    void Setup(const CompareNameSpritePanelData* data, std::function<void()> onClick);
    // Hides the name.
    void Ready();
    bool CanConnect(CompareNameSpritePanel* other) override;
    // The character of the name at the compared place; empty without data.
    std::string Character() const;
    const CommonSpriteMaster* Picture() const { return m_data ? m_data->commonSpriteMaster : nullptr; }

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_nameText;
    Platform::Ref<ButtonEvent> m_button;
    PLATFORM_FIELDS(CompareNameSpritePanel, m_spriteRenderer, m_nameText, m_button)

private:
    std::unique_ptr<CompareNameSpritePanelData> m_data;
};

}  // namespace WisdomCompareName2
}  // namespace MyProject
