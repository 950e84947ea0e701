#pragma once
#include <memory>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/IDragConnectPanel.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/Common/SamplePictureChoice.h"

namespace MyProject {
class DragConnectComponentLine;
}  // namespace MyProject

namespace MyProject::SelectSamePicture::SelectSamePicture2 {

// A panel a line may join: it stands for one picture, and a line is right between two panels that
// stand for the same one.
class SpritePanel final : public Sorvel::CacheableBehaviour, public IDragConnectPanel<SpritePanel> {
public:
    void Setup(std::shared_ptr<Platform::Sprite> sprite) { m_sprite = std::move(sprite); }
    bool CanConnect(SpritePanel* other) override { return other != nullptr && m_sprite != nullptr && other->m_sprite == m_sprite; }
    const std::shared_ptr<Platform::Sprite>& Sprite() const { return m_sprite; }

private:
    std::shared_ptr<Platform::Sprite> m_sprite;
};

// The sample at the left, one picture of a pair through the pair's window; both pictures through it
// at the right in random order. The child draws a line from the sample to the same picture; a line
// to the other is one miss each time it arrives there.
class SelectSamePicture2Controller final : public SamplePictureChoice {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    Platform::Ref<SpritePanel> m_leftSpritePanel;
    std::vector<Platform::Ref<SpritePanel>> m_rightSpritePanels;
    // The left panel first, then the right ones in their order.
    std::vector<Platform::Ref<SpritePanel>> m_spritePanels;
    Platform::Ref<DragTutorial> m_dragTutorial;

private:
    Platform::Task<> HitAsync(SpritePanel* start, SpritePanel* end, DragConnectComponentLine* line, bool isCorrect);

public:
    PLATFORM_FIELDS_BASE(SelectSamePicture2Controller, SamplePictureChoice, m_dragConnectComponent, m_leftSpritePanel, m_rightSpritePanels,
                         m_spritePanels, m_dragTutorial)
};

}  // namespace MyProject::SelectSamePicture::SelectSamePicture2
