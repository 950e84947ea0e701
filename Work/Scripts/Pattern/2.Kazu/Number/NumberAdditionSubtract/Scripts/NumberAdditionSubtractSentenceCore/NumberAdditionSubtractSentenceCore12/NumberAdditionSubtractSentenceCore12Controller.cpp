#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore12/NumberAdditionSubtractSentenceCore12Controller.h"
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberAdditionSubtractTweenCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceNumberCards.h"
// SHARED-PIECE

namespace MyProject::NumberAdditionSubtractSentenceCore::NumberAdditionSubtractSentenceCore12 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionSubtractSentenceCore12Controller, NumberAdditionSubtractSentenceCore12Controller);

struct NumberAdditionSubtractSentenceCore12Controller::Context {
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    bool isSubtract = false;
    std::vector<DraggableNumberCard*> placed{3, nullptr};
    std::vector<int> placedNumbers{0, 0, 0};
    int count = 0;
};

Platform::Task<> NumberAdditionSubtractSentenceCore12Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                              const IWorkNumberAdditionSubtractPatternMaster& formulaMaster,
                                                                              const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    // SHARED-PIECE: steps 1 to 3 (voice player, symbol, picture)
    m_symbolText->SetText(/*symbol*/ "");
    const std::vector<int> cardNumbers = Sorvel::EnumerableExtensionMethods::ShuffleSafe(formulaMaster.Numbers());
    // SHARED-PIECE: sentence, voice list and sentence button
    const std::vector<SentenceNumberCards::Arrangement> arrangements = SentenceNumberCards::Arrangements(formulaMaster.Numbers(), context->isSubtract);

    std::vector<DropComponent*> boxes;
    for (const auto& box : m_dropComponents) boxes.push_back(box.Get());
    m_numberCards = SentenceNumberCards::Lay(
        {m_numberCardSource.Get(), m_numberCardLayoutSpacings, m_spriteRenderer.Get()}, cardNumbers, boxes,
        [arrangements](int box, int number) { return SentenceNumberCards::Fits(arrangements, box, number); },
        [this, context](int box, DraggableNumberCard* card) { AnswerAsync(context, box, card).Forget(); });
    // SHARED-PIECE: title (build the formula)
    co_return;
}

Platform::Task<> NumberAdditionSubtractSentenceCore12Controller::AnswerAsync(std::shared_ptr<Context> context, int box, DraggableNumberCard* card) {
    auto block = TapBlocker::Block("NumberAdditionSubtractSentenceCore12.Answer");
    SeTypeExtensionMethods::Play(true);
    context->voicePlayer->Stop();
    SentenceNumberCards::Settle(card);
    SetColorComponentExtensionMethods::MarkAsRed2(card);
    context->placed.at(static_cast<size_t>(box)) = card;
    context->placedNumbers.at(static_cast<size_t>(box)) = card->Number();
    if (++context->count <= 2) co_return;

    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Read as built: an addition whose operands went in swapped is read that way.
    const std::vector<const Platform::Component*> parts{context->placed[0], m_symbolText->AsComponent(), context->placed[1], m_equalText->AsComponent(),
                                                        context->placed[2]};
    co_await NumberAdditionSubtractTweenCorrect::PlayCorrectAsync(this, context->isSubtract, context->scene, context->placedNumbers, parts);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAdditionSubtractSentenceCore::NumberAdditionSubtractSentenceCore12
