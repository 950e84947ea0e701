/*
 * Runs the time-word questions on screen. Each SetupAsync draws a record through its setup data
 * creator, clones one button per choice, waits for the picture, and only then writes the button
 * texts and binds the answers. AnswerAsync later reads the record kept in m_record, so it must
 * follow a set-up. One flag of the level row, ask_time, decides whether the time word or the verb
 * is asked. The written level has no controller here; it only fills a WriteWord question.
 */
#include "ComprehensionTest/Pattern/1.Moji/SentenceTime/Scripts/Controller/SentenceTimeControllers.h"
#include <memory>
#include <string>
#include <utility>
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "ComprehensionTest/Common/Controller/SentenceChoiceAnswer.h"
#include "ComprehensionTest/Common/Controller/SentenceGap.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SentenceTimeGapController, SentenceTimeGapController);
PLATFORM_REGISTER_COMPONENT(SentenceTimeSentenceController, SentenceTimeSentenceController);

namespace {

using ChoiceQuestionFlow::BindAnswers;
using ChoiceQuestionFlow::QuestionPtr;
using ChoiceQuestionFlow::SentenceAnswerAsync;
using ChoiceQuestionFlow::Targets;
using ChoiceQuestionFlow::Required;
using SentenceTime::PatternRow;
using SentenceTime::SetupData1;
using SentenceTime::TimeWord;

// The asked part of each choice row: its time word or its verb.
std::vector<std::string> AskedParts(const std::vector<const PatternRow*>& rows, bool askTime) {
    // Keeps the order of the rows: part i belongs to choice i, which is what lets a button index
    // be compared with m_correctIndex.
    std::vector<std::string> out;
    for (const PatternRow* row : rows) out.push_back(askTime ? TimeWord(*row) : row->Verb());
    return out;
}

Platform::Task<> ShowPictureAsync(Platform::Component* owner, Platform::SpriteRenderer* renderer, const PatternRow& row) {
    // The owner can be destroyed while the sprite loads. The renderer is a raw pointer, so it is
    // touched only after this reference proves the owner is still there.
    Platform::Ref<Platform::Component> self(owner);
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(row, owner);
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(renderer, sprite);
}

}  // namespace

// --- the gap levels ---------------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SentenceTimeGapController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    constexpr const char* level = "SentenceTimeGapController";
    Platform::Ref<SentenceTimeGapController> self(this);
    // Kept in a member because AskedText and AnswerAsync read it after the set-up; it has to be
    // set before the first AskedText call below.
    m_askTime = setupData.Row().Bool("ask_time");
    m_record = Required(m_setupDataCreator, level, "setup data creator")->Create(setupData);
    // A local copy lives in the coroutine frame, so the steps after the await do not depend on
    // m_record or on this object.
    const SetupData1 record = *m_record;
    const PatternRow& row = *record.m_correctPatternMaster;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    const std::vector<std::string> words = AskedParts(record.m_choicePatternMasters, m_askTime);
    question->buttons = Targets(CloneExtensionMethods::CloneHorizontal(Required(m_choiceButtonSource, level, "choice button template"), words));
    // The same button list is published through Buttons(), in choice order.
    m_buttons = question->buttons;
    co_await ShowPictureAsync(this, Required(m_spriteRenderer, level, "picture"), row);
    // Checked again after the await, since the code below goes back to members of this object.
    if (!self) throw Platform::OperationCanceledException();
    // The time-word level keeps the picture's backing as it is.
    if (!m_askTime) SetAlphaComponentExtensionMethods::SetAlpha2(m_spriteRenderer.Get(), row);
    // All four texts get the question row's words, the asked one included. The gap is opened on
    // the asked text afterwards, when its right word is already in place.
    Required(m_timeText, level, "time text")->SetText(TimeWord(row));
    Required(m_subjectText, level, "subject text")->SetText(row.Subject());
    Required(m_targetText, level, "target text")->SetText(row.Target());
    Required(m_verbText, level, "verb text")->SetText(row.Verb());
    std::vector<Platform::TextBase*> aligned;
    // Empty entries in m_alignTexts are skipped, so the list handed on has no null pointer.
    for (const auto& text : m_alignTexts)
        if (text) aligned.push_back(text.Get());
    // Receives the words of both choices, not just the right one, together with the texts to align
    // and the framing square.
    SentenceGap::Open(*AskedText(), words, aligned, m_alignTextLayoutSpacing, *Required(m_squareSpriteRenderer, level, "square"));
    SetTextComponentExtensionMethods::SetText2(question->buttons, words);
    // Bound after the picture and texts are ready, so no answer reaches AnswerAsync while the
    // set-up is still waiting. The controller comes in as a parameter, and the lambda captures
    // nothing.
    BindAnswers(this, question, [](SentenceTimeGapController* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    ChoiceQuestionFlow::RowTitle(setupData).Show(*question->scene, "", "");
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choicePatternMasters);
}

