/*
 * Plays one try: lays out the sample blocks and the spheres from two cell arrays, then turns taps
 * into erasures until the arrays match. The answer is judged on m_cells alone, so each sphere's
 * Index and position have to be moved in step with it. m_squares keeps every sphere of the try,
 * m_standing only those not yet erased. A tap shrinks its sphere, updates the cells and waits for
 * the drop; a newer tap cancels that wait and takes over the check.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/EraseSphere/Scripts/EraseSphere1/EraseSphere1CoreController.h"
#include <algorithm>
#include <string>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"

namespace MyProject::EraseSphere::EraseSphere1 {

PLATFORM_REGISTER_COMPONENT(EraseSphere1CoreController, EraseSphere1CoreController);

// Works on a copy. With 2 columns and 3 rows, {1,2, 3,1, 2,3} and cell 4 (column 0, row 2): the
// cell becomes 0, then swaps with cell 2 and with cell 0, giving {0,2, 1,1, 3,3}. Row 0 is the
// top, so a tap there swaps nothing.
std::vector<int> EraseSphere1CoreController::Erase(const std::vector<int>& cells, int clickedIndex, int column, int row, IndexPoint indexPoint) {
    // A vector longer than the grid is accepted but a shorter one refused, since the swaps index
    // without bounds checks.
    if (column <= 0 || clickedIndex < 0 || clickedIndex >= column * row || static_cast<int>(cells.size()) < column * row)
        throw Platform::ArgumentOutOfRangeException("cell " + std::to_string(clickedIndex) + " of a " + std::to_string(column) + " x " +
                                                    std::to_string(row) + " stage");
    std::vector<int> out = cells;
    const glm::ivec2 point = indexPoint.GetPoint(clickedIndex);
    out[static_cast<size_t>(clickedIndex)] = 0;
    // The emptied cell rises to the top of its column; everything above it moves down a row.
    for (int n = point.y; n > 0; --n)
        std::swap(out[static_cast<size_t>(indexPoint.GetIndex(point.x, n))], out[static_cast<size_t>(indexPoint.GetIndex(point.x, n - 1))]);
    return out;
}

Platform::Task<> EraseSphere1CoreController::SetupAsync(const WorkMixPatternSetupData& setupData, int column, int row, int count, std::vector<int> cells,
                                                        std::vector<int> correctCells, std::vector<CommonSpriteColorType> colorTypes,
                                                        IndexPoint indexPoint, bool isPlayEnter, std::function<void()> onClickAllSquares) {
    m_cancellation = Platform::CancellationTokenSource();
    m_squares.clear();
    m_scene = setupData.WorkMixScene();
    m_column = column;
    m_row = row;
    m_indexPoint = indexPoint;
    m_cells = std::move(cells);
    m_correctCells = std::move(correctCells);
    m_onClickAllSquares = std::move(onClickAllSquares);
    // Checked before anything is cloned, because the scale is later read at row - 1 with no bounds
    // check.
    if (static_cast<int>(m_scales.size()) < row)
        throw Platform::InvalidOperationException("EraseSphere1: " + std::to_string(m_scales.size()) + " scales for a stage of " + std::to_string(row) + " rows");
    auto colourOf = [&](int value) { return colorTypes.at(static_cast<size_t>(value - 1)); };

    // Empty cells get a block too, so that block i belongs to cell i of the sample; those blocks
    // are only hidden.
    const std::vector<Platform::SpriteRenderer*> blocks = CloneExtensionMethods::Clone(m_correctBlockSource.Get(), count, column, m_layoutSpacing);
    for (size_t i = 0; i < blocks.size(); ++i) {
        const int value = m_correctCells.at(i);
        blocks[i]->GetNode()->SetActive(value > 0);
        if (value > 0) blocks[i]->SetColor(CommonSpriteColorTypeExtensionMethods::GetColor(colourOf(value)));
    }
    for (const auto& basket : m_basketSpriteRenderers) basket->Setup(column, row, m_basketPositionY, m_basketSize, m_basketSizeOffset);
    // Centres the grid: 4 columns and 3 rows give (-1.5, 1), so spheres at x 0 to 3 and y 0 to -2
    // end up from -1.5 to 1.5 and from 1 to -1.
    m_squareParent->SetLocalPosition({(1.0f - static_cast<float>(column)) / 2.0f, (static_cast<float>(row) - 1.0f) / 2.0f, 0.0f});

    for (int y = 0; y < row; ++y)
        for (int x = 0; x < column; ++x) {
            const int value = m_cells.at(static_cast<size_t>(indexPoint.GetIndex(x, y)));
            if (value == 0) continue;
            Sphere* sphere = Sorvel::ObjectInstantiateExtensionMethods::InstantiateFromSceneObject(m_spherePrefab.Get(), m_squareParent.Get());
            sphere->GetNode()->SetLocalPosition({static_cast<float>(x), -static_cast<float>(y), 0.0f});
            sphere->Index = indexPoint.GetIndex(x, y);
            const CommonSpriteColorType type = colourOf(value);
            sphere->Setup(CommonSpriteColorTypeExtensionMethods::GetColor(type), CommonSpriteColorTypeExtensionMethods::GetSphereShadowColor(type),
                          [this, sphere] { TapAsync(sphere).Forget(); });
            // Has to follow Setup, whose colours would overwrite the alpha.
            sphere->SetAlpha(isPlayEnter ? 0.0f : 1.0f);
            m_squares.push_back(sphere);
        }
    m_standing = m_squares;
    const float scale = m_scales[static_cast<size_t>(row - 1)];
    for (const auto& node : m_scaleBases) node->SetLocalScale({scale, scale, 1.0f});
    setupData.SetRowTitle({});
    co_return;
}

Platform::Task<> EraseSphere1CoreController::OnAfterPlayInAsync() {
    auto block = TapBlocker::Block("EraseSphere1.Enter");
    Platform::Sequence sequence = Platform::Sequence::Create().SetLink(GetNode());
    for (Sphere* sphere : m_squares) sequence.Join(sphere->PlayInTween(m_fadeInDuration, m_moveInEndValue, m_moveInDuration));
    co_await TweenAddToExtensionMethods::AddTo(sequence, this);
}

Platform::Task<> EraseSphere1CoreController::TapAsync(Sphere* sphere) {
    // The previous tap's drop wait ends without its check: only the latest tap's check runs.
    m_cancellation.Cancel();
    m_cancellation = Platform::CancellationTokenSource();
    const Platform::CancellationToken token = m_cancellation.Token();
    // A retry can destroy this object during a wait, so the reference is tested before members are
    // touched again.
    const Platform::Ref<Platform::Component> alive(this);
    if (m_scene) IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(SeType::POCO);
    const int clicked = sphere->Index;
    const glm::ivec2 point = m_indexPoint.GetPoint(clicked);
    {
        // The block ends with the shrink, so another sphere can be tapped while this column is
        // still falling.
        auto block = TapBlocker::Block("EraseSphere1.Shrink");
        sphere->SetSortingOrder(sphere->SortingOrder() + 1);
        co_await TweenScaleOneShot1To0ExtensionMethods::PlayScaleOneShot1To0Async(sphere);
    }
    if (!alive) co_return;
    // Hidden, not destroyed: m_squares still points to it.
    sphere->GetNode()->SetActive(false);
    m_standing.erase(std::remove(m_standing.begin(), m_standing.end(), sphere), m_standing.end());
    // The cells change before the wait, so a later tap's check sees this erasure.
    m_cells = Erase(m_cells, clicked, m_column, m_row, m_indexPoint);
    Platform::Sequence drop = Platform::Sequence::Create().SetLink(GetNode());
    // Mirrors Erase for the spheres. With 4 columns and a tap on cell 9 (column 1, row 2), the
    // spheres on 5 and 1 move to 9 and 5, and one on 13 stays. Index changes ahead of the
    // movement, so a tap during the fall already finds the right cell.
    for (Sphere* standing : m_standing) {
        const glm::ivec2 at = m_indexPoint.GetPoint(standing->Index);
        if (at.x != point.x || at.y >= point.y) continue;
        standing->Index += m_column;
        drop.Join(Platform::DOLocalMoveY(standing->GetNode(), -1.0f, m_moveDuration).SetRelative().SetEase(m_moveEase));
    }
    try {
        co_await TweenAddToExtensionMethods::AddTo(drop, token);
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    if (!alive) co_return;
    if (m_standing.empty() && m_onClickAllSquares) m_onClickAllSquares();
    // Empty cells count too: the values must agree at every position, and a difference just leaves
    // the try open for more taps.
    if (m_cells != m_correctCells) co_return;
    // Held through the delay and the answer, so no further sphere can be erased once the sample
    // stands.
    auto block = TapBlocker::Block("EraseSphere1.Answer");
    SeTypeExtensionMethods::Play(SeType::CORRECT);
    for (const auto& correct : m_tweenSpriteCorrects) TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(correct.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive || !m_scene) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject::EraseSphere::EraseSphere1
