#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <glm/vec2.hpp>

namespace MyProject::BlockPuzzle::BlockPuzzle1 {

inline constexpr int EMPTY_SLOT = 0;
// A cell outside the frame: never 0 and never a block id, so it is occupied from the start.
inline constexpr int OUTSIDE_SLOT = 9;
inline constexpr int MAX_BLOCKS = 4;

// Cells row-major, row 0 on top.
struct DigitGrid {
    int width = 0;
    int height = 0;
    std::vector<int> cells;
    int At(int x, int y) const { return cells[static_cast<size_t>(x + y * width)]; }
};

// StringSplitter's grid. FormatException naming `name` for no lines or a line shorter than the first.
DigitGrid ParseDigitGrid(std::string_view text, const std::string& name);
// One turn maps (x, y) of a W x H grid to (H - 1 - y, x) of an H x W grid.
DigitGrid RotateClockwise(const DigitGrid& grid, int turns);

// One pattern's frame and shapes, checked so that a task can always be finished.
struct BlockPattern {
    DigitGrid board;                // 0 the frame, OUTSIDE_SLOT elsewhere
    std::vector<DigitGrid> blocks;  // the used shapes, block id = index + 1

    // FormatException naming `name` unless the board holds only "0" and "1" and has a frame cell, 1 to 4
    // shapes come first and blanks last, every shape is trimmed (its edge rows and columns hold a
    // square), and the shapes cover every frame cell exactly once: as given, or each in any of its four
    // turns when the work can turn them.
    static BlockPattern Parse(const std::string& boardText, const std::array<std::string, MAX_BLOCKS>& blockTexts,
                              const std::string& name, bool turnable = false);
};

// A way to cover the frame: each frame cell holds the id (index + 1) of the shape laid on it, and
// turns[i] is how many quarter turns clockwise shape i was laid in.
struct Tiling {
    std::vector<int> cells;
    std::vector<int> turns;
};
// None when the shapes (unturned, or in any turn when turnable) cannot cover each frame cell exactly once.
std::optional<Tiling> Solve(const DigitGrid& board, const std::vector<DigitGrid>& blocks, bool turnable = false);
bool TilesExactly(const DigitGrid& board, const std::vector<DigitGrid>& blocks, bool turnable = false);

// The live board: cells hold EMPTY_SLOT, OUTSIDE_SLOT or the id of the block on them. Positions are in
// world units; the board is centred on `offset` with row 0 on top.
class BlockBoard {
public:
    void Setup(DigitGrid cells, float slotSize, glm::vec2 offset);

    // The slot under a world position, or -1 off the board.
    int SlotIndex(glm::vec2 worldPosition) const;
    glm::vec2 SlotPosition(int index) const;
    // The first of nine shifts (in world units, not cells) at which every piece lies on an empty cell.
    std::optional<glm::vec2> CanPlace(const std::vector<glm::vec2>& pieces) const;
    // Marks the cells under the shifted pieces with the block id; true when the frame is then full.
    bool Place(int blockId, const std::vector<glm::vec2>& pieces, glm::vec2 offset);
    void Remove(int blockId);
    bool IsSolved() const;

    const DigitGrid& Cells() const { return m_cells; }
    float SlotSize() const { return m_slotSize; }

private:
    DigitGrid m_cells;
    float m_slotSize = 1.0f;
    glm::vec2 m_offset{0.0f};
};

}  // namespace MyProject::BlockPuzzle::BlockPuzzle1