// Not a coroutine itself: it prepares the options and hands back the task of SentenceAnswerAsync.
// The filled word and the voice come from the question row, whichever index was chosen.
Platform::Task<> SentenceTimeGapController::AnswerAsync(QuestionPtr question, int index) {
    const PatternRow& row = *m_record->m_correctPatternMaster;
    const std::string word = m_askTime ? TimeWord(row) : row.Verb();
    // The word is captured by value because the local one is gone once this method returns, while
    // the callback may still have to run.
    auto fill = [this, word] { SentenceGap::Fill(*AskedText(), word, m_squareSpriteRenderer.Get()); };
    return SentenceAnswerAsync(this, "SentenceTimeGapController", std::move(question), index,
                               {.picture = m_spriteRenderer.Get(), .hopButton = true, .fillGap = fill}, row.VoiceFileName());
}

// --- the sentence levels ----------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SentenceTimeSentenceController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    constexpr const char* level = "SentenceTimeSentenceController";
    Platform::Ref<SentenceTimeSentenceController> self(this);
    // A local is enough here, as the answer step does not need to know which part was asked.
    const bool askTime = setupData.Row().Bool("ask_time");
    m_record = Required(m_setupDataCreator, level, "setup data creator")->Create(setupData);
    const SetupData1 record = *m_record;
    const PatternRow& row = *record.m_correctPatternMaster;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    // Every part but the asked one comes from the question row, so the sentences differ only in the red part.
    std::vector<std::string> sentences;
    // With rows A (right) and B and the verb asked, the two sentences both carry A's time word,
    // subject and target; one ends in A's verb and the other in B's.
    for (const std::string& part : AskedParts(record.m_choicePatternMasters, askTime)) {
        const std::string red = ColorTagExtensionMethods::MarkAsRed(part);
        sentences.push_back((askTime ? red : TimeWord(row)) + "  " + row.Subject() + "  " + row.Target() + "  " + (askTime ? row.Verb() : red));
    }
    // Stacked vertically, since each button carries a whole sentence instead of one word.
    question->buttons = Targets(CloneExtensionMethods::CloneVertical(Required(m_choiceButtonSource, level, "choice button template"), sentences));
    m_buttons = question->buttons;
    co_await ShowPictureAsync(this, Required(m_spriteRenderer, level, "picture"), row);
    if (!self) throw Platform::OperationCanceledException();
    SetTextComponentExtensionMethods::SetText2(question->buttons, sentences);
    // AnswerAsync dereferences m_record, which was filled before the await above, so binding here
    // keeps that precondition.
    BindAnswers(this, question, [](SentenceTimeSentenceController* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    ChoiceQuestionFlow::RowTitle(setupData).Show(*question->scene, "", "");
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choicePatternMasters);
}

// There is no gap on this screen, so fillGap stays empty and markRed is set instead. The voice is
// that of the right row even after a wrong choice.
Platform::Task<> SentenceTimeSentenceController::AnswerAsync(QuestionPtr question, int index) {
    return SentenceAnswerAsync(this, "SentenceTimeSentenceController", std::move(question), index, {.picture = m_spriteRenderer.Get(), .markRed = true, .fillGap = {}},
                               m_record->m_correctPatternMaster->VoiceFileName());
}

// --- 5: a character of the time word written by hand (on WriteWordController) ------------------------------

WriteWord::Question SentenceTime::SetupDataCreator5::CreateWritten(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData5 record = Create(setupData);
    const PatternRow* row = record.m_patternMaster;
    const int hideIndex = record.m_hideIndex;
    WriteWord::Question question = WriteWord::Make(record);
    question.pictures = {row};
    // The time word opens the sentence: its place in the word is its place in the sentence.
    question.circleIndex = hideIndex;
    // Captures the row pointer and the index by value, because the record is a local that ends
    // with this call. For あした with hideIndex 1, the given character replaces し and the rest of the
    // sentence stays whole.
    question.written = [row, hideIndex](const std::string& character) {
        return SentenceTime::TwoLineSentence(Sorvel::StringExtensionMethods::ReplaceAt(TimeWord(*row), hideIndex, character), *row, row->Verb());
    };
    return question;
}

}  // namespace MyProject
