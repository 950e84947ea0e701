#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore5/NumberAdditionSubtractSentenceCore5Controller.h"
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
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/Common/NumberAdditionSubtractTweenCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentenceNumberCards.h"
// SHARED-PIECE

namespace MyProject::NumberAdditionSubtractSentenceCore::NumberAdditionSubtractSentenceCore5 {

PLATFORM_REGISTER_COMPONENT(NumberAdditionSubtractSentenceCore5Controller, NumberAdditionSubtractSentenceCore5Controller);

struct NumberAdditionSubtractSentenceCore5Controller::Context {
    IWorkMixScene* scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> voicePlayer;
    bool isSubtract = false;
    std::vector<int> numbers;
    std::vector<DraggableNumberCard*> placed{2, nullptr};
    int empty = 2;
};

Platform::Task<> NumberAdditionSubtractSentenceCore5Controller::SetupAsync(const WorkMixPatternSetupData& setupData,
                                                                             const IWorkNumberAdditionSubtractPatternMaster& formulaMaster,
                                                                             const IWorkNumberAdditionSubtractSentencePatternMaster& patternMaster) {
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    context->numbers = formulaMaster.Numbers();
    // SHARED-PIECE: steps 1 to 3 (voice player, symbol, picture)
    m_symbolText->SetText(/*symbol*/ "");
    const std::vector<int> boxNumbers = formulaMaster.NumbersWithoutResult();
    const std::vector<int> cardNumbers = Sorvel::EnumerableExtensionMethods::ShuffleSafe(boxNumbers);
    // SHARED-PIECE: sentence, voice list and sentence button
    m_resultNumberText->SetText(std::to_string(formulaMaster.ResultNumber()));

    std::vector<DropComponent*> boxes;
    for (const auto& box : m_dropComponents) boxes.push_back(box.Get());
    m_numberCards = SentenceNumberCards::Lay(
        {m_numberCardSource.Get(), m_numberCardLayoutSpacings, m_spriteRenderer.Get()}, cardNumbers, boxes,
        [boxNumbers](int box, int number) { return box >= 0 && box < static_cast<int>(boxNumbers.size()) && boxNumbers[static_cast<size_t>(box)] == number; },
        [this, context](int box, DraggableNumberCard* card) { AnswerAsync(context, box, card).Forget(); });
    // SHARED-PIECE: title (build the formula)
    co_return;
}

Platform::Task<> NumberAdditionSubtractSentenceCore5Controller::AnswerAsync(std::shared_ptr<Context> context, int box, DraggableNumberCard* card) {
    auto block = TapBlocker::Block("NumberAdditionSubtractSentenceCore5.Answer");
    SeTypeExtensionMethods::Play(true);
    context->voicePlayer->Stop();
    card->SetSortingOrder(card->SortingOrder() - 2);
    SentenceNumberCards::Settle(card);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_spriteRenderer.Get());
    context->placed.at(static_cast<size_t>(box)) = card;
    if (--context->empty > 0) co_return;

    co_await WorkMixConst::DelayCorrectSeconds(this);
    const std::vector<const Platform::Component*> parts{context->placed[0], m_symbolText->AsComponent(), context->placed[1], m_equalText->AsComponent(),
                                                        m_resultNumberText->AsComponent()};
    co_await NumberAdditionSubtractTweenCorrect::PlayCorrectAsync(this, context->isSubtract, context->scene, context->numbers, parts);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberAdditionSubtractSentenceCore::NumberAdditionSubtractSentenceCore5
