/*
 * Runs one tile puzzle task from the draw of its row to the scene's answer. SetupAsync loads and
 * cuts the picture, starts the board and places the tiles. A tile's click enters AnswerAsync,
 * which holds the busy flag while RotateAsync or SwapAsync changes the board and plays the move; a
 * finished move goes on to SolvedAsync or CountUnsolving. Retry copies the saved start state back.
 * The pieces, the tiles and the board vectors share one index, the tile's number, which stays the
 * same when the tile moves to another cell.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/TilePuzzle/Scripts/TilePuzzle1/TilePuzzleController.h"

#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/UI/Sprite/SpriteGridSplitter.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TilePuzzle/Master/Generated/Scripts/Runtime/WorkTilePuzzleMasters.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/TilePuzzle/Scripts/Common/TilePuzzleRows.h"

namespace MyProject::TilePuzzle {

PLATFORM_REGISTER_COMPONENT(TilePuzzleController, TilePuzzleController);

namespace {

// What the setup takes from the task row, whichever the move.
struct Drawn {
    int column = 1, row = 1;
    int grade = 0, patternId = 0;
    // Turning: tiles to turn and the quarter turns each may need. Swapping: the scramble swaps.
    int moveCount = 0;
    std::vector<int> rotateCounts;
};

// A patternId other than 0 overrules the grade. With patternId 0 and grade 2, every picture of
// grade 2 is a candidate and UsedPatternMasters2 picks among them. Draw tests the result for null.
template <class Task, class Pattern>
const Pattern* PictureOf(const Drawn& drawn, const std::vector<Pattern>& patterns) {
    std::vector<const Pattern*> candidates;
    for (const Pattern& p : patterns)
        if (drawn.patternId != 0 ? p.PatternId() == drawn.patternId : p.Grade() == drawn.grade) candidates.push_back(&p);
    return UsedPatternMasters2::Get(candidates);
}

template <class Task, class Pattern>
const Pattern* Draw(const WorkMixPatternSetupData& setupData, const char* what, Drawn& drawn) {
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<Task>("tasks").All();
    const auto& patterns = tables.Get<Pattern>("patterns").All();
    // The check covers the whole table before one row is looked up, so a bad row is reported even
    // when another task is being played.
    tables.CheckOnce([&] { TilePuzzleRows::Check(row.TablePath("tasks"), tasks, row.TablePath("patterns"), patterns); });
    const Task* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    drawn.grade = Sorvel::EnumerableExtensionMethods::ElementAtRandom(task->Grades());
    // Each branch reads the counts of one row type. With if constexpr the other branch is dropped
    // at compile time and need not compile for this Task.
    if constexpr (std::is_same_v<Task, WorkRotatePuzzle1Master>) {
        drawn.moveCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(task->RotateSpriteCounts());
        drawn.rotateCounts = task->RotateCounts();
    } else {
        drawn.moveCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(task->SwitchCounts());
    }
    drawn.column = task->Column();
    drawn.row = task->Row();
    drawn.patternId = task->PatternId();
    // PictureOf reads grade and patternId, so both must be in drawn before this call.
    const Pattern* picture = PictureOf<Task>(drawn, patterns);
    if (!picture) throw Platform::InvalidOperationException(row.TablePath("patterns") + ": no " + what + " picture for task " + std::to_string(task->TaskId()));
    return picture;
}

}  // namespace

Platform::Task<> TilePuzzleController::SetupAsync(const WorkMixPatternSetupData& given) {
    // Kept in the frame: the picture loads before the title is set.
    const WorkMixPatternSetupData setupData = given;
    m_scene = setupData.WorkMixScene();
    // Any move other than "rotate" runs as the swapping puzzle.
    m_isRotate = setupData.Row().Is("move", "rotate");
    Drawn drawn;
    // The two Draw calls return pointers to different row types. The cast on one of them gives the
    // conditional a common type, to which the other converts.
    const ILoadableSprite* picture = m_isRotate
                                         ? static_cast<const ILoadableSprite*>(Draw<WorkRotatePuzzle1Master, WorkRotatePuzzle1PatternMaster>(setupData, "turning", drawn))
                                         : Draw<WorkSwitchPuzzle1Master, WorkSwitchPuzzle1PatternMaster>(setupData, "swapping", drawn);
    const int n = drawn.column * drawn.row;

    const Platform::Ref<Platform::Component> alive(this);
    m_picture = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*picture, this);
    if (!alive) co_return;
    if (!m_picture) throw Platform::InvalidOperationException(setupData.Row().TablePath("patterns") + ": the picture " + picture->SpritePath() + " did not load");
    // Piece i goes to tile i, and tile i belongs in cell i, so the pieces must come in the same
    // order as the layout positions or a solved board would not show the picture.
    m_allSprites = SpriteGridSplitter::Split(*m_picture, drawn.column, drawn.row, SpriteMeshType::FullRect);

    // The whole grid spans twice the spacing each way, whatever its cell count. With a spacing of
    // 3, a grid of 3 columns and 2 rows gets a pitch of 6 / 3 = 2 across and 6 / 2 = 3 up.
    const glm::vec2 pitch(2.0f * m_layoutSpacing / static_cast<float>(drawn.column), 2.0f * m_layoutSpacing / static_cast<float>(drawn.row));
    m_layoutPositions = LayoutPositionCalculator::GetPositions(n, drawn.column, pitch);
    m_spriteButtons = Sorvel::ObjectInstantiateExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), n);
    // Without a collider the spacing stands in for its size, which makes the tile size equal to
    // the pitch, so the tiles meet edge to edge.
    const glm::vec2 colliderSize = m_boxCollider2D ? m_boxCollider2D->size() : glm::vec2(m_layoutSpacing);
    m_tileSize = colliderSize * glm::vec2(2.0f / static_cast<float>(drawn.column), 2.0f / static_cast<float>(drawn.row));

    m_currentCount = 0;
    m_selection = {};
    if (m_isRotate) {
        m_angles = RotateBoard::StartAngles(n, drawn.moveCount, drawn.rotateCounts);
        // A copy is kept because Retry returns to this same start instead of drawing a new one.
        m_startAngles = m_angles;
    } else {
        m_currentIndexes = SwitchBoard::Scrambled(n, drawn.moveCount);
        m_startIndexes = m_currentIndexes;
    }

    if (Platform::SpriteRenderer* sample = m_sampleSpriteRenderer.Get()) sample->SetSprite(m_picture);
    if (Platform::SpriteRenderer* frame = m_selectedFrame.Get()) frame->SetSize(0.5f * m_tileSize);
    HideFrame();
    for (int i = 0; i < n; ++i) {
        SpriteButton* tile = m_spriteButtons[static_cast<size_t>(i)];
        // The click captures the tile's number, not its cell, so it stays right after any number
        // of swaps.
        tile->Setup(m_allSprites[static_cast<size_t>(i)], m_tileSize, [this, i, tile] { AnswerAsync(i, tile).Forget(); });
        // When turning, each tile stands in its own cell. When swapping, indexes of {1, 0, 2} put
        // tile 0 in cell 1 and tile 1 in cell 0.
        const int cell = m_isRotate ? i : m_currentIndexes[static_cast<size_t>(i)];
        const glm::vec2 at = m_layoutPositions[static_cast<size_t>(cell)];
        tile->SetLocalPosition(glm::vec3(at, tile->localPosition().z));
        if (m_isRotate) tile->SpriteRenderer()->GetNode()->SetLocalEulerAngles(glm::vec3(0, 0, static_cast<float>(m_angles[static_cast<size_t>(i)])));
    }
    // The vector is in tile order, which on a scrambled board is not the order on screen. The
    // tiles are therefore placed first and then sorted by place for their entrance.
    TweenSequenceInExtensionMethods::TweenSequenceIn(MyProjectUtils::OrderByTopLeftToBottomRight(m_spriteButtons));
    setupData.SetRowTitle({});
    if (ButtonEvent* retry = m_retryButton.Get()) {
        retry->SetOnClick([this] { Retry(); });
        // At scale zero the button stays out of sight until CountUnsolving pops it in.
        retry->GetNode()->SetLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
    }
}

Platform::Task<> TilePuzzleController::AnswerAsync(int index, SpriteButton* spriteButton) {
    // One tap at a time: clicks that come while a move plays are dropped.
    if (m_isBusy || m_isSolved) co_return;
    m_isBusy = true;
    // The local lives until the coroutine ends, so the block spans the move and, after the last
    // move, also the solved delay and the scene's answer.
    auto block = TapBlocker::Block("TilePuzzle.Answer");
    // This Ref sits in the coroutine's frame, so it can be tested after a wait without reading a
    // member of a component that may be destroyed by then.
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(SeType::POCO);
    if (m_isRotate) {
        auto turn = RotateAsync(index, spriteButton);
        co_await turn;
    } else {
        auto swap = SwapAsync(index, spriteButton);
        co_await swap;
    }
    if (!alive) co_return;
    // The flag is cleared only after the move has fully ended, as Retry relies on it too: a board
    // put back in the middle of a tween would be moved on by that tween.
    m_isBusy = false;
}

Platform::Task<> TilePuzzleController::RotateAsync(int index, SpriteButton* spriteButton) {
    const Platform::Ref<Platform::Component> alive(this);
    int& angle = m_angles[static_cast<size_t>(index)];
    // The angle is stored before the tween and serves as its target. From -270 the new value is 0,
    // which the tween reaches by another quarter turn clockwise and not by going back through 270
    // degrees.
    angle = RotateBoard::Turned(angle);
    // Order 1 draws the tile above those at 0 while its corners sweep over its neighbours.
    spriteButton->SetSortingOrder(1);
    // The short way round: every tap shows a quarter turn clockwise.
    const Platform::Tween turn = Platform::DOLocalRotateZ(spriteButton->SpriteRenderer()->GetNode(), static_cast<float>(angle), kRotateSeconds,
                                                          Platform::RotateMode::Fast)
                                     .SetEase(Platform::Ease::OutCubic)
                                     .SetLink(GetNode());
    co_await Platform::ToTask(turn, GetNode()->DestroyToken(), Platform::TweenCancelBehaviour::CancelAwait);
    if (!alive) co_return;
    spriteButton->SetSortingOrder(0);
    if (RotateBoard::IsSolved(m_angles)) {
        auto solved = SolvedAsync();
        co_await solved;
        co_return;
    }
    CountUnsolving();
}

// A first tap and a tap on the marked tile only change the mark: they return early and do not
// count as a move. Only a tap on a second tile goes on to the tween, the solved test and the
// count.
Platform::Task<> TilePuzzleController::SwapAsync(int index, SpriteButton* spriteButton) {
    const Platform::Ref<Platform::Component> alive(this);
    switch (m_selection.OnTap(index)) {
        case SwitchBoard::Selection::Tap::Unselected:
            HideFrame();
            co_return;
        case SwitchBoard::Selection::Tap::Selected:
            if (Platform::SpriteRenderer* frame = m_selectedFrame.Get()) {
                frame->GetNode()->SetActive(true);
                const glm::vec3 at = spriteButton->localPosition();
                // The frame takes the tile's local x and y, so both must share the same parent
                // space. It keeps its own z and so its depth.
                frame->GetNode()->SetLocalPosition(glm::vec3(at.x, at.y, frame->GetNode()->LocalPosition().z));
            }
            co_return;
        case SwitchBoard::Selection::Tap::Swap:
            break;
    }
    HideFrame();
    // The selection no longer marks a tile at this point, so the pair comes from First and Second
    // and not from Selected.
    const int first = m_selection.First(), second = m_selection.Second();
    SpriteButton* a = m_spriteButtons[static_cast<size_t>(first)];
    SpriteButton* b = m_spriteButtons[static_cast<size_t>(second)];
    // Each tile's target is the place where the other one stands, so both are read before either
    // moves.
    const glm::vec3 toA = b->localPosition(), toB = a->localPosition();
    a->SetSortingOrder(1);
    b->SetSortingOrder(1);
    const Platform::Sequence move = Platform::Sequence::Create()
                                        .Join(Platform::DOLocalMove(a->GetNode(), toA, kSwapSeconds).SetEase(Platform::Ease::OutCubic))
                                        .Join(Platform::DOLocalMove(b->GetNode(), toB, kSwapSeconds).SetEase(Platform::Ease::OutCubic))
                                        .SetLink(GetNode());
    co_await Platform::ToTask(move, GetNode()->DestroyToken(), Platform::TweenCancelBehaviour::CancelAwait);
    if (!alive) co_return;
    a->SetSortingOrder(0);
    b->SetSortingOrder(0);
    // Only the cells change hands; m_spriteButtons keeps its order. With cells {1, 0, 2}, swapping
    // tiles 0 and 1 gives {0, 1, 2}, which is solved.
    std::swap(m_currentIndexes[static_cast<size_t>(first)], m_currentIndexes[static_cast<size_t>(second)]);
    if (SwitchBoard::IsSolved(m_currentIndexes)) {
        auto solved = SolvedAsync();
        co_await solved;
        co_return;
    }
    CountUnsolving();
}

Platform::Task<> TilePuzzleController::SolvedAsync() {
    // Set before the first wait and not cleared afterwards, so taps and retries are refused from
    // here on.
    m_isSolved = true;
    const Platform::Ref<Platform::Component> alive(this);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOutAll(m_spriteButtons);
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_sampleSpriteRenderer.Get());
    if (TweenSpriteCorrect* hop = m_tweenSpriteCorrect.Get()) hop->Play();
    if (TweenCheckmark* checkmark = m_tweenCheckmark.Get()) checkmark->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // m_scene is a member, so a component destroyed during the delay must stop before reading it.
    if (!alive) co_return;
    co_await m_scene->Answer();
}

// With a limit of 5 the fifth unsolving move shows the button, and the sixth no longer matches.
// The count is already 1 at the first test, so a limit of 0 never shows it.
void TilePuzzleController::CountUnsolving() {
    // An equality, so the button pops in once a task.
    if (++m_currentCount == m_retryButtonCount)
        if (ButtonEvent* retry = m_retryButton.Get()) TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(retry);
}

// Puts the tiles back at once, without a tween. The move count and the button stay as they are, so
// the player can retry again.
void TilePuzzleController::Retry() {
    if (m_isBusy || m_isSolved) return;
    if (m_isRotate) {
        m_angles = m_startAngles;
        for (size_t i = 0; i < m_spriteButtons.size(); ++i)
            m_spriteButtons[i]->SpriteRenderer()->GetNode()->SetLocalEulerAngles(glm::vec3(0, 0, static_cast<float>(m_angles[i])));
        return;
    }
    m_currentIndexes = m_startIndexes;
    for (size_t i = 0; i < m_spriteButtons.size(); ++i) {
        const glm::vec2 at = m_layoutPositions[static_cast<size_t>(m_currentIndexes[i])];
        m_spriteButtons[i]->SetLocalPosition(glm::vec3(at, m_spriteButtons[i]->localPosition().z));
    }
    // A tile may still be marked. Left so, the next tap on another tile would swap the two
    // although no frame shows the mark.
    m_selection.Clear();
    HideFrame();
}

void TilePuzzleController::HideFrame() {
    if (Platform::SpriteRenderer* frame = m_selectedFrame.Get()) frame->GetNode()->SetActive(false);
}

void TilePuzzleController::OnDestroy() {
    // The cut pieces go with the task.
    m_allSprites.clear();
    m_picture.reset();
}

}  // namespace MyProject::TilePuzzle
