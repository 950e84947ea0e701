/*
 * Computes the mirrored grid's points and turns the first difference between answer and selection
 * into a hint's place and colour. Both hint methods stop the hint when nothing differs.
 */
#include "Work/Scripts/Common/Common/Component/DrawSquare/DrawSquareUtils.h"
#include <algorithm>

namespace MyProject {

namespace {
const Platform::Color WHITE(1.0f, 1.0f, 1.0f, 1.0f);
}  // namespace

std::vector<glm::vec2> DrawSquareUtils::MirrorPositions(int count, int maxColumn, glm::vec2 layoutSpacing) {
    std::vector<glm::vec2> out;
    if (count <= 0 || maxColumn <= 0) return out;
    const int m = std::min(count, maxColumn);
    // Integer division gives the last row's index, and half the rows' height centres them on y =
    // 0. With count 6, maxColumn 3 and spacing (2, 2), top is 2 * 1 * 0.5 = 1; square 0 lands at
    // (5, 1) and square 5 at (1, -1).
    const float top = layoutSpacing.y * static_cast<float>((count - 1) / maxColumn) * 0.5f;
    for (int i = 0; i < count; ++i) {
        const int column = i % m, row = i / m;
        out.emplace_back(layoutSpacing.x * (static_cast<float>(m - column) - 0.5f), top - layoutSpacing.y * static_cast<float>(row));
    }
    return out;
}

Platform::Task<> DrawSquareUtils::PlayHintAsync(WisdomDrawSquare1::HintSquare* hintSquare, const std::vector<bool>& list,
                                                const std::vector<bool>& selectedList,
                                                const std::vector<WisdomDrawSquare1::ISetupColorSquare*>& colorSquares, Platform::Color color) {
    if (!hintSquare) return Platform::Tasks::CompletedTask();
    const int i = FirstWrongIndex(list, selectedList);
    if (i < 0) {
        hintSquare->Stop();
        return Platform::Tasks::CompletedTask();
    }
    // The square is known to differ, so painted here means that the answer wants it empty.
    const bool mustErase = selectedList[static_cast<size_t>(i)];
    return hintSquare->PlayAsync(colorSquares[static_cast<size_t>(i)]->HintPosition(), mustErase ? WHITE : color);
}

Platform::Task<> DrawSquareUtils::PlayMultipleHintAsync(WisdomDrawSquare1::HintSquare* hintSquare, const std::vector<int>& list,
                                                        const std::vector<int>& selectedList, const std::vector<glm::vec3>& squarePositions,
                                                        const std::vector<Platform::Color>& colors, double delay) {
    if (!hintSquare) return Platform::Tasks::CompletedTask();
    const int i = FirstWrongIndex(list, selectedList);
    if (i < 0) {
        hintSquare->Stop();
        return Platform::Tasks::CompletedTask();
    }
    // If the selection is 0, the answer differs and is not 0, so the lookup never asks for entry
    // 0. An answer beyond the palette makes at() throw.
    const auto at = static_cast<size_t>(i);
    // A square holding another colour is emptied before it can take the right one.
    const Platform::Color color = selectedList[at] != 0 ? WHITE : colors.at(static_cast<size_t>(list[at]));
    return hintSquare->PlayAsync(squarePositions[at], color, delay);
}

}  // namespace MyProject
