/*
 * Runs the word-and-opposite questions: two controllers for the choice levels, and the method that
 * turns a level 5 record into a handwriting question. In both controllers SetupAsync draws a
 * record, clones the buttons, loads pictures, binds the buttons to AnswerAsync and returns the
 * result data. AnswerAsync plays the feedback for the tapped button and passes the outcome to
 * ReportAsync. The record in m_record and the buttons in the shared question keep the same index
 * order, so the tapped index alone finds the word, the button and the verdict.
 */
#include "ComprehensionTest/Pattern/1.Moji/WordCompare/Scripts/Controller/WordCompareControllers.h"
#include <functional>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WordCompareController1, WordCompareController1);
PLATFORM_REGISTER_COMPONENT(WordCompareController2, WordCompareController2);


namespace {

using ChoiceQuestionFlow::BindAnswers;
using ChoiceQuestionFlow::PlayAnswerSe;
using ChoiceQuestionFlow::QuestionPtr;
using ChoiceQuestionFlow::ReportAsync;

// Returns a reference to the component itself, not a copy. An unset reference throws with the
// level's name, so a wrongly wired template can be told from the message.
template <class Creator>
const Creator& CreatorOf(const Platform::Ref<Creator>& creator, const char* level) {
    if (!creator) throw Platform::NullReferenceException(std::string(level) + " has no setup data creator");
    return *creator.Get();
}

// Keeps the order and the length: an unset reference becomes a null entry instead of being
// dropped, so the later pictures still meet their own renderers.
std::vector<Platform::SpriteRenderer*> Renderers(const std::vector<Platform::Ref<Platform::SpriteRenderer>>& refs) {
    std::vector<Platform::SpriteRenderer*> out;
    for (const auto& r : refs) out.push_back(r.Get());
    return out;
}

// The word's picture and the opposite's, side by side.
Platform::Task<> ShowPairAsync(Platform::Component* owner, const std::vector<Platform::Ref<Platform::SpriteRenderer>>& renderers, const WordCompare::SpriteRow& pair) {
    // The owner may be destroyed while the pictures load. A raw pointer would not show that, so a
    // Ref is taken before the wait and tested after it.
    Platform::Ref<Platform::Component> self(owner);
    std::vector<Platform::SpriteRenderer*> targets = Renderers(renderers);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await ILoadableSpritesExtensionMethods::LoadSpritesAsync(pair, owner);
    // Throwing, rather than returning, also ends the SetupAsync that awaits this.
    // WordCompareController1 has no check of its own after the call and would otherwise go on to
    // use its members.
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(targets, sprites);
}

}  // namespace

// --- 1: the opposite among word buttons ------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> WordCompareController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // Kept in the member because AnswerAsync needs the choice words after set-up has ended, and
    // Question() exposes it.
    m_record = CreatorOf(m_setupDataCreator, "WordCompareController1").Create(setupData);
    // A copy in the coroutine's own frame, so the rest of the set-up works on one record even if
    // m_record is replaced during the picture load.
    const WordCompare::SetupData1 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    if (!m_choiceButtonSource) throw Platform::NullReferenceException("WordCompareController1 has no choice button template");
    // One button per choice word. Button i, choice word i and m_correctIndex share one numbering,
    // which the answer and the result data both rely on.
    std::vector<ChoiceButtonComponent*> buttons = CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), static_cast<int>(record.m_choiceWords.size()));
    // Copies come top first: the first choice stands on top.
    question->buttons.assign(buttons.begin(), buttons.end());
    co_await ShowPairAsync(this, m_spriteRenderers, *record.m_spriteMaster);
    if (auto* word = m_wordText.Get()) word->SetText(record.m_patternMaster->Word());
    if (auto* opposite = m_correctWordText.Get()) {
        opposite->SetText(record.m_patternMaster->CorrectWord());
        // The opposite's text is already filled in but scaled to nothing, so it doesn't give the
        // answer away. AnswerAsync lets it grow once the right button is tapped.
        Sorvel::ComponentExtensionMethods::SetLocalScale0(opposite);
    }
    // The same list labels the buttons and goes into the result data, so both show the choices in
    // the same order.
    std::vector<std::string> words;
    for (const auto* choice : record.m_choiceWords) words.push_back(choice->Word());
    SetTextComponentExtensionMethods::SetText2(question->buttons, words);
    // The controller is handed in as c instead of being captured, so the lambda itself holds no
    // pointer to it.
    BindAnswers(this, question, [](WordCompareController1* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    ChoiceQuestionFlow::RowTitle(setupData).Show(*question->scene, record.m_patternMaster->Word(), record.m_patternMaster->VoiceFileName2());
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, words);
}

