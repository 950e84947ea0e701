/*
 * Runs the onomatopoeia questions of levels 1, 2 and 4 and turns the level 5 record into a
 * handwriting question. In the three controllers SetupAsync creates the record, clones a button
 * per choice, fills the buttons and binds their taps to AnswerAsync, which plays the feedback,
 * waits for the voice and then reports. Buttons, choice rows and, in level 4, pair rows share one
 * order, so the tapped index is valid in all of them. The component may be destroyed while
 * pictures load or a voice plays, so a reference taken earlier is tested after those waits.
 */
#include "ComprehensionTest/Pattern/1.Moji/WordOnomatopoeia/Scripts/Controller/WordOnomatopoeiaControllers.h"
#include <utility>
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WordOnomatopoeiaController1, WordOnomatopoeiaController1);
PLATFORM_REGISTER_COMPONENT(WordOnomatopoeiaController2, WordOnomatopoeiaController2);
PLATFORM_REGISTER_COMPONENT(WordOnomatopoeiaController4, WordOnomatopoeiaController4);

namespace {

using ChoiceQuestionFlow::BindAnswers;
using ChoiceQuestionFlow::PlayAnswerSe;
using ChoiceQuestionFlow::QuestionPtr;
using ChoiceQuestionFlow::ReportAsync;
using WordOnomatopoeia::SetupData1;
using WordOnomatopoeia::WordRow;

// One null check for the creator types of all controllers here; level is the controller's name and
// only goes into the message.
template <class Creator>
const Creator& CreatorOf(const Platform::Ref<Creator>& creator, const char* level) {
    if (!creator) throw Platform::NullReferenceException(std::string(level) + " has no setup data creator");
    return *creator.Get();
}

// The level row's title of the asked word's case: an animal's cry, or any other sound or manner.
void ShowTitle(const ComprehensionTestWorkPatternSetupData& setupData, IComprehensionTestWorkScene& scene, const WordRow& word) {
    ChoiceQuestionFlow::RowTitle(setupData, word.IsAnimal() ? "animal" : "other").Show(scene, word.Onomatopoeia(), word.ShortVoiceFileName());
}

// Keeps the order of the rows, so that word i belongs to button i and the correct index also fits
// the returned list.
std::vector<std::string> WordsOf(const std::vector<const WordRow*>& rows) {
    std::vector<std::string> out;
    for (const WordRow* row : rows) out.push_back(row->Onomatopoeia());
    return out;
}

// The choices' pictures on their buttons; a picture with its own background shows no frame.
Platform::Task<> ShowChoicePicturesAsync(Platform::Component* owner, const QuestionPtr& question, const SetupData1& record) {
    // Taken before the wait, while the owner is known to exist. The question and record are
    // references into the caller's coroutine, which stays suspended until this task ends.
    Platform::Ref<Platform::Component> self(owner);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(record.m_choicePatternMasters), owner);
    // Throws instead of returning, so that the awaiting SetupAsync stops too and does not go on to
    // use a destroyed controller.
    if (!self) throw Platform::OperationCanceledException();
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(question->buttons, sprites);
}

void ShowFrames(const QuestionPtr& question, const SetupData1& record) {
    // A vector of row pointers does not convert to a vector of interface pointers, so the range
    // constructor converts them one by one, in button order.
    const std::vector<const IHasBackground*> holders(record.m_choicePatternMasters.begin(), record.m_choicePatternMasters.end());
    SetAlphaComponentExtensionMethods::SetAlpha2(question->buttons, holders);
}

// The word of the tapped button hops over its voice, when right.
Platform::Task<> JumpIfAsync(const QuestionPtr& question, const Platform::Component* button, bool isCorrect, const WordRow& word) {
    // Without a player there is no voice to hop to, so the task ends at once and the answer goes
    // on to be reported.
    if (!question->workVoicePlayer) co_return;
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, isCorrect, question->workVoicePlayer, word.ShortVoiceFileName(), std::nullopt,
                                                                         true);
}

