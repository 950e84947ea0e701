/*
 * Draws the outline of one picture as a frame and deals three cards, one of which fits it.
 * SetupAsync picks and shuffles the pictures, loads sprites and layout, then builds the cards,
 * with picture, sprite and card sharing one index throughout. Each card judges its own drop by a
 * flag fixed at setup, and an accepted drop leads to AnswerAsync, which finishes the task through
 * the scene.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SameOutline/Scripts/SameOutline2/SameOutline2Controller.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SameOutline/Scripts/Common/SameOutlineFrame.h"

namespace MyProject::SameOutline::SameOutline2 {

PLATFORM_REGISTER_COMPONENT(SameOutline2Controller, SameOutline2Controller);

namespace {

// Sets the number of pictures, the layout that is loaded and the number of cards made, so the
// three stay equal.
constexpr int CARD_COUNT = 3;
// Every fiftieth task from the sixth shows the hand.
constexpr int HINT_TASK_PERIOD = 50;
// The remainder that triggers the hint: 6 % 50, 56 % 50 and 106 % 50 all give 6, while 50 gives 0
// and shows no hand. It must stay below HINT_TASK_PERIOD, or no task would match.
constexpr int HINT_TASK = 6;

}  // namespace

Platform::Task<> SameOutline2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    // The no-repeat picker, so a mission does not ask for one picture twice.
    m_correct = UsedCommonSpriteManager::UnusedElementAtRandom(CommonSpriteMasterExtensionMethods::AsPictures(CommonSpriteMasterTable::All()));
    if (!m_correct) throw Platform::InvalidOperationException("the picture catalogue is empty");
    // Two pictures from other groups plus the right one make three cards, and no second card
    // shares the right picture's group.
    m_cardPictures = OtherGroupPictures(*m_correct, CARD_COUNT - 1);
    m_cardPictures.push_back(m_correct);
    // The shuffle has to come before the sprites are loaded, because from here on position i means
    // the same picture in m_cardPictures, sprites and m_cards.
    Sorvel::EnumerableExtensionMethods::Shuffle(m_cardPictures);

    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> spriteLoad =
        ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(m_cardPictures), this);
    Platform::Task<const CommonLayoutMaster*> layoutLoad = CommonLayoutLoaderStatic::LoadAsync(CARD_COUNT, m_spriteCardMaxColumnRowData.Data());
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await spriteLoad;
    const CommonLayoutMaster* layout = co_await layoutLoad;
    // Finds where the shuffle left the right picture. It was pushed into the list above, so the
    // search succeeds; if it ended up in the middle, the index is 1.
    const size_t correctIndex = static_cast<size_t>(std::find(m_cardPictures.begin(), m_cardPictures.end(), m_correct) - m_cardPictures.begin());
    DrawFrame(*m_outlineLineRenderer.Get(), *sprites[correctIndex]);

    // One card for each position of the loaded layout, with the serialized spacing used for both x
    // and y.
    m_cards = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteCardSource.Get(), CARD_COUNT,
                                                                  layout->GetLocalPositions(glm::vec2(m_spriteCardLayoutSpacing)));
    for (size_t i = 0; i < m_cards.size(); ++i) {
        DraggableSpriteCard* card = m_cards[i];
        // The same row, not an equal one.
        const bool isCorrect = m_cardPictures[i] == m_correct;
        // The first callback tells whether a drop is accepted and ignores which target it is. The
        // next one, for a lifted card, raises it above the others, stops the hand and silences the
        // title speech. The last one starts the answer.
        card->Setup(
            sprites[i], [isCorrect](DropComponent*) { return isCorrect; },
            [this, card] {
                IHasSortingOrderExtensionMethods::SetSortingOrders(m_cards, card, DraggableCardBase::LIFTED_SORTING_ORDER);
                m_dragTutorial->Stop();
                IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
            },
            {}, [this, card](DropComponent*) { AnswerAsync(card).Forget(); });
        card->SetShadowSprite(sprites[i]);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);
    setupData.SetRowTitle({});
    // Comes last because it needs the finished cards and the index of the right one. It is called
    // for every task, with false when no hand is due.
    m_dragTutorial->Setup(setupData.TaskId() % HINT_TASK_PERIOD == HINT_TASK, m_cards[correctIndex], m_dropComponent.Get());
}

// Has no branch for a wrong card: it plays the correct sound and finishes the task
// unconditionally, so it may be reached only from a drop of the right card.
Platform::Task<> SameOutline2Controller::AnswerAsync(DraggableSpriteCard* card) {
    auto block = TapBlocker::Block("SameOutline2.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // Keeps the placed card from being dragged off again while the checkmark plays and the delay
    // runs.
    card->SetCanDrag(false);
    m_tweenCheckmark->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The component may have been destroyed during the delay, so it is tested before m_scene is
    // read.
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::SameOutline::SameOutline2
