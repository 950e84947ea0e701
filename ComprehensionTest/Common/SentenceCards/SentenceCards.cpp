/*
 * Puts a row of cards, each a sentence with a picture, on screen and judges the one tapped.
 * SetupAsync has the drawer draw the question, copies it into a shared Question, clones the
 * buttons, loads the pictures and only then binds taps to AnswerAsync. AnswerAsync compares
 * indices, gives feedback, reads a right card's voice and reports. Sentences, pictures, voices,
 * backgrounds and buttons are matched by index, so their order must hold from drawing to answer.
 * Both coroutines watch the controller through a Ref, since it can go away while they wait.
 */
#include "ComprehensionTest/Common/SentenceCards/SentenceCards.h"
#include <string>
#include <utility>
#include "Base/Scripts/Master/Partial/Interface/IHasBackground.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "ComprehensionTest/Common/Controller/AnswerFeedback.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SentenceCardsController, SentenceCardsController);

namespace SentenceCards {

// Held by shared_ptr from the controller and passed the same way to each answer, so a running
// answer keeps its question even if m_question is replaced.
struct Question : ChoiceAnswerSteps::Question {
    std::vector<std::string> texts;
    int correctIndex = 0;
    std::vector<std::string> voices;
    bool tweenPicture = false;
};

}  // namespace SentenceCards

namespace {

using SentenceCards::Question;
using QuestionPtr = std::shared_ptr<Question>;
constexpr const char* kCore = "SentenceCards";

template <class F>
void Feedback(const char* step, F&& f) {
    AnswerFeedback::Step(kCore, step, std::forward<F>(f));
}

// IDrawer is no Component, so the cast goes across to an interface the drawer's class also
// implements. A null reference and a component of another kind both end in a null cast; the
// message tells the two apart.
const SentenceCards::IDrawer& DrawerOf(const Platform::Ref<Platform::Component>& drawer) {
    const auto* found = dynamic_cast<const SentenceCards::IDrawer*>(drawer.Get());
    if (!found) throw Platform::NullReferenceException(drawer ? "the card drawer draws no cards" : "no card drawer");
    return *found;
}

}  // namespace

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SentenceCardsController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<SentenceCardsController> self(this);
    SentenceCards::Drawn drawn = DrawerOf(m_drawer).Draw(setupData);
    // Checked before any button is cloned: 3 sentences with 2 pictures throw here, so later steps
    // can use one index for all the lists.
    if (drawn.pictures.size() != drawn.sentences.size() || drawn.voices.size() != drawn.sentences.size() || drawn.backgrounds.size() != drawn.sentences.size())
        throw Platform::InvalidOperationException("SentenceCardsController: a card needs a sentence, a picture and a voice");
    auto question = std::make_shared<Question>();
    // Assigns only the base part; the fields added by the derived Question keep their defaults
    // until the lines below fill them.
    static_cast<ChoiceAnswerSteps::Question&>(*question) = *drawn.question;
    question->texts = drawn.sentences;
    question->correctIndex = drawn.correctIndex;
    question->voices = drawn.voices;
    question->tweenPicture = setupData.Row().Bool("tween_picture");
    m_question = question;
    question->buttons =
        ChoiceAnswerSteps::Targets(CloneExtensionMethods::CloneHorizontal(ChoiceAnswerSteps::Required(m_choiceButtonSource, "pictured sentence template"), question->texts));
    // drawn stays in the coroutine frame over this wait, and with it drawn.keep, which may own the
    // rows that pictures and backgrounds point into.
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(drawn.pictures, this);
    // Members may be touched again only after this check; a controller destroyed during the load
    // ends setup as cancelled.
    if (!self) throw Platform::OperationCanceledException();
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(question->buttons, sprites);
    SetTextComponentExtensionMethods::SetText2(question->buttons, question->texts);
    ChoiceAnswerSteps::BindAnswers(this, question, [](SentenceCardsController* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    SetAlphaComponentExtensionMethods::SetAlpha2(question->buttons, drawn.backgrounds);
    const ChoiceQuestionFlow::Title title = ChoiceQuestionFlow::RowTitle(setupData);
    question->scene->SetTitleText(title.m_text, title.m_voices);
    co_return question->forced();
}

Platform::Task<> SentenceCardsController::AnswerAsync(QuestionPtr question, int index) {
    // The blocker lives in the coroutine frame, so it lasts through the voice and the report.
    auto block = TapBlocker::Block("SentenceCardsController.Answer");
    Platform::Ref<SentenceCardsController> self(this);
    const size_t at = static_cast<size_t>(index);
    // By the card, not its text: a wrong card may show the right card's sentence under another picture.
    const bool isCorrect = index == question->correctIndex;
    // at() throws on an index outside the buttons before any feedback starts; -1 becomes a huge
    // size_t and fails the same way.
    const Platform::Component* button = question->buttons.at(at);
    ChoiceAnswerSteps::AnswerSe(kCore, *question, isCorrect);
    Feedback("red sentence", [&] { SetColorComponentExtensionMethods::RemoveAndMarkAsRed2If(button, isCorrect, question->buttons); });
    ChoiceAnswerSteps::Icon(kCore, button, isCorrect);
    if (question->tweenPicture) {
        Feedback("picture's tween", [&] {
            const auto* picture = button->GetNode()->GetComponentInChildren<SetSpriteComponent>();
            if (!picture) throw Platform::NullReferenceException("the pictured sentence has no picture");
            TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(picture, isCorrect);
        });
    } else {
        Feedback("button's tween", [&] { TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect); });
    }
    // A wrong card or a missing player skips the voice, but the report below still follows.
    if (IWorkVoicePlayer* player = question->workVoicePlayer; player && isCorrect) {
        const std::string voice = question->voices.at(at);
        auto jump = [button, player, voice] { return CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, true, player, voice, std::nullopt, true); };
        co_await AnswerFeedback::StepAsync(kCore, "sentence voice", jump);
    }
    if (!self) co_return;
    co_await ChoiceAnswerSteps::ReportAsync(this, question, isCorrect, index);
}

SentenceCards::ShownQuestion SentenceCardsController::Shown() const {
    // Without a question the defaults go out: empty lists and a correctIndex of -1.
    SentenceCards::ShownQuestion shown;
    if (!m_question) return shown;
    for (const Platform::Component* button : m_question->buttons) shown.choices.push_back(button->GetNode());
    shown.texts = m_question->texts;
    shown.correctIndex = m_question->correctIndex;
    return shown;
}

}  // namespace MyProject
