/*
 * Parses and checks block puzzle patterns and keeps the state of the board in play. Text becomes
 * digit grids, and BlockPattern::Parse accepts a pattern only after a backtracking search has
 * found a way to cover the frame with its shapes. BlockBoard works on a grid of the same cell
 * values: it maps world positions to cells, looks for a shift at which a block fits, and writes or
 * clears block ids. Its Setup has to come first, since the position maths uses the grid, slot size
 * and offset stored there.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/BlockPuzzle/BlockPuzzleBoard.h"
#include <algorithm>
#include <cctype>
#include <cmath>
#include "Base/Scripts/System/StringSplitter/StringSplitter.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject::BlockPuzzle::BlockPuzzle1 {

namespace {

// An empty text counts as blank too. The characters are read as unsigned because std::isspace is
// undefined for negative values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Each flag records a square on one outer edge, and a corner square sets two at once. A grid of
// zeros sets none, so a shape without squares is refused as well.
bool IsTrimmed(const DigitGrid& grid) {
    bool top = false, bottom = false, left = false, right = false;
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) {
            if (grid.At(x, y) == 0) continue;
            top |= y == 0;
            bottom |= y == grid.height - 1;
            left |= x == 0;
            right |= x == grid.width - 1;
        }
    return top && bottom && left && right;
}

int Squares(const DigitGrid& grid) {
    return static_cast<int>(std::count_if(grid.cells.begin(), grid.cells.end(), [](int v) { return v != 0; }));
}

// Fills the first empty cell (row-major) with the first square of an unused block in one of its
// allowed turns, and so on; turns[b] is the turn block b was laid in.
bool Fill(std::vector<int>& cells, int width, int height, const std::vector<std::vector<DigitGrid>>& turned, std::vector<int>& turns) {
    // Going by the first empty cell loses no solution: some block has to cover it, and that
    // block's first square must be the one on it, as any earlier square would land on a cell
    // already taken.
    const auto empty = std::find(cells.begin(), cells.end(), EMPTY_SLOT);
    if (empty == cells.end()) return true;
    const int at = static_cast<int>(empty - cells.begin());
    const int ex = at % width, ey = at / width;
    for (size_t b = 0; b < turned.size(); ++b) {
        // A turn of 0 or more means the block is already laid.
        if (turns[b] >= 0) continue;
        for (size_t t = 0; t < turned[b].size(); ++t) {
            const DigitGrid& shape = turned[b][t];
            const auto first = std::find_if(shape.cells.begin(), shape.cells.end(), [](int v) { return v != 0; });
            const int fi = static_cast<int>(first - shape.cells.begin());
            // Places the grid so that its first square falls on the empty cell. If that square is
            // at index 1 of a shape 3 wide, the shape starts one column left of the cell.
            const int ox = ex - fi % shape.width, oy = ey - fi / shape.width;
            std::vector<int> covered;
            bool fits = true;
            for (int y = 0; y < shape.height && fits; ++y)
                for (int x = 0; x < shape.width && fits; ++x) {
                    if (shape.At(x, y) == 0) continue;
                    const int cx = ox + x, cy = oy + y;
                    fits = cx >= 0 && cx < width && cy >= 0 && cy < height && cells[static_cast<size_t>(cx + cy * width)] == EMPTY_SLOT;
                    if (fits) covered.push_back(cx + cy * width);
                }
            // The cells are only written once the whole shape fits, so a failed try leaves nothing
            // to undo.
            if (!fits) continue;
            for (int c : covered) cells[static_cast<size_t>(c)] = static_cast<int>(b) + 1;
            turns[b] = static_cast<int>(t);
            if (Fill(cells, width, height, turned, turns)) return true;
            // The remaining blocks could not fill the rest, so this one is taken up again before
            // its next turn is tried.
            turns[b] = -1;
            for (int c : covered) cells[static_cast<size_t>(c)] = EMPTY_SLOT;
        }
    }
    return false;
}

}  // namespace

DigitGrid ParseDigitGrid(std::string_view text, const std::string& name) {
    DigitGrid grid;
    try {
        StringSplitResult split = StringSplitter::Split(text);
        grid.width = split.Width();
        grid.height = split.Height();
        grid.cells = split.Array();
    } catch (const Platform::IndexOutOfRangeException&) {
        // Rethrown with the name, so the message says which text is at fault.
        throw Platform::FormatException(name + ": a line shorter than the first");
    }
    if (grid.width == 0 || grid.height == 0) throw Platform::FormatException(name + ": an empty grid");
    return grid;
}

DigitGrid RotateClockwise(const DigitGrid& grid, int turns) {
    DigitGrid result = grid;
    // Brings any count, negative ones too, into 0 to 3: -1 becomes 3 and 5 becomes 1.
    for (int t = 0; t < ((turns % 4) + 4) % 4; ++t) {
        DigitGrid next;
        next.width = result.height;
        next.height = result.width;
        next.cells.assign(result.cells.size(), 0);
        // In a grid 3 wide and 2 high, the top right cell (2, 0) goes to (1, 2), the bottom right
        // of the 2 by 3 result, at index 1 + 2 * 2 = 5.
        for (int y = 0; y < result.height; ++y)
            for (int x = 0; x < result.width; ++x)
                next.cells[static_cast<size_t>((result.height - 1 - y) + x * next.width)] = result.At(x, y);
        result = std::move(next);
    }
    return result;
}

std::optional<Tiling> Solve(const DigitGrid& board, const std::vector<DigitGrid>& blocks, bool turnable) {
    const int frame = static_cast<int>(std::count(board.cells.begin(), board.cells.end(), EMPTY_SLOT));
    int squares = 0;
    for (const DigitGrid& block : blocks) squares += Squares(block);
    // Cheap test before the search: 7 squares cannot cover 6 cells exactly once. Fill also depends
    // on it, because it stops when the frame is full without asking whether every block was used.
    if (frame != squares) return std::nullopt;
    std::vector<std::vector<DigitGrid>> turned;
    for (const DigitGrid& block : blocks) {
        // Copy t is the shape after t quarter turns, so the index Fill stores is also the number
        // of turns.
        turned.push_back({block});
        for (int t = 1; turnable && t < 4; ++t) turned.back().push_back(RotateClockwise(block, t));
    }
    Tiling tiling{board.cells, std::vector<int>(blocks.size(), -1)};
    if (!Fill(tiling.cells, board.width, board.height, turned, tiling.turns)) return std::nullopt;
    return tiling;
}

bool TilesExactly(const DigitGrid& board, const std::vector<DigitGrid>& blocks, bool turnable) {
    return Solve(board, blocks, turnable).has_value();
}

BlockPattern BlockPattern::Parse(const std::string& boardText, const std::array<std::string, MAX_BLOCKS>& blockTexts,
                                 const std::string& name, bool turnable) {
    BlockPattern pattern;
    pattern.board = ParseDigitGrid(boardText, name + " board");
    for (int& cell : pattern.board.cells) {
        if (cell != 0 && cell != 1) throw Platform::FormatException(name + ": the board holds a digit other than 0 and 1");
        // Outside cells cannot keep the 1, which is also the id of the first block: removing that
        // block would empty them.
        if (cell == 1) cell = OUTSIDE_SLOT;
    }
    if (std::find(pattern.board.cells.begin(), pattern.board.cells.end(), EMPTY_SLOT) == pattern.board.cells.end())
        throw Platform::FormatException(name + ": the board has no frame cell");
    bool blankSeen = false;
    for (size_t i = 0; i < blockTexts.size(); ++i) {
        const std::string block = "block " + std::to_string(i + 1);
        if (IsBlank(blockTexts[i])) {
            blankSeen = true;
            continue;
        }
        // A gap would shift the later shapes in the list, and their ids would no longer match
        // their block numbers.
        if (blankSeen) throw Platform::FormatException(name + ": " + block + " follows a blank block");
        DigitGrid shape = ParseDigitGrid(blockTexts[i], name + " " + block);
        if (!IsTrimmed(shape)) throw Platform::FormatException(name + ": " + block + " has an empty edge row or column");
        pattern.blocks.push_back(std::move(shape));
    }
    if (pattern.blocks.empty()) throw Platform::FormatException(name + ": no block");
    if (!TilesExactly(pattern.board, pattern.blocks, turnable))
        throw Platform::FormatException(name + (turnable ? ": the blocks, turned or not, do not cover the frame exactly"
                                                         : ": the blocks do not cover the frame exactly"));
    return pattern;
}

void BlockBoard::Setup(DigitGrid cells, float slotSize, glm::vec2 offset) {
    m_cells = std::move(cells);
    m_slotSize = slotSize;
    m_offset = offset;
}

int BlockBoard::SlotIndex(glm::vec2 worldPosition) const {
    const float bx = static_cast<float>(m_cells.width) / 2.0f + (worldPosition.x - m_offset.x) / m_slotSize;
    const float by = static_cast<float>(m_cells.height) / 2.0f - (worldPosition.y - m_offset.y) / m_slotSize;
    // Floor rather than a plain cast, which would round -0.3 to column 0 and accept a point just
    // left of the board.
    const int x = static_cast<int>(std::floor(bx)), y = static_cast<int>(std::floor(by));
    if (x < 0 || x >= m_cells.width || y < 0 || y >= m_cells.height) return -1;
    return x + y * m_cells.width;
}

// Gives the centre of the slot, the reverse of SlotIndex. On a board 4 wide with slot size 1 and
// no offset, column 0 lies at x = -1.5, which SlotIndex maps to 2 - 1.5 = 0.5 and so back to
// column 0.
glm::vec2 BlockBoard::SlotPosition(int index) const {
    const int c = index % m_cells.width, r = index / m_cells.width;
    return glm::vec2((static_cast<float>(c) - static_cast<float>(m_cells.width - 1) / 2.0f) * m_slotSize,
                     (static_cast<float>(m_cells.height - 1) / 2.0f - static_cast<float>(r)) * m_slotSize) +
           m_offset;
}

std::optional<glm::vec2> BlockBoard::CanPlace(const std::vector<glm::vec2>& pieces) const {
    static constexpr glm::vec2 kShifts[] = {{0, 0}, {-1, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    // No shift is tried first, so a block that already fits is not moved; the diagonal shifts come
    // last. The board is not changed.
    for (const glm::vec2 shift : kShifts) {
        const bool fits = std::all_of(pieces.begin(), pieces.end(), [&](glm::vec2 piece) {
            const int index = SlotIndex(piece + shift);
            return index >= 0 && m_cells.cells[static_cast<size_t>(index)] == EMPTY_SLOT;
        });
        if (fits) return shift;
    }
    return std::nullopt;
}

// Does not check that the cells are empty, so the offset should be one that CanPlace returned for
// the same pieces.
bool BlockBoard::Place(int blockId, const std::vector<glm::vec2>& pieces, glm::vec2 offset) {
    for (const glm::vec2 piece : pieces) {
        const int index = SlotIndex(piece + offset);
        if (index >= 0) m_cells.cells[static_cast<size_t>(index)] = blockId;
    }
    return IsSolved();
}

// Clears each cell with this id and does nothing if there is none. It must be a block id, as
// OUTSIDE_SLOT would open the cells around the frame.
void BlockBoard::Remove(int blockId) {
    std::replace(m_cells.cells.begin(), m_cells.cells.end(), blockId, EMPTY_SLOT);
}

// Cells outside the frame are never empty, so they do not hold up the result.
bool BlockBoard::IsSolved() const {
    return std::find(m_cells.cells.begin(), m_cells.cells.end(), EMPTY_SLOT) == m_cells.cells.end();
}

}  // namespace MyProject::BlockPuzzle::BlockPuzzle1
