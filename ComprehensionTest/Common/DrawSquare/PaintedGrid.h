#pragma once
#include <optional>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkPatternResultData.h"
#include "Platform/Core/Color.h"

namespace MyProject {

// A painted grid as the result cell draws it: its size, the model's and the child's colour index of each
// square in stage order, and the colour of each index (none: the square shows empty).
struct PaintedGrid {
    int width = 0;
    int height = 0;
    std::vector<int> model;
    std::vector<int> answer;
    std::vector<std::optional<Platform::Color>> colors;
};

// A square-painting test's result, whichever the test: what the one result cell reads.
class PaintedGridResult : public IComprehensionTestWorkPatternResultData {
public:
    virtual PaintedGrid Grid() const = 0;
};

}  // namespace MyProject
