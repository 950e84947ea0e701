/*
 * Runs a question in which the reading of one red kanji is tapped in a column of buttons.
 * SetupAsync creates the question through the creator component, loads the picture, fills the
 * texts and binds the buttons, then returns the result data for the correct answer. The state
 * lives in a shared Question that the click handlers capture, so it does not depend on the
 * controller's own lifetime. A tap starts AnswerAsync, which plays the feedback, waits, and gives
 * the scene a result holding the tapped index.
 */
#include "ComprehensionTest/Pattern/1.Moji/KanjiRead/Scripts/Controller/KanjiReadControllers.h"
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEventExtensionMethods.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionFlow.h"
#include "ComprehensionTest/Common/Controller/ChoiceQuestionHost.h"
#include "ComprehensionTest/Common/Controller/ChoiceTemplateFields.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(KanjiReadController1, KanjiReadController1);

using KanjiRead::SetupData1;

namespace {

using ChoiceQuestionFlow::Targets;

// What the screen keeps for its one question.
struct Question : ChoiceQuestionHost {
    // Empty until SetupAsync fills it. AnswerAsync dereferences it untested, so it must be set
    // before any button is bound.
    std::optional<SetupData1> record;
    int correctIndex = 0;
    // Pointers to the cloned buttons, not owned here. Button i shows reading i, and correctIndex
    // counts in the same order.
    std::vector<const Platform::Component*> buttons;
    Platform::Ref<Platform::SpriteRenderer> picture;  // the word's picture
};

using QuestionPtr = std::shared_ptr<Question>;

// The tap block is held until the scene has the answer, also when a step fails.
Platform::Task<> AnswerAsync(Platform::Ref<Platform::Component> owner, QuestionPtr question, int index) {
    auto block = TapBlocker::Block("KanjiReadController1.Answer");
    const bool isCorrect = index == question->correctIndex;
    // at() throws on an index without a button before any sound or animation has started.
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    if (IWorkVoicePlayer* player = question->workVoicePlayer) IWorkVoicePlayerExtensionMethods::PlayAnswerSe(*player, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (Platform::SpriteRenderer* picture = question->picture.Get()) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(picture, isCorrect);
    // The owner is needed for the delay below and may have been destroyed since the tap, so it is
    // tested before Get() is used.
    if (!owner) throw Platform::OperationCanceledException();
    co_await ComprehensionTestWorkUtils::DelayAnswerAsync(owner.Get(), isCorrect);
    // Stores the tapped index and not the correct one, because the result cell later uses it to
    // show the reading that was chosen.
    co_await question->scene->Answer(isCorrect, ChoiceIndexResultDataCreator::Create(question->status, isCorrect, *question->record, index), nullptr);
}

}  // namespace

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> KanjiReadController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    auto question = std::make_shared<Question>();
    question->TakeHost(setupData);
    // data refers to the record inside the shared Question, not to a temporary. It stays valid
    // across the await below because this coroutine holds the question.
    const SetupData1& data = question->record.emplace(CreatorOf(m_setupDataCreator.Get()).Create(setupData));
    if (!data.m_kanjiWordMaster) throw Platform::InvalidOperationException("the question has no word row");
    question->correctIndex = data.m_correctIndex;
    question->picture = m_spriteRenderer;
    const std::string wordText = ColorTagExtensionMethods::MarkAsRedAt(data.m_kanjiWordMaster->KanjiWord(), data.m_hideIndex);
    // One clone is made per reading, so the number of buttons follows the question and is not
    // fixed by the screen.
    const std::vector<ChoiceButtonComponent*> buttons =
        CloneExtensionMethods::CloneVerticalFromBottom(m_choiceButtonSource.Get(), static_cast<int>(data.m_choiceRubies.size()));
    question->buttons = Targets(buttons);
    Platform::Ref<Platform::Component> alive(this);
    const std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*data.m_kanjiWordMaster, this);
    // The controller may have been destroyed during the load, so its members are not touched until
    // this test has passed.
    if (!alive) throw Platform::OperationCanceledException();
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    if (Platform::TextMesh* text = m_kanjiWordText.Get()) text->SetText(wordText);
    // Pairs button i with reading i. The click handlers below answer with the same i, so
    // reordering either list alone would make taps count for the wrong reading.
    SetTextComponentExtensionMethods::SetText2(question->buttons, data.m_choiceRubies);
    // Every button answers with its own index; the tap block keeps out any tap after the first.
    Platform::Ref<Platform::Component> self(this);
    for (size_t i = 0; i < question->buttons.size(); ++i) {
        const int index = static_cast<int>(i);
        ButtonEventExtensionMethods::SetOnClick2(question->buttons[i], [self, question, index] {
            // The task is not awaited, so AnswerAsync takes its parameters by value: its frame
            // then keeps the question alive until the answer is finished. A tap after the
            // controller is gone does nothing.
            if (self) AnswerAsync(self, question, index).Forget();
        });
    }
    NumberButtonExtensionMethods::SetColorAtRandom(question->buttons);
    ChoiceQuestionFlow::RowTitle(setupData).ShowSpokenBy(*question->scene, {}, {});
    // Built from the same record and index that a tap is judged by, so the correct answer reported
    // to the scene agrees with AnswerAsync.
    co_return ChoiceIndexResultDataCreator::Create(question->status, data, question->correctIndex, data.m_choiceRubies);
}

}  // namespace MyProject
