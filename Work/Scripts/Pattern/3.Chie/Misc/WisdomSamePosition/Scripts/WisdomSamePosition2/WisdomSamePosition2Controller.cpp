/*
 * Builds a sample grid with cookies in random cells, an empty grid of the same shape and one
 * draggable card for each cookie. SetupAsync records in m_cells which cookie stands in which cell;
 * the sample is drawn from it and each drop is judged against it, so the two cannot disagree.
 * Sprites and spacings come from lists indexed by the grid's size. Each right drop runs
 * AnswerAsync, which counts it in m_placedCount and ends the task when every card is placed. A
 * wrong drop is not reported to the scene from here.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomSamePosition/Scripts/WisdomSamePosition2/WisdomSamePosition2Controller.h"

#include <numeric>
#include "Base/Master/SelectAlignmentMaster/Master/Generated/Scripts/Runtime/WorkWisdomSamePosition1Master.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::WisdomSamePosition1 {
PLATFORM_REGISTER_COMPONENT(SpritePanel, WisdomSamePosition1SpritePanel);
}  // namespace MyProject::WisdomSamePosition1

namespace MyProject::WisdomSamePosition2 {

// WisdomSamePosition1 has a SampleSpritePanel as well; the registered name tells the two apart.
PLATFORM_REGISTER_COMPONENT(SampleSpritePanel, WisdomSamePosition2SampleSpritePanel);
PLATFORM_REGISTER_COMPONENT(WisdomSamePosition2Controller, WisdomSamePosition2Controller);

void SampleSpritePanel::Setup(std::shared_ptr<Platform::Sprite> sprite, float scale) {
    Platform::SpriteRenderer* renderer = m_spriteRenderer.Get();
    if (!renderer) return;
    // A null sprite is how an empty cell is asked for; the cell object itself stays in the grid.
    renderer->SetSprite(std::move(sprite));
    Sorvel::ComponentExtensionMethods::SetLocalScale(renderer, scale, scale);
}

int WisdomSamePosition2Controller::SizeIndex(int cellCount) {
    switch (cellCount) {
        case 4: return 0;
        case 9: return 1;
        case 16: return 2;
        default: throw Platform::ArgumentOutOfRangeException("a grid of " + std::to_string(cellCount) + " cells (4, 9 or 16 are drawn)");
    }
}

void WisdomSamePosition2Controller::Check(const MasterTableObject<WorkWisdomSamePosition1Master>& tasks, const std::string& tasksName) {
    for (const WorkWisdomSamePosition1Master& task : tasks.All()) {
        const std::string where = tasksName + " task " + std::to_string(task.TaskId()) + ": ";
        const int cells = task.Width() * task.Height();
        // The sides are tested as well as the product, since -2 x -2 would also give 4 cells.
        if (task.Width() < 1 || task.Height() < 1 || (cells != 4 && cells != 9 && cells != 16))
            throw Platform::InvalidOperationException(where + "a grid of " + std::to_string(task.Width()) + " x " + std::to_string(task.Height()) +
                                                      " cells, not 4, 9 or 16");
        // Each cookie takes a cell of its own, so there can be no more cookies than cells. A full
        // grid is allowed.
        if (task.CommonSpriteCount() < 1 || task.CommonSpriteCount() > cells)
            throw Platform::InvalidOperationException(where + std::to_string(task.CommonSpriteCount()) + " cookies, not 1 to " + std::to_string(cells));
    }
}

Platform::Task<> WisdomSamePosition2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    const auto& tasks = setupData.Tables().Get<WorkWisdomSamePosition1Master>("tasks");
    const std::string tasksName = setupData.Row().TablePath("tasks");
    // Check goes over the whole table, not only this task, so a bad row shows up before its own
    // task is played.
    setupData.Tables().CheckOnce([&] { Check(tasks, tasksName); });
    const WorkWisdomSamePosition1Master* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks.All(), setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(tasksName + ": no row for task id " + std::to_string(setupData.TaskId()));
    const int n = task->Width() * task->Height();
    const int k = task->CommonSpriteCount();
    // AnswerAsync compares this count with the number of cards, so it has to start from 0 at each
    // setup.
    m_placedCount = 0;

    std::vector<int> all(static_cast<size_t>(n));
    std::iota(all.begin(), all.end(), 0);
    const std::vector<int> chosen = Sorvel::EnumerableExtensionMethods::RandomElements(all, k);
    m_cells.assign(static_cast<size_t>(n), 0);
    // Holds 0 for an empty cell, otherwise the cookie's number from 1. With 4 cells and chosen {2,
    // 0}, cookie 1 goes to cell 2 and cookie 2 to cell 0, so m_cells becomes {2, 0, 1, 0}.
    for (size_t c = 0; c < chosen.size(); ++c) m_cells[static_cast<size_t>(chosen[c])] = static_cast<int>(c) + 1;
    const auto s = static_cast<size_t>(SizeIndex(n));

    const std::shared_ptr<Platform::Sprite> box =
        m_boxSprites.at(s + 2 * static_cast<size_t>(setupData.GetRepeatedIndex(6))).Shared();
    for (auto& renderer : m_boxSpriteRenderers)
        if (renderer) renderer->SetSprite(box);
    std::vector<size_t> pictures(m_cookieSprites.size());
    std::iota(pictures.begin(), pictures.end(), size_t{0});
    // Indices are drawn rather than sprites, so that only the pictures in use are turned into
    // shared sprites below.
    pictures = Sorvel::EnumerableExtensionMethods::RandomElements(pictures, k);
    // Every card and filled cell indexes cookies up to k - 1, so a short draw has to stop here.
    if (static_cast<int>(pictures.size()) < k) throw Platform::InvalidOperationException(tasksName + ": fewer than " + std::to_string(k) + " cookie pictures");
    std::vector<std::shared_ptr<Platform::Sprite>> cookies;
    for (size_t i : pictures) cookies.push_back(m_cookieSprites[i].Shared());
    const float scale = m_scales.at(s);

    // Both grids are laid out from this one list, so index j means the same place in the sample
    // and in the empty box. The drop test relies on that.
    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(n, task->Width(), glm::vec2(m_spritePanelLayoutSpacings.at(s)));
    m_sampleSpritePanels = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_sampleSpritePanelSource.Get(), n, positions);
    m_spritePanels = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spritePanelSource.Get(), n, positions);
    m_spriteCards = CloneExtensionMethods::Clone(m_spriteCardSource.Get(), k, 1, m_spriteCardLayoutSpacings.at(s));
    // The cell's value is one more than the index into cookies, hence the - 1; 0 is kept for an
    // empty cell.
    for (size_t j = 0; j < m_sampleSpritePanels.size(); ++j)
        m_sampleSpritePanels[j]->Setup(m_cells[j] == 0 ? nullptr : cookies[static_cast<size_t>(m_cells[j] - 1)], scale);

    for (size_t c = 0; c < m_spriteCards.size(); ++c) {
        DraggableSpriteCard* card = m_spriteCards[c];
        // The same numbering from 1 as in m_cells, so a drop on an empty cell, which holds 0, can
        // never equal a card's number.
        const int cookie = static_cast<int>(c) + 1;
        // The callbacks outlive this loop, so cookie and card are captured by value. The test
        // looks up the target's index in m_cells at the time of the drop.
        card->Setup<WisdomSamePosition1::SpritePanel>(
            m_spritePanels, cookies[c],
            [this, cookie](DraggableData<WisdomSamePosition1::SpritePanel> target) { return m_cells.at(static_cast<size_t>(target.Index)) == cookie; },
            [this, card] { IHasSortingOrderExtensionMethods::SetSortingOrders(m_spriteCards, card, DraggableCardBase::ROW_SORTING_ORDER); }, {},
            [this, card](DraggableData<WisdomSamePosition1::SpritePanel> target) { AnswerAsync(target.Index, card).Forget(); });
        card->SetShadowSprite(cookies[c]);
        card->SetSpriteLocalScale(scale);
        card->SetShadowLocalScale(scale);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteCards);
    setupData.SetRowTitle({});
    // Only the first task shows the tutorial. The first card carries cookie 1, which stands in
    // cell chosen.front(), so the card and the panel passed here are a right pair.
    if (setupData.TaskId() == 1 && !m_spriteCards.empty())
        m_dragTutorial->Setup(m_spriteCards.front(), m_spritePanels.at(static_cast<size_t>(chosen.front())));
    // Setup waits for nothing; this statement is what makes the function a coroutine.
    co_return;
}

Platform::Task<> WisdomSamePosition2Controller::AnswerAsync(int index, DraggableSpriteCard* card) {
    auto block = TapBlocker::Block("WisdomSamePosition2.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    // A placed card must not be dragged again, or it could be counted twice.
    card->SetCanDrag(false);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(card);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(card);
    // The sample's cell with the same index plays along, showing the child which cookie was
    // matched.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_sampleSpritePanels.at(static_cast<size_t>(index)));
    // With three cards the first two drops leave here, which also lets go of the tap block; the
    // third goes on to end the task.
    if (++m_placedCount < static_cast<int>(m_spriteCards.size())) co_return;
    m_tweenCheckmark->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The component may be destroyed during the delay, and m_scene is read through it.
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::WisdomSamePosition2
