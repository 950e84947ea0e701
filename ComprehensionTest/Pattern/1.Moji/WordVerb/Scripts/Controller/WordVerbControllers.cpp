/*
 * Builds and runs the verb questions on screen: three choice levels (1, 2 and 4) and one
 * handwriting level (5). A choice level's SetupAsync creates a shared Question, clones one button
 * per choice, loads the pictures, fills the buttons, binds the taps, shows the title and returns
 * the result data for the right choice. A tap then goes through Judge, the voice and ReportAsync
 * to the scene. Buttons, choice rows and the correct index share one numbering, which must stay
 * aligned from setup to report. Level 5 has no Question: it prepares the picture and the sentence,
 * then hands the rest to the write core. Because a controller can be gone after an await, the code
 * tests a Ref to it before using it again.
 */
#include "ComprehensionTest/Pattern/1.Moji/WordVerb/Scripts/Controller/WordVerbControllers.h"
#include <functional>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/AnswerFeedback.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Controller/ChoiceTemplateFields.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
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
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WordVerbController1, WordVerbController1);
PLATFORM_REGISTER_COMPONENT(WordVerbController2, WordVerbController2);
PLATFORM_REGISTER_COMPONENT(WordVerbController4, WordVerbController4);
PLATFORM_REGISTER_COMPONENT(WordVerbController5, WordVerbController5);

namespace WordVerb {

// What a level keeps for its one question.
struct Question {
    // Held as a plain pointer and not owned; NewQuestion refuses a null one, so the code that
    // takes a Question uses it without a test.
    IComprehensionTestWorkScene* scene = nullptr;
    // May be null, unlike the scene; each use tests it and goes on without sound.
    IWorkVoicePlayer* workVoicePlayer = nullptr;
    ComprehensionTestWorkPatternStatus status;
    // The level's own copy of the data. m_correctIndex counts into m_choicePatternMasters, whose
    // entries are pointers to table rows.
    SetupData1 record;
    // Empty until SetupAsync has cloned the template. Entry i belongs to choice i, so a button's
    // place is also the answer it reports.
    std::vector<const Platform::Component*> buttons;
};

}  // namespace WordVerb

namespace {

using ChoiceQuestionFlow::Targets;
using WordVerb::Question;
using QuestionPtr = std::shared_ptr<Question>;
using SpritePtr = std::shared_ptr<Platform::Sprite>;

// Checks the creator and the scene before anything is built, so a failed setup throws while the
// controller still holds its earlier question. The record must be a SetupData1, which is why
// levels 1, 2 and 4 can share this while level 5 cannot.
template <class Creator>
QuestionPtr NewQuestion(const ComprehensionTestWorkPatternSetupData& setupData, const Platform::Ref<Creator>& creator, const char* level) {
    // Three controllers come through here, so the message carries the level's name to tell them
    // apart.
    if (!creator) throw Platform::NullReferenceException(std::string(level) + " has no setup data creator");
    IComprehensionTestWorkScene* scene = setupData.WorkScene();
    if (!scene) throw Platform::ArgumentNullException("setupData.WorkScene");
    auto question = std::make_shared<Question>(Question{scene, scene->WorkVoicePlayer(), setupData.Status(), creator->Create(setupData), {}});
    return question;
}

// Turns an unassigned scene reference into an exception naming the part, for example "no picture
// button template", at the point of use. The returned pointer is borrowed; the caller must not
// delete it.
template <class T>
T* Required(const Platform::Ref<T>& ref, const char* what) {
    if (!ref) throw Platform::NullReferenceException(std::string("no ") + what);
    return ref.Get();
}

// A vector of row pointers does not convert to a vector of interface pointers, so the range
// constructor converts them one by one and keeps their order.
std::vector<const IHasBackground*> Backgrounds(const std::vector<const WorkVerbPatternMaster*>& rows) {
    return std::vector<const IHasBackground*>(rows.begin(), rows.end());
}

// One text per row in the same order, repeats included, so text i lands on button i. The rows must
// not be null.
std::vector<std::string> Texts(const std::vector<const WorkVerbPatternMaster*>& rows) {
    std::vector<std::string> out;
    for (const WorkVerbPatternMaster* row : rows) out.push_back(row->Text());
    return out;
}

// Each button answers with its index; a preview host takes no answers.
template <class Controller, class Answer>
void BindAnswers(Controller* controller, const QuestionPtr& question, Answer answer) {
    if (question->scene->IsPreview()) return;
    // The handler can outlive the controller, so it keeps a Ref and tests it at the tap. It also
    // holds the question itself, so a tap is judged against the question its button was made for,
    // even if m_question has since changed.
    Platform::Ref<Controller> self(controller);
    for (size_t i = 0; i < question->buttons.size(); ++i) {
        // Copied for each turn of the loop; capturing i by reference would leave the handlers with
        // a dangling variable.
        const int index = static_cast<int>(i);
        ButtonEventExtensionMethods::SetOnClick2(question->buttons[i], [self, question, answer, index] {
            if (self) answer(self.Get(), question, index).Forget();
        });
    }
}

Platform::Task<std::vector<SpritePtr>> LoadChoicePicturesAsync(Platform::Component* owner, const QuestionPtr& question) {
    Platform::Ref<Platform::Component> self(owner);
    std::vector<SpritePtr> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(question->record.m_choicePatternMasters), owner);
    // Throws instead of returning an empty list, so the exception passes through the caller's
    // co_await and ends its setup before it touches a destroyed controller.
    if (!self) throw Platform::OperationCanceledException();
    co_return sprites;
}

