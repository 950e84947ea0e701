#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/TrumpMaster/TrumpType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/Panel/EmptyPanel.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TrumpPattern/Scripts/TrumpPatternTwoSided/TrumpPatternSpritePanel.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/SpotTheDifferenceSpriteCore/SpotTheDifferenceSpriteCoreController.h"

namespace MyProject {
class WorkTrumpPattern1Master;
class WorkTrumpSpriteMaster;
}  // namespace MyProject

namespace MyProject::TrumpPattern {

// Card works that compare a left and a right side. The row's "rule": "spot", a group of cards of one suit
// on the left and its copy on the right with one card replaced by a similar card, on the
// spot-the-difference core, which lays both sides out and judges a tap by its place; "groups", two groups
// of distinct cards of the named suit, one of which hides a card of the other suit of its colour, each
// with its check button (a tapped card says its suit); "lines", the task card and one similar card on the
// left and the same two on the right, each side in its own order, a line drawn from each card to its equal.
class TrumpPatternTwoSidedController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The two sides in place order and the place where they differ ("groups": the right side is the
    // group holding the other suit's card, before the groups' places are shuffled; "lines": the same two
    // cards on both sides, no odd place).
    struct Draw {
        TrumpType suit = TrumpType::NONE;
        std::vector<const WorkTrumpSpriteMaster*> left;
        std::vector<const WorkTrumpSpriteMaster*> right;
        size_t odd = 0;
    };
    // The group of the run's next suit with numbers of the row, and its copy with one similar card.
    static Draw DrawCards(const std::string& rule, const WorkTrumpPattern1Master& row, std::span<const WorkTrumpSpriteMaster* const> cards);
    // InvalidOperationException naming the table and task of the first row the rule cannot play: a count
    // below 1 or above maxCards, a number without a card of every suit or such a card without a similar
    // card, or a suit with fewer cards of the row's numbers than the group shows.
    static void Check(const std::string& path, const std::string& rule, std::span<const WorkTrumpPattern1Master> rows,
                      std::span<const WorkTrumpSpriteMaster* const> cards, int maxCards);

    // "spot": the core and the most cards its boards hold.
    Platform::Ref<SpotTheDifferenceSpriteCoreController> m_coreController;
    int m_maxCards = 9;
    // "groups": the hidden group source, the groups' grid and the cards' layout inside a group.
    Platform::Ref<TrumpPatternSpritePanel> m_spritePanelSource;
    float m_spritePanelLayoutSpacing = 7.0f;
    int m_spritePanelColumn = 2;
    glm::vec2 m_spriteButtonLayoutSpacing{2.2f, 2.9f};
    LayoutArea m_maxColumnRowData{3, 2};
    // "lines": two card nodes and their line ends per side, panel i belonging to card i.
    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    std::vector<Platform::Ref<SetSpriteComponent>> m_leftTrumpButtons;
    std::vector<Platform::Ref<SetSpriteComponent>> m_rightTrumpButtons;
    std::vector<Platform::Ref<Particle3::EmptyPanel>> m_leftPanels;
    std::vector<Platform::Ref<Particle3::EmptyPanel>> m_rightPanels;

private:
    struct Groups;
    Platform::Task<> SetupGroupsAsync(const WorkMixPatternSetupData& setup, const Draw& draw);
    Platform::Task<> AnswerGroupAsync(std::shared_ptr<Groups> groups, bool isCorrect, TrumpPatternSpritePanel* panel);
    struct Lines;
    Platform::Task<> SetupLinesAsync(const WorkMixPatternSetupData& setup, const Draw& draw, int count);
    Platform::Task<> AnswerLineAsync(std::shared_ptr<Lines> lines, Particle3::IPanel* startPanel, Particle3::IPanel* endPanel,
                                     DragConnectComponentLine* line, bool isCorrect);

public:
    PLATFORM_FIELDS(TrumpPatternTwoSidedController, m_coreController, m_maxCards, m_spritePanelSource, m_spritePanelLayoutSpacing, m_spritePanelColumn,
                    m_spriteButtonLayoutSpacing, m_maxColumnRowData, m_dragConnectComponent, m_leftTrumpButtons, m_rightTrumpButtons, m_leftPanels,
                    m_rightPanels)
};

}  // namespace MyProject::TrumpPattern
