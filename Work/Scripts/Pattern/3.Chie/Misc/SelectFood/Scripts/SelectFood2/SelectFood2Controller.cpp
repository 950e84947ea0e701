/*
 * Deals food pictures as cards to be dragged onto drop places and ends the task when the wanted
 * ones are placed. SetupAsync draws the task, loads the sprites, clones places and cards and gives
 * the cards their callbacks. A drop accepted by a card's predicate leads to AnswerAsync, which
 * therefore treats its card as right without judging again. m_correctIndices holds what is still
 * missing and m_placed the cards already laid down.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectFood/Scripts/SelectFood2/SelectFood2Controller.h"

#include <algorithm>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteSubCategoryMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::SelectFood2 {

PLATFORM_REGISTER_COMPONENT(SelectFood2Controller, SelectFood2Controller);

Platform::Task<> SelectFood2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkMixPatternSetupData data = setupData;
    m_scene = data.WorkMixScene();
    m_task = SelectFood::DrawTask(data, Needs());
    // Every card stands for a picture: a short pool would leave a card without one.
    if (static_cast<int>(m_task.pictures.size()) < m_task.totalCount || static_cast<int>(m_task.correct.size()) < m_task.correctCount)
        throw Platform::InvalidOperationException("food cards: " + std::to_string(m_task.pictures.size()) + " pictures for " +
                                                  std::to_string(m_task.totalCount) + " cards");
    // Built from the board order, so the index a card passes to AnswerAsync is the one to remove.
    m_correctIndices = CorrectIndices::Create(m_task.pictures, [this](const CommonSpriteMaster* picture) { return m_task.IsWanted(picture); });

    const Platform::Ref<Platform::Component> alive(this);
    const std::vector<CommonSpriteLoader::SpritePtr> sprites = co_await CommonSpriteLoader::LoadSpritesAndAudioClipsAsync(this, m_task.pictures);
    if (!alive) co_return;

    // There are as many places as wanted pictures, while the cards below cover the wanted pictures
    // and the others: a total of 5 with 2 wanted gives 2 places and 5 cards.
    m_drops = CloneExtensionMethods::Clone(m_dropComponentSource.Get(), m_task.correctCount, m_spritePanelLayoutSpacing);
    m_cards = CloneExtensionMethods::Clone(m_spriteCardSource.Get(), m_task.totalCount, m_spriteCardLayoutSpacing);
    m_placed.clear();
    for (size_t i = 0; i < m_cards.size(); ++i) {
        DraggableSpriteCard* card = m_cards[i];
        const int index = static_cast<int>(i);
        // Worked out once and captured by value. The predicate ignores which place it is given, so
        // a wanted card fits any of them.
        const bool isWanted = m_task.IsWanted(index);
        card->Setup(
            sprites[i], [isWanted](DropComponent*) { return isWanted; },
            [this, card] { IHasSortingOrderExtensionMethods::SetSortingOrders(m_cards, card, DraggableCardBase::LIFTED_SORTING_ORDER); }, {},
            [this, index, card](DropComponent*) { AnswerAsync(index, card).Forget(); });
        card->SetShadowSprite(sprites[i]);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards, true);
    data.SetRowTitle(m_task.IsMultiple() ? "many" : "one", {SelectFood::NameValue(*m_task.subCategory)});
    if (data.TaskId() == 1) {
        // The tutorial moves the wanted card whose id sorts first. Its place on the shuffled board
        // is looked up by pointer: if that picture stands third, the distance is 2 and m_cards[2]
        // is used. The test above leaves at least one wanted picture, so front() is valid for
        // pictures and places.
        const auto first = std::find(m_task.pictures.begin(), m_task.pictures.end(), m_task.correct.front());
        m_dragTutorial->Setup(m_cards[static_cast<size_t>(first - m_task.pictures.begin())], m_drops.front());
    }
}

// Runs once for a placed card. The block is held until the routine ends, which for the last card
// includes the pause before Answer.
Platform::Task<> SelectFood2Controller::AnswerAsync(int index, DraggableSpriteCard* card) {
    auto block = TapBlocker::Block("SelectFood2.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // Locks the card where it lies; dragged again, it could be dropped and answered a second time.
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    // Added before the test below, so the last card is in the list when they fade out together.
    m_placed.push_back(card);
    // True while other wanted cards are missing: with 2 wanted, the first drop returns here and
    // the second goes on to the fade and the scene's Answer.
    if (m_correctIndices.Remove(index)) co_return;
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(m_placed);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SelectFood2
