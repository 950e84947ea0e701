/*
 * Runs kana questions answered by tapping a cloned button, and prepares one answered by writing.
 * KanaFillController passes the setup and its core to the drawer of its template. Cores 1, 2, 3, 4
 * and 6 then follow one path: make a shared Question, clone the buttons, wait for the sprites,
 * check that the component still lives, dress the buttons and bind the taps. A tap goes through
 * Judge, the core's own feedback and ReportAsync, which waits and hands the scene the result.
 * Buttons, choices and the correct index share one numbering throughout.
 */
#include "ComprehensionTest/Common/Controller/CharacterFillControllerCores.h"
#include <utility>
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/CharTween/CharTweenScale.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/UI/Setter/SetLocalEulerAngleYComponent.h"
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
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(KanaFillController, KanaFillController);
PLATFORM_REGISTER_COMPONENT(CharacterFillControllerCore1, CharacterFillControllerCore1);
PLATFORM_REGISTER_COMPONENT(CharacterFillControllerCore2, CharacterFillControllerCore2);
PLATFORM_REGISTER_COMPONENT(CharacterFillControllerCore3, CharacterFillControllerCore3);
PLATFORM_REGISTER_COMPONENT(CharacterFillControllerCore4, CharacterFillControllerCore4);
PLATFORM_REGISTER_COMPONENT(CharacterFillControllerCore5, CharacterFillControllerCore5);
PLATFORM_REGISTER_COMPONENT(CharacterFillControllerCore6, CharacterFillControllerCore6);

// The state that a question's setup shares with its answers. Each button handler and each running
// answer holds the shared_ptr, so it lives as long as one of them needs it. Scene, player, buttons
// and pictures are plain pointers that it does not keep alive.
struct CharacterFillCore::Question {
    IComprehensionTestWorkScene* scene = nullptr;
    // May be null on a host without voices, so every use tests it first.
    IWorkVoicePlayer* workVoicePlayer = nullptr;
    ComprehensionTestWorkPatternStatus status;
    int correctIndex = 0;
    ResultMaker makeResult;
    // Button i stands for entry i of choices or pictures; reordering one list without the other
    // would judge the wrong tap.
    std::vector<ChoiceButtonComponent*> buttons;
    std::vector<std::string> choices;                  // captions (1), kana (3) or the name's characters (6)
    // Core 4 also keeps its asked picture here, to read the whole name from it after a right
    // answer.
    const CommonSpriteMaster* picture = nullptr;       // 1, 3, 6
    std::vector<const CommonSpriteMaster*> pictures;   // 2, 4
    Platform::Ref<Platform::TextMesh> hiddenText;      // 3
    std::vector<int> hideIndexes;                      // 4
    bool isKatakana = false;                           // 4
};

