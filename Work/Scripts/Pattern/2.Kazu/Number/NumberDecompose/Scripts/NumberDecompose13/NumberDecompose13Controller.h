/*
 * Declares a drag task that is set up once and then advanced card by card. The screen's own parts
 * are held as Ref members, while the progress of a round sits in a separate AnswerContext, so a
 * new round can start from a fresh context. Each call of AnswerAsync gets that context together
 * with an index and the card concerned.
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
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberCard.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposeSignVoices.h"

namespace MyProject {
// A forward declaration is enough here because the header holds just a pointer to the scene; code
// that calls the scene needs its full header.
class IWorkMixScene;
}

namespace MyProject::NumberDecompose::NumberDecompose13 {

// Three picture groups (the total and its two parts) and three numeral cards, dragged onto them one
// after another; then the split is replayed: the total counted, the parts gathered into its shape
// and each counted.
class NumberDecompose13Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    // The three-element arrays start zeroed or null, so a fresh context has no card placed. The
    // card, picture and scene pointers are raw: keeping the context alive does not keep those
    // objects alive.
    struct AnswerContext {
        std::array<int, 3> samples{};
        std::array<std::vector<SpriteButtonWithNumberSimple*>, 3> groups;
        std::array<DraggableNumberCard*, 3> placed{};
        int placedCount = 0;
        IWorkMixScene* workMixScene = nullptr;
        NumberDecomposeReplay::SignVoices voices;
        std::vector<DraggableNumberCard*> cards;
    };
    // The context is taken by value, so the coroutine holds its own share of it across every
    // suspension.
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, int index, DraggableNumberCard* card);

    std::vector<Platform::Ref<Platform::Node>> m_spriteParents;
    Platform::Ref<SpriteButtonWithNumberSimple> m_spriteButtonSource;
    std::vector<Platform::Ref<DropComponent>> m_dropComponents;
    Platform::Ref<DraggableNumberCard> m_numberCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_andText;
    Platform::Ref<Platform::Node> m_leftRightSpriteButtonParent;
    glm::vec2 m_spriteButtonLayoutSpacings{1.2f, 1.2f};
    float m_numberCardLayoutSpacings = 0.375f;
    // Members are repeated here by name, so renaming or removing one means changing this list too.
    PLATFORM_FIELDS(NumberDecompose13Controller, m_spriteParents, m_spriteButtonSource, m_dropComponents, m_numberCardSource, m_dragTutorial,
                    m_equalText, m_andText, m_leftRightSpriteButtonParent, m_spriteButtonLayoutSpacings,
                    m_numberCardLayoutSpacings)
};

}  // namespace MyProject::NumberDecompose::NumberDecompose13
