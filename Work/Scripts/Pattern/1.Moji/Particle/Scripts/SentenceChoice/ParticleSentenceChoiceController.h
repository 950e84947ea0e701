#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Common/ParticleTaskSteps.h"

namespace MyProject::Particle {

// Pictures and two sentences under them that differ only in the particle; the child taps the one that
// is right. A wrong tap shakes the pictures and is one miss. The row gives the family, the screen
// ("pictures": one picture whose tap reads the sentence, or a row of one or two), whether the
// particles stand in red until the right tap, and whether an answer stops the title's speech.
// Family 1 parts particle and words with two spaces; family 2 reads its sentence on one line.
class ParticleSentenceChoiceController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Tables in place of the row's (tests).
    template <class Task, class Pattern>
    void SetTables(Table<Task> tasks, Table<Pattern> patterns) {
        m_tables.Set(std::move(tasks), std::move(patterns));
    }
    // The sentences as the buttons first show them, the right one, and the pictures.
    const std::vector<std::string>& Texts() const;
    const std::string& CorrectText() const;
    const std::vector<Platform::SpriteRenderer*>& SpriteRenderers() const;

    // The one-picture screen: the picture's group (it pops in), its tap and its renderer.
    Platform::Ref<Platform::Node> m_spriteParent;
    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    // The picture-row screen: the picture copied per picture (the sentence buttons pop in).
    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    float m_spriteLayoutSpacing = 0;
    std::vector<Platform::Ref<ClickableCharacterText>> m_textButtons;

    struct Closure;

private:
    template <class Pattern>
    Platform::Task<> SetupFamilyAsync(WorkMixPatternSetupData setupData);
    static Platform::Task<> AnswerAsync(std::shared_ptr<Closure> closure, int index, ClickableCharacterText* textButton);

    FamilyTables m_tables;
    std::shared_ptr<Closure> m_closure;

public:
    PLATFORM_FIELDS(ParticleSentenceChoiceController, m_spriteParent, m_spriteButton, m_spriteRenderer, m_spriteRendererSource, m_spriteLayoutSpacing,
                    m_textButtons)
};

}  // namespace MyProject::Particle
