/*
 * Sets up and runs a screen with two slots, two sentences and two cards, all built from the drawn
 * branch's rows after step 1. m_correctPatternMasters is the shared key: slot i, sentence i and
 * its voice all belong to row i, while m_choices holds the same rows shuffled for the cards. A
 * card fits a slot when both lead to the same row pointer. Each right drop runs AnswerAsync, and
 * m_correctIndices tells it whether a slot is still open or the task is done.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/PassTime/Scripts/PassTime5/PassTime5Controller.h"

#include <algorithm>
#include "Base/Master/ReadingStoryMaster/Master/Generated/Scripts/Runtime/WorkPassTime1Masters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"

namespace MyProject::PassTime::PassTime5 {

PLATFORM_REGISTER_COMPONENT(PassTime5Controller, PassTime5Controller);

// setupData is read again after the load is awaited, for the row title and the tutorial, so it
// must outlive this task.
Platform::Task<> PassTime5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_workMixScene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_workMixScene);
    const PassTimeStory::Task task = PassTimeStory::Draw(m_masterTable, m_patternMasterTable, setupData, &CheckBranch);
    const int branch = task.branch;
    // Only the branch's own rows are taken, so both cards are right somewhere and there is no
    // wrong picture. In a branch with steps 1, 2 and 3, slot 0 gets step 2 and slot 1 gets step 3.
    m_correctPatternMasters = PassTimeStory::OfGroup(*task.patterns, task.row->GroupId(),
                                                     [branch](const auto& row) { return row.HasBranch(branch) && row.Order() > 1; });
    // The cards get a shuffled copy; m_correctPatternMasters itself must stay in step order, since
    // slots and sentences index into it.
    m_choices = m_correctPatternMasters;
    // The cards may stand in the slots' order.
    Sorvel::EnumerableExtensionMethods::Shuffle(m_choices);
    // One index for each slot. The number has to agree with the two slots cloned below and with
    // the two rows CheckBranch asks for.
    m_correctIndices = CorrectIndices::Create(2);
    const std::vector<PassTimeStory::SpritePtr> sprites = co_await PassTimeStory::LoadAsync(this, m_correctPatternMasters);

    m_dropComponents = CloneExtensionMethods::Clone(m_dropComponentSource.Get(), 2, 1, m_spriteRendererLayoutSpacing);
    // Same count, column and spacing as the slots, so sentence i keeps in line with slot i.
    m_textButtons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), 2, 1, m_spriteRendererLayoutSpacing);
    std::vector<std::string> texts;
    for (const WorkPassTime1PatternMaster* row : m_correctPatternMasters) texts.push_back(row->Text());
    ISetupWithButtonExtensionMethods::Setup(m_textButtons, texts,
                                            [this](int index, ClickableCharacterText* button) { return PlayVoiceAsync(index, button); });

    m_spriteCards = CloneExtensionMethods::Clone(m_spriteCardSource.Get(), 2, m_spriteCardColumn, m_spriteCardLayoutSpacing);
    const WorkArea& area = m_workMixScene->WorkArea();
    for (size_t i = 0; i < m_spriteCards.size() && i < m_choices.size(); ++i) {
        DraggableSpriteCard* card = m_spriteCards[i];
        const WorkPassTime1PatternMaster* choice = m_choices[i];
        card->Setup<DropComponent>(
            m_dropComponents, PassTimeStory::SpriteOf(m_correctPatternMasters, sprites, choice),
            [this, choice](DraggableData<DropComponent> slot) {
                // The cast turns a negative index into a huge one, so a single comparison refuses
                // both ends of the range before the row is read.
                return static_cast<size_t>(slot.Index) < m_correctPatternMasters.size() && m_correctPatternMasters[static_cast<size_t>(slot.Index)] == choice;
            },
            [this, card] {
                // Taking up a card also stops the jumping text, so a sentence still being read
                // does not go on moving during the drag.
                IHasSortingOrderExtensionMethods::SetSortingOrders(m_spriteCards, card, DraggableCardBase::ROW_SORTING_ORDER);
                StopJumps();
            },
            {}, [this, card](DraggableData<DropComponent> slot) { AnswerAsync(slot.Index, card).Forget(); });
        if (DragComponent* drag = card->Drag()) drag->SetWorkArea(area);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteCards);
    setupData.SetRowTitle({});

    // The cards are shuffled, so the one that belongs in slot 0 has to be searched for. If slot
    // 0's row is the second choice, firstCard is the second card.
    DraggableSpriteCard* firstCard = nullptr;
    for (size_t i = 0; i < m_spriteCards.size() && i < m_choices.size(); ++i)
        if (!m_correctPatternMasters.empty() && m_choices[i] == m_correctPatternMasters[0]) firstCard = m_spriteCards[i];
    // The tutorial is optional: without the component, the card or a slot it is left alone. The
    // first argument is true only for task 2.
    if (m_dragTutorial.Get() && firstCard && !m_dropComponents.empty())
        m_dragTutorial->Setup(setupData.TaskId() == 2, firstCard, m_dropComponents.front());
}

std::string PassTime5Controller::CheckBranch(const WorkPassTime1Master&, const PassTimeStory::Rows& story, int branch) {
    // Two slots, each filled by its own card: one picture fewer would leave a slot no card fits.
    const size_t later = static_cast<size_t>(
        std::count_if(story.begin(), story.end(), [branch](const auto* row) { return row->HasBranch(branch) && row->Order() > 1; }));
    // Steps 1, 2 and 3 give two later pictures and pass; a branch with steps 1 and 2 gives "1
    // picture after the first step, not 2".
    return later == 2 ? std::string() : PassTimeStory::Pictures(later) + " after the first step, not 2";
}

void PassTime5Controller::StopJumps() {
    // The buttons are copied into a vector of base pointers, because a vector of derived pointers
    // does not convert to one.
    CharTweenerJumpExtensionMethods::StopCharTweenerJump(std::vector<const Platform::Component*>(m_textButtons.begin(), m_textButtons.end()));
}

Platform::Task<> PassTime5Controller::PlayVoiceAsync(int index, ClickableCharacterText* textButton) {
    // The voice and the jumps of an earlier tap are stopped first, so that tapping quickly does
    // not leave two sentences running at once.
    m_workVoicePlayer->Stop();
    StopJumps();
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(textButton, m_workVoicePlayer.get(),
                                                                       m_correctPatternMasters.at(static_cast<size_t>(index))->VoiceFileName());
}

// Runs once for each card dropped in its right slot; index is that slot's place and so also
// selects the sentence and voice.
Platform::Task<> PassTime5Controller::AnswerAsync(int index, DraggableSpriteCard* spriteCard) {
    auto block = TapBlocker::Block("PassTime5.Answer");
    SeTypeExtensionMethods::Play(true);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(spriteCard);
    StopJumps();
    // A placed card is locked, so it cannot be pulled out of its slot while the other one is still
    // to be placed.
    spriteCard->SetCanDrag(false);
    auto reading = CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(m_textButtons.at(static_cast<size_t>(index)), m_workVoicePlayer.get(),
                                                                              m_correctPatternMasters.at(static_cast<size_t>(index))->VoiceFileName());
    // True means another slot is still open. If slot 1 is filled first, Remove(1) returns true and
    // the method ends early; filling slot 0 then returns false and goes on to the scene's answer.
    if (m_correctIndices->Remove(index)) {
        // The reading goes on while the other card is dragged; the block ends here.
        reading.Forget();
        co_return;
    }
    // On the last card the tap block is still held here, so input stays off through the reading,
    // the delay and the answer.
    co_await std::move(reading);
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    co_await m_workMixScene->Answer();
}

}  // namespace MyProject::PassTime::PassTime5
