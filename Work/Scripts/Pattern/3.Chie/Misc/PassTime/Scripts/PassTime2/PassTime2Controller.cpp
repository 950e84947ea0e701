/*
 * Sets up and runs a screen where story buttons show a branch's pictures and two cards show the
 * pictures of the asked step. SetupAsync draws a checked branch, sorts its rows into button rows
 * and card rows, loads the pictures and wires the callbacks. The right card is recognised by
 * comparing row pointers with m_correctPatternMaster. Tapping a button leads to PlayVoice, and
 * dropping the right card leads to AnswerAsync, which reports the answer to the scene. CheckBranch
 * guards the indexing in SetupAsync, so the two must change together.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/PassTime/Scripts/PassTime2/PassTime2Controller.h"

#include "Base/Master/ReadingStoryMaster/Master/Generated/Scripts/Runtime/WorkPassTime1Masters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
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
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"

namespace MyProject::PassTime::PassTime2 {

PLATFORM_REGISTER_COMPONENT(PassTime2Controller, PassTime2Controller);

// setupData is used again after the load is awaited, so the caller must keep it alive until this
// task has finished.
Platform::Task<> PassTime2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_workMixScene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_workMixScene);
    // The button count is captured by value because CheckBranch is static and cannot read
    // m_spriteButtons itself.
    const size_t buttons = m_spriteButtons.size();
    const PassTimeStory::Task task = PassTimeStory::Draw(m_masterTable, m_patternMasterTable, setupData,
                                                         [buttons](const WorkPassTime1Master& row, const PassTimeStory::Rows& story, int branch) {
                                                             return CheckBranch(row, story, branch, buttons);
                                                         });
    const int branch = task.branch;
    const int order = task.row->Order();
    // Rows of all branches are taken, because the wrong card's picture may belong only to another
    // branch.
    const PassTimeStory::Rows grouped = PassTimeStory::OfGroup(*task.patterns, task.row->GroupId(), [](const auto&) { return true; });
    m_samplePatternMasters.clear();
    m_choices.clear();
    // A row can go into both lists: the branch's picture of the asked step is a sample and also a
    // choice. Samples keep step order, which the lookup by order below relies on.
    for (const WorkPassTime1PatternMaster* row : grouped) {
        if (row->HasBranch(branch)) m_samplePatternMasters.push_back(row);
        if (row->Order() == order) m_choices.push_back(row);
    }
    Sorvel::EnumerableExtensionMethods::Shuffle(m_choices);
    // Steps count from 1 and the list from 0: asked step 3 is at index 2. CheckBranch has made
    // sure that this place exists and holds a row of that very step, so the right row is also
    // among m_choices.
    m_correctPatternMaster = m_samplePatternMasters.at(static_cast<size_t>(order - 1));
    const std::vector<PassTimeStory::SpritePtr> sprites = co_await PassTimeStory::LoadAsync(this, grouped);

    m_buttons.clear();
    for (size_t i = 0; i < m_spriteButtons.size(); ++i) {
        SpriteButtonWithCheckmark* button = m_spriteButtons[i].Get();
        // Button i shows the branch's picture i. CheckBranch refuses a branch with fewer pictures
        // than buttons, so at() does not throw here.
        const WorkPassTime1PatternMaster* sample = m_samplePatternMasters.at(i);
        const int index = static_cast<int>(i);
        button->Setup(sample->Text(), PassTimeStory::SpriteOf(grouped, sprites, sample), [this, index, button] { PlayVoice(index, button); });
        m_buttons.push_back(button);
    }
    m_spriteCards = CloneExtensionMethods::Clone(m_spriteCardSource.Get(), 2, m_spriteCardLayoutSpacing);
    // Buttons and cards go into one list so that a drag or an answer can stop the text tweens of
    // both. It has to be filled after the cards are cloned.
    m_spriteComponents.assign(m_buttons.begin(), m_buttons.end());
    m_spriteComponents.insert(m_spriteComponents.end(), m_spriteCards.begin(), m_spriteCards.end());
    const WorkArea& area = m_workMixScene->WorkArea();
    for (size_t i = 0; i < m_spriteCards.size() && i < m_choices.size(); ++i) {
        DraggableSpriteCard* card = m_spriteCards[i];
        const WorkPassTime1PatternMaster* choice = m_choices[i];
        card->Setup(
            PassTimeStory::SpriteOf(grouped, sprites, choice), [this, choice](DropComponent*) { return choice == m_correctPatternMaster; },
            [this, card, choice] {
                // The held card is sorted against its siblings, and running text tweens are
                // stopped before its own starts, so that no other text stays shown beside it.
                IHasSortingOrderExtensionMethods::SetSortingOrders(m_spriteCards, card, DraggableCardBase::ROW_SORTING_ORDER);
                for (const Platform::Component* component : m_spriteComponents) TweenTextInOutExtensionMethods::StopTweenTextInOut(component);
                TweenTextInOutExtensionMethods::PlayTweenTextInOutInOnly(card);
                m_workVoicePlayer->Play(*choice);
            },
            [card](DropComponent*) { TweenTextInOutExtensionMethods::PlayTweenTextInOutOutOnly(card); },
            [this](DropComponent*) { AnswerAsync().Forget(); });
        card->SetText(choice->Text());
        if (DragComponent* drag = card->Drag()) drag->SetWorkArea(area);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteCards);
    setupData.SetRowTitle({});
}

// Returns the first reason found, or an empty string. The order of the tests matters, as the step
// comparison indexes the list that the range test has just bounded.
std::string PassTime2Controller::CheckBranch(const WorkPassTime1Master& task, const PassTimeStory::Rows& story, int branch, size_t buttons) {
    PassTimeStory::Rows inBranch;
    for (const WorkPassTime1PatternMaster* row : story)
        if (row->HasBranch(branch)) inBranch.push_back(row);
    const int order = task.Order();
    // Testing for less than 1 first keeps zero and negative orders away from the cast to size_t
    // and from the index order - 1. With a branch of steps 1, 2 and 4, asking for 3 passes this
    // test but fails the next one, because picture 3 is of step 4.
    if (order < 1 || static_cast<size_t>(order) > inBranch.size())
        return "asks step " + std::to_string(order) + " of " + PassTimeStory::Pictures(inBranch.size());
    // The right card is the branch's picture at the asked place; the cards show that step's pictures.
    if (const int step = inBranch[static_cast<size_t>(order - 1)]->Order(); step != order)
        return "its picture " + std::to_string(order) + " is of step " + std::to_string(step) + ", not " + std::to_string(order);
    if (buttons > inBranch.size()) return PassTimeStory::Pictures(inBranch.size()) + " for " + std::to_string(buttons) + " story buttons";
    return PassTimeStory::TwoCardsOfStep(story, order);
}

void PassTime2Controller::PlayVoice(int index, SpriteButtonWithCheckmark* spriteButton) {
    // index is the button's place, which is also the place of its row in m_samplePatternMasters.
    m_workVoicePlayer->Play(*m_samplePatternMasters.at(static_cast<size_t>(index)));
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(spriteButton, m_buttons);
}

Platform::Task<> PassTime2Controller::AnswerAsync() {
    // The block is a local of the coroutine, so it lasts through the awaits below until the scene
    // has taken the answer.
    auto block = TapBlocker::Block("PassTime2.Answer");
    SeTypeExtensionMethods::Play(true);
    for (const Platform::Component* component : m_spriteComponents) TweenTextInOutExtensionMethods::StopTweenTextInOut(component);
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(m_dropComponent.Get());
    // No voice is started here: this waits for the player's current one, such as the sentence the
    // card began when it was picked up, so that the scene does not move on in the middle of it.
    co_await m_workVoicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    co_await m_workMixScene->Answer();
}

}  // namespace MyProject::PassTime::PassTime2
