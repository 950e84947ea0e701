/*
 * Runs a round of one picture and two draggable name cards. SetupAsync checks its input, loads the
 * picture, clones the cards and gives each its own verdict and callbacks. From then on the cards
 * drive the flow: an accepted drop starts AnswerAsync, which plays the feedback, waits and answers
 * the scene. The tutorial is set up last because it needs m_correctCard, which is found while the
 * cards are filled.
 */
#include "Work/Scripts/Pattern/1.Moji/0.Core/SelectName1Core/SelectName1CoreController.h"

#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SelectName1CoreController, SelectName1CoreController);

Platform::Task<> SelectName1CoreController::SetupAsync(const WorkMixPatternSetupData& setupData, const CommonSpriteMaster* commonSpriteMaster,
                                                       std::string correctName, std::string incorrectName, bool isDragTutorial) {
    // Both input checks come before any member is changed, so a refused call leaves the controller
    // as it was.
    if (!commonSpriteMaster) throw Platform::InvalidOperationException("SelectName1Core: no picture");
    // Two cards of one text could not be told apart.
    if (correctName == incorrectName) throw Platform::InvalidOperationException("SelectName1Core: the wrong name is the right one, " + correctName);
    m_scene = setupData.WorkMixScene();

    std::shared_ptr<Platform::Sprite> sprite = co_await CommonSpriteLoader::LoadAsyncFromMaster(this, commonSpriteMaster);
    m_spriteRenderer->SetSprite(std::move(sprite));

    struct Entry {
        std::string name;
        bool isCorrect;
    };
    // Name and verdict are shuffled as one entry, so a card's text cannot be parted from its flag.
    std::vector<Entry> entries{{std::move(incorrectName), false}, {std::move(correctName), true}};
    Sorvel::EnumerableExtensionMethods::Shuffle(entries);

    m_textCards = CloneExtensionMethods::Clone(m_textCardSource.Get(), 2, m_textCardLayoutSpacing);
    for (size_t i = 0; i < m_textCards.size(); ++i) {
        DraggableTextCard* card = m_textCards[i];
        // Copied into a local because the card keeps the lambda after entries has gone out of
        // scope with this routine.
        const bool isCorrect = entries[i].isCorrect;
        if (isCorrect) m_correctCard = card;
        // The accept test ignores the drop target and returns the card's own flag. The last two
        // callbacks carry the right and the wrong outcome, and only the right one leads to
        // AnswerAsync.
        card->Setup(
            entries[i].name, [isCorrect](DropComponent*) { return isCorrect; },
            [this, card] { IHasSortingOrderExtensionMethods::SetSortingOrders(m_textCards, card, DraggableCardBase::LIFTED_SORTING_ORDER); },
            [this, card](DropComponent*) { AnswerAsync(card).Forget(); },
            [this](DropComponent*) { m_tweenSpriteCorrect->PlayAnswer(false); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_textCards);
    m_dragTutorial->Setup(isDragTutorial, m_correctCard, m_dropComponent.Get());
}

Platform::Task<> SelectName1CoreController::AnswerAsync(DraggableTextCard* textCard) {
    auto block = TapBlocker::Block("SelectName1Core.Answer");
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // Dragging is switched off before the delay, so the placed card cannot be pulled away while
    // the answer is pending.
    textCard->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(textCard);
    m_tweenSpriteCorrect->PlayAnswer(true);
    // The list may hold empty references; these are passed over.
    for (const Platform::Ref<CorrectPlayerBase>& player : m_correctPlayers)
        if (player) player->Play();

    // Tested after the delay, since the controller may be gone by then and m_scene is one of its
    // members.
    const Platform::Ref<Platform::Component> alive(this);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject
