/*
 * Chooses the picture names of a maze whose road alternates between two pictures, and shows those
 * two as a sample. CellPictures works on plain strings and loads nothing, so its callers turn the
 * result into sprites by position.
 */
#include "Work/Scripts/Pattern/3.Chie/OrderGridMaze/Scripts/Common/OrderMazeCells.h"

#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"

namespace MyProject::OrderMazeCells {

std::vector<std::string> CellPictures(const WorkGridMaze1PatternMaster& grid, const std::array<std::string, 2>& order,
                                      const std::vector<std::string>& others) {
    const std::vector<int>& values = grid.Grid();
    const int column = grid.Column(), row = grid.Row();
    // The bounds are tested before the index is formed: in a grid of 5 columns, column -1 of row 1
    // would otherwise read index 4, the end of row 0.
    auto onRoad = [&](int c, int r) { return c >= 0 && r >= 0 && c < column && r < row && values[static_cast<size_t>(r * column + c)] > 0; };
    const std::vector<std::string> either(order.begin(), order.end());
    std::vector<std::string> pictures;
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        const int n = values[static_cast<size_t>(i)], c = i % column, r = i / column;
        if (n > 0) {
            pictures.push_back(order[static_cast<size_t>((n - 1) % 2)]);
        } else if (onRoad(c - 1, r) || onRoad(c + 1, r) || onRoad(c, r - 1) || onRoad(c, r + 1)) {
            pictures.push_back(Sorvel::EnumerableExtensionMethods::ElementAtRandom(others));
        } else {
            pictures.push_back(Sorvel::EnumerableExtensionMethods::ElementAtRandom(either));
        }
    }
    return pictures;
}

void ShowOrder(Platform::SpriteRenderer* pictureSource, Platform::SpriteRenderer* arrowSource, float spacing,
               const std::array<std::shared_ptr<Platform::Sprite>, 2>& order) {
    const std::vector<Platform::SpriteRenderer*> pictures = CloneExtensionMethods::Clone(pictureSource, 2, 1, spacing);
    // Indexes the two-element order by the number of copies, so the copy count above must stay at
    // 2.
    for (size_t i = 0; i < pictures.size(); ++i) pictures[i]->SetSprite(order[i]);
    CloneExtensionMethods::Clone(arrowSource, 1, 1, spacing);
}

}  // namespace MyProject::OrderMazeCells
