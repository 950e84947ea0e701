#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Common/ParticleTaskSteps.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/FillChoice/SentencePanels.h"

namespace MyProject::Particle {

// One or two pictures and a sentence whose particle stands as "？"; the child taps which of three
// particles fills it. A wrong tap shakes the pictures and is one miss, the "？" stays.
class ParticleFillChoiceController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // The choices: the particle and two others of the row's wrong particles at random, in random order
    // (fewer when the row has fewer others).
    static std::vector<std::string> Choices(const WorkParticle2PatternMaster& pattern);

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Tables in place of the row's (tests).
    void SetTables(Table<WorkParticle2Master> masterTable, Table<WorkParticle2PatternMaster> patternMasterTable) {
        m_masterTable = std::move(masterTable);
        m_patternMasterTable = std::move(patternMasterTable);
    }

    const std::vector<std::string>& Characters() const;
    const std::string& CorrectCharacter() const;
    const std::vector<ClickableCharacterText*>& TextButtons() const;
    const std::vector<Platform::SpriteRenderer*>& SpriteRenderers() const;

    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    Platform::Ref<SingleSentencePanel> m_singleSentencePanel;
    Platform::Ref<MultiSentencePanel> m_multiSentencePanel;
    Platform::Ref<ClickableCharacterText> m_textButtonSource;
    Table<WorkParticle2Master> m_masterTable;
    Table<WorkParticle2PatternMaster> m_patternMasterTable;
    float m_textButtonLayoutSpacing = 0;
    float m_spriteLayoutSpacing = 0;

private:
    struct Closure;
    static Platform::Task<> AnswerAsync(std::shared_ptr<Closure> closure, int index, ClickableCharacterText* textButton);

    std::shared_ptr<Closure> m_closure;

public:
    PLATFORM_FIELDS(ParticleFillChoiceController, m_spriteRendererSource, m_singleSentencePanel, m_multiSentencePanel, m_textButtonSource,
                    m_textButtonLayoutSpacing, m_spriteLayoutSpacing)
};

}  // namespace MyProject::Particle
