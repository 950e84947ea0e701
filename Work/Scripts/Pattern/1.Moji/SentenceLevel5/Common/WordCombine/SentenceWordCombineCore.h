#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Common/Common/Utils/SentenceDropComponent.h"
#include "Work/Scripts/Common/Common/Utils/SentenceSquareSpriteRenderer.h"

namespace MyProject {
class WorkSentenceWordCombine1PatternMaster;
}

namespace MyProject::SentenceLevel5 {

// A picture and its sentence as a column of lines, one word each with the particle after it; the child
// puts the words (or the particles) into their places by dragging cards (any slot first) or by tapping
// buttons (the slots fill from the top). A wrong one is one miss; a sentence whose second particle is
// "と" also takes its first two words (or particles) exchanged. The finished sentence is read with its
// texts hopping, in the order the child built. The row names what is placed and how.
class SentenceWordCombineCore final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The task on screen, for the work player and the tests (empty before the set-up has shown it).
    const WorkSentenceWordCombine1PatternMaster* PatternRow() const;
    // The words or particles in sentence order, and the same shuffled in choice order.
    const std::vector<std::string>& Placed() const;
    const std::vector<std::string>& Choices() const;
    // Slot s of a drag work; choice i (card or button) shows Choices()[i].
    const std::vector<DropComponent*>& Slots() const;
    const std::vector<DraggableTextCard*>& Cards() const;
    const std::vector<ClickableCharacterText*>& Buttons() const;
    // Line i's word text (none in the word-dragging work) and particle text.
    const std::vector<Platform::TextMesh*>& WordTexts() const;
    const std::vector<Platform::TextMesh*>& ParticleTexts() const;
    // The slot the next right tap fills.
    int CurrentIndex() const;

    struct Closure;

private:
    const Closure& Shown() const;
    void ShowWordLines(Closure& closure, bool isTap);
    void ShowParticleLines(Closure& closure, bool isTap);
    void AlignParticleLines(Closure& closure, bool isTap);
    static Platform::Task<> AnswerDragAsync(std::shared_ptr<Closure> closure, DraggableTextCard* card, int slot);
    static Platform::Task<> AnswerTapAsync(std::shared_ptr<Closure> closure, int index, ClickableCharacterText* button);
    static Platform::Task<> ReadAndAnswerAsync(std::shared_ptr<Closure> closure, std::vector<const Platform::Component*> pieces);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_wordTextSource;
    Platform::Ref<Platform::TextMesh> m_particleTextSource;
    Platform::Ref<DropComponent> m_dropComponentSource;
    Platform::Ref<SentenceDropComponent> m_sentenceDropComponentSource;
    Platform::Ref<SentenceSquareSpriteRenderer> m_squareSpriteRendererSource;
    Platform::Ref<DraggableTextCard> m_textCardSource;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    // Between the centres of two lines, and of two choices.
    float m_wordTextLayoutSpacing = 1.875f;
    // Between the word and the particle of a line, where the particles are placed.
    float m_alignTextLayoutSpacing = 0.25f;
    float m_textCardLayoutSpacing = 1.875f;

    std::shared_ptr<Closure> m_closure;

public:
    PLATFORM_FIELDS(SentenceWordCombineCore, m_spriteRenderer, m_wordTextSource, m_particleTextSource, m_dropComponentSource,
                    m_sentenceDropComponentSource, m_squareSpriteRendererSource, m_textCardSource, m_textButtonSource,
                    m_wordTextLayoutSpacing, m_alignTextLayoutSpacing, m_textCardLayoutSpacing)
};

}  // namespace MyProject::SentenceLevel5
