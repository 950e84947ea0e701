#pragma once
#include <array>
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHalf/Scripts/Common/NumberHalfProblem.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberHalf::NumberHalf1 {

// A group of pictures in the common area and two boxes: the child moves pictures freely between the
// three until both boxes hold half of the group. Every drop is right; only the one that evens the
// boxes at the half ends the task.
class NumberHalf1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The totals its rows may ask, checked when the rows load.
    static constexpr TotalRule TOTAL_RULE = TotalRule::FromTwo;

    // Area 0 is the common area, 1 and 2 the boxes; each has a slot per picture of the group.
    struct Areas {
        std::array<std::vector<DraggableSpriteCard*>, 3> slots;
        std::array<int, 3> counts{};

        // The area whose slots hold the card, or -1.
        int AreaOf(const DraggableSpriteCard* card) const;
        // Empties the card's slot; returns the area it was in (-1 when none held it).
        int Take(const DraggableSpriteCard* card);
        // The first empty slot of the area, or -1 when it is full.
        int FirstEmpty(int area) const;
        // Puts the card into the area's first empty slot and returns that slot.
        int Put(int area, DraggableSpriteCard* card);
        void Recount(int area);
        // The cards of the area in slot order.
        std::vector<DraggableSpriteCard*> Cards(int area) const;
        // Both boxes hold the half.
        bool IsSolved(int half) const { return counts[1] == half && counts[2] == half; }
    };

private:
    struct Context;
    Platform::Task<> AnswerAsync(std::shared_ptr<Context> context, int area, DraggableSpriteCard* card, DropComponent* target);
    void ShowCount(const Context& context, int area, bool isPulse) const;

    Platform::Ref<DraggableSpriteCard> m_spriteCardSource;
    std::vector<Platform::Ref<DropComponent>> m_dropComponents;
    std::vector<Platform::Ref<Platform::TextBase>> m_numberTexts;
    Platform::Ref<DragTutorial> m_dragTutorial;
    std::vector<Platform::Ref<TweenCheckmark>> m_tweenCheckmarks;
    glm::vec2 m_spriteCardLayoutSpacings{1.2f, 1.2f};
    PLATFORM_FIELDS(NumberHalf1Controller, m_spriteCardSource, m_dropComponents, m_numberTexts, m_dragTutorial, m_tweenCheckmarks,
                    m_spriteCardLayoutSpacings)
};

}  // namespace MyProject::NumberHalf::NumberHalf1
