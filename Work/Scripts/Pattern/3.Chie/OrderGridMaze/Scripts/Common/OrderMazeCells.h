#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Platform {
class Sprite;
class SpriteRenderer;
}  // namespace Platform

namespace MyProject {

class WorkGridMaze1PatternMaster;

// What the order mazes share whatever their pictures are (catalogue ids or picture paths).
namespace OrderMazeCells {

// The picture of every grid cell, in index order: road cell n shows order[0] when n is odd, order[1]
// when even; a cell sharing a side with the road a random one of others; any other cell a random one
// of the two.
std::vector<std::string> CellPictures(const WorkGridMaze1PatternMaster& grid, const std::array<std::string, 2>& order,
                                      const std::vector<std::string>& others);
// The sample: copies of pictureSource in one centred column (the first on top) at spacing, and one
// copy of arrowSource midway between them.
void ShowOrder(Platform::SpriteRenderer* pictureSource, Platform::SpriteRenderer* arrowSource, float spacing,
               const std::array<std::shared_ptr<Platform::Sprite>, 2>& order);

}  // namespace OrderMazeCells

}  // namespace MyProject
