/*
 * Deals three pictures twice each and lets them be combined into three different pairs on three
 * panels. SetupAsync draws the pictures, clones the board, waits for the sprites and only then
 * connects the cards, so no card has its callbacks before its picture is there. An accepted drop
 * writes the picture's id into the shared Context and calls AnswerAsync, which returns early until
 * each panel holds two. The last drop makes the panels jump in turn and reports to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberPair/Scripts/NumberPair3/NumberPair3Controller.h"
#include <algorithm>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Master/SeMaster/SeType.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberPair/Scripts/Common/NumberPairRules.h"

namespace MyProject::NumberPair::NumberPair3 {

PLATFORM_REGISTER_COMPONENT(NumberPair3Controller, NumberPair3Controller);

namespace {
// Stands for both the pictures drawn and the panels: three pictures allow exactly three different
// pairs, AB, AC and BC, and use each picture twice.
constexpr int kPictures = 3;
// The task id on which the drag tutorial is set to show.
constexpr int kHintTaskId = 11;
}  // namespace

// Board state of one task, held through a shared pointer by the callbacks and by each running
// AnswerAsync.
struct NumberPair3Controller::Context {
    std::vector<Platform::SpriteRenderer*> panels;
    std::vector<DropComponent*> slots;  // panel p's place k at 2p + k
    // One entry for each panel, with both places empty at the start. AcceptsPicture reads it and
    // the drop callback writes it.
    NumberPairRules::PicturePanels ids = NumberPairRules::PicturePanels(kPictures);
    std::vector<DraggableSpriteCard*> cards;
    IWorkMixScene* scene = nullptr;
};

// Suspends while the sprites load, and throws on unusable categories, too few colours or a panel
// without exactly two places.
Platform::Task<> NumberPair3Controller::SetupAsync(const WorkMixPatternSetupData& given) {
    // The record outlives the awaited picture loads.
    const WorkMixPatternSetupData setupData = given;
    // Guarantees at least three usable pictures in each category, so whichever one is drawn below
    // can fill the board.
    const std::vector<int>& categories = NumberPairRules::Categories(setupData, kPictures);
    // Fails before anything is cloned; the colours are indexed by panel after the load.
    if (m_colorTypes.size() < static_cast<size_t>(kPictures)) throw Platform::InvalidOperationException("NumberPair3 needs a colour for each of its three panels");
    auto context = std::make_shared<Context>();
    context->scene = setupData.WorkMixScene();
    const int category = UsedValuesStatic::Get(categories);
    const std::vector<const CommonSpriteMaster*> candidates = NumberPairRules::PicturesOf(category);
    // A small category turns its pictures over within a mission: draw again while the same three were asked.
    const std::vector<const CommonSpriteMaster*> pictures = AskedInScene::DrawNew(
        [&] { return UsedCommonSpriteManager::UnusedElementsAtRandom(candidates, kPictures); },
        [](const std::vector<const CommonSpriteMaster*>& drawn) {
            // The key is built from the ids of the drawn pictures and passed through Unordered, as
            // a draw is compared by which pictures it holds.
            std::vector<std::string> ids;
            for (const CommonSpriteMaster* picture : drawn) ids.push_back(picture->CommonSpriteId());
            return "pair3:" + AskedInScene::Unordered(std::move(ids));
        });
    std::vector<const CommonSpriteMaster*> cardPictures;
    // Pictures A, B, C become A, A, B, B, C, C, so card i shows picture i / 2 and cards 4 and 5
    // both show C.
    for (const CommonSpriteMaster* picture : pictures) cardPictures.insert(cardPictures.end(), 2, picture);

    context->panels = CloneExtensionMethods::Clone(m_panelSource.Get(), kPictures, kPictures, glm::vec2(m_panelLayoutSpacing));
    for (Platform::SpriteRenderer* panel : context->panels) {
        const std::vector<DropComponent*> slots = panel->GetNode()->GetComponentsInChildren<DropComponent>();
        // Two places on each panel keep the slot index at 2p + k, which the callbacks below split
        // again.
        if (slots.size() != 2) throw Platform::InvalidOperationException("NumberPair3: a panel needs two drop places");
        context->slots.insert(context->slots.end(), slots.begin(), slots.end());
    }
    context->cards = CloneExtensionMethods::Clone(m_spriteCardSource.Get(), 2 * kPictures, 2 * kPictures, glm::vec2(m_spriteCardLayoutSpacing));

    std::vector<const ILoadableSprite*> items(cardPictures.begin(), cardPictures.end());
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> load = ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::move(items), this);
    // Everything read after this point must have outlived the wait, which is why the context is
    // shared and the record copied. The sprites are used by card index, in the order of
    // cardPictures.
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await load;

    for (size_t i = 0; i < context->panels.size(); ++i) SetColorComponentExtensionMethods::SetColor2All(context->panels[i], m_colorTypes[i]);
    for (size_t i = 0; i < context->cards.size(); ++i) {
        DraggableSpriteCard* card = context->cards[i];
        // A copy of the id goes into the callbacks, which are still called after cardPictures is
        // gone.
        const std::string id = cardPictures[i]->CommonSpriteId();
        // Slot index 5 means panel 2, place 1. The rule reads the shared ids at the time of the
        // drop, so it takes account of the pairs already made.
        card->Setup<DropComponent>(
            context->slots, sprites.at(i),
            [context, id](DraggableData<DropComponent> data) { return NumberPairRules::AcceptsPicture(context->ids, data.Index / 2, data.Index % 2, id); },
            [context, card] { IHasSortingOrderExtensionMethods::SetSortingOrders(context->cards, card, DraggableCardBase::LIFTED_SORTING_ORDER); }, {},
            [this, context, card, id](DraggableData<DropComponent> data) {
                const size_t p = static_cast<size_t>(data.Index / 2), k = static_cast<size_t>(data.Index % 2);
                // Written before AnswerAsync is called, which decides from these ids whether the
                // board is full.
                context->ids[p][k] = id;
                // The second picture completes the panel, so its own image fades out, whichever
                // place was filled first.
                if (!context->ids[p][1 - k].empty()) TweenFadeOutOneShotExtensionMethods::PlayFadeOut(context->panels[p]);
                card->GetNode()->SetParent(context->panels[p]->GetNode(), true);
                AnswerAsync(context, card).Forget();
            });
        // The shadow takes the same sprite as the card, so its outline matches the picture.
        card->SetShadowSprite(sprites.at(i));
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(context->cards);
    // A first picture is accepted on any empty panel, so the first card and the first place always
    // make a valid hint.
    m_dragTutorial->Setup(setupData.TaskId() == kHintTaskId, context->cards.front(), context->slots.front());
    setupData.SetRowTitle({});
}

// Runs once for each accepted drop. Six cards fill six places, none of them twice, so only the
// sixth call gets past the check for empty places.
Platform::Task<> NumberPair3Controller::AnswerAsync(std::shared_ptr<Context> context, DraggableSpriteCard* card) {
    // Blocks taps until the coroutine returns, which for the last card is after the scene's
    // Answer.
    auto block = TapBlocker::Block("NumberPair3.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*context->scene);
    SeTypeExtensionMethods::Play(true);
    // A placed card stays where it is, so an id once written never has to be taken back.
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    // One panel with an open place is enough to stop here, after this card's own feedback.
    for (const auto& panel : context->ids)
        if (panel[0].empty() || panel[1].empty()) co_return;

    co_await WorkMixConst::DelayCorrectSeconds(this);
    for (Platform::SpriteRenderer* panel : context->panels) {
        SeTypeExtensionMethods::Play(SeType::POCO);
        // The jump is not awaited; the short delay after it sets the rhythm from one panel to the
        // next.
        TweenJumpOneShotExtensionMethods::PlayJumpOneShot(panel);
        co_await WorkMixConst::DelayCorrectSecondsShort(this);
    }
    // Comes on top of the delay after the last panel, so two short pauses pass before the scene is
    // told.
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    co_await context->scene->Answer();
}

}  // namespace MyProject::NumberPair::NumberPair3
