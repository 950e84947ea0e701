#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Pattern/3.Chie/SamplePictureMaze/Scripts/Common/SamplePictureChoice.h"

namespace MyProject::SamePicture::SamePicture3 {

// A group of pictures tapped as a whole.
class SpritePanel final : public Sorvel::CacheableBehaviour {
public:
    // One picture node per position under the parent, showing sprites[i]; they pop in, with the sound
    // only when isPlaySe.
    void Setup(const std::vector<std::shared_ptr<Platform::Sprite>>& sprites, const std::vector<glm::vec2>& layoutPositions, bool isPlaySe);
    const std::vector<Platform::SpriteRenderer*>& Pictures() const { return m_pictures; }
    ButtonEvent* Button() const { return m_button.Get(); }

    Platform::Ref<Platform::SpriteRenderer> m_spriteTransformSource;
    Platform::Ref<Platform::Node> m_spriteTransformParent;
    Platform::Ref<ButtonEvent> m_button;

private:
    std::vector<Platform::SpriteRenderer*> m_pictures;

public:
    PLATFORM_FIELDS(SpritePanel, m_spriteTransformSource, m_spriteTransformParent, m_button)
};

// Two panels of two pictures of the same window of a pair: one panel holds one picture twice, the other
// both; the child taps the panel of the same picture. Tables "tasks" and "patterns" (the pairs).
class SamePicture3Controller final : public SamplePictureChoice {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    Platform::Task<> AnswerAsync(int index);

    std::vector<SpritePanel*> m_panels;
    int m_correctIndex = 0;

    Platform::Ref<SpritePanel> m_spritePanelSource;
    float m_spritePanelLayoutSpacing = 7.6f;
    float m_spriteTransformLayoutSpacing = 3.0f;
    LayoutArea m_maxColumnRowData{2, 2};

public:
    PLATFORM_FIELDS_BASE(SamePicture3Controller, SamplePictureChoice, m_spritePanelSource, m_spritePanelLayoutSpacing, m_spriteTransformLayoutSpacing,
                         m_maxColumnRowData)
};

}  // namespace MyProject::SamePicture::SamePicture3
