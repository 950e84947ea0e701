/*
 * Sets up two pictures with drop targets and two colour cards, and tracks which cards are placed.
 * Pictures, targets and picture rows share one index, and cards and card rows another, so a drop
 * is judged by turning the target into its index and comparing row pointers. Setup gives each card
 * callbacks for the match test, the pick-up, the right drop and the wrong drop. Each right drop
 * removes its card's index from the open ones, and the scene is answered when none is left.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectColorPicture/Scripts/SelectColorPicture4/SelectColorPicture4Controller.h"

#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Setter/SetMaterialComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectColorPicture/Master/Generated/Scripts/Runtime/WorkSelectColorPicture1PatternMaster.h"

namespace MyProject::SelectColorPicture4::SelectColorPicture4 {

PLATFORM_REGISTER_COMPONENT(SelectColorPicture4Controller, SelectColorPicture4Controller);

namespace {
// The task of each fifty whose hand hint shows the first drag.
constexpr int kHintTask = 6;
// Pictures, targets, cards and open indices are all made to this count. It can't grow alone, since
// the row lists hold just the asked row and its partner.
constexpr int kCount = 2;
}  // namespace

// The position found here also picks the row and the picture of that target. A target outside the
// list gives -1, which callers must test before indexing.
int SelectColorPicture4Controller::TargetIndex(const DropComponent* target) const {
    const auto it = std::find(m_targets.begin(), m_targets.end(), target);
    return it == m_targets.end() ? -1 : static_cast<int>(it - m_targets.begin());
}

Platform::Task<> SelectColorPicture4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // A copy of its own, as the title and the hint need the data after the load has suspended.
    const WorkMixPatternSetupData data = setupData;
    Draw(data, true, true);
    m_pictureRows = {Asked(), Partner()};
    Sorvel::EnumerableExtensionMethods::Shuffle(m_pictureRows);
    // Shuffled apart from the pictures, so card i need not belong to picture i. With pictures {A,
    // B} and cards {B, A}, card 0 goes to target 1.
    m_cardRows = {Asked(), Partner()};
    Sorvel::EnumerableExtensionMethods::Shuffle(m_cardRows);
    // One material, the crop of the first picture's pair, serves both pictures.
    const std::shared_ptr<Platform::Material> material = MaterialOf(*m_pictureRows[0]);
    m_correctIndices = CorrectIndices::Create(kCount);

    // Pictures and targets are cloned with the same count and spacing, so that target i goes with
    // picture i; changing one call alone would break that pairing.
    m_pictures = CloneExtensionMethods::Clone(m_spriteTransformSource.Get(), kCount, 1, m_colorPanelLayoutSpacing);
    m_targets = CloneExtensionMethods::Clone(m_dropComponentSource.Get(), kCount, 1, m_colorPanelLayoutSpacing);
    m_cards = CloneExtensionMethods::Clone(m_colorCardSource.Get(), kCount, m_colorCardLayoutSpacing);
    std::vector<std::string> paths{PathOf(*m_pictureRows[0]), PathOf(*m_pictureRows[1])};
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await LoadAsync(paths);
    for (size_t i = 0; i < kCount; ++i) {
        SetSpriteComponentExtensionMethods::SetSpriteAndScale2(m_pictures[i], sprites[i]);
        SetMaterialComponentExtensionMethods::SetMaterial2(m_pictures[i], material);
    }
    for (int i = 0; i < kCount; ++i) {
        DraggableTextCard* card = m_cards[static_cast<size_t>(i)];
        const ColorPattern* row = m_cardRows[static_cast<size_t>(i)];
        // The lambdas capture the card, its row and its index by value, so they stay right after
        // the loop moves on, but they rely on this controller being alive.
        card->Setup(
            CommonSpriteColorTypeExtensionMethods::GetName(row->ColorType()),
            [this, row](DropComponent* target) {
                // If card 0 holds row B and the pictures are {A, B}, target 1 gives a match and
                // target 0 does not. An unknown target is never a match.
                const int at = TargetIndex(target);
                return at >= 0 && m_pictureRows[static_cast<size_t>(at)] == row;
            },
            [this, card, row] {
                IHasSortingOrderExtensionMethods::SetSortingOrders(m_cards, card, DraggableCardBase::LIFTED_SORTING_ORDER);
                // Picking up either card ends the hand hint, and the spoken title is stopped
                // before the colour's name starts.
                m_dragTutorial->Stop();
                IWorkMixSceneExtensionMethods::StopSpeechTitleText(Scene());
                VoicePlayer().PlayAsync(CommonSpriteColorTypeExtensionMethods::GetVoiceFileName(row->ColorType()), true).Forget();
            },
            [this, i, card](DropComponent* target) { AnswerAsync(i, card, target).Forget(); },
            [this](DropComponent* target) {
                const int at = TargetIndex(target);
                // Plays the picture's reaction alone; the miss itself is not reported from here.
                if (at >= 0) TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(m_pictures[static_cast<size_t>(at)]);
            });
        card->SetBaseColor(row->Color());
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);
    data.SetRowTitle({});
    // Finds the picture for the first card. Both lists hold the same two rows, so the search
    // always succeeds.
    const auto first = std::find(m_pictureRows.begin(), m_pictureRows.end(), m_cardRows[0]);
    // Set up on every task, with the flag true just for tasks such as 6, 56 and 106.
    m_dragTutorial->Setup(data.TaskId() % 50 == kHintTask, m_cards[0], m_targets[static_cast<size_t>(first - m_pictureRows.begin())]);
}

Platform::Task<> SelectColorPicture4Controller::AnswerAsync(int index, DraggableTextCard* card, DropComponent* target) {
    auto block = TapBlocker::Block("SelectColorPicture4.Answer");
    const Platform::Ref<SelectColorPicture4Controller> self(this);
    // No test is needed, as this method is wired to the right-drop callback alone.
    SeTypeExtensionMethods::Play(true);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(Scene());
    // Locks the placed card, so that it can't be dragged off its picture and answered a second
    // time.
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(card);
    const int at = TargetIndex(target);
    if (at >= 0) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_pictures[static_cast<size_t>(at)]);
    // Takes out the card's index, not the target's. From {0, 1}, placing card 1 leaves {0} and
    // returns below; placing card 0 then empties it and the round goes on to its answer.
    m_correctIndices.Remove(index);
    if (m_correctIndices.IsNotEmpty()) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The controller may be gone after the delay, so it is tested before Scene() is called on it.
    if (!self.Get()) co_return;
    co_await Scene().Answer();
}

}  // namespace MyProject::SelectColorPicture4::SelectColorPicture4
