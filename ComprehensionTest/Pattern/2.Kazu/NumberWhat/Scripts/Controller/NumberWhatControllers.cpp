/*
 * Sets up two screens that ask about a place in a row counted from the left or the right, and
 * answers the child's tap. Each SetupAsync draws a question from its creator, clones its buttons
 * or pictures, waits for the sprites and only then shows the title and returns the result data. A
 * tap goes through ChoiceQuestionFlow to AnswerAsync, which plays the feedback and reports the
 * choice. The marked row can instead hand its question to a write core, and then no flow exists.
 * Buttons, choice indices and m_choiceNumbers run in the same order, and the answer handling
 * relies on it.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberWhat/Scripts/Controller/NumberWhatControllers.h"
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/UI/Setter/SetFlipComponent.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberWhatMarkedRowController, NumberWhatMarkedRowController);
PLATFORM_REGISTER_COMPONENT(NumberWhatController2, NumberWhatController2);

namespace {

using ChoiceQuestionFlow::QuestionPtr;
using NumberWhat::SetupData1;

// The word stands plain in the title (the row's text carries the emphasis); its own voice reads it.
void ShowTitle(IComprehensionTestWorkScene& scene, const ChoiceQuestionFlow::Title& title, const std::string& word, const std::string& wordVoice) {
    // Only the first "{word}" in the text is replaced, and a text without it stays as it is. Among
    // the voices the mark has to be a whole entry: {"a", "{word}", "b"} becomes {"a", wordVoice,
    // "b"}, while an entry that merely contains the mark passes unchanged.
    static const std::string mark = "{word}";
    std::string text = title.m_text;
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), word);
    std::vector<std::string> voices;
    for (const std::string& voice : title.m_voices) voices.push_back(voice == mark ? wordVoice : voice);
    scene.SetTitleText(text, voices);
}

// The title case of the side the level counts from.
const char* SideOf(const NumberWhat::LevelRow& row) { return row.IsRight() ? "right" : "left"; }

// Only the pointer type changes, to the interface the loader takes. The order stays, because the
// callers later pair sprites with slots or buttons by index.
std::vector<const ILoadableSprite*> Loadable(const std::vector<const CommonSpriteMaster*>& pictures) {
    return std::vector<const ILoadableSprite*>(pictures.begin(), pictures.end());
}

// Sound, icon and colour effects are started first, then the number's voice is awaited, and the
// report comes last. The parameters are taken by value because the coroutine outlives the call
// that started it. The target is the marked picture; it is empty on the screen where the buttons
// are the pictures themselves.
Platform::Task<> AnswerAsync(QuestionPtr question, std::vector<int> numbers, Platform::Ref<Platform::SpriteRenderer> target, int index) {
    // Held in a local until the coroutine ends, so taps stay blocked through the voice and the
    // report.
    auto block = TapBlocker::Block("NumberWhat.Answer");
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    // The button may be destroyed while the voice plays. This reference can tell afterwards, which
    // the raw pointer cannot, and with the button gone nothing is reported.
    Platform::Ref<Platform::Component> alive(const_cast<Platform::Component*>(button));
    ChoiceQuestionFlow::PlayAnswerSe(question, isCorrect);
    if (target) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(target.Get(), isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // The voice reads the number of the tapped choice, right or wrong: with numbers {3, 1, 2},
    // index 2 reads 2.
    const std::string voice = VoiceUtils::GetVoiceFileName(numbers.at(static_cast<size_t>(index)));
    if (question->workVoicePlayer && !voice.empty()) co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*question->workVoicePlayer, voice, true);
    if (!alive) co_return;
    co_await ChoiceQuestionFlow::ReportAsync(button, question, isCorrect, index);
}

// The row left to right with the asked picture marked: its ring shown and the target arrow under it.
Platform::Task<Platform::Ref<Platform::SpriteRenderer>> ShowMarkedRowAsync(Platform::Component* owner, Platform::SpriteRenderer* source, Platform::Node* targetArrow,
                                                                           const SetupData1& question, float spacing) {
    // One slot is cloned per picture, so m_commonSpriteIndex has to lie from 0 to Count() - 1;
    // otherwise at() throws before any sprite is loaded.
    const std::vector<Platform::SpriteRenderer*> slots = CloneExtensionMethods::Clone(source, question.m_master->Count(), spacing);
    Platform::Ref<Platform::SpriteRenderer> target(slots.at(static_cast<size_t>(question.m_commonSpriteIndex)));
    const auto loadSprites = ILoadableSpriteExtensionMethods::LoadSpritesAsync(Loadable(question.m_commonSpriteMasters), owner);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await loadSprites;
    std::vector<const Platform::Component*> slotTargets(slots.begin(), slots.end());
    SetSpriteComponentExtensionMethods::SetSprite2(slotTargets, sprites);
    // All slots go to 0 before the marked one returns to 1; the other way round the mark would
    // vanish with the rest.
    SetAlphaComponentExtensionMethods::SetAlpha2(slotTargets, 0.0f);
    SetAlphaComponentExtensionMethods::SetAlpha2(target.Get(), 1.0f);
    // Only x is taken over, so the arrow keeps the height the template gives it.
    if (targetArrow) Sorvel::NodeExtensionMethods::SetPositionX(targetArrow, target->GetNode()->Position().x);
    co_return target;
}

// Between neighbouring pictures, pointing the way of counting. The copies, not the hidden template, take the
// side: a hidden marker takes nothing.
void ShowArrowsBetween(Platform::SpriteRenderer* source, const NumberWhat::LevelRow& row, float spacing) {
    // A row has one gap fewer than it has pictures: five pictures take four arrows.
    const std::vector<Platform::SpriteRenderer*> arrows = CloneExtensionMethods::Clone(source, row.Count() - 1, spacing);
    SetFlipComponentExtensionMethods::SetFlipX2(std::vector<const Platform::Component*>(arrows.begin(), arrows.end()), row.IsRight());
}

}  // namespace

// The button and the writing variant share the row, the scale and the title, and part after that.
// setupData is moved into the core at the end, so the scene pointer and the row title have to be
// taken from it before.
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberWhatMarkedRowController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    if (!m_setupDataCreator) throw Platform::NullReferenceException("NumberWhatMarkedRowController has no setup data creator");
    // The core wins when the template holds both: the number buttons are then neither cloned nor
    // bound. A template with neither is refused below.
    WriteFillControllerCore1* core = m_coreController.Get();
    if (!m_spriteRendererSource || (!core && !m_choiceButtonSource))
        throw Platform::NullReferenceException("NumberWhatMarkedRowController has no picture template, or neither number buttons nor a write core");
    IComprehensionTestWorkScene* scene = setupData.WorkScene();
    if (!scene) throw Platform::ArgumentNullException("setupData.WorkScene");
    const SetupData1 question = m_setupDataCreator->Create(setupData);
    // Stored before the first wait, so Question() already answers while the sprites load.
    m_question = question;
    const NumberWhat::LevelRow& row = *question.m_master;
    const CommonSpriteMaster* asked = question.m_commonSpriteMasters.at(static_cast<size_t>(question.m_commonSpriteIndex));
    QuestionPtr flow = core ? nullptr : ChoiceQuestionFlow::New(setupData, question, question.m_correctIndex);
    if (flow)
        for (auto* button : CloneExtensionMethods::CloneHorizontal(m_choiceButtonSource.Get(), question.m_choiceNumbers)) flow->buttons.push_back(button);
    if (auto* scale = m_scaleTransform.Get()) scale->SetLocalScale({row.ControllerScale(), row.ControllerScale(), 1.0f});
    const auto showRow = ShowMarkedRowAsync(this, m_spriteRendererSource.Get(), m_targetArrowTransform.Get(), question, m_layoutSpacing);
    const Platform::Ref<Platform::SpriteRenderer> target = co_await showRow;
    if (m_arrowTransformSource) ShowArrowsBetween(m_arrowTransformSource.Get(), row, m_layoutSpacing);

    // The labels follow m_choiceNumbers, so text i fits button i; the core gets the same list.
    std::vector<std::string> texts;
    for (const int n : question.m_choiceNumbers) texts.push_back(std::to_string(n));
    ShowTitle(*scene, ChoiceQuestionFlow::RowTitle(setupData, SideOf(row)), asked->Name(), asked->VoiceFileName());
    // The core supplies the return data itself, so none of the button steps below run, and flow,
    // which is null in this case, is not touched.
    if (core) co_return co_await core->SetupAsync(std::move(setupData), question, question.m_correctIndex, std::to_string(question.m_correctNumber), texts, false);

    SetTextComponentExtensionMethods::SetText2(flow->buttons, texts);
    NumberButtonExtensionMethods::SetColorAtRandom(flow->buttons);
    const std::vector<int> numbers = question.m_choiceNumbers;
    // Bound after row, title and labels are in place, so a tap cannot answer an unfinished screen.
    // Numbers and target are captured by value because the locals of this set-up are gone when the
    // tap comes.
    ChoiceQuestionFlow::BindAnswers(this, flow, [numbers, target](NumberWhatMarkedRowController*, QuestionPtr q, int index) {
        return AnswerAsync(std::move(q), numbers, target, index);
    });
    co_return ChoiceIndexResultDataCreator::Create(flow->status, question, question.m_correctIndex, question.m_choiceNumbers);
}

// The pictures are the buttons here, and the lists run in counting order instead of left to right:
// buttons, sprites and m_choiceNumbers share one index. As on the other screen, the question is
// stored before the wait.
Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberWhatController2::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    if (!m_setupDataCreator) throw Platform::NullReferenceException("NumberWhatController2 has no setup data creator");
    if (!m_choiceButtonSource || !m_arrowTransformSource) throw Platform::NullReferenceException("NumberWhatController2 has no picture button or arrow template");
    const SetupData1 question = m_setupDataCreator->Create(setupData);
    m_question = question;
    const NumberWhat::LevelRow& row = *question.m_master;
    QuestionPtr flow = ChoiceQuestionFlow::New(setupData, question, question.m_correctIndex);

    // Counting from the right, the first button is the rightmost.
    m_buttons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), row.Count(), m_layoutSpacing);
    // With four clones A B C D from left to right and counting from the right, the list becomes D
    // C B A, so index 0 is D. This has to happen before the buttons enter the flow, since its
    // indices are the reported choices.
    Sorvel::EnumerableExtensionMethods::ReverseIf(m_buttons, row.IsRight());
    for (auto* button : m_buttons) flow->buttons.push_back(button);

    const auto loadSprites = ILoadableSpriteExtensionMethods::LoadSpritesAsync(Loadable(question.m_commonSpriteMasters), this);
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await loadSprites;

    if (auto* scale = m_scaleTransform.Get()) scale->SetLocalScale({row.ControllerScale(), row.ControllerScale(), 1.0f});
    ShowArrowsBetween(m_arrowTransformSource.Get(), row, m_layoutSpacing);
    // The sprites were loaded in counting order and so match the turned button list. Pairing them
    // with the clones from left to right would mirror a row counted from the right and put the
    // asked picture on the wrong button.
    SetSpriteComponentExtensionMethods::SetSprite2(flow->buttons, sprites);
    const std::vector<int> numbers = question.m_choiceNumbers;
    // The target stays empty, since the tapped button itself carries the picture and gets the
    // effect.
    ChoiceQuestionFlow::BindAnswers(this, flow, [numbers](NumberWhatController2*, QuestionPtr q, int index) {
        return AnswerAsync(std::move(q), numbers, {}, index);
    });
    SetColorComponentExtensionMethods::SetMostLightColorAtRandomOver5(flow->buttons);
    // The row's emphasis already spans the number and "ばんめ".
    ShowTitle(*flow->scene, ChoiceQuestionFlow::RowTitle(setupData, SideOf(row)), std::to_string(question.m_correctNumber), VoiceUtils::GetVoiceFileName(question.m_correctNumber));
    co_return ChoiceIndexResultDataCreator::Create(flow->status, question, question.m_correctIndex, question.m_choiceNumbers);
}

}  // namespace MyProject
