/*
 * Declares a task that fills two boxes one card at a time. SetupAsync builds the round and
 * AnswerAsync takes each right drop, with an AnswerContext as their shared record. The round is
 * over when counts equals numbers in both entries.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberDecompose::NumberDecompose3 {

// The pictures of a group dragged one by one into two boxes until each holds its part; a box takes
// cards while it holds fewer than its number.
class NumberDecompose3Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    // Entry i of each array belongs to box i, so the order of m_dropComponents and m_numberTexts
    // must agree with it.
    struct AnswerContext {
        std::array<int, 2> numbers{};
        // Starts at zero and must not pass numbers; it also gives the index of the next free
        // place.
        std::array<int, 2> counts{};
        // World-space offsets from the box's position, one for each card it will hold.
        std::array<std::vector<glm::vec2>, 2> places;
        IWorkMixScene* workMixScene = nullptr;
        std::vector<DraggableSpriteCard*> cards;
    };
    // The box may be null; the count is still raised then.
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, int index, DraggableSpriteCard* card, DropComponent* box);

    Platform::Ref<Platform::Node> m_totalCountParent;
    Platform::Ref<DraggableSpriteCard> m_spriteCardSource;
    std::vector<Platform::Ref<DropComponent>> m_dropComponents;
    std::vector<Platform::Ref<Platform::TextBase>> m_numberTexts;
    Platform::Ref<DragTutorial> m_dragTutorial;
    glm::vec2 m_spriteCardLayoutSpacings{1.2f, 1.2f};
    PLATFORM_FIELDS(NumberDecompose3Controller, m_totalCountParent, m_spriteCardSource, m_dropComponents, m_numberTexts, m_dragTutorial, m_spriteCardLayoutSpacings)
};

}  // namespace MyProject::NumberDecompose::NumberDecompose3