// Used where one picture is the question itself, in levels 2 and 5. The renderer is written to
// after the load, and only if the owner is still there.
Platform::Task<> ShowPictureAsync(Platform::Component* owner, Platform::SpriteRenderer* renderer, const WorkVerbPatternMaster& verb) {
    Platform::Ref<Platform::Component> self(owner);
    SpritePtr sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(verb, owner);
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(renderer, sprite);
}

// The start of every answer: the sound and the mark on the tapped button, then `more` of the level's own
// feedback; a step that fails is skipped, so the answer is still reported.
const Platform::Component* Judge(const char* level, const QuestionPtr& question, int index, bool& isCorrect,
                                 const std::function<void(const Platform::Component* button, bool isCorrect)>& more) {
    // Set before any feedback runs, so the caller has the verdict even when the feedback fails.
    // With m_correctIndex 2, a tap on button 0 gives false and a tap on button 2 gives true.
    isCorrect = index == question->record.m_correctIndex;
    // Kept outside the step below: an index without a button throws out of Judge instead of being
    // skipped as failed feedback.
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    const bool right = isCorrect;
    // Sound, mark and `more` share one step, so an exception in one also drops those after it. The
    // lambda takes `right`, a constant copy, rather than the out parameter.
    AnswerFeedback::Step(level, "feedback", [&] {
        if (IWorkVoicePlayer* player = question->workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*player, right);
        ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, right);
        more(button, right);
    });
    return button;
}

// Takes the question by value so that it stays alive in this coroutine through the delay. The
// controller is needed only to start the delay; the report itself goes through the question.
Platform::Task<> ReportAsync(const Platform::Component* controller, QuestionPtr question, bool isCorrect, int index) {
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(controller, isCorrect);
    co_await question->scene->Answer(isCorrect, ChoiceIndexResultDataCreator::Create(question->status, isCorrect, question->record, index), nullptr);
}

// The word's characters hop while the verb is read, when right; without a voice player nothing plays.
Platform::Task<> JumpIfAsync(const Platform::Component* button, bool isCorrect, const QuestionPtr& question, const WorkVerbPatternMaster& verb) {
    if (!question->workVoicePlayer) co_return;
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, isCorrect, question->workVoicePlayer, verb.VoiceFileName(), std::nullopt, true);
}

// Passes the correct index where ReportAsync passes the tapped one, together with all the choices.
// Setup ends with it, once the question is fully on screen.
ComprehensionTestWorkPatternSetupReturnData Forced(const QuestionPtr& question) {
    return ChoiceIndexResultDataCreator::Create(question->status, question->record, question->record.m_correctIndex, question->record.m_choicePatternMasters);
}

// Before the first setup there is no question, and the result is an empty list with correctIndex
// -1. While pictures are still loading it already lists the buttons, although they take no taps
// yet.
WordVerb::ShownQuestion ShownOf(const QuestionPtr& question) {
    WordVerb::ShownQuestion shown;
    if (!question) return shown;
    for (const Platform::Component* button : question->buttons) shown.choices.push_back(button->GetNode());
    shown.correctIndex = question->record.m_correctIndex;
    return shown;
}

}  // namespace

