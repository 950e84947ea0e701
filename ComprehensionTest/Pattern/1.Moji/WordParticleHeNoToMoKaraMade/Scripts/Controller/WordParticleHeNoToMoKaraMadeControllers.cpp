/*
 * Runs four tap-to-answer screens on particles, each showing one question. SetupAsync draws a
 * record through the creator, wraps it in a shared Question, clones one button per choice, waits
 * for the pictures and only then binds taps. A tap starts AnswerAsync, which judges the index,
 * plays the feedback, waits for the voice and reports the result to the scene. The controller, the
 * click handlers and the running answer share the Question, and the button index is the key to its
 * lists. After a wait, code checks that the controller still exists before it touches it again.
 */
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHeNoToMoKaraMade/Scripts/Controller/WordParticleHeNoToMoKaraMadeControllers.h"
#include <functional>
#include <utility>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/AnswerFeedback.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Controller/ChoiceTemplateFields.h"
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
#include "Work/Scripts/Common/Common/Utils/RowAligner.h"

namespace MyProject {

// The second argument is the registered name and stands apart from the type, so renaming a class
// does not by itself change the name it is found under.
PLATFORM_REGISTER_COMPONENT(WordParticleHeNoToMoKaraMadeController1, WordParticleHeNoToMoKaraMadeController1);
PLATFORM_REGISTER_COMPONENT(WordParticleHeNoToMoKaraMadeController2, WordParticleHeNoToMoKaraMadeController2);
PLATFORM_REGISTER_COMPONENT(WordParticleHeNoToMoKaraMadeController3, WordParticleHeNoToMoKaraMadeController3);
PLATFORM_REGISTER_COMPONENT(WordParticleHeNoToMoKaraMadeController4, WordParticleHeNoToMoKaraMadeController4);

namespace WordParticleHeNoToMoKaraMade {

// What a level keeps for its one question.
struct Question {
    // Borrowed from the setup data. NewQuestion refuses a null scene, so the code that gets a
    // finished question uses it unchecked.
    IComprehensionTestWorkScene* scene = nullptr;
    // May be null: the sound and voice steps test it and stay silent, and the answer is still
    // reported.
    IWorkVoicePlayer* workVoicePlayer = nullptr;
    ComprehensionTestWorkPatternStatus status;
    int correctIndex = 0;
    // The position here is the answer index handed to isRight and makeResult, so a button that is
    // not shown must keep its slot.
    std::vector<const Platform::Component*> buttons;
    // Filled only once the sprites have loaded. Level 3 leaves it empty, because its pictures
    // belong to the cards.
    std::vector<Platform::SpriteRenderer*> pictures;
    std::vector<std::string> choices;                        // 1, 2, 4
    // Borrowed pointers: the master rows have to outlive the question, as the voice file name is
    // read from them at answer time.
    std::vector<const WorkParticle2PatternMaster*> rows;     // 1, 2, 4: the one row; 3: the cards' rows
    // Decides both the verdict on a tap and what Shown hands out. NewQuestion accepts one index;
    // level 4 puts in a wider test.
    std::function<bool(int index)> isRight;
    std::function<ComprehensionTestResultPtr(bool isCorrect, int index)> makeResult;
};

}  // namespace WordParticleHeNoToMoKaraMade

namespace {

using ChoiceQuestionFlow::Targets;
using WordParticleHeNoToMoKaraMade::Question;
using QuestionPtr = std::shared_ptr<Question>;
using SpritePtr = std::shared_ptr<Platform::Sprite>;

// Builds the part that is the same on all four levels. The record comes by value, so the question
// owns a copy that lasts after SetupAsync has returned. Buttons, pictures, choices and rows are
// left for the caller to fill.
template <class T>
QuestionPtr NewQuestion(const ComprehensionTestWorkPatternSetupData& setupData, T record, int correctIndex) {
    auto question = std::make_shared<Question>();
    question->scene = setupData.WorkScene();
    if (!question->scene) throw Platform::ArgumentNullException("setupData.WorkScene");
    question->workVoicePlayer = question->scene->WorkVoicePlayer();
    question->status = setupData.Status();
    question->correctIndex = correctIndex;
    // With correctIndex 2, a tap on button 2 is right and one on button 0 or 1 is wrong.
    question->isRight = [correctIndex](int index) { return index == correctIndex; };
    // Captures copies of the status and the record, not the question: a question holding a
    // function that holds the question would never be freed.
    question->makeResult = [status = question->status, record = std::move(record)](bool isCorrect, int index) -> ComprehensionTestResultPtr {
        return ChoiceIndexResultDataCreator::Create(status, isCorrect, record, index);
    };
    return question;
}

// Each button answers with its index; a preview host takes no answers.
template <class Controller, class Answer>
void BindAnswers(Controller* controller, const QuestionPtr& question, Answer answer) {
    if (question->scene->IsPreview()) return;
    // The handler can outlive the controller, so it keeps a checked reference and does nothing
    // when the controller is gone.
    Platform::Ref<Controller> self(controller);
    for (size_t i = 0; i < question->buttons.size(); ++i) {
        const int index = static_cast<int>(i);
        // The index is copied into each handler, since the loop variable moves on, and the shared
        // pointer keeps the question alive for as long as a handler exists.
        ButtonEventExtensionMethods::SetOnClick2(question->buttons[i], [self, question, answer, index] {
            // A click handler cannot wait, so the answer task is started here and runs on by
            // itself.
            if (self) answer(self.Get(), question, index).Forget();
        });
    }
}

// Last step of an answer on every level. The question is taken by value so that the coroutine
// holds it through the delay; the controller serves only to start that delay. The index reported
// is the tapped one, right or wrong.
Platform::Task<> ReportAsync(const Platform::Component* controller, QuestionPtr question, bool isCorrect, int index) {
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(controller, isCorrect);
    co_await question->scene->Answer(isCorrect, question->makeResult(isCorrect, index), nullptr);
}

// The answer's sound and voices are feedback: one that fails is skipped, so the answer is still reported.
constexpr const char* kFamily = "WordParticleHeNoToMoKaraMade";

void PlayAnswerSe(const QuestionPtr& question, bool isCorrect) {
    AnswerFeedback::Step(kFamily, "answer sound", [&] {
        if (IWorkVoicePlayer* player = question->workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*player, isCorrect);
    });
}

// The tapped text read aloud, right or wrong; から and まで have voices of their own.
Platform::Task<> SpeakAsync(const QuestionPtr& question, const std::string& text) {
    // The parameters are references, which holds because callers await this at once while their
    // own question, and the choice text in it, stay alive.
    co_await AnswerFeedback::StepAsync(kFamily, "voice", [&]() -> Platform::Task<> {
        IWorkVoicePlayer* player = question->workVoicePlayer;
        if (!player) co_return;
        const auto voice = VoiceUtils::GetVoiceFileName(text);
        // A text without a voice file is no error: the step ends here and the caller goes on to
        // the report.
        if (!voice) co_return;
        co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*player, *voice, true);
    });
}

// The sentence's characters hop while its voice plays, when right; without a voice player nothing plays.
Platform::Task<> JumpIfAsync(const Platform::Component* button, bool isCorrect, const QuestionPtr& question, const std::string& voice) {
    co_await AnswerFeedback::StepAsync(kFamily, "voice", [&]() -> Platform::Task<> {
        if (!question->workVoicePlayer) co_return;
        co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, isCorrect, question->workVoicePlayer, voice, std::nullopt, true);
    });
}

