/*
 * Declares four question controllers that share one contract: SetupAsync takes the setup data and
 * yields the return data, AnswerAsync takes a question with a choice index, and Shown describes
 * the question to a finder without exposing Question itself. Each keeps its scene references and
 * its creator as listed fields, and the current question as plain runtime state. Controllers 1 and
 * 2 use the same creator type and differ in layout, while 3 and 4 each have their own creator
 * because their records have another shape.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Misc/MultipleSpriteChoiceButton.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHeNoToMoKaraMade/Scripts/SetupDataCreator/WordParticleHeNoToMoKaraMadeSetupDataCreators.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject {

namespace WordParticleHeNoToMoKaraMade {
// Left incomplete on purpose of use: shared_ptr members and parameters compile without the
// definition, which is needed only where a Question is created or read.
struct Question;
// What a finder reads of a choice level's question on screen.
struct ShownQuestion {
    // Plain pointers that keep nothing alive, so read them only while the question's nodes still
    // exist.
    std::vector<Platform::Node*> choices;
    // A test by index instead of one stored answer, because several choices can be right: when a
    // two-character wrong particle starts at 3, SetupData4 accepts both 3 and 4. A default
    // ShownQuestion holds an empty function, and calling that throws std::bad_function_call.
    std::function<bool(int index)> isRight;
};
}  // namespace WordParticleHeNoToMoKaraMade

// The sentence with a ○ for its particle: tap the particle that fills it.
class WordParticleHeNoToMoKaraMadeController1 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    WordParticleHeNoToMoKaraMade::ShownQuestion Shown() const;

private:
    // The question comes in by value, so the task can hold its own share across a suspension,
    // whatever m_question points to by then.
    Platform::Task<> AnswerAsync(std::shared_ptr<WordParticleHeNoToMoKaraMade::Question> question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    Platform::Ref<Platform::TextMesh> m_wordText1;
    Platform::Ref<Platform::Node> m_bottomPanel;
    Platform::Ref<Platform::TextMesh> m_wordText2;
    Platform::Ref<Platform::TextMesh> m_particleText;
    Platform::Ref<Platform::TextMesh> m_wordText3;
    std::vector<Platform::Ref<Platform::TextMesh>> m_alignTexts;
    Platform::Ref<Platform::TextMesh> m_circleText;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<WordParticleHeNoToMoKaraMade::SetupDataCreator1> m_setupDataCreator;
    float m_spriteRendererLayoutSpacing = 5.5f;
    // Not in PLATFORM_FIELDS: this is state of the running question, not part of the component's
    // wiring.
    std::shared_ptr<WordParticleHeNoToMoKaraMade::Question> m_question;

public:
    // A new reference or setting has to be added here as well as declared above, or it stays
    // outside the listed fields.
    PLATFORM_FIELDS(WordParticleHeNoToMoKaraMadeController1, m_spriteRendererSource, m_wordText1, m_bottomPanel, m_wordText2, m_particleText, m_wordText3,
                    m_alignTexts, m_circleText, m_choiceButtonSource, m_setupDataCreator, m_spriteRendererLayoutSpacing)
};

// The sentence once per particle: tap the right one.
class WordParticleHeNoToMoKaraMadeController2 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    WordParticleHeNoToMoKaraMade::ShownQuestion Shown() const;

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<WordParticleHeNoToMoKaraMade::Question> question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    // The same creator type as controller 1: a SetupData1 holds one row and its candidate
    // particles, which serves a gap to fill as well as one whole sentence per particle.
    Platform::Ref<WordParticleHeNoToMoKaraMade::SetupDataCreator1> m_setupDataCreator;
    float m_spriteRendererLayoutSpacing = 5.15625f;
    std::shared_ptr<WordParticleHeNoToMoKaraMade::Question> m_question;

public:
    PLATFORM_FIELDS(WordParticleHeNoToMoKaraMadeController2, m_spriteRendererSource, m_choiceButtonSource, m_setupDataCreator, m_spriteRendererLayoutSpacing)
};

// Two picture cards with their sentences: tap the card whose sentence is right.
class WordParticleHeNoToMoKaraMadeController3 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    WordParticleHeNoToMoKaraMade::ShownQuestion Shown() const;

private:
    Platform::Task<> AnswerAsync(std::shared_ptr<WordParticleHeNoToMoKaraMade::Question> question, int index);

    Platform::Ref<MultipleSpriteChoiceButton> m_choiceButtonSource;
    // This creator draws narrow pictures only, since two cards have to stand side by side, and it
    // gives each card its finished sentence.
    Platform::Ref<WordParticleHeNoToMoKaraMade::SetupDataCreator3> m_setupDataCreator;
    float m_layoutSpacing = 8.5f;
    std::shared_ptr<WordParticleHeNoToMoKaraMade::Question> m_question;

public:
    PLATFORM_FIELDS(WordParticleHeNoToMoKaraMadeController3, m_choiceButtonSource, m_setupDataCreator, m_layoutSpacing)
};

// The sentence with a wrong particle, one button per character: tap the wrong character.
class WordParticleHeNoToMoKaraMadeController4 final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    WordParticleHeNoToMoKaraMade::ShownQuestion Shown() const;

private:
    // The index counts characters of the split sentence, not words or particles, so it has to be
    // judged with IsWrongCharacter and not by comparing it with m_correctIndex alone.
    Platform::Task<> AnswerAsync(std::shared_ptr<WordParticleHeNoToMoKaraMade::Question> question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRendererSource;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    Platform::Ref<WordParticleHeNoToMoKaraMade::SetupDataCreator4> m_setupDataCreator;
    float m_spriteRendererLayoutSpacing = 5.15625f;
    float m_layoutSpacing = 0.0f;
    std::shared_ptr<WordParticleHeNoToMoKaraMade::Question> m_question;

public:
    PLATFORM_FIELDS(WordParticleHeNoToMoKaraMadeController4, m_spriteRendererSource, m_choiceButtonSource, m_setupDataCreator, m_spriteRendererLayoutSpacing,
                    m_layoutSpacing)
};

}  // namespace MyProject
