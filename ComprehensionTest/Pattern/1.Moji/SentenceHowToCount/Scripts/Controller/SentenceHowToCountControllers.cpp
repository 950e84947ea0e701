#include "ComprehensionTest/Pattern/1.Moji/SentenceHowToCount/Scripts/Controller/SentenceHowToCountControllers.h"
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/SentenceChoiceAnswer.h"
#include "ComprehensionTest/Common/Controller/SentenceGap.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SentenceHowToCountController1, SentenceHowToCountController1);
PLATFORM_REGISTER_COMPONENT(SentenceHowToCountController2, SentenceHowToCountController2);
PLATFORM_REGISTER_COMPONENT(SentenceHowToCountController4, SentenceHowToCountController4);

namespace {

using ChoiceQuestionFlow::BindAnswers;
using ChoiceQuestionFlow::QuestionPtr;
using ChoiceQuestionFlow::SentenceAnswerAsync;
using ChoiceQuestionFlow::Targets;
using ChoiceQuestionFlow::Required;
using SentenceHowToCount::PatternRow;
using SentenceHowToCount::SentenceData;
using SentenceHowToCount::SetupData1;
using SentenceHowToCount::SetupData4;
using SentenceHowToCount::SetupData5;

std::vector<std::string> CountedWords(const std::vector<SentenceData>& datas) {
    std::vector<std::string> out;
    for (const SentenceData& data : datas) out.push_back(data.HowToCount());
    return out;
}

Platform::Task<> ShowPictureAsync(Platform::Component* owner, Platform::SpriteRenderer* renderer, const PatternRow& row) {
    Platform::Ref<Platform::Component> self(owner);
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(row, owner);
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(renderer, sprite);
}

// The level row's title: it names no value of the question.
void ShowTitle(const ComprehensionTestWorkPatternSetupData& setupData, IComprehensionTestWorkScene& scene) { ChoiceQuestionFlow::RowTitle(setupData).Show(scene, "", ""); }

}  // namespace

// --- 1: the counted word for the slot ---------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SentenceHowToCountController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    constexpr const char* level = "SentenceHowToCountController1";
    Platform::Ref<SentenceHowToCountController1> self(this);
    m_record = Required(m_setupDataCreator, level, "setup data creator")->Create(setupData);
    const SetupData1 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    const std::vector<SentenceData> datas = SentenceData::Create(*record.m_patternMaster, record.m_choiceHowToCountTypes);
    const SentenceData& right = datas.at(static_cast<size_t>(record.m_correctIndex));
    const std::vector<std::string> words = CountedWords(datas);
    question->buttons = Targets(CloneExtensionMethods::CloneHorizontal(Required(m_choiceButtonSource, level, "choice button template"), words));
    m_buttons = question->buttons;
    co_await ShowPictureAsync(this, Required(m_spriteRenderer, level, "picture"), *record.m_patternMaster);
    if (!self) throw Platform::OperationCanceledException();
    SetAlphaComponentExtensionMethods::SetAlpha2(m_spriteRenderer.Get(), *record.m_patternMaster);
    Required(m_subjectText, level, "subject text")->SetText(right.Subject());
    Required(m_verbText, level, "verb text")->SetText(right.Verb());
    std::vector<Platform::TextBase*> aligned;
    for (const auto& text : m_alignTexts)
        if (text) aligned.push_back(text.Get());
    SentenceGap::Open(*Required(m_howToCountText, level, "counted word's slot"), words, aligned, m_alignTextLayoutSpacing,
                      *Required(m_squareSpriteRenderer, level, "square"));
    SetTextComponentExtensionMethods::SetText2(question->buttons, words);
    BindAnswers(this, question, [](SentenceHowToCountController1* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    ShowTitle(setupData, *question->scene);
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choiceHowToCountTypes);
}

Platform::Task<> SentenceHowToCountController1::AnswerAsync(QuestionPtr question, int index) {
    const PatternRow& row = *m_record->m_patternMaster;
    auto fill = [this, word = SentenceData(row).HowToCount()] { SentenceGap::Fill(*m_howToCountText.Get(), word, m_squareSpriteRenderer.Get()); };
    return SentenceAnswerAsync(this, "SentenceHowToCountController1", std::move(question), index,
                               {.picture = m_spriteRenderer.Get(), .hopButton = true, .fillGap = fill}, row.VoiceFileName());
}

