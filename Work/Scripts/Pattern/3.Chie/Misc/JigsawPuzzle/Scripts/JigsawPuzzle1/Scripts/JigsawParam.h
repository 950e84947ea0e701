#pragma once
#include <memory>
#include <glm/vec2.hpp>
#include "Platform/Render/VectorTessellator.h"

namespace Platform {
class Material;
class Node;
class Texture;
}  // namespace Platform

namespace MyProject::JigsawPuzzle {

class PieceComponent;

// What the generator is given: where to build, the grid, how finely to cut, the picture.
struct JigsawParam {
    JigsawParam(Platform::Node* parent, int column, int row, Platform::TessellationOptions option,
                std::shared_ptr<Platform::Material> material, const Platform::Texture& texture,
                PieceComponent* pieceComponentSource);

    Platform::Node* Parent = nullptr;
    int Column = 0;
    int Row = 0;
    Platform::TessellationOptions Option;
    // Carries the picture; every piece's renderer gets this one.
    std::shared_ptr<Platform::Material> Material;
    // (Column, Row).
    glm::vec2 Size{0.0f};
    // The picture in pixels.
    glm::vec2 TextureSize{0.0f};
    // An inactive in-scene piece with a mesh renderer, a mesh filter and a polygon collider.
    PieceComponent* PieceComponentSource = nullptr;
};

}  // namespace MyProject::JigsawPuzzle
