#pragma once
#include <vector>
#include <glm/vec2.hpp>
#include "Work/Scripts/Common/Core/DrawPoint/Stage/DrawPointStageLineData.h"

namespace MyProject::DrawPoint {

class DrawPointLine;

// What one point-drawing task still asks for: the figure's lines, each taken away once drawn. A drawn
// line is right when all its grid pieces are in the figure, drawn already or not.
class DrawPointAnswer {
public:
    // The figure as given, repeats kept (the copy and mirror works).
    explicit DrawPointAnswer(std::vector<DrawPointStageLineData> lineDatas);
    // The union of two figures, each line once (the overlap work).
    static DrawPointAnswer Union(const std::vector<DrawPointStageLineData>& first, const std::vector<DrawPointStageLineData>& second);

    bool IsCorrect(glm::ivec2 start, glm::ivec2 end) const;
    // Takes each piece of a right line off the remaining lines (the first equal entry, if any).
    void Draw(glm::ivec2 start, glm::ivec2 end);
    bool IsFinished() const { return m_remaining.empty(); }

    const std::vector<DrawPointStageLineData>& LineDatas() const { return m_lineDatas; }
    const std::vector<DrawPointStageLineData>& Remaining() const { return m_remaining; }

    // Takes out of `drawn` every line drawn again between the same two world points in the same
    // direction, keeping the first, and returns them to be destroyed; the same line drawn the other
    // way stays.
    static std::vector<DrawPointLine*> TakeRepeats(std::vector<DrawPointLine*>& drawn);

private:
    std::vector<DrawPointStageLineData> m_lineDatas;
    std::vector<DrawPointStageLineData> m_remaining;
};

}  // namespace MyProject::DrawPoint