// --- 2: the sentence that counts right --------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SentenceHowToCountController2::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    constexpr const char* level = "SentenceHowToCountController2";
    Platform::Ref<SentenceHowToCountController2> self(this);
    m_record = Required(m_setupDataCreator, level, "setup data creator")->Create(setupData);
    const SetupData1 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    std::vector<std::string> sentences;
    for (const SentenceData& data : SentenceData::Create(*record.m_patternMaster, record.m_choiceHowToCountTypes)) sentences.push_back(data.SinglelineSentence());
    question->buttons = Targets(CloneExtensionMethods::CloneVertical(Required(m_choiceButtonSource, level, "choice button template"), sentences));
    m_buttons = question->buttons;
    co_await ShowPictureAsync(this, Required(m_spriteRenderer, level, "picture"), *record.m_patternMaster);
    if (!self) throw Platform::OperationCanceledException();
    SetTextComponentExtensionMethods::SetText2(question->buttons, sentences);
    BindAnswers(this, question, [](SentenceHowToCountController2* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    ShowTitle(setupData, *question->scene);
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choiceHowToCountTypes);
}

Platform::Task<> SentenceHowToCountController2::AnswerAsync(QuestionPtr question, int index) {
    return SentenceAnswerAsync(this, "SentenceHowToCountController2", std::move(question), index, {.picture = m_spriteRenderer.Get(), .markRed = true, .fillGap = {}},
                               m_record->m_patternMaster->VoiceFileName());
}

// --- 4: the picture whose sentence counts right -----------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SentenceHowToCountController4::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    constexpr const char* level = "SentenceHowToCountController4";
    Platform::Ref<SentenceHowToCountController4> self(this);
    m_record = Required(m_setupDataCreator, level, "setup data creator")->Create(setupData);
    const SetupData4 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    question->buttons = Targets(CloneExtensionMethods::CloneHorizontal(Required(m_choiceButtonSource, level, "choice button template"), record.m_choiceSentences));
    m_buttons = question->buttons;
    std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(record.m_patternMasters), this);
    if (!self) throw Platform::OperationCanceledException();
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(question->buttons, sprites);
    SetTextComponentExtensionMethods::SetText2(question->buttons, record.m_choiceSentences);
    BindAnswers(this, question, [](SentenceHowToCountController4* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    SetAlphaComponentExtensionMethods::SetAlpha2(question->buttons, std::vector<const IHasBackground*>(record.m_patternMasters.begin(), record.m_patternMasters.end()));
    ShowTitle(setupData, *question->scene);
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choiceSentences);
}

Platform::Task<> SentenceHowToCountController4::AnswerAsync(QuestionPtr question, int index) {
    const std::string voice = m_record->m_patternMasters.at(static_cast<size_t>(index))->VoiceFileName();
    return SentenceAnswerAsync(this, "SentenceHowToCountController4", std::move(question), index, {.hopButton = true, .markRed = true, .fillGap = {}}, voice);
}

// --- 5: a character of the counted word written by hand (on WriteWordController) ---------------------------

WriteWord::Question SentenceHowToCount::SetupDataCreator5::CreateWritten(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData5 record = Create(setupData);
    const SentenceData sentence(*record.m_patternMaster);
    const int hideIndex = record.m_hideIndex;
    WriteWord::Question question = WriteWord::Make(record);
    question.pictures = {record.m_patternMaster};
    // The ○'s place among the shown characters: the subject with its particle, the two spaces, then the word.
    question.circleIndex = static_cast<int>(Sorvel::StringExtensionMethods::SplitByOneCharacter(sentence.Subject()).size()) + 2 + hideIndex;
    question.written = [sentence, hideIndex](const std::string& character) { return sentence.GetReplacedSentence(hideIndex, character); };
    return question;
}

}  // namespace MyProject
