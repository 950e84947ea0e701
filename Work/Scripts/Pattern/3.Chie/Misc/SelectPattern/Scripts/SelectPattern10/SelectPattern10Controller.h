/*
 * Holds the state of a drag-the-matching-card work between its setup and the drop that solves it.
 * Setup fills the draw results before loading and the scene objects after it, so the accessors for
 * samples and cards give empty lists until the sprites have arrived.
 */
#pragma once
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectPattern/Scripts/Common/SamePatternDraw.h"

namespace MyProject::SelectPattern10 {

// Two pictures of one thing with a pattern, and cards of the thing: the child drags the one card with
// the samples' pattern onto the place.
class SelectPattern10Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    static SamePattern::Needs Needs();

    // References into the controller: they follow its members and must not outlive it.
    const SamePattern::Pick& Drawn() const { return m_pick; }
    const SamePattern::SamplesAndCards& Shown() const { return m_shown; }
    const std::vector<Platform::SpriteRenderer*>& Samples() const { return m_samples; }
    const std::vector<DraggableSpriteCard*>& Cards() const { return m_cards; }
    DropComponent* Place() const { return m_dropComponent.Get(); }

    // Serialized references to scene objects; the sample panel and the card are the sources that
    // setup clones.
    Platform::Ref<DropComponent> m_dropComponent;
    Platform::Ref<Platform::SpriteRenderer> m_sampleSpritePanelSource;
    Platform::Ref<DraggableSpriteCard> m_spriteCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    // Serialized defaults, so a scene can override them.
    float m_sampleSpritePanelLayoutSpacing = 3.5f;
    float m_spriteCardLayoutSpacing = 3.0f;
    PLATFORM_FIELDS(SelectPattern10Controller, m_dropComponent, m_sampleSpritePanelSource, m_spriteCardSource, m_dragTutorial,
                    m_sampleSpritePanelLayoutSpacing, m_spriteCardLayoutSpacing)

private:
    // Takes the accepted card, which it locks, hops and fades out.
    Platform::Task<> AnswerAsync(DraggableSpriteCard* card);

    // Null until setup has run, which refuses a null scene.
    IWorkMixScene* m_scene = nullptr;
    SamePattern::Pick m_pick;
    SamePattern::SamplesAndCards m_shown;
    // Raw pointers to the clones made in setup, parallel to m_shown.samples and, for the cards,
    // m_shown.cards.
    std::vector<Platform::SpriteRenderer*> m_samples;
    std::vector<DraggableSpriteCard*> m_cards;
};

}  // namespace MyProject::SelectPattern10
