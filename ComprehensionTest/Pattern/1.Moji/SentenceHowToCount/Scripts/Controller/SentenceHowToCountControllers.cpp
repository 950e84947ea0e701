/*
 * Turns the records drawn for the counter-word levels into questions on screen. Levels 1 and 2 and
 * level 5 only fill a question record for shared screens, while level 4 has its own controller
 * that clones buttons, loads pictures and handles taps. In each case the index of the right choice
 * comes from the drawn record, and the lists of sentences, words and buttons keep the record's
 * order so that this index fits them all.
 */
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
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject {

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

// The words are plain, without colour tags, and stand in the order of the sentences given.
std::vector<std::string> CountedWords(const std::vector<SentenceData>& datas) {
    std::vector<std::string> out;
    for (const SentenceData& data : datas) out.push_back(data.HowToCount());
    return out;
}

// The level row's title: it names no value of the question.
void ShowTitle(const ComprehensionTestWorkPatternSetupData& setupData, IComprehensionTestWorkScene& scene) { ChoiceQuestionFlow::RowTitle(setupData).Show(scene, "", ""); }

}  // namespace

// --- 1 and 2: the counted word for the slot, the sentence that counts right (the sentence choice screens) ---

SentenceChoice::Question SentenceHowToCount::SetupDataCreator1::CreateSentenceChoice(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData1 record = Create(setupData);
    const PatternRow& row = *record.m_patternMaster;
    // One sentence is built for each offered counter, all from the same row, so m_correctIndex
    // picks the right one here as it does among the counters.
    const std::vector<SentenceData> datas = SentenceData::Create(row, record.m_choiceHowToCountTypes);
    const SentenceData& right = datas.at(static_cast<size_t>(record.m_correctIndex));
    SentenceChoice::Question question = ChoiceRecord::Make<SentenceChoice::Question>(record, record.m_correctIndex, record.m_choiceHowToCountTypes);
    // The question gets the address of the master row itself, not of anything in the local record,
    // which ends with this call.
    question.picture = &row;
    question.backing = &row;
    question.parts = {right.Subject(), right.HowToCount(), right.Verb()};
    // Counted from 0 in parts: the subject is 0, the counted word 1 and the verb 2.
    question.asked = 1;
    question.words = CountedWords(datas);
    for (const SentenceData& data : datas) question.sentences.push_back(data.SinglelineSentence());
    // Built from the row's own counter, not from the choice at the right index; the two agree as
    // long as that index points to the row's counter.
    question.answer = SentenceData(row).HowToCount();
    question.voice = row.VoiceFileName();
    return question;
}

// --- 4: the picture whose sentence counts right -----------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SentenceHowToCountController4::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    constexpr const char* level = "SentenceHowToCountController4";
    // Tells after the wait below whether the controller still exists.
    Platform::Ref<SentenceHowToCountController4> self(this);
    // The record must be stored before answers are bound, since AnswerAsync reads the chosen row
    // from it.
    m_record = Required(m_setupDataCreator, level, "setup data creator")->Create(setupData);
    // A local copy, so the rest of the setup works on the same question even if m_record changes
    // during the wait.
    const SetupData4 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    // One button is cloned for each sentence, so button, sentence and picture share one index.
    question->buttons = Targets(CloneExtensionMethods::CloneHorizontal(Required(m_choiceButtonSource, level, "choice button template"), record.m_choiceSentences));
    m_buttons = question->buttons;
    std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(record.m_patternMasters), this);
    // The controller can be destroyed while the pictures load. Nothing after the wait may touch
    // its members before this check, which ends the setup as cancelled.
    if (!self) throw Platform::OperationCanceledException();
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(question->buttons, sprites);
    SetTextComponentExtensionMethods::SetText2(question->buttons, record.m_choiceSentences);
    // Answers are bound only once the buttons have their pictures and sentences. The controller is
    // passed to the handler as an argument, so the lambda captures nothing.
    BindAnswers(this, question, [](SentenceHowToCountController4* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    // A vector of row pointers does not convert to a vector of base pointers, so a new one is
    // built element by element.
    SetAlphaComponentExtensionMethods::SetAlpha2(question->buttons, std::vector<const IHasBackground*>(record.m_patternMasters.begin(), record.m_patternMasters.end()));
    ShowTitle(setupData, *question->scene);
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choiceSentences);
}

// The voice belongs to the chosen row, whatever counter its card shows. An index outside the rows
// throws from at().
Platform::Task<> SentenceHowToCountController4::AnswerAsync(QuestionPtr question, int index) {
    const std::string voice = m_record->m_patternMasters.at(static_cast<size_t>(index))->VoiceFileName();
    return SentenceAnswerAsync(this, "SentenceHowToCountController4", std::move(question), index, {.hopButton = true, .markRed = true, .fillGap = {}}, voice);
}

// --- 5: a character of the counted word written by hand (on WriteWordController) ---------------------------

WriteWord::Question SentenceHowToCount::SetupDataCreator5::CreateWritten(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData5 record = Create(setupData);
    const SentenceData sentence(*record.m_patternMaster);
    // Counts characters within the counted word from 0, while circleIndex below counts from the
    // start of the sentence. With the subject いぬが (3 characters) and a hidden index of 1, the
    // circle stands at 3 + 2 + 1 = 6.
    const int hideIndex = record.m_hideIndex;
    WriteWord::Question question = WriteWord::Make(record);
    question.pictures = {record.m_patternMaster};
    // The ○'s place among the shown characters: the subject with its particle, the two spaces, then the word.
    question.circleIndex = static_cast<int>(Sorvel::StringExtensionMethods::SplitByOneCharacter(sentence.Subject()).size()) + 2 + hideIndex;
    // The sentence and the index are captured by value because the function can be called after
    // these locals are gone.
    question.written = [sentence, hideIndex](const std::string& character) { return sentence.GetReplacedSentence(hideIndex, character); };
    return question;
}

}  // namespace MyProject
