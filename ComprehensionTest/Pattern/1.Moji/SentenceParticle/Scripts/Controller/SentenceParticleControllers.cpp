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

PLATFORM_REGISTER_COMPONENT(SentenceParticleController1, SentenceParticleController1);
PLATFORM_REGISTER_COMPONENT(SentenceParticleController2, SentenceParticleController2);
PLATFORM_REGISTER_COMPONENT(SentenceParticleController5, SentenceParticleController5);

namespace {

using ChoiceQuestionFlow::BindAnswers;
using ChoiceQuestionFlow::QuestionPtr;
using ChoiceQuestionFlow::SentenceAnswerAsync;
using ChoiceQuestionFlow::Targets;
using ChoiceQuestionFlow::Required;
using SentenceParticle::SentenceData;
using SentenceParticle::SetupData1;
using SentenceParticle::SetupData2;
using SentenceParticle::SetupData5;


}  // namespace

// --- 1: the sentence with the right particles -------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SentenceParticleController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    constexpr const char* level = "SentenceParticleController1";
    Platform::Ref<SentenceParticleController1> self(this);
    m_record = Required(m_setupDataCreator, level, "setup data creator")->Create(setupData);
    const SetupData1 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    // Always the right sentence and one wrong one, whatever the level's choice count.
    std::vector<std::string> sentences;
    for (int i = 0; i < 2; ++i) sentences.push_back(record.m_sentenceData.GetSinglelineSentence(i == record.m_correctIndex, record.m_master->IncorrectId()));
    question->buttons = Targets(CloneExtensionMethods::CloneVertical(Required(m_choiceButtonSource, level, "choice button template"), sentences));
    m_buttons = question->buttons;
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(record.m_sentenceData, this);
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(Required(m_spriteRenderer, level, "picture"), sprite);
    SetTextComponentExtensionMethods::SetText2(question->buttons, sentences);
    BindAnswers(this, question, [](SentenceParticleController1* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    ChoiceQuestionFlow::RowTitle(setupData).Show(*question->scene, "", "");
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, sentences);
}

Platform::Task<> SentenceParticleController1::AnswerAsync(QuestionPtr question, int index) {
    return SentenceAnswerAsync(this, "SentenceParticleController1", std::move(question), index, {.picture = m_spriteRenderer.Get(), .markRed = true, .fillGap = {}},
                               m_record->m_sentenceData.VoiceFileName());
}

// --- 2: the picture whose sentence has the right particles ------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SentenceParticleController2::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    constexpr const char* level = "SentenceParticleController2";
    Platform::Ref<SentenceParticleController2> self(this);
    m_record = Required(m_setupDataCreator, level, "setup data creator")->Create(setupData);
    const SetupData2 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    std::vector<std::string> sentences;
    for (size_t i = 0; i < record.m_sentenceDatas.size(); ++i)
        sentences.push_back(record.m_sentenceDatas[i].GetMultilineSentence(static_cast<int>(i) == record.m_correctIndex, record.m_master->IncorrectId()));
    question->buttons = Targets(CloneExtensionMethods::CloneHorizontal(Required(m_choiceButtonSource, level, "choice button template"), sentences));
    m_buttons = question->buttons;
    std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(record.m_sentenceDatas), this);
    if (!self) throw Platform::OperationCanceledException();
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(question->buttons, sprites);
    SetTextComponentExtensionMethods::SetText2(question->buttons, sentences);
    BindAnswers(this, question, [](SentenceParticleController2* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    std::vector<const IHasBackground*> backgrounds;
    for (const SentenceData& sentence : m_record->m_sentenceDatas) backgrounds.push_back(&sentence);
    SetAlphaComponentExtensionMethods::SetAlpha2(question->buttons, backgrounds);
    ChoiceQuestionFlow::RowTitle(setupData).Show(*question->scene, "", "");
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, sentences);
}

Platform::Task<> SentenceParticleController2::AnswerAsync(QuestionPtr question, int index) {
    const std::string voice = m_record->m_sentenceDatas.at(static_cast<size_t>(index)).VoiceFileName();
    return SentenceAnswerAsync(this, "SentenceParticleController2", std::move(question), index, {.hopButton = true, .markRed = true, .fillGap = {}}, voice);
}

// --- 5: a character of the first particle written by hand -------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SentenceParticleController5::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    constexpr const char* level = "SentenceParticleController5";
    Platform::Ref<SentenceParticleController5> self(this);
    m_record = Required(m_setupDataCreator, level, "setup data creator")->Create(setupData);
    const SetupData5 record = *m_record;
    const SentenceData sentence = record.m_sentenceData;
    const int hideIndex = record.m_hideIndex;
    auto replaced = [sentence, hideIndex](const std::string& character) { return sentence.GetReplacedSentence(hideIndex, character); };
    // The ○'s place among the shown characters: the first subject, then the particle.
    const int circleIndex = static_cast<int>(Sorvel::StringExtensionMethods::SplitByOneCharacter(sentence.Subject1()).size()) + hideIndex;
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(record.m_sentenceData, this);
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(Required(m_spriteRenderer, level, "picture"), sprite);
    Required(m_writeSentenceText, level, "sentence text")->Setup(circleIndex, replaced(SentenceLevel5Utils::AquaCircle()), replaced);
    WriteFillControllerCore1::SetDefaultTitleText(setupData, record.m_choiceCharacters);
    WriteFillControllerCore1* core = Required(m_coreController, level, "write core");
    co_return co_await core->SetupAsync(std::move(setupData), record, record.m_correctIndex, record.m_correctCharacter, record.m_choiceCharacters, false);
}

}  // namespace MyProject
