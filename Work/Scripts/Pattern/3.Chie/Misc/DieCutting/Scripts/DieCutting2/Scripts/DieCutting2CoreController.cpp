/*
 * Puts one heap on screen next to its target and plays the taps on it until the filled cells
 * agree. SetupAsync stores the cell arrays, lays out the target and creates the numbered blocks;
 * it has to run first, because the play-in and the taps work on what it leaves behind. The heap
 * exists twice, as block nodes and as m_cells, and the block number ties the two together. Each
 * tap removes a block from both, lets DieCutting2Utils::Erase work out the falls, and tweens the
 * nodes by the returned rows.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/DieCutting/Scripts/DieCutting2/Scripts/DieCutting2CoreController.h"

#include <algorithm>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorExtensionMethods.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"

namespace MyProject::DieCutting::DieCutting2 {

PLATFORM_REGISTER_COMPONENT(DieCutting2CoreController, DieCutting2CoreController);

// SetupAsync skips NONE before it asks, so the throw is reached only by a value with no case of
// its own.
Platform::Ref<Square> DieCutting2CoreController::TemplateOf(SquareType type) const {
    switch (type) {
        case SquareType::D_1x1: return m_squareTemplate1x1;
        case SquareType::D_2x1: return m_squareTemplate2x1;
        case SquareType::D_1x2: return m_squareTemplate1x2;
        case SquareType::D_2x2_L1: return m_squareTemplate2x2_L1;
        case SquareType::D_2x2_L2: return m_squareTemplate2x2_L2;
        case SquareType::D_2x2_L3: return m_squareTemplate2x2_L3;
        case SquareType::D_2x2_L4: return m_squareTemplate2x2_L4;
        case SquareType::NONE: break;
    }
    throw Platform::ArgumentOutOfRangeException("squareType " + std::to_string(static_cast<int>(type)) + " has no block template");
}

// Runs to its end without waiting on anything. squareCells must cover the whole grid and
// correctCells must have an entry for each of the count copies, as both are read with at(), which
// throws when they are too short.
Platform::Task<> DieCutting2CoreController::SetupAsync(const WorkMixPatternSetupData& setupData, int column, int row, int count,
                                                       const std::vector<SquareType>& squareCells, const DieCutting2Utils::Cells& cells,
                                                       const DieCutting2Utils::Cells& correctCells, CommonSpriteColorType colorType,
                                                       IndexPoint indexPoint, bool isPlayEnter, std::function<void()> onClickAllSquares) {
    m_clickCancellation.emplace();
    m_squares.clear();
    m_workMixScene = setupData.WorkMixScene();
    m_column = column;
    m_row = row;
    m_indexPoint = indexPoint;
    m_cells = cells;
    m_correctCells = correctCells;
    m_onClickAllSquares = std::move(onClickAllSquares);

    // The target: one cell copy a grid cell, drawn where the target is filled.
    const Platform::Color correctColor =
        Sorvel::ColorExtensionMethods::Darken(CommonSpriteColorTypeExtensionMethods::GetPuzzleColor(colorType), 0.125f);
    m_correctBlocks = CloneExtensionMethods::Clone(m_correctBlockSource.Get(), count, column, glm::vec2(m_layoutSpacing, m_layoutSpacing));
    for (size_t i = 0; i < m_correctBlocks.size(); ++i) {
        m_correctBlocks[i]->SetColor(correctColor);
        // Copies of empty target cells are hidden rather than left out, so index i means the same
        // cell in m_correctBlocks and correctCells.
        m_correctBlocks[i]->GetNode()->SetActive(correctCells.at(i) > 0);
    }
    // With the default spacing of 1 and frame offset of 0.4, a grid of 5 x 4 gives a base of 5 x 4
    // and a frame of 5.4 x 4.4.
    const glm::vec2 size(m_layoutSpacing * static_cast<float>(column), m_layoutSpacing * static_cast<float>(row));
    if (Platform::SpriteRenderer* base = m_correctBase.Get()) base->SetSize(size);
    if (Platform::SpriteRenderer* frame = m_frame.Get()) frame->SetSize(size + glm::vec2(m_frameOffset, m_frameOffset));
    // Shifts the blocks' origin, the centre of the top left cell, so that the grid is centred. For
    // 4 columns and 3 rows that is (-1.5, 1): the columns stand at -1.5 to 1.5 and the rows at 1,
    // 0 and -1.
    if (Platform::Node* parent = m_squareParent.Get())
        parent->SetLocalPosition({(1.0f - static_cast<float>(column)) / 2.0f, (static_cast<float>(row) - 1.0f) / 2.0f, parent->LocalPosition().z});

    // This count must follow the same scan as DieCutting2Utils::Create, row by row with NONE
    // skipped. Otherwise a tapped block's number would clear some other block's cells.
    int number = 1;
    for (int y = 0; y < row; ++y) {
        for (int x = 0; x < column; ++x) {
            const SquareType type = squareCells.at(static_cast<size_t>(indexPoint.GetIndex(x, y)));
            if (type == SquareType::NONE) continue;
            Square* square = Platform::Instantiate(TemplateOf(type).Get(), m_squareParent.Get());
            square->GetNode()->SetActive(true);
            // Grid y counts downwards and scene y upwards, hence the minus.
            square->GetNode()->SetLocalPosition({static_cast<float>(x), static_cast<float>(-y), 0.0f});
            square->SetNumber(number++);
            m_squares.push_back(square);
        }
    }
    // m_activeSquares shrinks with the taps and keeps number order, while m_squares goes on
    // holding every block made.
    m_activeSquares = m_squares;
    for (Square* square : m_activeSquares) {
        // Nobody awaits the click task, so OnClickAsync itself has to notice when the board is
        // gone.
        square->Setup(colorType, [this, square] { OnClickAsync(square).Forget(); });
        // On entry the blocks stay invisible until OnAfterPlayInAsync runs; without a play-in they
        // show at once.
        square->SetAlpha(isPlayEnter ? 0.0f : 1.0f);
    }
    setupData.SetRowTitle({});
    co_return;
}

// The tweens are joined, so the blocks come in together and the taps stay blocked until the
// longest one is done.
Platform::Task<> DieCutting2CoreController::OnAfterPlayInAsync() {
    auto block = TapBlocker::Block("DieCutting2.PlayIn");
    Platform::Sequence sequence = Platform::Sequence::Create();
    for (Square* square : m_activeSquares) sequence.Join(square->PlayInTween(m_fadeInDuration, m_moveInEndValue, m_moveInDuration));
    sequence.SetLink(GetNode());
    co_await sequence;
    block->Dispose();
}

// Taps are blocked during the shrink but not during the fall, so a second tap can start while an
// earlier one still waits for its blocks to land. Only the latest tap goes on to judge the heap.
Platform::Task<> DieCutting2CoreController::OnClickAsync(Square* square) {
    // The earlier tap's wait is cancelled before emplace replaces its source. Each tap then holds
    // the token of its own source.
    if (m_clickCancellation) m_clickCancellation->Cancel();
    m_clickCancellation.emplace();
    const Platform::CancellationToken token = m_clickCancellation->Token();
    // The board can be destroyed during a wait, so this reference is tested after the waits before
    // a member is touched again.
    const Platform::Ref<Platform::Component> alive(this);
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_workMixScene);
    SeTypeExtensionMethods::Play(SeType::POCO);
    const int number = square->Number();
    {
        auto block = TapBlocker::Block("DieCutting2.Erase");
        // Raised by one so that the shrinking block draws over neighbours of the same order.
        square->SetSortingOrder(square->SortingOrder() + 1);
        co_await TweenScaleOneShot1To0ExtensionMethods::PlayScaleOneShot1To0Async(square);
        block->Dispose();
    }
    if (!alive) co_return;
    square->GetNode()->SetActive(false);
    // Taken off the list before the fall, so the block is neither moved nor counted as left.
    std::erase(m_activeSquares, square);

    // m_cells takes the settled heap before the fall is shown, so a tap made during the fall
    // already starts from the final cells.
    auto [cells, drops] = DieCutting2Utils::Erase(m_cells, number, m_column, m_row, m_indexPoint);
    m_cells = std::move(cells);
    Platform::Sequence fall = Platform::Sequence::Create();
    for (Square* other : m_activeSquares) {
        const auto drop = drops.find(other->Number());
        if (drop == drops.end()) continue;
        // The drop is in rows and a row is one unit: a block that falls 2 rows moves by -2 from
        // where it stands.
        fall.Join(Platform::DOLocalMoveY(other->GetNode(), static_cast<float>(-drop->second), m_moveDuration).SetRelative(true).SetEase(m_moveEase));
    }
    fall.SetLink(GetNode());
    try {
        co_await Platform::ToTask(fall, token, Platform::TweenCancelBehaviour::CancelAwait);
    } catch (const Platform::OperationCanceledException&) {
        // A later tap took over; it judges after its own fall.
        co_return;
    }
    // The wait can also end normally after the board has gone or a newer tap has taken over, so
    // both are checked again here.
    if (!alive || token.IsCancellationRequested()) co_return;

    // Reported before the match is judged, because an empty heap that misses the target can only
    // be helped by a retry.
    if (m_activeSquares.empty() && m_onClickAllSquares) m_onClickAllSquares();
    if (!DieCutting2Utils::IsMatch(m_cells, m_correctCells)) co_return;

    // Blocks taps first, so that no further block can be removed from a heap that already matches.
    auto block = TapBlocker::Block("DieCutting2.Answer");
    SeTypeExtensionMethods::Play(true);
    for (const Platform::Ref<TweenSpriteCorrect>& hop : m_tweenSpriteCorrects)
        if (TweenSpriteCorrect* t = hop.Get()) t->Play();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_workMixScene->Answer();
}

// Ends a fall wait still under way, so that its tap stops before judging. The source is empty if
// SetupAsync never ran.
void DieCutting2CoreController::OnDestroy() {
    if (m_clickCancellation) m_clickCancellation->Cancel();
}

}  // namespace MyProject::DieCutting::DieCutting2
