#pragma once
#include <string>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectDot.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/IDragConnectPanel.h"

namespace MyProject {

class IWorkMixScene;

namespace SelectSameHiragana2 {

// What one panel shows.
class CharacterPanelData final {
public:
    CharacterPanelData() = default;
    CharacterPanelData(bool isVisible, std::string character, Platform::Color color, IWorkMixScene* workMixScene)
        : m_isVisible(isVisible), m_character(std::move(character)), m_color(color), m_workMixScene(workMixScene) {}

    bool IsVisible() const { return m_isVisible; }
    const std::string& Character() const { return m_character; }
    Platform::Color Color() const { return m_color; }
    IWorkMixScene* WorkMixScene() const { return m_workMixScene; }

private:
    bool m_isVisible = false;
    std::string m_character;
    Platform::Color m_color;
    IWorkMixScene* m_workMixScene = nullptr;
};

// A hiragana in a colour with a line dot; a tap speaks it. Panels of one hiragana belong together.
class CharacterPanel final : public Sorvel::CacheableBehaviour, public IDragConnectPanel<CharacterPanel> {
public:
    // Not visible: the panel's node is switched off and nothing else is done.
    void Setup(CharacterPanelData data);
    bool CanConnect(CharacterPanel* other) override { return other && other->m_data.Character() == m_data.Character(); }
    const CharacterPanelData& Data() const { return m_data; }
    DragConnectDot* GetDragConnectDot() const { return m_dragConnectDot.Get(); }

    Platform::Ref<Platform::TextMesh> m_characterText;
    Platform::Ref<ButtonEvent> m_button;
    Platform::Ref<DragConnectDot> m_dragConnectDot;
    PLATFORM_FIELDS(CharacterPanel, m_characterText, m_button, m_dragConnectDot)

private:
    CharacterPanelData m_data;
};

}  // namespace SelectSameHiragana2
}  // namespace MyProject
