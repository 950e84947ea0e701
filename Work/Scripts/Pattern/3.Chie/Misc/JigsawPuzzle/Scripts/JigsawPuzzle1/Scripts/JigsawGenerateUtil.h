#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Platform/Render/VectorTessellator.h"

namespace Platform {
class Mesh;
}

namespace MyProject::JigsawPuzzle {

class PieceComponent;
struct JigsawParam;

// One inner edge of the grid, from Begin to End (grid corners), as the curve both pieces beside it use.
struct Border {
    glm::ivec2 Begin{0};
    glm::ivec2 End{0};
    std::vector<Platform::BezierPathSegment> Segments;
};

struct GenerateJigsawResult {
    std::vector<PieceComponent*> PieceComponents;
    // Where each piece sits in the solved picture, in the parent's pixel units.
    std::vector<glm::vec2> PieceLayoutPositions;
    // Owned by the caller, who destroys them with the pieces.
    std::vector<std::shared_ptr<Platform::Mesh>> Meshes;
};

// Cuts a picture into a grid of interlocking pieces. Pieces go column by column, bottom row first:
// piece index = column * row count + row.
class JigsawGenerateUtil final {
public:
    JigsawGenerateUtil() = delete;

    // The tab height as a share of the edge's length.
    static constexpr float kTabHeightRatio = 0.25f;
    // How far a tab's head reaches across its edge, as a share of the edge: its curve peaks at 7/8 of
    // the height of its controls.
    static constexpr float kTabReach = kTabHeightRatio * 0.875f;

    // Whether the tabs on a piece's opposite edges stay apart. A tab on a vertical edge reaches
    // kTabReach of the picture's width / Row into the next cell, which is the picture's width / Column
    // wide, so two of them meet in a long thin cell whatever the picture's shape.
    static bool TabsStayApart(int column, int row);

    // One textured piece per cell under the parent, each with its mesh and a collider along its outline.
    static GenerateJigsawResult GenerateJigsaw(const JigsawParam& param);

    // The closed outline of every cell, in picture space (the picture is the unit square), piece order.
    // Each inner edge draws its tab side once, from the engine's random generator, and both pieces beside
    // it take its curve from borders. A grid below 1 x 1 has no cells.
    static std::vector<std::vector<Platform::BezierPathSegment>> GeneratePieceShapes(glm::ivec2 grid, std::vector<Border>& borders);
    // Cell (x, y): straight along the picture's frame, the shared curve on every inner edge.
    static std::vector<Platform::BezierPathSegment> GetPieceSegment(glm::ivec2 grid, int x, int y, std::vector<Border>& borders);
    // A tab across the edge from begin to end (picture space), on a side drawn at random.
    static std::vector<Platform::BezierPathSegment> GetBorder(glm::vec2 begin, glm::vec2 end, float heightRatio);

    // The piece's mesh in pixels around its cell's centre, textured by where it lies in the picture.
    static std::shared_ptr<Platform::Mesh> GenerateMesh(const std::vector<Platform::BezierPathSegment>& outline,
                                                        const Platform::TessellationOptions& option, glm::ivec2 grid,
                                                        glm::vec2 textureSize, int index);
    // The centre of the piece's cell with the picture centred on the origin, in pixels.
    static glm::vec2 GetLayoutPosition(glm::ivec2 grid, glm::vec2 textureSize, int index);
};

}  // namespace MyProject::JigsawPuzzle
