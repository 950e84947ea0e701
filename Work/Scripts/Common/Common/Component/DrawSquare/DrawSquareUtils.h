#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Core/Color.h"
#include "Platform/Tasks/Task.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/HintSquare.h"
#include "Work/Scripts/Common/Common/Component/DrawSquare/IColorSquare.h"

namespace MyProject {

// Where and in what colour the hint of a painting grid blinks: over the first square that differs
// from the answer, white when it must be emptied first, else in the colour it must get.
class DrawSquareUtils final {
public:
    DrawSquareUtils() = delete;

    // The first index at which the selection differs from the answer; -1 when they are equal.
    template <class T>
    static int FirstWrongIndex(const std::vector<T>& list, const std::vector<T>& selectedList) {
        for (size_t i = 0; i < list.size() && i < selectedList.size(); ++i)
            if (list[i] != selectedList[i]) return static_cast<int>(i);
        return -1;
    }

    // One colour: list and selectedList hold whether each square is painted.
    static Platform::Task<> PlayHintAsync(WisdomDrawSquare1::HintSquare* hintSquare, const std::vector<bool>& list,
                                          const std::vector<bool>& selectedList,
                                          const std::vector<WisdomDrawSquare1::ISetupColorSquare*>& colorSquares, Platform::Color color);
    // Several colours: 0 is empty, any other value an index into colors.
    static Platform::Task<> PlayMultipleHintAsync(WisdomDrawSquare1::HintSquare* hintSquare, const std::vector<int>& list,
                                                  const std::vector<int>& selectedList, const std::vector<glm::vec3>& squarePositions,
                                                  const std::vector<Platform::Color>& colors,
                                                  double delay = WisdomDrawSquare1::HintSquare::DEFAULT_DELAY);

    // A grid laid out right of a centre line at x = 0: square i at column i mod m (m = min(count, maxColumn))
    // counted from the right, all at 0 < x < spacing.x * m, rows centred with row 0 at the top. The model
    // left of the line takes the same points with x negated, so cell i of both stands mirrored.
    static std::vector<glm::vec2> MirrorPositions(int count, int maxColumn, glm::vec2 layoutSpacing);

    // Hooks of the automatic play: they do nothing.
    template <class... Args>
    static void SetupAgingTest(Args&&...) {}
    template <class... Args>
    static void SetupMultipleAgingTest(Args&&...) {}
};

}  // namespace MyProject
