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
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/DifferentButton.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/SameButton.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject {
class IWorkMixScene;
class WorkTrumpPattern1Master;
class WorkTrumpSpriteMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::TrumpPattern {

// Cards the child judges with the same and the different button instead of tapping one; the row's
// "rule" says what "same" means: the left and the right card are one card ("pair"), every card of the
// grid is the task card ("all"), or every card has the suit the title names ("suit"). The right button
// is drawn first at even odds and the cards are laid to match. A wrong press is one miss.
class TrumpPatternSameOrDifferentController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // What a task shows: the cards in screen order, whether "same" is right, the place that differs
    // when it is not (drawn in every grid task) and the named suit ("suit").
    struct Draw {
        bool isSame = false;
        const WorkTrumpSpriteMaster* taskCard = nullptr;
        std::vector<const WorkTrumpSpriteMaster*> cards;
        size_t odd = 0;
        TrumpType suit = TrumpType::NONE;
    };
    // The cards by the rule, through the work scene's value picker and the run's suit picker.
    static Draw DrawCards(const std::string& rule, bool isSame, const WorkTrumpPattern1Master& row,
                          std::span<const WorkTrumpSpriteMaster* const> cards);
    // InvalidOperationException naming the table and task of the first row the rule cannot play: a grid
    // count below 1 or above maxCards, a number without a card of every suit, a card without a similar
    // card ("pair", "all"), or fewer numbers in every suit than cards to show ("suit").
    static void Check(const std::string& path, const std::string& rule, std::span<const WorkTrumpPattern1Master> rows,
                      std::span<const WorkTrumpSpriteMaster* const> cards, int maxCards);

    // The left and the right card ("pair").
    std::vector<Platform::Ref<SetSpriteComponent>> m_spriteParents;
    // The grid's card source, with a hidden suit label in "suit".
    Platform::Ref<SetSpriteComponent> m_trumpButtonSource;
    Platform::Ref<SameButton> m_sameButton;
    Platform::Ref<DifferentButton> m_differentButton;
    glm::vec2 m_layoutSpacing{2.4f, 3.0f};
    LayoutArea m_maxColumnRowData{3, 2};

private:
    struct Screen;
    Platform::Task<> AnswerPairAsync(std::shared_ptr<Screen> screen, bool isCorrect, const Platform::Component* button, bool saysSame);
    Platform::Task<> AnswerGridAsync(std::shared_ptr<Screen> screen, bool isCorrect, const Platform::Component* button, bool saysSame);

public:
    PLATFORM_FIELDS(TrumpPatternSameOrDifferentController, m_spriteParents, m_trumpButtonSource, m_sameButton, m_differentButton, m_layoutSpacing,
                    m_maxColumnRowData)
};

}  // namespace MyProject::TrumpPattern