namespace {

using CharacterFillCore::Question;
using QuestionPtr = std::shared_ptr<Question>;

// A missing scene throws here, during setup, and not at the first tap, when the answer would have
// nowhere to go. A missing voice player is accepted.
QuestionPtr NewQuestion(const ComprehensionTestWorkPatternSetupData& setupData, CharacterFillCore::ResultMaker makeResult, int correctIndex) {
    auto question = std::make_shared<Question>();
    question->scene = setupData.WorkScene();
    if (!question->scene) throw Platform::ArgumentNullException("setupData.WorkScene");
    question->workVoicePlayer = question->scene->WorkVoicePlayer();
    question->status = setupData.Status();
    question->correctIndex = correctIndex;
    question->makeResult = std::move(makeResult);
    return question;
}

// The setter helpers take plain components. The order is kept, so text or sprite i lands on button
// i.
std::vector<const Platform::Component*> Targets(const std::vector<ChoiceButtonComponent*>& buttons) {
    return std::vector<const Platform::Component*>(buttons.begin(), buttons.end());
}

// Every button answers with its own index; the first answer is the one reported.
template <class Core>
void BindAnswers(Core* core, const QuestionPtr& question, std::function<Platform::Task<>(Core*, QuestionPtr, int)> answer) {
    // A handler can be called after the core is destroyed, so it holds a Ref and tests it; a raw
    // pointer could not tell.
    Platform::Ref<Core> self(core);
    for (size_t i = 0; i < question->buttons.size(); ++i) {
        // Copied into the handler, which runs long after the loop: with three buttons the handlers
        // hold 0, 1 and 2.
        const int index = static_cast<int>(i);
        ButtonEventExtensionMethods::SetOnClick2(question->buttons[i], [self, question, answer, index] {
            // A click handler cannot wait for a task, so the answer runs on by itself. It receives
            // its own copy of the question pointer.
            if (self) answer(self.Get(), question, index).Forget();
        });
    }
}

// The delay, then the result to the scene.
Platform::Task<> ReportAsync(const Platform::Component* core, QuestionPtr question, bool isCorrect, int index) {
    // The question comes in by value, so it survives the delay even if the buttons and their
    // handlers are gone by then.
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(core, isCorrect);
    co_await question->scene->Answer(isCorrect, question->makeResult(question->status, isCorrect, index), nullptr);
}

// The tap judged by index (two choices may read the same), its sound and the tapped button's mark.
struct Tapped {
    bool isCorrect;
    const Platform::Component* button;
};
// With correctIndex 1, a tap on button 1 is right and a tap on button 0 is wrong, whatever the two
// captions say. An index outside the buttons makes at() throw before any sound or mark is played.
Tapped Judge(const QuestionPtr& question, int index) {
    const Tapped tapped{index == question->correctIndex, question->buttons.at(static_cast<size_t>(index))};
    if (IWorkVoicePlayer* player = question->workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*player, tapped.isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(tapped.button, tapped.isCorrect);
    return tapped;
}

// The picture's name spoken while the tapped caption hops, when right.
Platform::Task<> NameJumpIfAsync(const Platform::Component* button, bool isCorrect, const QuestionPtr& question, const CommonSpriteMaster* picture) {
    // A preview host has no voices.
    if (!isCorrect || !picture || !question->workVoicePlayer) co_return;
    // Only a right answer gets this far, so the condition argument is simply true. The caller
    // waits until the jump is over before it reports.
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, true, question->workVoicePlayer, picture->VoiceFileName(), std::nullopt, true);
}

// Pairs button and picture by index without a bounds or null check. Cores 2 and 4 meet this by
// cloning exactly one button per picture; their picture pointers must not be null.
void ColorByPictures(const QuestionPtr& question) {
    for (size_t i = 0; i < question->buttons.size(); ++i) {
        SetColorComponentExtensionMethods::SetColor2(question->buttons[i], *question->pictures[i]);
        // A picture that brings its own background sets the alpha to 0; one without sets it to 1.
        SetAlphaComponentExtensionMethods::SetAlpha2(question->buttons[i], question->pictures[i]->HasBackground() ? 0.0f : 1.0f);
    }
}

}  // namespace

// Both the core and the drawer must be set on the template, and the drawer must implement
// IKanaFillDrawer. A template that breaks this throws to whoever awaits the setup, before any
// question is drawn.
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> KanaFillController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Component* core = m_core.Get();
    if (!core || !m_setupDataCreator) throw Platform::NullReferenceException("a kana fill level without its core or drawer");
    auto* drawer = dynamic_cast<IKanaFillDrawer*>(m_setupDataCreator.Get());
    if (!drawer) throw Platform::InvalidOperationException("KanaFillController: the template's drawer is no kana fill drawer");
    co_return co_await drawer->AskOnAsync(*core, std::move(setupData));
}

// Unlike SetupAsync this does not throw: with no drawer, or a drawer of another kind, dynamic_cast
// gives null and the result is empty.
std::optional<int> KanaFillController::CorrectIndex() const {
    const auto* drawer = dynamic_cast<const IKanaFillDrawer*>(m_setupDataCreator.Get());
    return drawer ? drawer->CorrectIndex() : std::nullopt;
}

// Shows the row's title for one asked kana with that kana's own voice. A kana without a voice
// name, or with an empty one, throws with the test id, so the broken row can be found from the
// message.
void CharacterFillCore::ShowAskedTitle(const ComprehensionTestWorkPatternSetupData& setupData, const std::string& kana) {
    const std::optional<std::string> own = VoiceUtils::GetVoiceFileName(kana);
    if (!own || own->empty()) throw Platform::InvalidOperationException(setupData.ComprehensionTestId() + ": no voice of the asked kana " + kana);
    ChoiceQuestionFlow::RowTitle(setupData).Show(*setupData.WorkScene(), kana, *own);
}

