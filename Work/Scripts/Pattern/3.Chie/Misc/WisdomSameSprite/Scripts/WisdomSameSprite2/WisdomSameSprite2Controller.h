#pragma once
#include <memory>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSelectAlignment/Scripts/Common/SelectAlignmentPanels.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
}  // namespace MyProject

namespace MyProject::WisdomSameSprite2 {

using Rows = std::vector<const CommonSpriteMaster*>;

// A sample of things of one category and answer panels of as many things; only one panel holds every
// thing of the sample, each other lacks one and holds another thing of the category instead. The
// sizes are the template's, the same for every task.
class WisdomSameSprite2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The sample (count things of the category's usable pictures) and panelCount sets: the sample's
    // things once, in a random place among the sets, and wrong sets of count - 1 of them with one other
    // thing of the category (the whole category). Empty when the category has too few things.
    struct Sets {
        Rows correct;
        std::vector<Rows> sets;
        size_t correctIndex = 0;
    };
    static Sets DrawSets(int categoryId, int count, int panelCount);
    // At least count usable things and one more thing in every category.
    static bool CanDraw(int count);

private:
    std::vector<WisdomSelectAlignment1::SpritePtr> GetSprites(const Rows& rows) const;
    Platform::Task<> AnswerAsync(const Rows* rows, WisdomSelectAlignment2::SpritePanel* panel);

    IWorkMixScene* m_scene = nullptr;
    Sets m_sets;
    Rows m_distinct;
    std::vector<WisdomSelectAlignment1::SpritePtr> m_sprites;
    std::vector<WisdomSelectAlignment2::SpritePanel*> m_panels;

    Platform::Ref<WisdomSelectAlignment2::SampleSpritePanel> m_sampleSpritePanel;
    Platform::Ref<WisdomSelectAlignment2::SpritePanel> m_spritePanelSource;
    int m_spritePanelCount = 4;
    int m_spritePanelColumn = 2;
    float m_spritePanelLayoutSpacing = 5.0f;
    int m_spriteCount = 3;
    int m_spriteColumn = 3;
    float m_spriteLayoutSpacing = 1.4f;
    float m_sampleSpritePanelLayoutSpacing = 1.7f;

public:
    PLATFORM_FIELDS(WisdomSameSprite2Controller, m_sampleSpritePanel, m_spritePanelSource, m_spritePanelCount, m_spritePanelColumn,
                    m_spritePanelLayoutSpacing, m_spriteCount, m_spriteColumn, m_spriteLayoutSpacing, m_sampleSpritePanelLayoutSpacing)
};

}  // namespace MyProject::WisdomSameSprite2