// The template is tested before cloning, and level names the controller in the message. The clones
// are returned as plain component pointers, the form in which the question keeps its buttons.
std::vector<const Platform::Component*> CloneRow(ChoiceButtonComponent* source, size_t count, float spacing, const char* level) {
    if (!source) throw Platform::NullReferenceException(std::string(level) + " has no choice button template");
    std::vector<ChoiceButtonComponent*> buttons = CloneExtensionMethods::Clone(source, static_cast<int>(count), spacing);
    return std::vector<const Platform::Component*>(buttons.begin(), buttons.end());
}

}  // namespace

// --- 1: the word of the picture --------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> WordOnomatopoeiaController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // Must be taken before the picture load below, after which this may no longer be valid.
    Platform::Ref<WordOnomatopoeiaController1> self(this);
    // Kept in the member because AnswerAsync needs the rows when a tap comes, long after this
    // method has ended.
    m_record = CreatorOf(m_setupDataCreator, "WordOnomatopoeiaController1").Create(setupData);
    // A copy in the coroutine's own frame, so setup does not depend on the member across the wait.
    const SetupData1 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    // The buttons here are stacked vertically and not made by CloneRow, so its template check is
    // repeated.
    if (!m_choiceButtonSource) throw Platform::NullReferenceException("WordOnomatopoeiaController1 has no choice button template");
    std::vector<ChoiceButtonComponent*> buttons = CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), static_cast<int>(record.m_choicePatternMasters.size()));
    question->buttons.assign(buttons.begin(), buttons.end());
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*record.m_correctPatternMaster, this);
    // Everything below uses members or binds taps to this controller, so a controller lost during
    // loading ends the setup with a cancellation.
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    const std::vector<std::string> words = WordsOf(record.m_choicePatternMasters);
    SetTextComponentExtensionMethods::SetText2(question->buttons, words);
    // Bound after the last wait of this method, so no tap can reach AnswerAsync while the picture
    // is loading. The lambda captures nothing and gets the controller as an argument.
    BindAnswers(this, question, [](WordOnomatopoeiaController1* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    ShowTitle(setupData, *question->scene, *record.m_correctPatternMaster);
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, words);
}

Platform::Task<> WordOnomatopoeiaController1::AnswerAsync(QuestionPtr question, int index) {
    // A local of the coroutine, so it lives across the waits for the voice and the report, and a
    // second tap cannot start another answer in between.
    auto block = TapBlocker::Block("WordOnomatopoeiaController1.Answer");
    Platform::Ref<WordOnomatopoeiaController1> self(this);
    // With correctIndex 2, a tap on the first button gives index 0 and counts as wrong; the index
    // is the button's place, not the word's pattern id.
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    ChoiceQuestionFlow::Feedback("WordOnomatopoeiaController1", "feedback", [&] {
        PlayAnswerSe(question, isCorrect);
        ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
        // The tapped button gets its effect only on a wrong answer, while the question's picture
        // below is given the result either way.
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectIf(button, !isCorrect);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect);
    });
    // The word comes from the choice row at the tapped index. The lambda captures by reference,
    // which holds because its task is awaited here while these locals are alive.
    co_await ChoiceQuestionFlow::FeedbackAsync("WordOnomatopoeiaController1", "voice",
                                               [&] { return JumpIfAsync(question, button, isCorrect, *m_record->m_choicePatternMasters.at(static_cast<size_t>(index))); });
    // Returns quietly where setup throws: the answer's feedback is over and there is no controller
    // left to report for.
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

// --- 2: the picture of the word --------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> WordOnomatopoeiaController2::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // No reference to the controller is taken in this method, because ShowChoicePicturesAsync
    // makes the test after its wait and throws before any member is used again.
    m_record = CreatorOf(m_setupDataCreator, "WordOnomatopoeiaController2").Create(setupData);
    const SetupData1 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    question->buttons = CloneRow(m_choiceButtonSource.Get(), record.m_choicePatternMasters.size(), m_layoutSpacing, "WordOnomatopoeiaController2");
    co_await ShowChoicePicturesAsync(this, question, record);
    BindAnswers(this, question, [](WordOnomatopoeiaController2* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    SetColorComponentExtensionMethods::SetMostLightColorAtRandom(question->buttons);
    // After the colours, which would show a hidden frame again.
    ShowFrames(question, record);
    ShowTitle(setupData, *question->scene, *record.m_correctPatternMaster);
    // The buttons show only pictures, yet the result carries the words of those pictures, in
    // button order.
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, WordsOf(record.m_choicePatternMasters));
}

