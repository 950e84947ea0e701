#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/CharacterIcon/CharacterIcon.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableTextCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Common/ParticleTaskSteps.h"

namespace MyProject::Particle {

// The sentence laid out one character per icon with the particle's icon an empty box; the child drags
// the right one of two cards into it. The row gives the family, the sentence's screen ("sentence": two
// rows under one picture, the blank ending the upper row, or one grid broken where the sentence breaks
// under a row of pictures) and whether the landing card stops the title's speech.
class ParticleCardsController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Tables in place of the row's (tests).
    template <class Task, class Pattern>
    void SetTables(Table<Task> tasks, Table<Pattern> patterns) {
        m_tables.Set(std::move(tasks), std::move(patterns));
    }
    // The shown task's particle, cards and blank icon, for the work player.
    const std::string& AskedParticle() const;
    std::vector<DraggableTextCard*> Cards() const;
    DakutenHandakutenSelect2::CharacterIcon* HiddenIcon() const;

    // The two-row screen: one picture with its tap, and the parents of the two rows of icons.
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<Platform::Node> m_topCharacterIconParent;
    Platform::Ref<Platform::Node> m_bottomCharacterIconParent;
    float m_iconLayoutSpacing = 2.25f;
    // The grid screen: the picture copied per picture, and the grid's spacing.
    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    float m_spriteLayoutSpacing = 0.0f;
    glm::vec2 m_iconGridSpacing{1.5625f, 1.5625f};

    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<DakutenHandakutenSelect2::CharacterIcon> m_characterIconSource;
    Platform::Ref<DraggableTextCard> m_characterCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_cardLayoutSpacing = 2.75f;

    // What one task's callbacks keep.
    struct TaskState {
        std::shared_ptr<const void> task;
        std::string particle;
        int hideIndex = -1;
        // The sentence's icons in reading order, and the row that holds the blank.
        std::vector<DakutenHandakutenSelect2::CharacterIcon*> icons;
        std::vector<DakutenHandakutenSelect2::CharacterIcon*> blankRow;
        std::vector<Platform::SpriteRenderer*> spriteRenderers;
        std::vector<DraggableTextCard*> cards;
    };

private:
    template <class Pattern>
    Platform::Task<> SetupFamilyAsync(WorkMixPatternSetupData setupData);

    FamilyTables m_tables;
    std::shared_ptr<TaskState> m_state;

public:
    PLATFORM_FIELDS(ParticleCardsController, m_spriteRenderer, m_spriteButton, m_topCharacterIconParent, m_bottomCharacterIconParent,
                    m_iconLayoutSpacing, m_spriteRendererSource, m_spriteLayoutSpacing, m_iconGridSpacing, m_tweenSpriteCorrect,
                    m_characterIconSource, m_characterCardSource, m_dragTutorial, m_cardLayoutSpacing)
};

}  // namespace MyProject::Particle