// The row's pictures in a centred row, loaded with the owner.
Platform::Task<std::vector<Platform::SpriteRenderer*>> ShowPicturesAsync(Platform::Component* owner, Platform::SpriteRenderer* source,
                                                                          const WorkParticle2PatternMaster& row, float spacing) {
    if (!source) throw Platform::NullReferenceException("no picture template");
    // Taken before the load suspends, because afterwards the raw owner pointer can no longer be
    // tested.
    Platform::Ref<Platform::Component> self(owner);
    // One renderer per sprite path: a row with three paths gets three renderers, set apart by the
    // spacing. They are made before the load, so they are already in place when the sprites
    // arrive.
    std::vector<Platform::SpriteRenderer*> renderers = CloneExtensionMethods::Clone(source, static_cast<int>(row.SpritePaths().size()), spacing);
    std::vector<SpritePtr> sprites = co_await ILoadableSpritesExtensionMethods::LoadSpritesAsync(row, owner);
    // The owner went away during the load, so the setup is cancelled before any renderer is
    // touched.
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(renderers, sprites);
    co_return renderers;
}

// Turns an unset creator into an exception that names the level, in place of a null dereference.
// The returned reference is borrowed from the component.
template <class Creator>
const Creator& CreatorOf(const Platform::Ref<Creator>& creator, const char* level) {
    if (!creator) throw Platform::NullReferenceException(std::string(level) + " has no setup data creator");
    return *creator.Get();
}