Platform::Task<> WordOnomatopoeiaController2::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("WordOnomatopoeiaController2.Answer");
    // Taken before the voice is awaited, so the test after it can tell whether the controller
    // still exists.
    Platform::Ref<WordOnomatopoeiaController2> self(this);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    ChoiceQuestionFlow::Feedback("WordOnomatopoeiaController2", "feedback", [&] {
        PlayAnswerSe(question, isCorrect);
        ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    });
    // The chosen picture's word is read out, right or wrong.
    co_await ChoiceQuestionFlow::FeedbackAsync("WordOnomatopoeiaController2", "voice", [&]() -> Platform::Task<> {
        // The player is optional: without one the lambda's task ends at once and the report
        // follows directly.
        if (IWorkVoicePlayer* player = question->workVoicePlayer)
            co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*player, m_record->m_choicePatternMasters.at(static_cast<size_t>(index))->ShortVoiceFileName(), true);
    });
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

// --- 4: the picture whose word is right ------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> WordOnomatopoeiaController4::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // This record uses two lists of rows: the choice rows give the pictures and the pair rows the
    // words written with them. Both are read with the button's index.
    m_record = CreatorOf(m_setupDataCreator, "WordOnomatopoeiaController4").Create(setupData);
    const SetupData1 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    question->buttons = CloneRow(m_choiceButtonSource.Get(), record.m_choicePatternMasters.size(), m_layoutSpacing, "WordOnomatopoeiaController4");
    co_await ShowChoicePicturesAsync(this, question, record);
    // Taken from the pair rows, not from the choice rows that gave the pictures, so a button can
    // show a picture with the word of another row.
    SetTextComponentExtensionMethods::SetText2(question->buttons, WordsOf(record.m_pairPatternMasters));
    BindAnswers(this, question, [](WordOnomatopoeiaController4* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    // Set after the colours, in the same order as in level 2.
    ShowFrames(question, record);
    ShowTitle(setupData, *question->scene, *record.m_correctPatternMaster);
    // The result lists the words that belong to the pictures, not the pair words that were shown
    // on the buttons.
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, WordsOf(record.m_choicePatternMasters));
}

Platform::Task<> WordOnomatopoeiaController4::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("WordOnomatopoeiaController4.Answer");
    Platform::Ref<WordOnomatopoeiaController4> self(this);
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    ChoiceQuestionFlow::Feedback("WordOnomatopoeiaController4", "feedback", [&] {
        PlayAnswerSe(question, isCorrect);
        ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    });
    // Uses the pair row, so the voice matches the word written on the tapped button and not its
    // picture. JumpIfAsync is told whether the answer is right and hops the word only then.
    co_await ChoiceQuestionFlow::FeedbackAsync("WordOnomatopoeiaController4", "voice",
                                               [&] { return JumpIfAsync(question, button, isCorrect, *m_record->m_pairPatternMasters.at(static_cast<size_t>(index))); });
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

// --- 5: a kana of the word written by hand (on WriteWordController) -----------------------------------------

WriteWord::Question WordOnomatopoeia::SetupDataCreator5::CreateWritten(const ComprehensionTestWorkPatternSetupData& setupData) const {
    const SetupData5 record = Create(setupData);
    // Copied out of the row so that the function stored below owns its text and does not rely on
    // the local record, which ends with this call.
    const std::string word = record.m_patternMaster->Onomatopoeia();
    const int hideIndex = record.m_hideIndex;
    WriteWord::Question question = WriteWord::Make(record);
    // The picture is that of the asked word itself, passed as a pointer to its table row.
    question.pictures = {record.m_patternMaster};
    question.circleIndex = hideIndex;
    // Captures word and index by value because the function is called after this method has
    // returned. It puts the written character in the hidden place: for a word ABAB with index 0,
    // writing C gives CBAB, so a wrong character shows in the word as well.
    question.written = [word, hideIndex](const std::string& character) { return Sorvel::StringExtensionMethods::ReplaceAt(word, hideIndex, character); };
    return question;
}

}  // namespace MyProject