// --- 1: the name of the picture -------------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> CharacterFillControllerCore1::SetupCoreAsync(
    ComprehensionTestWorkPatternSetupData setupData, CharacterFillCore::ResultMaker makeResult, ComprehensionTestWorkPatternSetupReturnData forced,
    int correctIndex, std::vector<std::string> choiceNames, const CommonSpriteMaster& commonSpriteMaster) {
    // Taken before the first wait, because afterwards this may already be destroyed and only the
    // Ref can tell.
    Platform::Ref<CharacterFillControllerCore1> self(this);
    QuestionPtr question = NewQuestion(setupData, std::move(makeResult), correctIndex);
    question->choices = choiceNames;
    // Only the address is kept. The picture row has to outlive the question, since a right answer
    // reads its voice name much later.
    question->picture = &commonSpriteMaster;
    question->buttons = CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), static_cast<int>(choiceNames.size()));
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(commonSpriteMaster, this);
    // The component went away during the load. No member may be touched any more, and there is no
    // setup to return, so the awaiting caller gets a cancellation.
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    const auto targets = Targets(question->buttons);
    SetTextComponentExtensionMethods::SetText2(targets, choiceNames);
    // Bound only after the load, so a tap cannot be answered while the picture is still missing.
    // The lambda captures nothing; the core reaches it as an argument, already checked by the
    // handler.
    BindAnswers<CharacterFillControllerCore1>(this, question, [](CharacterFillControllerCore1* core, QuestionPtr q, int index) { return core->AnswerAsync(q, index); });
    NumberButtonExtensionMethods::SetColorAtRandom(targets);
    const WorkText& title = WorkTexts::Shipped("character_fill.name_title");
    question->scene->SetTitleText(title.text, {title.voice});
    // The forced results were made by the caller and pass through unchanged.
    co_return forced;
}

Platform::Task<> CharacterFillControllerCore1::AnswerAsync(QuestionPtr question, int index) {
    // Held by the coroutine until it ends, so the block covers the feedback, the delay and the
    // report, not just the tap itself.
    auto block = TapBlocker::Block("CharacterFillControllerCore1.Answer");
    const auto [isCorrect, button] = Judge(question, index);
    // Only a wrong button gets this effect; on a right answer the caption jumps instead, in the
    // step below.
    TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrectIf(button, !isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect);
    // Returns at once after a wrong answer, which therefore goes straight to the report.
    co_await NameJumpIfAsync(button, isCorrect, question, question->picture);
    co_await ReportAsync(this, question, isCorrect, index);
}

// --- 2: the rightly written caption ---------------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> CharacterFillControllerCore2::SetupCoreAsync(
    ComprehensionTestWorkPatternSetupData setupData, CharacterFillCore::ResultMaker makeResult, ComprehensionTestWorkPatternSetupReturnData forced,
    int correctIndex, std::vector<const CommonSpriteMaster*> choices, std::vector<std::string> pairNames) {
    Platform::Ref<CharacterFillControllerCore2> self(this);
    // Checked before anything is cloned, so a mismatch leaves no half-built row of buttons behind.
    // Three pictures with two captions, for example, throw here.
    if (pairNames.size() != choices.size()) throw Platform::ArgumentException("one caption per picture");
    QuestionPtr question = NewQuestion(setupData, std::move(makeResult), correctIndex);
    question->pictures = choices;
    question->buttons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), static_cast<int>(choices.size()), m_layoutSpacing);
    // One sprite per choice, loaded together, so all buttons get their pictures in the same step.
    std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(choices), this);
    if (!self) throw Platform::OperationCanceledException();
    const auto targets = Targets(question->buttons);
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(targets, sprites);
    SetTextComponentExtensionMethods::SetText2(targets, pairNames);
    BindAnswers<CharacterFillControllerCore2>(this, question, [](CharacterFillControllerCore2* core, QuestionPtr q, int index) { return core->AnswerAsync(q, index); });
    // Needs both lists of the question filled, the buttons and the pictures, as it walks them side
    // by side.
    ColorByPictures(question);
    const WorkText& title = WorkTexts::Shipped("character_fill.caption_title");
    question->scene->SetTitleText(title.text, {title.voice});
    co_return forced;
}

