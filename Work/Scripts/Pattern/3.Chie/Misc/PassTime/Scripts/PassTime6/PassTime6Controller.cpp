/*
 * Sets up and runs a screen that shows the story's first picture and asks which of two step 2
 * pictures follows it. SetupAsync picks the first row, the branch's step 2 row and both card rows
 * in one pass, then loads their pictures and wires the callbacks. m_samplePatternMasters holds the
 * first row at 0 and the right one at 1, and the two text buttons use the same indices. A single
 * right drop starts AnswerAsync, which reads sentence 1 and reports to the scene.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/PassTime/Scripts/PassTime6/PassTime6Controller.h"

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

namespace MyProject::PassTime::PassTime6 {

PLATFORM_REGISTER_COMPONENT(PassTime6Controller, PassTime6Controller);

// The caller must keep setupData alive until this task ends, because the title and the tutorial
// use it after the awaited load.
Platform::Task<> PassTime6Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_workMixScene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_workMixScene);
    const PassTimeStory::Task task = PassTimeStory::Draw(m_masterTable, m_patternMasterTable, setupData, &CheckBranch);
    const int branch = task.branch;
    // The branch is not filtered here, since the wrong card may come from another branch. Rows of
    // step 3 and later are left out, so their pictures and voices are not loaded.
    const PassTimeStory::Rows all = PassTimeStory::OfGroup(*task.patterns, task.row->GroupId(), [](const auto& row) { return row.Order() < 3; });
    // The loop keeps the first match by testing for null, so rows left from an earlier setup would
    // win if these were not cleared.
    m_firstPatternMaster = nullptr;
    m_correctPatternMaster = nullptr;
    m_choices.clear();
    for (const WorkPassTime1PatternMaster* row : all) {
        // The first picture is taken whatever its branch, which matches CheckBranch asking only
        // that some row of step 1 exists.
        if (row->Order() == 1 && !m_firstPatternMaster) m_firstPatternMaster = row;
        // If both step 2 rows carry the branch, the earlier one in table order becomes the right
        // one and the other card is refused.
        if (row->Order() == 2 && row->HasBranch(branch) && !m_correctPatternMaster) m_correctPatternMaster = row;
        if (row->Order() == 2) m_choices.push_back(row);
    }
    m_choices = Sorvel::EnumerableExtensionMethods::ShuffleSafe(m_choices);
    // The order is fixed: AnswerAsync reads text button 1 as the right sentence, and the first
    // picture's button plays index 0. CheckBranch guarantees both rows, so neither pointer is null
    // when its text is read below.
    m_samplePatternMasters = {m_firstPatternMaster, m_correctPatternMaster};
    const std::vector<PassTimeStory::SpritePtr> sprites = co_await PassTimeStory::LoadAsync(this, all);

    m_firstSpriteRenderer->SetSprite(PassTimeStory::SpriteOf(all, sprites, m_firstPatternMaster));
    m_textButtons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), 2, 1, m_spriteRendererLayoutSpacing);
    const std::vector<std::string> texts{m_samplePatternMasters[0]->Text(), m_samplePatternMasters[1]->Text()};
    ISetupWithButtonExtensionMethods::Setup(m_textButtons, texts,
                                            [this](int index, ClickableCharacterText* button) { return PlayVoiceAsync(index, button); });

    m_spriteCards = CloneExtensionMethods::Clone(m_spriteCardSource.Get(), 2, m_spriteCardColumn, m_spriteCardLayoutSpacing);
    const WorkArea& area = m_workMixScene->WorkArea();
    for (size_t i = 0; i < m_spriteCards.size() && i < m_choices.size(); ++i) {
        DraggableSpriteCard* card = m_spriteCards[i];
        const WorkPassTime1PatternMaster* choice = m_choices[i];
        // This screen has one target, so the test needs no slot index, only whether the card's row
        // is the right one.
        card->Setup(
            PassTimeStory::SpriteOf(all, sprites, choice), [this, choice](DropComponent*) { return choice == m_correctPatternMaster; },
            [this, card] {
                IHasSortingOrderExtensionMethods::SetSortingOrders(m_spriteCards, card, DraggableCardBase::ROW_SORTING_ORDER);
                StopJumps();
            },
            {}, [this, card](DropComponent*) { AnswerAsync(card).Forget(); });
        if (DragComponent* drag = card->Drag()) drag->SetWorkArea(area);
    }
    // Tapping the first picture acts like tapping its sentence: both go through PlayVoiceAsync
    // with index 0. The button is looked up at the time of the tap.
    m_firstSpriteButton->SetOnClick([this] { PlayVoiceAsync(0, m_textButtons.at(0)).Forget(); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteCards);
    setupData.SetRowTitle({});

    // The shuffle hides which card is right, so it is found again through its row. With the right
    // row second in m_choices, the tutorial gets the second card.
    DraggableSpriteCard* correctCard = nullptr;
    for (size_t i = 0; i < m_spriteCards.size() && i < m_choices.size(); ++i)
        if (m_choices[i] == m_correctPatternMaster) correctCard = m_spriteCards[i];
    if (m_dragTutorial.Get() && correctCard) m_dragTutorial->Setup(setupData.TaskId() == 1, correctCard, m_dropComponent.Get());
}

// Each test covers something SetupAsync relies on: a first row, a right row of the drawn branch,
// and exactly two rows of step 2 for the two cards. The last count ignores the branch, because the
// wrong card counts too.
std::string PassTime6Controller::CheckBranch(const WorkPassTime1Master&, const PassTimeStory::Rows& story, int branch) {
    if (PassTimeStory::StepCount(story, 1) == 0) return "no first picture";
    if (std::none_of(story.begin(), story.end(), [branch](const auto* row) { return row->Order() == 2 && row->HasBranch(branch); }))
        return "no picture of step 2";
    return PassTimeStory::TwoCardsOfStep(story, 2);
}

void PassTime6Controller::StopJumps() {
    CharTweenerJumpExtensionMethods::StopCharTweenerJump(std::vector<const Platform::Component*>(m_textButtons.begin(), m_textButtons.end()));
}

// Shared by the text buttons and the first picture's button. Stopping the voice and the jumps
// first lets a new tap replace the running sentence instead of overlapping it.
Platform::Task<> PassTime6Controller::PlayVoiceAsync(int index, ClickableCharacterText* textButton) {
    m_workVoicePlayer->Stop();
    StopJumps();
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(textButton, m_workVoicePlayer.get(),
                                                                       m_samplePatternMasters.at(static_cast<size_t>(index))->VoiceFileName());
}

Platform::Task<> PassTime6Controller::AnswerAsync(DraggableSpriteCard* spriteCard) {
    // Held until the coroutine ends, so no tap or second drop comes in between the right drop and
    // the scene's answer.
    auto block = TapBlocker::Block("PassTime6.Answer");
    SeTypeExtensionMethods::Play(true);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(spriteCard);
    StopJumps();
    // The card is locked where it was dropped before the first await, so it stays there during the
    // reading.
    spriteCard->SetCanDrag(false);
    // The reading is awaited in full, unlike a plain tap, where the task is left to run by itself;
    // the delay and the scene's answer must come after the sentence.
    co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(m_textButtons.at(1), m_workVoicePlayer.get(), m_correctPatternMaster->VoiceFileName());
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    co_await m_workMixScene->Answer();
}

}  // namespace MyProject::PassTime::PassTime6
