#pragma once
#include <climits>
#include <ranges>
#include <vector>
#include <glm/vec2.hpp>

namespace MyProject {

class IHasColumnRow;

// Where to put n equal items on a line or in a grid, as local positions (x right, y up) in the
// unit of the spacing. Pure functions; every call returns a new array. Column and row limits must
// be at least 1; a negative count throws ArgumentOutOfRangeException.
class LayoutPositionCalculator final {
public:
    LayoutPositionCalculator() = delete;

    static constexpr int Unlimited = INT_MAX;

    // Item index among count on a line centred on 0.
    static float GetPosition(int index, int count, float layoutSpacing);
    // Cell index of a column x row grid centred on 0, filled row by row from the top left.
    static glm::vec2 GetPosition(int index, int column, int row, float layoutSpacing);
    static glm::vec2 GetPosition(int index, const IHasColumnRow& hasColumnRow, float layoutSpacing);
    static float GetPositionLeftTop(int index, float layoutSpacing) { return static_cast<float>(index) * layoutSpacing; }

    // Centred grid, rows from the top; a shorter last row starts at the left edge of the block.
    static std::vector<glm::vec2> GetPositions(int count, int maxColumn, glm::vec2 layoutSpacing);
    static std::vector<glm::vec2> GetPositions(int count, glm::vec2 layoutSpacing) { return GetPositions(count, Unlimited, layoutSpacing); }
    static std::vector<glm::vec2> GetPositions(int count, float layoutSpacing) { return GetPositions(count, Unlimited, Both(layoutSpacing)); }
    static std::vector<glm::vec2> GetPositions(int count, int maxColumn, float layoutSpacing) { return GetPositions(count, maxColumn, Both(layoutSpacing)); }
    template <std::ranges::sized_range R>
    static std::vector<glm::vec2> GetPositions(const R& list, float layoutSpacing) {
        return GetPositions(CountOf(list), layoutSpacing);
    }

    // As GetPositions, the first row at the bottom and rows going up.
    static std::vector<glm::vec2> GetPositionsReverseY(int count, int maxColumn, float layoutSpacing);
    // As GetPositions, with a shorter last row centred on its own.
    static std::vector<glm::vec2> GetPositionsCentering(int count, int maxColumn, glm::vec2 layoutSpacing);

    // Item 0 at the origin, rows going right and down.
    static std::vector<glm::vec2> GetPositionsLeftTop(int count, int maxColumn, glm::vec2 layoutSpacing);
    static std::vector<glm::vec2> GetPositionsLeftTop(int count, float layoutSpacing) { return GetPositionsLeftTop(count, Unlimited, Both(layoutSpacing)); }
    static std::vector<glm::vec2> GetPositionsLeftTop(int count, int maxColumn, float layoutSpacing) { return GetPositionsLeftTop(count, maxColumn, Both(layoutSpacing)); }

    // Centred grid filled column by column from the top left; a shorter last column starts at the top.
    static std::vector<glm::vec2> GetPositionsVertical(int count, int maxRow, glm::vec2 layoutSpacing);
    static std::vector<glm::vec2> GetPositionsVertical(int count, glm::vec2 layoutSpacing) { return GetPositionsVertical(count, Unlimited, layoutSpacing); }
    static std::vector<glm::vec2> GetPositionsVertical(int count, float layoutSpacing) { return GetPositionsVertical(count, Unlimited, Both(layoutSpacing)); }
    static std::vector<glm::vec2> GetPositionsVertical(int count, int maxRow, float layoutSpacing) { return GetPositionsVertical(count, maxRow, Both(layoutSpacing)); }

    // Item 0 at the origin, columns going down, then to the right.
    static std::vector<glm::vec2> GetRectTransformPositionsVertical(int count, int maxRow, glm::vec2 layoutSpacing);

    // Item 0 at the origin with rows going up, returned in reading order (top row first); the bottom
    // row is full and a shorter row is the top one.
    static std::vector<glm::vec2> GetPositionsLeftBottom(int count, int maxColumn, glm::vec2 layoutSpacing);
    static std::vector<glm::vec2> GetPositionsLeftBottom(int count, int maxColumn, float layoutSpacing) { return GetPositionsLeftBottom(count, maxColumn, Both(layoutSpacing)); }
    template <std::ranges::sized_range R>
    static std::vector<glm::vec2> GetPositionsLeftBottom(const R& list, int maxColumn, float layoutSpacing) {
        return GetPositionsLeftBottom(CountOf(list), maxColumn, Both(layoutSpacing));
    }
    template <std::ranges::sized_range R>
    static std::vector<glm::vec2> GetPositionsLeftBottom(const R& list, int maxColumn, glm::vec2 layoutSpacing) {
        return GetPositionsLeftBottom(CountOf(list), maxColumn, layoutSpacing);
    }

private:
    static glm::vec2 Both(float f) { return {f, f}; }
    template <class R>
    static int CountOf(const R& list) { return static_cast<int>(std::ranges::size(list)); }
};

}  // namespace MyProject