Platform::Task<> CharacterFillControllerCore2::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("CharacterFillControllerCore2.Answer");
    const auto [isCorrect, button] = Judge(question, index);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // The tapped picture is named, not a separately stored one; the name is heard only when that
    // tap was right.
    co_await NameJumpIfAsync(button, isCorrect, question, question->pictures.at(static_cast<size_t>(index)));
    co_await ReportAsync(this, question, isCorrect, index);
}

// --- 3: the kana of the ○ ------------------------------------------------------------------------------

std::string CharacterFillControllerCore3::Title(bool isKatakana) {
    // Must choose by the same keys as TitleVoice, or the text shown and the voice heard would come
    // from different entries.
    return WorkTexts::Shipped(isKatakana ? "character_fill.katakana_title" : "character_fill.hiragana_title").text;
}

std::string CharacterFillControllerCore3::TitleVoice(bool isKatakana) {
    return WorkTexts::Shipped(isKatakana ? "character_fill.katakana_title" : "character_fill.hiragana_title").voice;
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> CharacterFillControllerCore3::SetupCoreAsync(
    ComprehensionTestWorkPatternSetupData setupData, CharacterFillCore::ResultMaker makeResult, ComprehensionTestWorkPatternSetupReturnData forced,
    int correctIndex, const ILoadableSprite& picture, std::vector<std::string> characters, bool isKatakana, int hideIndex,
    std::vector<std::string> choiceCharacters) {
    Platform::Ref<CharacterFillControllerCore3> self(this);
    QuestionPtr question = NewQuestion(setupData, std::move(makeResult), correctIndex);
    question->choices = choiceCharacters;
    // With three characters, 0 to 2 pass and 3 or -1 throws. The test has to come before the
    // clones, because hideIndex later picks one of them without a check.
    if (hideIndex < 0 || hideIndex >= static_cast<int>(characters.size())) throw Platform::ArgumentOutOfRangeException("hideIndex");
    std::vector<Platform::TextMesh*> nameTexts = CloneExtensionMethods::CloneHorizontal(m_characterTextSource.Get(), characters);
    question->buttons = CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), static_cast<int>(choiceCharacters.size()));
    // Kept for the answer, which reveals this one character and leaves the others of the name as
    // they are.
    question->hiddenText = nameTexts[static_cast<size_t>(hideIndex)];
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(picture, this);
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    for (size_t i = 0; i < nameTexts.size(); ++i) nameTexts[i]->SetText(characters[i]);
    // The ○ stands where the hidden kana is, which waits at scale 0.
    if (Platform::Node* circle = m_circleText.Get()) circle->SetLocalPosition(question->hiddenText->GetNode()->LocalPosition());
    // Scale 0 hides the kana but leaves its object active and in place, so the answer only has to
    // scale it up.
    Sorvel::ComponentExtensionMethods::SetLocalScale0(question->hiddenText.Get());
    const auto targets = Targets(question->buttons);
    SetTextComponentExtensionMethods::SetText2(targets, choiceCharacters);
    BindAnswers<CharacterFillControllerCore3>(this, question, [](CharacterFillControllerCore3* core, QuestionPtr q, int index) { return core->AnswerAsync(q, index); });
    NumberButtonExtensionMethods::SetColorAtRandom(targets);
    question->scene->SetTitleText(Title(isKatakana), {TitleVoice(isKatakana)});
    co_return forced;
}

Platform::Task<> CharacterFillControllerCore3::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("CharacterFillControllerCore3.Answer");
    Platform::Ref<CharacterFillControllerCore3> self(this);
    const auto [isCorrect, button] = Judge(question, index);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect);
    // A wrong answer leaves the circle standing and the kana hidden, so the solution is not given
    // away.
    if (Platform::Node* circle = m_circleText.Get(); circle && isCorrect) circle->SetActive(false);
    // The Ref gives null if the text has been destroyed meanwhile; then only its effects are left
    // out and the answer still goes on.
    if (Platform::TextMesh* hidden = question->hiddenText.Get()) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(hidden, isCorrect);
        // Undoes the scale 0 from the setup. Without this step a right answer would remove the
        // circle and leave an empty gap.
        TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1If(hidden, isCorrect);
        SetColorComponentExtensionMethods::MarkAsRed2If(hidden, isCorrect);
    }
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // The tapped kana is spoken, right or wrong.
    if (IWorkVoicePlayer* player = question->workVoicePlayer)
        if (auto voice = VoiceUtils::GetVoiceFileName(question->choices.at(static_cast<size_t>(index)))) {
            // PlayAsync and Task are awaited one after the other, before the report begins.
            co_await player->PlayAsync(*voice, true);
            co_await player->Task();
        }
    // The core may be gone after the voice. Nobody awaits this answer, as the handler forgot its
    // task, so it ends quietly where the setup throws a cancellation.
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