// For parts a screen cannot do without: an unset one ends the setup with a message saying which.
// Parts tested with a plain if, such as the word labels, are optional and simply skipped.
template <class T>
T* Required(const Platform::Ref<T>& ref, const char* what) {
    if (!ref) throw Platform::NullReferenceException(std::string("no ") + what);
    return ref.Get();
}

// The title the level's row gives, with its voices.
void ShowRowTitle(const ComprehensionTestWorkPatternSetupData& setupData, IComprehensionTestWorkScene& scene) {
    const ChoiceQuestionFlow::Title title = ChoiceQuestionFlow::RowTitle(setupData);
    scene.SetTitleText(title.m_text, title.m_voices);
}

// Gives one entry per button, with null for an inactive one, so positions still match the answer
// indexes: if the middle of three buttons is hidden, the result is node, null, node. Before
// SetupAsync has stored a question, the result is empty.
WordParticleHeNoToMoKaraMade::ShownQuestion ShownOf(const QuestionPtr& question) {
    WordParticleHeNoToMoKaraMade::ShownQuestion shown;
    if (!question) return shown;
    for (const Platform::Component* button : question->buttons)
        if (button->GetNode()->ActiveSelf()) shown.choices.push_back(button->GetNode());
        else shown.choices.push_back(nullptr);
    shown.isRight = question->isRight;
    return shown;
}

}  // namespace

// --- 1: the particle for the ○ ---------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> WordParticleHeNoToMoKaraMadeController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    // The reference is made before the first co_await; it is what the check after the picture load
    // relies on.
    Platform::Ref<WordParticleHeNoToMoKaraMadeController1> self(this);
    const WordParticleHeNoToMoKaraMade::SetupData1 record = CreatorOf(m_setupDataCreator, "WordParticleHeNoToMoKaraMadeController1").Create(setupData);
    const WorkParticle2PatternMaster& row = *record.m_patternMaster;
    QuestionPtr question = NewQuestion(setupData, record, record.m_correctIndex);
    question->choices = record.m_choiceCharacters;
    question->rows = {&row};
    // Stored before the load, so Shown can be called while the pictures are still on their way.
    m_question = question;
    ChoiceButtonComponent* source = Required(m_choiceButtonSource, "particle button template");
    // The button count follows the record, so each choice has a button at its own index, as
    // AnswerAsync expects.
    question->buttons = Targets(CloneExtensionMethods::CloneVerticalFromBottom(source, static_cast<int>(question->choices.size())));
    question->pictures = co_await ShowPicturesAsync(this, m_spriteRendererSource.Get(), row, m_spriteRendererLayoutSpacing);
    if (!self) throw Platform::OperationCanceledException();
    // A one-line sentence stands where the first line would.
    if (Platform::Node* panel = m_bottomPanel.Get(); panel && !row.IsMultiline()) {
        // Only the height changes; x and z keep their template values. A sentence of several lines
        // leaves the panel where the template put it.
        glm::vec3 position = panel->LocalPosition();
        position.y = 0.0f;
        panel->SetLocalPosition(position);
    }
    if (auto* text = m_wordText1.Get()) text->SetText(row.Word1());
    if (auto* text = m_wordText2.Get()) text->SetText(row.Word2());
    // Required, unlike the words around it, because the circle takes its position from this label
    // and a right answer reveals it.
    Platform::TextMesh* particle = Required(m_particleText, "particle label");
    particle->SetText(row.Particle());
    if (auto* text = m_wordText3.Get()) text->SetText(row.Word3());
    std::vector<Platform::TextBase*> aligned;
    for (const auto& text : m_alignTexts)
        if (text) aligned.push_back(text.Get());
    // Runs after all four texts are set, so the labels are lined up with this row's words and not
    // with the template's. The list is left alone when no label is assigned.
    if (!aligned.empty()) Text_TextAlignner::Align(aligned, 0.0f);
    // The ○ takes the particle's place; the particle waits at scale 0.
    if (auto* circle = m_circleText.Get()) Sorvel::ComponentExtensionMethods::SetLocalPosition(circle, particle);
    // Scaled to nothing but not deactivated, so the tween from 0 to 1 in AnswerAsync can bring it
    // up in place.
    Sorvel::ComponentExtensionMethods::SetLocalScale0(particle);
    SetTextComponentExtensionMethods::SetText2(question->buttons, question->choices);
    // Bound after the wait, so no tap can reach a screen that is still loading. The controller
    // comes in as a parameter, already checked by the handler.
    BindAnswers(this, question, [](WordParticleHeNoToMoKaraMadeController1* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    ShowRowTitle(setupData, *question->scene);
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, question->choices);
}