// Marks the tapped button, reveals the opposite if the answer is right, waits for the voice and
// then reports. For example, with correctIndex 2 a tap on button 2 is right, and a tap on button 0
// is wrong and leaves the opposite hidden.
Platform::Task<> WordCompareController1::AnswerAsync(QuestionPtr question, int index) {
    // Held in a local so that it lasts across the waits below, until the whole answer has been
    // handled.
    auto block = TapBlocker::Block("WordCompareController1.Answer");
    Platform::Ref<WordCompareController1> self(this);
    const bool isCorrect = index == question->correctIndex;
    // A checked lookup: an index with no button throws before any feedback starts.
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    ChoiceQuestionFlow::Feedback("WordCompareController1", "feedback", [&] {
        PlayAnswerSe(question, isCorrect);
        ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectIf(button, !isCorrect);
        // The last renderer holds the opposite's picture, as ShowPairAsync fills the list with the
        // word's picture first. The emptiness check is needed because back() on an empty vector is
        // undefined.
        if (!m_spriteRenderers.empty()) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderers.back().Get(), isCorrect);
        // After a wrong answer the placeholder stays, as the opposite is not revealed.
        if (isCorrect)
            if (auto* placeholder = m_questionText.Get()) placeholder->GetNode()->SetActive(false);
        if (auto* opposite = m_correctWordText.Get()) {
            TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(opposite, isCorrect);
            TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1If(opposite, isCorrect);
            SetColorComponentExtensionMethods::MarkAsRed2If(opposite, isCorrect);
        }
    });
    // The chosen word is the opposite when right: its own voice plays over the hop of the button's characters.
    const WordCompare::PatternRow* chosen = m_record->m_choiceWords.at(static_cast<size_t>(index));
    // Awaited here, so the locals that the lambda captures by reference stay alive in this frame
    // until the voice has ended. Without a voice player the step finishes at once.
    co_await ChoiceQuestionFlow::FeedbackAsync("WordCompareController1", "voice", [&]() -> Platform::Task<> {
        if (question->workVoicePlayer)
            co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, isCorrect, question->workVoicePlayer, chosen->VoiceFileName2(), std::nullopt,
                                                                                 true);
    });
    // The controller can be gone after the voice, and ReportAsync takes this, so a destroyed
    // controller ends here without a report.
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

// --- 2: the pair whose second word is the opposite -------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> WordCompareController2::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // Needed here because this level loads its pictures directly, not through ShowPairAsync with
    // its own check.
    Platform::Ref<WordCompareController2> self(this);
    m_record = CreatorOf(m_setupDataCreator, "WordCompareController2").Create(setupData);
    const WordCompare::SetupData2 record = *m_record;
    QuestionPtr question = ChoiceQuestionFlow::New(setupData, record, record.m_correctIndex);
    if (!m_choiceButtonSource) throw Platform::NullReferenceException("WordCompareController2 has no choice button template");
    // One button per drawn row, set apart by the serialized spacing. The typed list is kept
    // because Setup belongs to ChoiceButton, while the question holds the same buttons for the
    // common flow.
    std::vector<WordCompare::ChoiceButton*> buttons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), static_cast<int>(record.m_patternMasters.size()), m_layoutSpacing);
    for (auto* button : buttons) question->buttons.push_back(button);
    // The loader takes the interface type, so the row pointers are copied into a new vector in the
    // same order. Result i therefore holds the pictures of button i.
    std::vector<const ILoadableSprites*> loadable(record.m_spriteMasters.begin(), record.m_spriteMasters.end());
    std::vector<std::vector<std::shared_ptr<Platform::Sprite>>> sprites = co_await ILoadableSpritesExtensionMethods::LoadSpritesArrayAsync(std::move(loadable), this);
    // From here on the buttons and members are used again, so a controller destroyed during the
    // load must stop the set-up.
    if (!self) throw Platform::OperationCanceledException();
    // Button i shows the word of row i beside pair word i. If m_correctIndex is 1, button 1
    // carries the true opposite, while button 0 shows its row's word with a wrong partner.
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->Setup({sprites.at(i), {record.m_patternMasters[i]->Word(), record.m_pairWords.at(i)}, record.m_spriteMasters[i]->HasBackground()});
    BindAnswers(this, question, [](WordCompareController2* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    // The question is about whole pairs, so unlike level 1 the title gets neither a word nor a
    // voice.
    ChoiceQuestionFlow::RowTitle(setupData).Show(*question->scene, {}, {});
    // The first words differ from the choice itself, so the pair words are what the result records
    // for the choices.
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_pairWords);
}

// Unlike level 1 there is no voice to wait for: nothing is awaited before the report, so no check
// for a destroyed controller is needed in between.
Platform::Task<> WordCompareController2::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("WordCompareController2.Answer");
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    ChoiceQuestionFlow::Feedback("WordCompareController2", "feedback", [&] {
        PlayAnswerSe(question, isCorrect);
        ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
        // Marks the whole button, since the pair is the answer, where level 1 marks only a wrong
        // button and the opposite's picture.
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    });
    co_await ReportAsync(this, question, isCorrect, index);
}

// --- 5: the opposite's first kana written by hand (on WriteWordController) ----------------------------------

WriteWord::Question WordCompare::SetupDataCreator5::CreateWritten(const ComprehensionTestWorkPatternSetupData& setupData) const {
    // Draws the record first. Everything below comes from this one draw, so the picture, the word
    // and the hidden place belong together.
    const SetupData5 record = Create(setupData);
    // Taken as local values because the closure below is called after this method has returned and
    // must not refer to the record.
    const std::string opposite = record.m_patternMaster->CorrectWord();
    const int hideIndex = record.m_hideIndex;
    WriteWord::Question question = WriteWord::Make(record);
    // The word's picture and the opposite's, the word under its own.
    question.pictureSet = record.m_spriteMaster;
    question.word = record.m_patternMaster->Word();
    // The same index places the circle and the written character, so the character lands exactly
    // where the circle stood.
    question.circleIndex = hideIndex;
    // Builds the whole word from one character. With the opposite ちいさい and hide index 0, passing き
    // gives きいさい, and passing ち gives the right word back.
    question.written = [opposite, hideIndex](const std::string& character) { return Sorvel::StringExtensionMethods::ReplaceAt(opposite, hideIndex, character); };
    return question;
}

}  // namespace MyProject