// --- 4: the caption hiding the named kana ---------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> CharacterFillControllerCore4::SetupCoreAsync(
    ComprehensionTestWorkPatternSetupData setupData, CharacterFillCore::ResultMaker makeResult, ComprehensionTestWorkPatternSetupReturnData forced,
    int correctIndex, const CommonSpriteMaster& correctCommonSpriteMaster, std::vector<const CommonSpriteMaster*> choices, std::vector<std::string> hideNames,
    std::vector<int> hideIndexes, bool isKatakana) {
    Platform::Ref<CharacterFillControllerCore4> self(this);
    // Captions and gaps are both looked up by the tapped index later, so each needs exactly one
    // entry per picture. Four pictures with three gaps are refused here and not at the fourth
    // button's tap.
    if (hideNames.size() != choices.size() || hideIndexes.size() != choices.size()) throw Platform::ArgumentException("one caption and gap per picture");
    QuestionPtr question = NewQuestion(setupData, std::move(makeResult), correctIndex);
    question->pictures = choices;
    // The asked picture, kept beside the choices because the answer takes the full name from it.
    question->picture = &correctCommonSpriteMaster;
    question->hideIndexes = hideIndexes;
    question->isKatakana = isKatakana;
    question->buttons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), static_cast<int>(choices.size()), m_layoutSpacing);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(choices), this);
    if (!self) throw Platform::OperationCanceledException();
    const auto targets = Targets(question->buttons);
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(targets, sprites);
    SetTextComponentExtensionMethods::SetText2(targets, hideNames);
    BindAnswers<CharacterFillControllerCore4>(this, question, [](CharacterFillControllerCore4* core, QuestionPtr q, int index) { return core->AnswerAsync(q, index); });
    ColorByPictures(question);
    // This core sets no title itself; ShowAskedTitle above is the helper that shows one for an
    // asked kana.
    co_return forced;
}

Platform::Task<> CharacterFillControllerCore4::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("CharacterFillControllerCore4.Answer");
    const auto [isCorrect, button] = Judge(question, index);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    // The whole name replaces the gapped caption first, in the script that was asked. The scale
    // tween below is then given the gap's index, so it falls on the kana that was hidden: gap 1
    // means the second character.
    SetTextComponentExtensionMethods::SetText2If(button, question->picture->GetName(question->isKatakana), isCorrect);
    CharTweenScaleExtensionMethods::PlayCharTweenScaleIf(button, isCorrect, nullptr, question->hideIndexes.at(static_cast<size_t>(index)));
    // Wrong answers, and hosts without a player, skip the voice and go on to the report.
    if (isCorrect && question->workVoicePlayer) {
        co_await question->workVoicePlayer->PlayAsync(*question->pictures.at(static_cast<size_t>(index)), true);
        co_await question->workVoicePlayer->Task();
    }
    co_await ReportAsync(this, question, isCorrect, index);
}

// --- 5: the kana written into the name ------------------------------------------------------------------

