/*
 * Declares a three-card drag question and the state it keeps between drops. SetupAsync fills one
 * AnswerContext and shares it with the card callbacks, and AnswerAsync moves it on by one card per
 * right drop until three are placed.
 */
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberSpriteCard.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberDecompose/Scripts/Common/NumberDecomposeSignVoices.h"

namespace MyProject {
class IWorkMixScene;
}

namespace MyProject::NumberDecompose::NumberDecompose11 {

// The numerals of the total and its two parts, and three cards of pictures dragged onto them one
// after another; then the split is replayed with the cards' pictures.
class NumberDecompose11Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

private:
    // Made anew by SetupAsync and kept alive by the shared pointer in the cards' right-drop
    // handlers.
    struct AnswerContext {
        // Total, left part, right part; the same index selects the numeral and the drop box.
        std::array<int, 3> samples{};
        // Indexed by box, not by drop order; null until a card lands there.
        std::array<DraggableNumberSpriteCard*, 3> placed{};
        // Below 3 it is also the index in cards of the card whose turn it is.
        int placedCount = 0;
        IWorkMixScene* workMixScene = nullptr;
        NumberDecomposeReplay::SignVoices voices;
        std::vector<DraggableNumberSpriteCard*> cards;
    };
    Platform::Task<> AnswerAsync(std::shared_ptr<AnswerContext> context, int index, DraggableNumberSpriteCard* card);
    const Platform::Component* NumberText(size_t index) const;

    // Must hold exactly three, in the order of samples, or SetupAsync throws.
    std::vector<Platform::Ref<Platform::TextBase>> m_numberTexts;
    std::vector<Platform::Ref<DropComponent>> m_dropComponents;
    Platform::Ref<DraggableNumberSpriteCard> m_numberCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<Platform::TextBase> m_equalText;
    Platform::Ref<Platform::TextBase> m_andText;
    Platform::Ref<Platform::Node> m_leftRightSpriteButtonParent;
    // Vertical only, as the cards stand in one column.
    float m_numberCardLayoutSpacings = 0.375f;
    PLATFORM_FIELDS(NumberDecompose11Controller, m_numberTexts, m_dropComponents, m_numberCardSource, m_dragTutorial, m_equalText, m_andText,
                    m_leftRightSpriteButtonParent, m_numberCardLayoutSpacings)
};

}  // namespace MyProject::NumberDecompose::NumberDecompose11
