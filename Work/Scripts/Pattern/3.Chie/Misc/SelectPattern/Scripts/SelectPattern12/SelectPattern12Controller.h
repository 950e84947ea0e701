#pragma once
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/Common/PicturePanel.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/Common/SamePictureDraw.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::SelectPattern9 {

// Two panels of pictures of one thing: in one every picture is the same, in the other one picture
// differs; the child taps the panel whose pictures are all the same.
class SelectPattern12Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // A panel holds at most the layout limit's places.
    SelectPattern::Needs Needs() const;

    const std::vector<SpritePanel*>& Panels() const { return m_panels; }
    // The panel whose pictures are all the same.
    const SpritePanel* SamePanel() const { return m_samePanel; }

    Platform::Ref<SpritePanel> m_spritePanelSource;
    float m_spritePanelLayoutSpacing = 8.0f;
    int m_spritePanelColumn = 2;
    glm::vec2 m_spriteButtonLayoutSpacing{2.2f, 2.2f};
    LayoutArea m_maxColumnRowData{3, 2};
    PLATFORM_FIELDS(SelectPattern12Controller, m_spritePanelSource, m_spritePanelLayoutSpacing, m_spritePanelColumn, m_spriteButtonLayoutSpacing,
                    m_maxColumnRowData)

private:
    Platform::Task<> AnswerAsync(bool isCorrect, SpritePanel* panel);

    IWorkMixScene* m_scene = nullptr;
    std::vector<SpritePanel*> m_panels;
    const SpritePanel* m_samePanel = nullptr;
};

}  // namespace MyProject::SelectPattern9