Platform::Task<> CharacterFillControllerCore5::PrepareAsync(const ComprehensionTestWorkPatternSetupData& setupData, const ILoadableSprite& picture,
                                                            std::string name, int hideIndex, const std::vector<std::string>& choiceCharacters) {
    // The setup data and choices are references that are read again after the load, so the caller
    // must keep both alive until this task has finished.
    Platform::Ref<CharacterFillControllerCore5> self(this);
    // Counts characters, not bytes: a kana takes several bytes in a std::string, so name.size()
    // would let through indexes past the end of the name.
    if (hideIndex < 0 || hideIndex >= static_cast<int>(Sorvel::StringExtensionMethods::SplitByOneCharacter(name).size()))
        throw Platform::ArgumentOutOfRangeException("hideIndex");
    // Captures name and index by value, because the text component is given this function and may
    // call it when this coroutine is over. For the name ねこ and index 1, the text い gives ねい.
    auto sentence = [name, hideIndex](const std::string& text) { return Sorvel::StringExtensionMethods::ReplaceAt(name, hideIndex, text); };
    // The same function makes the opening sentence, with the circle in the gap, so the gap stays
    // in one place before and after writing.
    const std::string hidden = sentence(SentenceLevel5Utils::AquaCircle());
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(picture, this);
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    if (auto* text = m_writeSentenceText.Get()) text->Setup(hideIndex, hidden, sentence);
    WriteFillControllerCore1::SetDefaultTitleText(setupData, choiceCharacters);
}

// --- 6: the asked character of the name ----------------------------------------------------------------

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> CharacterFillControllerCore6::SetupCoreAsync(
    ComprehensionTestWorkPatternSetupData setupData, CharacterFillCore::ResultMaker makeResult, ComprehensionTestWorkPatternSetupReturnData forced,
    int correctIndex, const CommonSpriteMaster& commonSpriteMaster, std::vector<std::string> characters, bool isKatakana) {
    Platform::Ref<CharacterFillControllerCore6> self(this);
    // Tested up front, so a template with an unset field gives a clear message before any button
    // is cloned.
    if (!m_spriteRenderer || !m_choiceButtonSource) throw Platform::NullReferenceException("CharacterFillControllerCore6: a field of its template is not set");
    // The name's own characters are the choices here, so the index must point into them: a name of
    // four characters allows 0 to 3. Line order matters, as the mirrored button is fetched by this
    // index.
    if (correctIndex < 0 || correctIndex >= static_cast<int>(characters.size())) throw Platform::ArgumentOutOfRangeException("correctIndex");
    QuestionPtr question = NewQuestion(setupData, std::move(makeResult), correctIndex);
    question->choices = characters;
    question->picture = &commonSpriteMaster;
    question->buttons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), static_cast<int>(characters.size()), m_layoutSpacing);
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(commonSpriteMaster, this);
    if (!self) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    // Each button shows one character, in the order of the name, so the buttons together still
    // spell it.
    SetTextComponentExtensionMethods::SetText2(Targets(question->buttons), characters);
    BindAnswers<CharacterFillControllerCore6>(this, question, [](CharacterFillControllerCore6* core, QuestionPtr q, int index) { return core->AnswerAsync(q, index); });
    // The whole button turns, its character with it.
    if (setupData.Row().Bool("mirror_asked"))
        SetLocalEulerAngleYComponentExtensionMethods::SetLocalEulerAngleY2(question->buttons.at(static_cast<size_t>(correctIndex)), CharacterFillCore::kMirroredAngle);
    ChoiceQuestionFlow::RowTitle(setupData, isKatakana ? "katakana" : "hiragana").ShowSpokenBy(*question->scene, {}, {});
    co_return forced;
}

Platform::Task<> CharacterFillControllerCore6::AnswerAsync(QuestionPtr question, int index) {
    auto block = TapBlocker::Block("CharacterFillControllerCore6.Answer");
    Platform::Ref<CharacterFillControllerCore6> self(this);
    const auto [isCorrect, button] = Judge(question, index);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // Marks the button at the correct index. The mark is made only on a right answer, when that is
    // also the tapped button, so a wrong tap does not reveal it.
    SetColorComponentExtensionMethods::MarkAsRed2If(question->buttons.at(static_cast<size_t>(question->correctIndex)), isCorrect);
    // A preview host has no voices; a character without a voice ("ー") is not spoken.
    if (IWorkVoicePlayer* player = question->workVoicePlayer)
        if (auto voice = VoiceUtils::GetVoiceFileName(question->choices.at(static_cast<size_t>(index))); voice && !voice->empty())
            co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*player, *voice);
    // Tested again because the wait for the voice may have outlasted the core, which the report
    // takes as its owner for the delay.
    if (!self) co_return;
    co_await ReportAsync(this, question, isCorrect, index);
}

}  // namespace MyProject
