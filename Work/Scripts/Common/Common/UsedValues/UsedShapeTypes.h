#pragma once
#include <span>
#include <vector>

namespace MyProject {

enum class ShapeType : int;

// Shapes without repeats for the whole run; NONE is never handed out.
class UsedShapeTypes final {
public:
    UsedShapeTypes() = delete;

    static ShapeType UnusedElementAtRandom(std::span<const ShapeType> shapeTypes);
    static std::vector<ShapeType> UnusedElementsAtRandom(std::span<const ShapeType> shapeTypes, int count);
};

}  // namespace MyProject
