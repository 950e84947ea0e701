#pragma once
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/Common/SamplePictureChoice.h"

namespace Platform {
class Node;
}

// The drag work of the sample-picture works keeps the namespace its screen was first given.
namespace MyProject::SelectPattern3 {

// The sample: one picture of a pair through the pair's window; two cards under it show the same window
// of both pictures. The child drags the matching card onto the sample; the other card dropped there is
// one miss and goes home.
class SelectSamePicture3Controller final : public SamplePictureChoice {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    int CorrectIndex() const { return m_correctIndex; }
    const std::vector<DraggableSpriteCard*>& SpriteCards() const { return m_spriteCards; }

    Platform::Ref<Platform::Node> m_sampleTransform;
    Platform::Ref<DropComponent> m_dropComponent;
    Platform::Ref<DraggableSpriteCard> m_spriteCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_spriteCardLayoutSpacing = 3.75f;

private:
    Platform::Task<> AnswerAsync(DraggableSpriteCard* card);

    std::vector<DraggableSpriteCard*> m_spriteCards;
    int m_correctIndex = 0;

public:
    PLATFORM_FIELDS_BASE(SelectSamePicture3Controller, SamplePictureChoice, m_sampleTransform, m_dropComponent, m_spriteCardSource, m_dragTutorial,
                         m_spriteCardLayoutSpacing)
};

}  // namespace MyProject::SelectPattern3