// --- 1: the picture of the verb --------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> WordVerbController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<WordVerbController1> self(this);
    QuestionPtr question = NewQuestion(setupData, m_setupDataCreator, "WordVerbController1");
    // Stored before the first await so that Shown can read it during loading. The local pointer
    // keeps this question, and the `choices` reference into it, valid across the awaits.
    m_question = question;
    const auto& choices = question->record.m_choicePatternMasters;
    // Selects the title row: 2 choices give "two", 3 or more give "many".
    const bool isTwo = choices.size() == 2;
    question->buttons = Targets(CloneExtensionMethods::Clone(Required(m_choiceButtonSource, "picture button template"), static_cast<int>(choices.size()), m_layoutSpacing));
    std::vector<SpritePtr> sprites = co_await LoadChoicePicturesAsync(this, question);
    if (!self) throw Platform::OperationCanceledException();
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(question->buttons, sprites);
    SetAlphaComponentExtensionMethods::SetAlpha2(question->buttons, Backgrounds(choices));
    SetColorComponentExtensionMethods::SetMostLightColorAtRandom(question->buttons);
    // Bound after the pictures are in place, so a tap during loading answers nothing. The lambda
    // is written inside the member function because AnswerAsync is private and BindAnswers could
    // not call it.
    BindAnswers(this, question, [](WordVerbController1* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    // The title names and reads the right verb; the pictures are the possible answers.
    const WorkVerbPatternMaster& asked = *question->record.m_correctPatternMaster;
    ChoiceQuestionFlow::RowTitle(setupData, isTwo ? "two" : "many").Show(*question->scene, asked.Text(), asked.VoiceFileName());
    co_return Forced(question);
}

Platform::Task<> WordVerbController1::AnswerAsync(QuestionPtr question, int index) {
    // Lives in the coroutine until it ends, so the block covers the feedback, the voice, the delay
    // and the report, not just the tap.
    auto block = TapBlocker::Block("WordVerbController1.Answer");
    Platform::Ref<WordVerbController1> self(this);
    bool isCorrect = false;
    Judge("WordVerbController1", question, index, isCorrect, [](auto* tapped, bool right) { TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(tapped, right); });
    // The tapped picture's verb is read, right or wrong.
    co_await AnswerFeedback::StepAsync("WordVerbController1", "voice", [&]() -> Platform::Task<> {
        // Waits for the voice to finish before the report. The other choice levels pass the
        // verdict on to JumpIfAsync; here it plays no part in the reading.
        if (IWorkVoicePlayer* player = question->workVoicePlayer)
            co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*player, question->record.m_choicePatternMasters.at(static_cast<size_t>(index))->VoiceFileName(), true);
    });
    // A controller that went away during the voice ends the answer quietly, with nothing reported
    // to the scene.
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

WordVerb::ShownQuestion WordVerbController1::Shown() const { return ShownOf(m_question); }

// --- 2: the word for the picture -------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> WordVerbController2::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<WordVerbController2> self(this);
    QuestionPtr question = NewQuestion(setupData, m_setupDataCreator, "WordVerbController2");
    m_question = question;
    const auto& choices = question->record.m_choicePatternMasters;
    question->buttons = Targets(CloneExtensionMethods::CloneVerticalFromBottom(Required(m_choiceButtonSource, "word button template"), static_cast<int>(choices.size())));
    // The picture comes from the correct row, while the buttons get the words of all the choices,
    // the right one among them.
    co_await ShowPictureAsync(this, Required(m_spriteRenderer, "picture"), *question->record.m_correctPatternMaster);
    if (!self) throw Platform::OperationCanceledException();
    SetTextComponentExtensionMethods::SetText2(question->buttons, Texts(choices));
    BindAnswers(this, question, [](WordVerbController2* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    // Text and voice are left empty, unlike level 1: the verb is what the child has to find, so it
    // is not handed to the title.
    ChoiceQuestionFlow::RowTitle(setupData).Show(*question->scene, {}, {});
    co_return Forced(question);
}

Platform::Task<> WordVerbController2::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("WordVerbController2.Answer");
    Platform::Ref<WordVerbController2> self(this);
    bool isCorrect = false;
    // Capturing `this` is enough here because Judge runs the lambda before the first await. A
    // wrong word is marked on its own button; the picture reacts to both right and wrong.
    const Platform::Component* button = Judge("WordVerbController2", question, index, isCorrect, [this](auto* tapped, bool right) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectIf(tapped, !right);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), right);
    });
    // The row is the tapped one, and the verdict goes along with it, since the hop belongs to a
    // right answer.
    co_await AnswerFeedback::StepAsync("WordVerbController2", "voice",
                                       [&] { return JumpIfAsync(button, isCorrect, question, *question->record.m_choicePatternMasters.at(static_cast<size_t>(index))); });
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