// Takes the question by value: the coroutine keeps its own share across the waits, whatever
// happens to the button or the controller.
Platform::Task<> WordParticleHeNoToMoKaraMadeController1::AnswerAsync(QuestionPtr question, int index) {
    // Held in a local until the coroutine ends, so the block spans the voice, the delay and the
    // report, and a second tap cannot start another answer meanwhile.
    auto block = TapBlocker::Block("WordParticleHeNoToMoKaraMadeController1.Answer");
    Platform::Ref<WordParticleHeNoToMoKaraMadeController1> self(this);
    const bool isCorrect = question->isRight(index);
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    PlayAnswerSe(question, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(question->pictures, isCorrect);
    // The circle goes only on a right answer, when the particle grows in the same spot; after a
    // wrong one it stays and the sentence keeps its gap.
    Sorvel::ComponentExtensionMethods::SetActiveIf(m_circleText.Get(), isCorrect, false);
    if (Platform::TextMesh* particle = m_particleText.Get()) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(particle, isCorrect);
        TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1If(particle, isCorrect);
        SetColorComponentExtensionMethods::MarkAsRed2If(particle, isCorrect);
    }
    // The effects above are started without waiting; this is the first wait. It speaks the tapped
    // particle, so a wrong choice is heard too.
    co_await SpeakAsync(question, question->choices.at(static_cast<size_t>(index)));
    // If the screen went away during the voice, the answer ends here and nothing is reported.
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

WordParticleHeNoToMoKaraMade::ShownQuestion WordParticleHeNoToMoKaraMadeController1::Shown() const { return ShownOf(m_question); }

// --- 2: the right sentence -------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> WordParticleHeNoToMoKaraMadeController2::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<WordParticleHeNoToMoKaraMadeController2> self(this);
    const WordParticleHeNoToMoKaraMade::SetupData1 record = CreatorOf(m_setupDataCreator, "WordParticleHeNoToMoKaraMadeController2").Create(setupData);
    const WorkParticle2PatternMaster& row = *record.m_patternMaster;
    QuestionPtr question = NewQuestion(setupData, record, record.m_correctIndex);
    question->choices = record.m_choiceCharacters;
    question->rows = {&row};
    m_question = question;
    ChoiceButtonComponent* source = Required(m_choiceButtonSource, "sentence button template");
    question->buttons = Targets(CloneExtensionMethods::CloneVerticalFromBottom(source, static_cast<int>(question->choices.size())));
    // The buttons show whole sentences, while question->choices keeps the bare particles, which
    // are what the returned setup data lists. A choice に, for instance, becomes the row's sentence
    // with に filled in and marked red.
    std::vector<std::string> sentences;
    // One line with a space between every two words: the row's one-line sentence runs its first two words together.
    for (const std::string& choice : question->choices)
        sentences.push_back(MasterText::ReplaceAll(row.GetResultCellSentence(ColorTagExtensionMethods::MarkAsRed(choice)), "\n", "  "));
    question->pictures = co_await ShowPicturesAsync(this, m_spriteRendererSource.Get(), row, m_spriteRendererLayoutSpacing);
    if (!self) throw Platform::OperationCanceledException();
    SetTextComponentExtensionMethods::SetText2(question->buttons, sentences);
    BindAnswers(this, question, [](WordParticleHeNoToMoKaraMadeController2* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    ShowRowTitle(setupData, *question->scene);
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, question->choices);
}

Platform::Task<> WordParticleHeNoToMoKaraMadeController2::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("WordParticleHeNoToMoKaraMadeController2.Answer");
    Platform::Ref<WordParticleHeNoToMoKaraMadeController2> self(this);
    const bool isCorrect = question->isRight(index);
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    PlayAnswerSe(question, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(question->pictures, isCorrect);
    // Gets the whole button list besides the tapped one, since every sentence already carries its
    // own particle in red from the setup.
    SetColorComponentExtensionMethods::RemoveAndMarkAsRed2If(button, isCorrect, question->buttons);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    // All the buttons are built from one row, so the front row's voice is the one to play, and it
    // is the full sentence, not the particle.
    co_await JumpIfAsync(button, isCorrect, question, question->rows.front()->VoiceFileName());
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

WordParticleHeNoToMoKaraMade::ShownQuestion WordParticleHeNoToMoKaraMadeController2::Shown() const { return ShownOf(m_question); }

// --- 3: the right card -----------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> WordParticleHeNoToMoKaraMadeController3::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<WordParticleHeNoToMoKaraMadeController3> self(this);
    const WordParticleHeNoToMoKaraMade::SetupData3 record = CreatorOf(m_setupDataCreator, "WordParticleHeNoToMoKaraMadeController3").Create(setupData);
    QuestionPtr question = NewQuestion(setupData, record, record.m_correctIndex);
    // One row per card in the same order, so a single index finds the card, its row and its voice.
    question->rows = record.m_choicePatternMasters;
    m_question = question;
    MultipleSpriteChoiceButton* source = Required(m_choiceButtonSource, "card template");
    std::vector<MultipleSpriteChoiceButton*> cards = CloneExtensionMethods::Clone(source, static_cast<int>(question->rows.size()), m_layoutSpacing);
    question->buttons = Targets(cards);
    // Copied into a list of interface pointers because a vector of row pointers does not convert
    // to one by itself.
    std::vector<const ILoadableSprites*> loadable(question->rows.begin(), question->rows.end());
    // The outer list has one entry per card and the inner one that card's pictures, so two cards
    // with two pictures each give two lists of two.
    std::vector<std::vector<SpritePtr>> sprites = co_await ILoadableSpritesExtensionMethods::LoadSpritesArrayAsync(std::move(loadable), this);
    if (!self) throw Platform::OperationCanceledException();
    MultipleSpriteChoiceButtonExtensionMethods::Setup(cards, sprites);
    SetTextComponentExtensionMethods::SetText2(question->buttons, record.m_pairNames);
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    BindAnswers(this, question, [](WordParticleHeNoToMoKaraMadeController3* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    ShowRowTitle(setupData, *question->scene);
    // Passes the rows where the other levels pass texts, as the choices here are whole sentences
    // with pictures.
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, record.m_choicePatternMasters);
}

Platform::Task<> WordParticleHeNoToMoKaraMadeController3::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("WordParticleHeNoToMoKaraMadeController3.Answer");
    Platform::Ref<WordParticleHeNoToMoKaraMadeController3> self(this);
    const bool isCorrect = question->isRight(index);
    const Platform::Component* card = question->buttons.at(static_cast<size_t>(index));
    PlayAnswerSe(question, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(card, isCorrect);
    // Covers everything on the card, pictures included; question->pictures is empty on this level.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(card, isCorrect);
    // Looks up the voice by the tapped index, not at the front as level 2 does, because each card
    // has a sentence of its own.
    co_await JumpIfAsync(card, isCorrect, question, question->rows.at(static_cast<size_t>(index))->VoiceFileName());
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

WordParticleHeNoToMoKaraMade::ShownQuestion WordParticleHeNoToMoKaraMadeController3::Shown() const { return ShownOf(m_question); }

// --- 4: the wrong character ------------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> WordParticleHeNoToMoKaraMadeController4::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Ref<WordParticleHeNoToMoKaraMadeController4> self(this);
    const WordParticleHeNoToMoKaraMade::SetupData4 record = CreatorOf(m_setupDataCreator, "WordParticleHeNoToMoKaraMadeController4").Create(setupData);
    const WorkParticle2PatternMaster& row = *record.m_patternMaster;
    QuestionPtr question = NewQuestion(setupData, record, record.m_correctIndex);
    question->choices = record.m_choiceCharacters;
    question->rows = {&row};
    // Any character of a put-in particle of two is the wrong one.
    question->isRight = [record](int index) { return record.IsWrongCharacter(index); };
    m_question = question;
    // One flag per choice, false for an empty or blank text. Blanks stay in the list so that
    // indexes still match the record.
    const std::vector<bool> shown = Sorvel::StringExtensionMethods::IsNotNullOrWhiteSpace(question->choices);
    ChoiceButtonComponent* source = Required(m_choiceButtonSource, "character button template");
    // Blank choices get a button as well, which keeps buttons, choices and flags the same length
    // for the loop that hides them.
    question->buttons = Targets(CloneExtensionMethods::Clone(source, static_cast<int>(question->choices.size()), m_layoutSpacing));
    question->pictures = co_await ShowPicturesAsync(this, m_spriteRendererSource.Get(), row, m_spriteRendererLayoutSpacing);
    if (!self) throw Platform::OperationCanceledException();
    // Texts first: a hidden button's label is not reached.
    SetTextComponentExtensionMethods::SetText2(question->buttons, question->choices);
    // With choices う, blank, え the second button is hidden and the third still answers with index
    // 2. Shown reports the hidden one as null.
    for (size_t i = 0; i < question->buttons.size(); ++i) question->buttons[i]->GetNode()->SetActive(shown[i]);
    BindAnswers(this, question, [](WordParticleHeNoToMoKaraMadeController4* c, QuestionPtr q, int index) { return c->AnswerAsync(std::move(q), index); });
    ShowRowTitle(setupData, *question->scene);
    co_return ChoiceIndexResultDataCreator::Create(question->status, record, record.m_correctIndex, question->choices);
}

Platform::Task<> WordParticleHeNoToMoKaraMadeController4::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("WordParticleHeNoToMoKaraMadeController4.Answer");
    Platform::Ref<WordParticleHeNoToMoKaraMadeController4> self(this);
    const bool isCorrect = question->isRight(index);
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    PlayAnswerSe(question, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(question->pictures, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    // Goes over every button, not just the tapped one, so a right tap on one half of a
    // two-character particle marks both halves red.
    for (size_t i = 0; i < question->buttons.size(); ++i)
        if (question->isRight(static_cast<int>(i))) SetColorComponentExtensionMethods::MarkAsRed2If(question->buttons[i], isCorrect);
    // Speaks just the tapped character. Blank choices do not come up here, as their buttons are
    // inactive.
    co_await SpeakAsync(question, question->choices.at(static_cast<size_t>(index)));
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

WordParticleHeNoToMoKaraMade::ShownQuestion WordParticleHeNoToMoKaraMadeController4::Shown() const { return ShownOf(m_question); }

}  // namespace MyProject
