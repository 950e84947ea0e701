/*
 * Sets up two kinds of question about coins and notes and handles the tap that answers them. In
 * both, SetupAsync gets a question from the creator, copies templates for the choices, fills
 * flow->buttons in choice order, binds the answers and shows the title. The set-up does not wait
 * for an answer; a tap later starts FindAnswerAsync for the pictures or NameAnswerAsync for the
 * labelled buttons. Both compare the tapped index with the question's correct index, so buttons,
 * voices and choices must keep the same order.
 */
#include "ComprehensionTest/Pattern/2.Kazu/NumberMoneyCoinName/Scripts/Controller/NumberMoneyCoinNameControllers.h"
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "Base/Scripts/Work/Audio/IWorkVoicePlayerExtensionMethods.h"
#include "ComprehensionTest/Common/Misc/ComprehensionTestAnswerResultIconExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/GetParentComponent/GetParentComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Base/Scripts/Master/Partial/Interface/IHasColorExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetTextComponent/SetTextComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(NumberMoneyCoinNameController1, NumberMoneyCoinNameController1);
PLATFORM_REGISTER_COMPONENT(NumberMoneyCoinNameController5, NumberMoneyCoinNameController5);

namespace {

using ChoiceQuestionFlow::QuestionPtr;
using NumberMoneyCoinName::SetupData1;

// The tapped money says its name, right or wrong, before the wait and the report.
Platform::Task<> FindAnswerAsync(QuestionPtr question, std::string voice, int index) {
    // Lives in the coroutine's frame, so it lasts over the voice and the report and ends with
    // whichever exit is reached. The question and the voice are taken by value because they too
    // must outlast the wait.
    auto block = TapBlocker::Block("NumberMoneyCoinName.Find");
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* picture = question->buttons.at(static_cast<size_t>(index));
    // The picture can go away while the voice plays, for instance when the screen is left. This
    // reference is tested after the wait, because the raw pointer cannot tell.
    Platform::Ref<Platform::Component> alive(const_cast<Platform::Component*>(picture));
    ChoiceQuestionFlow::PlayAnswerSe(question, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(picture, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(picture, isCorrect);
    if (question->workVoicePlayer && !voice.empty()) co_await IWorkVoicePlayerExtensionMethods::PlayAndWaitAsync(*question->workVoicePlayer, voice, true);
    if (!alive) co_return;
    co_await ChoiceQuestionFlow::ReportAsync(picture, question, isCorrect, index);
}

// Only a right name is said, while its label's characters jump; the button hops or shakes.
Platform::Task<> NameAnswerAsync(QuestionPtr question, std::string voice, int index) {
    auto block = TapBlocker::Block("NumberMoneyCoinName.Name");
    const bool isCorrect = index == question->correctIndex;
    const Platform::Component* button = question->buttons.at(static_cast<size_t>(index));
    Platform::Ref<Platform::Component> alive(const_cast<Platform::Component*>(button));
    ChoiceQuestionFlow::PlayAnswerSe(question, isCorrect);
    ComprehensionTestAnswerResultIconExtensionMethods::PlayAnswerResultIcon(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (question->workVoicePlayer) {
        // Awaited for a wrong answer too: isCorrect goes in as the condition, so the choice
        // between speaking and not is made inside the call.
        const auto jump = CharTweenerJumpExtensionMethods::PlayCharTweenerJumpIfAsync(button, isCorrect, question->workVoicePlayer, voice, std::nullopt, true);
        co_await jump;
    }
    // The wait above may outlast the button; without this test the report would be handed a
    // pointer to a component that is gone.
    if (!alive) co_return;
    co_await ChoiceQuestionFlow::ReportAsync(button, question, isCorrect, index);
}

}  // namespace

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberMoneyCoinNameController1::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    if (!m_setupDataCreator) throw Platform::NullReferenceException("NumberMoneyCoinNameController1 has no setup data creator");
    const SetupData1 question = m_setupDataCreator->Create(setupData);
    m_question = question;
    if (!m_moneyCoinButtonSource || !m_moneyBillButtonSource) throw Platform::NullReferenceException("NumberMoneyCoinNameController1 has no coin or note template");
    QuestionPtr flow = ChoiceQuestionFlow::New(setupData, question, question.m_correctIndex);
    const std::vector<glm::vec2> places = LayoutPositionCalculator::GetPositions(static_cast<int>(question.m_choicePatternMasters.size()), m_layoutSpacing);
    m_pictures.clear();
    for (size_t i = 0; i < question.m_choicePatternMasters.size(); ++i) {
        const MoneyMaster* money = question.m_choicePatternMasters[i];
        Platform::SpriteRenderer* copy =
            Sorvel::ObjectInstantiateExtensionMethods::InstantiateFromSceneObject((money->IsBill() ? m_moneyBillButtonSource : m_moneyCoinButtonSource).Get());
        Platform::Node* node = copy->GetNode();
        // Only x and y come from the layout; z stays as the copy has it, so its depth does not
        // change.
        node->SetLocalPosition({places[i].x, places[i].y, node->LocalPosition().z});
        SetSpriteComponentExtensionMethods::SetSprite2(copy, m_moneySpriteSetting.SharedSprite(money->GetMoneyType()));
        m_pictures.push_back(copy);
        // The position in this list is the index a tap reports, which is compared with
        // m_correctIndex, so no choice may be skipped or added out of order.
        flow->buttons.push_back(copy);
    }
    // The templates are scene objects themselves and would stay on screen beside their copies.
    // Both are switched off, also when the question used just one of them.
    m_moneyCoinButtonSource->GetNode()->SetActive(false);
    m_moneyBillButtonSource->GetNode()->SetActive(false);
    std::vector<std::string> voices;
    for (const MoneyMaster* money : question.m_choicePatternMasters) voices.push_back(money->VoiceFileName());
    // The voices are captured by value because a tap comes after this coroutine's locals are gone.
    ChoiceQuestionFlow::BindAnswers(this, flow, [voices](NumberMoneyCoinNameController1*, QuestionPtr q, int index) {
        return FindAnswerAsync(std::move(q), voices.at(static_cast<size_t>(index)), index);
    });
    // Exactly two choices take the title case "two"; any other number, one included, takes "many".
    const MoneyMaster& asked = *question.m_correctPatternMaster;
    // "{word}" is the asked money's name, read by its own voice.
    ChoiceQuestionFlow::RowTitle(setupData, question.m_choicePatternMasters.size() == 2 ? "two" : "many")
        .Show(*flow->scene, asked.NameHalf(), asked.VoiceFileName());
    co_return ChoiceIndexResultDataCreator::Create(flow->status, question, question.m_correctIndex, question.m_choicePatternMasters);
}

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> NumberMoneyCoinNameController5::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    if (!m_setupDataCreator) throw Platform::NullReferenceException("NumberMoneyCoinNameController5 has no setup data creator");
    const SetupData1 question = m_setupDataCreator->Create(setupData);
    m_question = question;
    if (!m_choiceButtonSource || !m_moneyCoinButtonSource || !m_moneyBillButtonSource)
        throw Platform::NullReferenceException("NumberMoneyCoinNameController5 has no button, coin or note template");
    QuestionPtr flow = ChoiceQuestionFlow::New(setupData, question, question.m_correctIndex);
    // The clones follow the choice order, so button i, choice i and pair i belong together in the
    // steps below.
    m_buttons = CloneExtensionMethods::Clone(m_choiceButtonSource.Get(), question.m_choicePatternMasters, m_layoutSpacing);
    for (auto* button : m_buttons) flow->buttons.push_back(button);
    // The label comes from the pair, the picture from the choice. With choices A, B and pairs B,
    // B, the first button shows A under the name B and the second is the match.
    SetTextComponentExtensionMethods::SetText2(flow->buttons, MoneyMasterExtensionMethods::GetNameHalf(question.m_pairPatternMasters));
    // A button wears its own money's colour, not its label's.
    SetColorComponentExtensionMethods::SetColor2(flow->buttons, IHasColorExtensionMethods::GetColors(question.m_choicePatternMasters));
    std::vector<std::string> voices;
    for (const MoneyMaster* money : question.m_choicePatternMasters) voices.push_back(money->VoiceFileName());
    // The voice names the money in the picture, not the label; on the right button the two are the
    // same.
    ChoiceQuestionFlow::BindAnswers(this, flow, [voices](NumberMoneyCoinNameController5*, QuestionPtr q, int index) {
        return NameAnswerAsync(std::move(q), voices.at(static_cast<size_t>(index)), index);
    });
    for (size_t i = 0; i < question.m_choicePatternMasters.size(); ++i) {
        const MoneyMaster* money = question.m_choicePatternMasters[i];
        Platform::Component* content = GetParentComponentExtensionMethods::GetParent2(m_buttons[i]);
        Platform::SpriteRenderer* copy = Sorvel::ObjectInstantiateExtensionMethods::InstantiateFromSceneObject(
            (money->IsBill() ? m_moneyBillButtonSource : m_moneyCoinButtonSource).Get(), content->GetNode());
        SetSpriteComponentExtensionMethods::SetSpriteAndScale2(copy, m_moneySpriteSetting.SharedSprite(money->GetMoneyType()));
    }
    m_moneyCoinButtonSource->GetNode()->SetActive(false);
    m_moneyBillButtonSource->GetNode()->SetActive(false);
    // No word and no voices are passed: the question is which label fits its own picture, so there
    // is no single asked name for the title.
    ChoiceQuestionFlow::RowTitle(setupData).ShowSpokenBy(*flow->scene, {}, {});
    // The result takes the whole question along with the choices; the result cell casts it back to
    // this SetupData1 to show the money and the name again.
    co_return ChoiceIndexResultDataCreator::Create(flow->status, question, question.m_correctIndex, question.m_choicePatternMasters);
}

}  // namespace MyProject
