#pragma once
#include <vector>
#include <glm/vec2.hpp>

namespace MyProject::JigsawPuzzle {

// An axis-aligned box, as corners.
struct ScatterBox {
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 Size() const { return max - min; }
    bool Overlaps(const ScatterBox& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

struct ScatterResult {
    // The centre of each piece, in the order of the boxes given.
    std::vector<glm::vec2> Centres;
    // Pieces that found no free place and lie at random in the area, over others.
    int Crowded = 0;
};

// Where the loose pieces lie: around the picture, never over it nor over each other. The free parts of
// the area (left and right of the picture over its whole height, above and below it) are cut into
// places as large as the largest piece; every piece takes one of them drawn at random and lies at a
// random spot inside it, `gap` from its neighbours. All in the picture's pixels around its centre.
class JigsawScatter final {
public:
    JigsawScatter() = delete;

    // area and picture: sizes centred on the origin; pieceBounds: each piece's outline bounds around its
    // centre. The draws come from the engine's random generator.
    static ScatterResult Scatter(glm::vec2 area, glm::vec2 picture, float gap, const std::vector<ScatterBox>& pieceBounds);
    // The places a piece of that size (gap included) finds around the picture.
    static std::vector<ScatterBox> Places(glm::vec2 area, glm::vec2 picture, float gap, glm::vec2 place);
};

}  // namespace MyProject::JigsawPuzzle
