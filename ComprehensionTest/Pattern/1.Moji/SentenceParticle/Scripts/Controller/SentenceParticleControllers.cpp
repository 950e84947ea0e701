/*
 * Sets up the handwriting question on a sentence's first particle. SetupAsync has the creator make
 * the record, waits for the picture, fills the picture and the sentence text, and then hands the
 * record to the write core, whose result it returns. The sentence is shown with a circle in place
 * of the hidden character.
 */
#include "ComprehensionTest/Pattern/1.Moji/SentenceParticle/Scripts/Controller/SentenceParticleControllers.h"
#include <memory>
#include <string>
#include <utility>
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/SentenceChoiceAnswer.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SentenceParticleController5, SentenceParticleController5);

namespace {

using ChoiceQuestionFlow::BindAnswers;
using ChoiceQuestionFlow::QuestionPtr;
using ChoiceQuestionFlow::SentenceAnswerAsync;
using ChoiceQuestionFlow::Targets;
using ChoiceQuestionFlow::Required;
using SentenceParticle::SentenceData;
using SentenceParticle::SetupData1;
using SentenceParticle::SetupData5;


}  // namespace

// --- 5: a character of the first particle written by hand -------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SentenceParticleController5::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    constexpr const char* level = "SentenceParticleController5";
    // Taken before the wait so that it can tell afterwards whether this component still exists.
    Platform::Ref<SentenceParticleController5> self(this);
    m_record = Required(m_setupDataCreator, level, "setup data creator")->Create(setupData);
    const SetupData5 record = *m_record;
    // The copy holds a pointer to the pattern row, not the row's texts, so the row has to outlive
    // the replaced function built from it.
    const SentenceData sentence = record.m_sentenceData;
    const int hideIndex = record.m_hideIndex;
    // Captures by value, so the function depends neither on this coroutine's locals nor on
    // m_record when the sentence text calls it.
    auto replaced = [sentence, hideIndex](const std::string& character) { return sentence.GetReplacedSentence(hideIndex, character); };
    // The ○'s place among the shown characters: the first subject, then the particle.
    const int circleIndex = static_cast<int>(Sorvel::StringExtensionMethods::SplitByOneCharacter(sentence.Subject1()).size()) + hideIndex;
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(record.m_sentenceData, this);
    // The component may be destroyed while the picture loads. Stopping here keeps the lines below
    // from touching its members.
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(Required(m_spriteRenderer, level, "picture"), sprite);
    // With a first subject of 3 characters and hideIndex 1, the circle stands at index 4 of the
    // shown text. The function is used once for the circle and also passed on, so the text can be
    // rebuilt with another character.
    Required(m_writeSentenceText, level, "sentence text")->Setup(circleIndex, replaced(SentenceLevel5Utils::AquaCircle()), replaced);
    // Has to come before the last call, which moves setupData away.
    WriteFillControllerCore1::SetDefaultTitleText(setupData, record.m_choiceCharacters);
    WriteFillControllerCore1* core = Required(m_coreController, level, "write core");
    co_return co_await core->SetupAsync(std::move(setupData), record, record.m_correctIndex, record.m_correctCharacter, record.m_choiceCharacters, false);
}

}  // namespace MyProject
