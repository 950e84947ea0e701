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
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberDecompose::NumberDecompose14 {

// The three cards: both counts and one number below total - 1 that is neither; a total of 2 or 3
// has 1, 1 and 2. Shuffled. InvalidOperationException when no third number exists.
std::vector<int> CardNumbers(int totalNumber, int firstCount, int secondCount);

// Two kinds of pictures mixed in one grid and a box for each kind; the card of each kind's count is
// dragged onto its box, then the kinds sort themselves and are counted.
class NumberDecompose14Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    struct AnswerContext {
        std::array<int, 2> numbers{};
        std::array<std::vector<SpriteButtonWithNumberSimple*>, 2> kinds;
        std::vector<glm::vec2> plainPlaces;
        std::array<DraggableNumberCard*, 2> placed{};
        int rightDrops = 0;
        IWorkMixScene* workMixScene = nullptr;
        std::vector<DraggableNumberCard*> cards;
    };
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, int index, DraggableNumberCard* card);

    Platform::Ref<Platform::Node> m_spriteButtonParent;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers;
    std::vector<Platform::Ref<DropComponent>> m_dropComponents;
    Platform::Ref<DraggableNumberCard> m_numberCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    glm::vec2 m_spriteButtonLayoutSpacing{1.3f, 1.3f};
    glm::vec2 m_numberCardLayoutSpacings{2.6f, 2.6f};
    PLATFORM_FIELDS(NumberDecompose14Controller, m_spriteButtonParent, m_spriteButtonSource, m_spriteRenderers, m_dropComponents, m_numberCardSource,
                    m_dragTutorial, m_spriteButtonLayoutSpacing, m_numberCardLayoutSpacings)
};

}  // namespace MyProject::NumberDecompose::NumberDecompose14
