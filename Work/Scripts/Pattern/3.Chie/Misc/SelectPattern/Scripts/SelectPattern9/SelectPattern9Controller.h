#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/Common/PicturePanel.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/Common/SamePatternDraw.h"

namespace MyProject::SelectPattern9 {

// Two panels of pictures of one thing: in one every picture carries the named pattern, in the other no
// pattern comes twice; the child taps the panel that gathers the pattern.
class SelectPattern9Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static SamePattern::Needs Needs();

    const SamePattern::Pick& Drawn() const { return m_pick; }
    const SamePattern::TwoSets& Shown() const { return m_sets; }
    const std::vector<SpritePanel*>& Panels() const { return m_panels; }
    // The panel whose pictures all carry the pattern.
    const SpritePanel* GatheredPanel() const { return m_gatheredPanel; }

    Platform::Ref<SpritePanel> m_spritePanelSource;
    float m_spritePanelLayoutSpacing = 8.0f;
    int m_spritePanelColumn = 2;
    glm::vec2 m_spriteButtonLayoutSpacing{2.2f, 2.2f};
    LayoutArea m_maxColumnRowData{3, 2};
    PLATFORM_FIELDS(SelectPattern9Controller, m_spritePanelSource, m_spritePanelLayoutSpacing, m_spritePanelColumn, m_spriteButtonLayoutSpacing,
                    m_maxColumnRowData)

private:
    Platform::Task<> AnswerAsync(bool isCorrect, SpritePanel* panel);

    IWorkMixScene* m_scene = nullptr;
    SamePattern::Pick m_pick;
    SamePattern::TwoSets m_sets;
    std::vector<SpritePanel*> m_panels;
    const SpritePanel* m_gatheredPanel = nullptr;
};

}  // namespace MyProject::SelectPattern9
