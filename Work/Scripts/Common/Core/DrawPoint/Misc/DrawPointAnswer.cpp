/*
 * Tracks a figure to be drawn as two lists: the full one, which decides whether a line is right,
 * and the remaining one, which decides when the task is finished. IsCorrect changes nothing, so
 * progress is made only by calling Draw.
 */
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointAnswer.h"
#include <algorithm>
#include <unordered_set>
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointLine.h"
#include "Work/Scripts/Common/Core/DrawPoint/Misc/DrawPointUtils.h"

namespace MyProject::DrawPoint {

// The second list copies the member, not the moved-from parameter, and so relies on m_lineDatas
// being declared before m_remaining.
DrawPointAnswer::DrawPointAnswer(std::vector<DrawPointStageLineData> lineDatas) : m_lineDatas(std::move(lineDatas)), m_remaining(m_lineDatas) {}

DrawPointAnswer DrawPointAnswer::Union(const std::vector<DrawPointStageLineData>& first, const std::vector<DrawPointStageLineData>& second) {
    std::unordered_set<DrawPointStageLineData, DrawPointStageLineDataHash> seen;
    std::vector<DrawPointStageLineData> lines;
    for (const auto* figure : {&first, &second})
        for (const DrawPointStageLineData& line : *figure)
            if (seen.insert(line).second) lines.push_back(line);
    return DrawPointAnswer(std::move(lines));
}

bool DrawPointAnswer::IsCorrect(glm::ivec2 start, glm::ivec2 end) const {
    const std::vector<DrawPointStageLineData> pieces = DrawPointUtils::GetLineDatas(start, end);
    // Searches the full figure, so a piece already drawn still counts as right. One piece outside
    // the figure makes the whole line wrong.
    return std::all_of(pieces.begin(), pieces.end(),
                       [this](const DrawPointStageLineData& piece) { return std::find(m_lineDatas.begin(), m_lineDatas.end(), piece) != m_lineDatas.end(); });
}

void DrawPointAnswer::Draw(glm::ivec2 start, glm::ivec2 end) {
    for (const DrawPointStageLineData& piece : DrawPointUtils::GetLineDatas(start, end)) {
        const auto it = std::find(m_remaining.begin(), m_remaining.end(), piece);
        // Only one entry goes per piece: a figure that holds a line twice needs it drawn twice
        // before IsFinished is true.
        if (it != m_remaining.end()) m_remaining.erase(it);
    }
}

std::vector<DrawPointLine*> DrawPointAnswer::TakeRepeats(std::vector<DrawPointLine*>& drawn) {
    std::vector<DrawPointLine*> kept, repeats;
    for (DrawPointLine* line : drawn) {
        // Compares with the kept lines only. For A to B, B to A, A to B the first two stay and the
        // third is returned.
        const bool again = std::any_of(kept.begin(), kept.end(), [line](const DrawPointLine* earlier) {
            return earlier->StartWorldPoint() == line->StartWorldPoint() && earlier->EndWorldPoint() == line->EndWorldPoint();
        });
        (again ? repeats : kept).push_back(line);
    }
    drawn = std::move(kept);
    return repeats;
}

}  // namespace MyProject::DrawPoint
