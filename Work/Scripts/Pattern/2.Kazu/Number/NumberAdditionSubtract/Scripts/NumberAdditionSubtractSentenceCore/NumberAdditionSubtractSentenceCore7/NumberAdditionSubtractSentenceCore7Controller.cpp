#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore7/NumberAdditionSubtractSentenceCore7Controller.h"
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberAdditionSubtractTweenCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceNumberCards.h"
// SHARED-PIECE

namespace MyProject::NumberAdditionSubtractSentenceCore::NumberAdditionSubtractSentenceCore7 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionSubtractSentenceCore7Controller, NumberAdditionSubtractSentenceCore7Controller);

struct NumberAdditionSubtractSentenceCore7Controller::Context {
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    bool isSubtract = false;
    std::vector<int> numbers;
    int hideIndex = 0;
};

Platform::Task<> NumberAdditionSubtractSentenceCore7Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                             const IWorkNumberAdditionSubtractPatternMaster& formulaMaster,
                                                                             const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster,
                                                                             const std::vector<int>& hideIndexes) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->numbers = formulaMaster.Numbers();
    // SHARED-PIECE: steps 1 and 2, the picture row chosen
    context->hideIndex = Sorvel::EnumerableExtensionMethods::ElementAtRandom(hideIndexes);
    DropComponent* box = m_dropComponents.at(static_cast<size_t>(context->hideIndex)).Get();
    const int hidden = context->numbers.at(static_cast<size_t>(context->hideIndex));
    for (const auto& each : m_dropComponents) each->GetNode()->SetActive(false);
    box->GetNode()->SetActive(true);
    // SHARED-PIECE: the sprite loaded and shown
    m_symbolText->SetText(/*symbol*/ "");
    const std::vector<int> cardNumbers = SentenceNumberCards::HiddenAndOtherNumbers(context->numbers, context->hideIndex);
    // SHARED-PIECE: sentence, voice list and sentence button
    m_leftNumberText->SetText(std::to_string(formulaMaster.FirstNumber()));
    m_rightNumberText->SetText(std::to_string(formulaMaster.SecondNumber()));
    m_leftNumberDotLayout->Setup(formulaMaster.FirstNumber());
    m_rightNumberDotLayout->Setup(formulaMaster.SecondNumber());

    m_numberCards = SentenceNumberCards::Lay(
        {m_numberCardSource.Get(), m_numberCardLayoutSpacings, m_spriteRenderer.Get()}, cardNumbers, {box},
        [hidden](int at, int number) { return at == 0 && number == hidden; },
        [this, context](int, DraggableNumberCard* card) { AnswerAsync(context, card).Forget(); });
    // SHARED-PIECE: title (build the formula)
    co_return;
}

Platform::Task<> NumberAdditionSubtractSentenceCore7Controller::AnswerAsync(std::shared_ptr<Context> context, DraggableNumberCard* card) {
    auto block = TapBlocker::Block("NumberAdditionSubtractSentenceCore7.Answer");
    SeTypeExtensionMethods::Play(true);
    context->voicePlayer->Stop();
    card->SetSortingOrder(card->SortingOrder() - 2);
    SentenceNumberCards::Settle(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());

    co_await WorkMixConst::DelayCorrectSeconds(this);
    const Platform::Component* left = context->hideIndex == 0 ? static_cast<const Platform::Component*>(card) : m_leftNumberText->AsComponent();
    const Platform::Component* right = context->hideIndex == 1 ? static_cast<const Platform::Component*>(card) : m_rightNumberText->AsComponent();
    const std::vector<const Platform::Component*> parts{left, m_symbolText->AsComponent(), right};
    co_await NumberAdditionSubtractTweenCorrect::PlayCorrectAsync(this, context->isSubtract, context->scene, context->numbers, parts);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAdditionSubtractSentenceCore::NumberAdditionSubtractSentenceCore7
