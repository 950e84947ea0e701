#pragma once
#include <memory>
#include <string>
#include <vector>
// The referenced components are complete here, as their serialised fields need.
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Common/ParticleTaskSteps.h"

namespace MyProject::Particle2 {

// One picture and two sentences under it that differ only in the particle; the child taps the one
// that is right. A wrong tap shakes the picture and is one miss.
class Particle2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The sentences of the task as the buttons show them, and the right one.
    const std::vector<std::string>& Texts() const;
    const std::string& CorrectText() const;

    Platform::Ref<Platform::Node> m_spriteParent;
    Platform::Ref<ButtonEvent> m_spriteButton;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    std::vector<Platform::Ref<ClickableCharacterText>> m_textButtons;
    Particle::Table<WorkParticle1Master> m_masterTable;
    Particle::Table<WorkParticle1PatternMaster> m_patternMasterTable;

private:
    struct Closure;
    static Platform::Task<> AnswerAsync(std::shared_ptr<Closure> closure, int index, ClickableCharacterText* textButton);

    std::shared_ptr<Closure> m_closure;

public:
    PLATFORM_FIELDS(Particle2Controller, m_spriteParent, m_spriteButton, m_spriteRenderer, m_textButtons)
};

}  // namespace MyProject::Particle2