WordVerb::ShownQuestion WordVerbController2::Shown() const { return ShownOf(m_question); }

// --- 4: the picture whose word fits ----------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> WordVerbController4::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<WordVerbController4> self(this);
    QuestionPtr question = NewQuestion(setupData, m_setupDataCreator, "WordVerbController4");
    m_question = question;
    const auto& choices = question->record.m_choicePatternMasters;
    question->buttons = Targets(CloneExtensionMethods::Clone(Required(m_choiceButtonSource, "pair button template"), static_cast<int>(choices.size()), m_layoutSpacing));
    std::vector<SpritePtr> sprites = co_await LoadChoicePicturesAsync(this, question);
    if (!self) throw Platform::OperationCanceledException();
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(question->buttons, sprites);
    // Picture i comes from choice row i and word i from pair row i, so both lists must have the
    // same length and order. The correct index marks the button where the two fit.
    SetTextComponentExtensionMethods::SetText2(question->buttons, Texts(question->record.m_pairPatternMasters));
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    BindAnswers(this, question, [](WordVerbController4* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    SetAlphaComponentExtensionMethods::SetAlpha2(question->buttons, Backgrounds(choices));
    ChoiceQuestionFlow::RowTitle(setupData).Show(*question->scene, {}, {});
    co_return Forced(question);
}

Platform::Task<> WordVerbController4::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("WordVerbController4.Answer");
    Platform::Ref<WordVerbController4> self(this);
    bool isCorrect = false;
    const Platform::Component* button =
        Judge("WordVerbController4", question, index, isCorrect, [](auto* tapped, bool right) { TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(tapped, right); });
    // Reads from the choice row, the one behind the button's picture, not from the pair row that
    // supplied its word.
    co_await AnswerFeedback::StepAsync("WordVerbController4", "voice",
                                       [&] { return JumpIfAsync(button, isCorrect, question, *question->record.m_choicePatternMasters.at(static_cast<size_t>(index))); });
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

WordVerb::ShownQuestion WordVerbController4::Shown() const { return ShownOf(m_question); }

// --- 5: the first kana written ---------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> WordVerbController5::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<WordVerbController5> self(this);
    const WordVerb::SetupData5 record = Required(m_setupDataCreator, "setup data creator")->Create(setupData);
    // Kept for Question(), which returns null until this has run. It is set before the picture
    // loads, so the record can be read while the load is still going on.
    m_record = std::make_shared<const WordVerb::SetupData5>(record);
    const WorkVerbPatternMaster* verb = record.m_patternMaster;
    const int hideIndex = record.m_hideIndex;
    // Captures the row pointer and the index by value, so copies of the lambda do not depend on
    // this coroutine's locals. With the text たべる and hideIndex 0, the circle takes the place of た,
    // and a written た restores the word.
    auto sentence = [verb, hideIndex](const std::string& character) { return Sorvel::StringExtensionMethods::ReplaceAt(verb->Text(), hideIndex, character); };
    co_await ShowPictureAsync(this, Required(m_spriteRenderer, "picture"), *verb);
    if (!self) throw Platform::OperationCanceledException();
    // Gets both the opening sentence, with the circle in the gap, and the function that rebuilds
    // the sentence for any written character.
    Required(m_writeSentenceText, "word text")->Setup(hideIndex, sentence(SentenceLevel5Utils::AquaCircle()), sentence);
    WriteFillControllerCore1::SetDefaultTitleText(setupData, record.m_choiceCharacters);
    // The core's result is returned as it is, so this level binds no buttons and has no
    // AnswerAsync of its own. The text and the title are set up before the core starts.
    co_return co_await Required(m_coreController, "write core")->SetupAsync(setupData, record, record.m_correctIndex, record.m_correctCharacter, record.m_choiceCharacters, false);
}

}  // namespace MyProject
