#pragma once
#include <memory>
#include <string>
#include <vector>
// The referenced components are complete here, as their serialised fields need.
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Common/ParticleTaskSteps.h"

namespace MyProject::Particle::Particle12 {

// One or two pictures and two one-line sentences whose particles stand in red; the child taps the
// sentence whose particle is right. A wrong tap shakes the pictures and is one miss.
class Particle12Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The sentences as the buttons first show them, and the right one.
    const std::vector<std::string>& Texts() const;
    const std::string& CorrectText() const;
    const std::vector<Platform::SpriteRenderer*>& SpriteRenderers() const;

    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    std::vector<Platform::Ref<ClickableCharacterText>> m_textButtons;
    Table<WorkParticle2Master> m_masterTable;
    Table<WorkParticle2PatternMaster> m_patternMasterTable;
    float m_spriteLayoutSpacing = 0;

private:
    struct Closure;
    static Platform::Task<> AnswerAsync(std::shared_ptr<Closure> closure, int index, ClickableCharacterText* textButton);

    std::shared_ptr<Closure> m_closure;

public:
    PLATFORM_FIELDS(Particle12Controller, m_spriteRendererSource, m_textButtons, m_spriteLayoutSpacing)
};

}  // namespace MyProject::Particle::Particle12
