/*
 * Declares the component behind the handwritten particle question: it refers to the writing core,
 * the picture renderer, the sentence text and the creator that makes the record, and holds the
 * current question as a SetupData5 that others read through Question().
 */
#pragma once
#include <optional>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "ComprehensionTest/Common/Controller/WriteFillTexts.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceParticle/Scripts/SetupDataCreator/SentenceParticleSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// The picture and its sentence with a ○ for a character of the first particle, written by hand.
class SentenceParticleController5 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // Gives a reference to the member, not a copy; the optional is empty until a record has been
    // stored, so test it before reading.
    const std::optional<SentenceParticle::SetupData5>& Question() const { return m_record; }

private:
    Platform::Ref<WriteFillControllerCore1> m_coreController;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<WriteSentenceText> m_writeSentenceText;
    Platform::Ref<SentenceParticle::SetupDataCreator5> m_setupDataCreator;
    // Optional because SetupData5 has no default constructor: before a question exists there is no
    // record to hold.
    std::optional<SentenceParticle::SetupData5> m_record;

public:
    // Lists the four references but not m_record, which is state of the running question.
    PLATFORM_FIELDS(SentenceParticleController5, m_coreController, m_spriteRenderer, m_writeSentenceText, m_setupDataCreator)
};

}  // namespace MyProject
