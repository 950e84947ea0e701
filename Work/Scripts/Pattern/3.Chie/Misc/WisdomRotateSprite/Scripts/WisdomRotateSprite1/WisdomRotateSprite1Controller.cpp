/*
 * Builds the rolling picture task from its table row and plays the ending when the right card is
 * dropped. SetupAsync checks the table, draws the empty panel, its angle and the picture, loads
 * the sprite, and then clones the panels and cards. The answers chosen there stay in members,
 * which the card callbacks and AnswerAsync use later. AnswerAsync runs the feedback, hands the
 * panels to TweenCorrect for the roll, and reports to the scene last.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Scripts/WisdomRotateSprite1/WisdomRotateSprite1Controller.h"
#include <algorithm>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/CommonSpriteLoader/LoadableExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOutOneShot/TweenScaleOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Master/Generated/Scripts/Runtime/WorkWisdomRotateSprite1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomRotateSprite/Scripts/WisdomRotateSprite1/RotateSpriteRules.h"

namespace MyProject::WisdomRotateSprite1 {

PLATFORM_REGISTER_COMPONENT(WisdomRotateSprite1Controller, WisdomRotateSprite1Controller);

Platform::Task<> WisdomRotateSprite1Controller::SetupAsync(const WorkMixPatternSetupData& given) {
    // Kept in the frame: the picture loads before the title is set.
    const WorkMixPatternSetupData setupData = given;
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkWisdomRotateSprite1Master>("tasks").All();
    // All rows are checked, not just the one about to be played, so a bad row shows up whichever
    // task is opened. It has to come before the draws below, which rely on non-empty lists and on
    // panel numbers and angles within range.
    tables.CheckOnce([&] { CheckTasks(row.TablePath("tasks"), tasks); });
    const WorkWisdomRotateSprite1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    m_scene = setupData.WorkMixScene();
    if (m_tweenCorrect) m_tweenCorrect->Initialize();
    const int panelCount = task->PanelCount(), cardCount = task->CardCount();

    // The table counts panels from 1 and the code from 0: panel number 3 becomes index 2.
    m_correctPanelIndex = UsedValuesStatic::Get(task->CorrectPanelNumber()) - 1;
    m_correctAngle = UsedValuesStatic2::Get(task->CorrectPanelAngle());
    const CommonSpriteMaster* picture = UsedCommonSpriteManager::UnusedElementAtRandom(CommonSpriteMasterTable::FindAllByCommonSpriteId(task->CommonSpriteIds()));
    if (!picture) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": task " + std::to_string(task->TaskId()) + " has no picture");
    const std::vector<int> panelAngles = GetAngles(m_correctPanelIndex, m_correctAngle, panelCount);
    // With at most four panels no angle occurs twice, so the search ends at the empty panel
    // itself. For index 2, angle 90 and three panels the angles are 270, 180, 90, and 90 is found
    // at 2.
    m_correctAngleIndex = static_cast<int>(std::find(panelAngles.begin(), panelAngles.end(), m_correctAngle) - panelAngles.begin());
    // The namespace is spelled out because the member function CardAngles() would otherwise hide
    // the free function of that name.
    m_cardAngles = WisdomRotateSprite1::CardAngles(m_correctAngle, cardCount);
    // Shuffled before the cards are cloned and not reordered afterwards, so m_cardAngles[i] is the
    // angle of m_cards[i].
    Sorvel::EnumerableExtensionMethods::Shuffle(m_cardAngles);

    const Platform::Ref<Platform::Component> alive(this);
    m_sprite = co_await LoadableExtensionMethods::LoadSpriteAndAudioClipAsync(*picture, this);
    // If the screen went away during the load, no panels or cards are cloned for it.
    if (!alive) co_return;

    m_panels = CloneExtensionMethods::Clone(m_rotateSpritePanelSource.Get(), panelCount, m_iconLayoutSpacing);
    for (int i = 0; i < panelCount; ++i)
        m_panels[static_cast<size_t>(i)]->Setup(m_sprite, static_cast<float>(panelAngles[static_cast<size_t>(i)]), i == m_correctPanelIndex, i == panelCount - 1);

    m_cards = CloneExtensionMethods::Clone(m_rotateSpriteCardSource.Get(), cardCount, m_cardLayoutSpacing);
    DraggableSpriteCard* rightCard = nullptr;
    for (size_t i = 0; i < m_cards.size(); ++i) {
        DraggableSpriteCard* card = m_cards[i];
        // CardAngles puts the right angle in once, so exactly one card is right.
        const bool isRight = m_cardAngles[i] == m_correctAngle;
        if (isRight) rightCard = card;
        // The first callback accepts a drop by the card alone, with isRight copied for each card.
        // AnswerAsync has no branch for a wrong card, so it depends on this test to keep wrong
        // cards away from it.
        card->Setup(
            m_sprite, [isRight](DropComponent*) { return isRight; },
            [this, card] { IHasSortingOrderExtensionMethods::SetSortingOrders(m_cards, card, DraggableCardBase::ROW_SORTING_ORDER); }, {},
            [this, card](DropComponent*) { AnswerAsync(card).Forget(); });
        card->SetShadowSprite(m_sprite);
        card->SetAngle(static_cast<float>(m_cardAngles[i]));
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);
    setupData.SetRowTitle({{"name", picture->Name(), picture->VoiceFileName()}});
    // The drag hint belongs to task 1 only, and leads from the right card to the drop place of the
    // empty panel.
    if (m_dragTutorial && setupData.TaskId() == 1 && rightCard)
        m_dragTutorial->Setup(rightCard, m_panels[static_cast<size_t>(m_correctAngleIndex)]->Drop());
}

Platform::Task<> WisdomRotateSprite1Controller::AnswerAsync(DraggableSpriteCard* card) {
    // Held in a local of the coroutine, so it lasts across all the waits below and goes on each
    // way out.
    auto block = TapBlocker::Block("WisdomRotateSprite1.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    // The card must stay on the empty panel: PlayAsync lets it stand in for the missing picture
    // until the roll has reached that panel.
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(m_panels);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(m_panels);
    // The right card is left out because it is still needed for the roll.
    for (DraggableSpriteCard* other : m_cards)
        if (other != card) TweenScaleOutOneShotExtensionMethods::PlayScaleOut(other);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The screen can be destroyed during any of the waits, so alive is tested after each one
    // before a member is used again.
    if (!alive) co_return;
    co_await m_tweenCorrect->PlayAsync(m_correctAngleIndex, m_sprite, card, m_panels);
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    // Comes last, after the roll and a further pause, so the scene hears of the answer only when
    // the ending has been seen.
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomRotateSprite1
