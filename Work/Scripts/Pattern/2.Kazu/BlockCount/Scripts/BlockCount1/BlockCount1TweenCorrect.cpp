/*
 * Turns the finished heap into numbered rows, so that the child sees and hears the count.
 * LayOutCount is the pure part: it orders the blocks, splits them by layer and computes positions
 * that fit a width. PlayAsync builds one sequence from that layout, first moving the heap aside
 * and then sending the blocks off one by one, and completes after the last has landed.
 */
#include "Work/Scripts/Pattern/2.Kazu/BlockCount/Scripts/BlockCount1/BlockCount1TweenCorrect.h"
#include <algorithm>
#include <string>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenTask.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::BlockCount1 {

PLATFORM_REGISTER_COMPONENT(TweenCorrect, BlockCount1TweenCorrect);

namespace {
std::vector<float> Xs(const std::vector<glm::vec2>& positions) {
    std::vector<float> out;
    for (const glm::vec2& p : positions) out.push_back(p.x);
    return out;
}
std::vector<float> Ys(const std::vector<glm::vec2>& positions) {
    std::vector<float> out;
    for (const glm::vec2& p : positions) out.push_back(p.y);
    return out;
}
}  // namespace

CountLayout LayOutCount(const std::vector<Block*>& blocks, glm::vec2 spacing, float maxWidth) {
    std::vector<Block*> ordered = blocks;
    // Layers run from the top down, and within a layer the higher draw order, which is the nearer
    // block, comes first. Blocks with an equal x + z in one layer tie, and the stable sort keeps
    // them in the order they were passed.
    std::ranges::stable_sort(ordered, [](const Block* a, const Block* b) {
        if (a->Y() != b->Y()) return a->Y() > b->Y();
        return a->SortingOrder() > b->SortingOrder();
    });
    CountLayout layout;
    for (Block* block : ordered) {
        // The sort has put each layer's blocks together, so a change of Y is enough to open a new
        // row.
        if (layout.rows.empty() || layout.rows.back().front()->Y() != block->Y()) layout.rows.emplace_back();
        layout.rows.back().push_back(block);
    }
    const int rowCount = static_cast<int>(layout.rows.size());
    int longest = 0;
    for (const auto& row : layout.rows) longest = std::max(longest, static_cast<int>(row.size()));
    const auto place = [&](glm::vec2 s) {
        layout.rowYs = Ys(LayoutPositionCalculator::GetPositionsVertical(rowCount, s));
        // Slots are computed for the longest row alone; shorter rows fill them from the left,
        // which keeps the columns aligned.
        layout.slotXs = Xs(LayoutPositionCalculator::GetPositions(longest, s));
    };
    place(spacing);
    // Without blocks there are no slots, and minmax must not be given an empty range.
    if (layout.slotXs.empty()) return layout;
    const auto [lo, hi] = std::ranges::minmax(layout.slotXs);
    // The positions are block centres, so half a sprite sticks out at each end. A width of 20
    // against a limit of 16 gives scale 0.8, and the spacing is then shrunk by the same factor in
    // both directions.
    const float width = (hi - lo) + Blocks::SpriteSize.x;
    if (maxWidth < width) {
        layout.scale = maxWidth / width;
        place(spacing * layout.scale);
    }
    return layout;
}

Platform::Task<> TweenCorrect::PlayAsync(const std::vector<Block*>& blocks) {
    for (const auto& fade : m_tweenFadeInOneShots) fade->PlayTween();
    for (const auto& fade : m_tweenFadeOutOneShots) fade->PlayTween();

    Platform::Node* parent = m_blockParent.Get();
    m_correctCountTextBase->SetParent(parent, true);
    Platform::DOLocalMoveX(m_correctCountTextBase.Get(), 7.0f, 1.0f).SetEase(Platform::Ease::OutCubic).SetLink(GetNode());

    Platform::Node* heap = m_blocks->transform();
    // The heap, and later its blocks, move under one parent, so that their local targets are
    // measured in the same space.
    heap->SetParent(parent, true);
    const glm::vec2 size = m_blocks->Size();
    // The blocks are centred on the heap's origin, so m_moveEndValue is where its lower right
    // corner ends up: with (0, 0) and a size of 4 by 2 the origin goes to (-2, 1).
    const glm::vec3 heapEnd{m_moveEndValue.x - size.x / 2.0f, m_moveEndValue.y + size.y / 2.0f, 0.0f};
    Platform::Sequence sequence = Platform::Sequence::Create();
    sequence.Append(Platform::DOLocalMove(heap, heapEnd, 1.0f).SetEase(Platform::Ease::OutCubic));
    sequence.AppendInterval(m_interval);

    const CountLayout layout = LayOutCount(blocks, m_layoutSpacing, m_maxWidth);
    const bool shrinks = layout.scale != 1.0f;
    int number = 0;
    for (size_t r = 0; r < layout.rows.size(); ++r) {
        Platform::Sequence row = Platform::Sequence::Create();
        float t = 0.0f;
        for (size_t i = 0; i < layout.rows[r].size(); ++i) {
            Block* block = layout.rows[r][i];
            // A copy for each block: the callback runs long after the loop, when number already
            // holds the total.
            const int k = ++number;
            row.InsertCallback(t, [this, block, k, parent] {
                VoiceNumberTypeExtensionMethods::Play(this, k);
                // The block leaves the heap only when its turn comes, so until then it travels
                // with it. The move inserted at the same time aims at a position under the new
                // parent.
                block->transform()->SetParent(parent, true);
            });
            row.Insert(t, Platform::DOLocalMove(block->transform(), {layout.slotXs[i], layout.rowYs[r], 0.0f}, m_moveDuration).SetEase(m_moveEase));
            // Skipped at full size, so m_scaleEndValue has an effect only in a shrunk layout.
            if (shrinks) row.Insert(t, Platform::DOScale(block->transform(), layout.scale * m_scaleEndValue, m_moveDuration).SetEase(m_scaleEase));
            Platform::TextMesh* text = block->NumberText();
            text->SetText(std::to_string(k));
            row.Insert(t, Platform::DOFade(text, 1.0f, m_moveDuration).SetEase(m_moveEase));
            // Sets the gap to the next block in the row: the slower or faster second delay applies
            // from the eleventh block on. t restarts at 0 for each row, as rows are appended one
            // after another.
            t += k <= 10 ? m_moveDelay1 : m_moveDelay2;
        }
        sequence.Append(row);
    }
    sequence.SetLink(GetNode());
    Platform::Task<> counting = Platform::ToTask(sequence);
    co_await counting;
    for (const auto& hop : m_tweenSpriteCorrects) hop->Play();
}

}  // namespace MyProject::BlockCount1
