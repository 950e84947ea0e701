/*
 * Works out which allowed cells a round pen covers, at one point or along a line. Both jobs go
 * through the same disc routine; the line adds a set of cells already taken, because neighbouring
 * discs can overlap.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/TileCells/TileCells.h"
#include <algorithm>
#include "Platform/Tasks/Jobs.h"

namespace MyProject::TileCells {

namespace {

// Appends the disc's cells not yet in seen (when given).
void Stamp(glm::ivec3 point, int penSize, const CellSet& correct, std::vector<glm::ivec3>& out, CellSet* seen) {
    // Squares are compared, so no root is needed. With a pen of 2 the limit is 4: offset (1, 1)
    // gives 2 and is in, (2, 0) gives 4 and is out, which leaves a block of 3 x 3.
    const int square = penSize * penSize;
    for (int i = point.x - penSize; i <= point.x + penSize; ++i)
        for (int j = point.y - penSize; j <= point.y + penSize; ++j) {
            const int dx = point.x - i, dy = point.y - j;
            if (dx * dx + dy * dy >= square) continue;
            const glm::ivec3 cell(i, j, 0);
            if (!correct.contains(cell)) continue;
            if (seen && !seen->insert(cell).second) continue;
            out.push_back(cell);
        }
}

}  // namespace

int CorrectThreshold(float clearRate, size_t cellCount) { return static_cast<int>(clearRate * static_cast<float>(cellCount)); }

void DrawJob::Execute() const {
    if (!CorrectPositions || !Results) return;
    // One disc visits a cell only once, so it needs no seen set.
    Stamp(Point, PenSize, *CorrectPositions, *Results, nullptr);
}

void DrawLineJob::Execute() const {
    if (!CorrectPositions || !Results || LerpNum < 1) return;
    CellSet seen(128);
    const float step = 1.0f / static_cast<float>(LerpNum);
    for (int s = 0; s <= LerpNum; ++s) {
        // From x 0 to 10 in 4 steps the centres fall on 0, 2, 5, 7 and 10. The clamp stops a
        // rounded product from passing the end.
        const float t = std::clamp(static_cast<float>(s) * step, 0.0f, 1.0f);
        const glm::ivec3 centre(static_cast<int>(static_cast<float>(StartPoint.x) + t * static_cast<float>(EndPoint.x - StartPoint.x)),
                                static_cast<int>(static_cast<float>(StartPoint.y) + t * static_cast<float>(EndPoint.y - StartPoint.y)), 0);
        Stamp(centre, PenSize, *CorrectPositions, *Results, &seen);
    }
}

std::vector<glm::ivec3> DrawPoint(glm::ivec3 point, int penSize, const CellSet& correctPositions) {
    std::vector<glm::ivec3> results;
    const DrawJob job{point, penSize, &correctPositions, &results};
    // The job points at results on this stack, so Run must not return before the job has finished.
    Platform::Jobs::Run([&job] { job.Execute(); });
    return results;
}

std::vector<glm::ivec3> DrawLine(glm::ivec3 startPoint, glm::ivec3 endPoint, int lerpNum, int penSize, const CellSet& correctPositions) {
    std::vector<glm::ivec3> results;
    const DrawLineJob job{startPoint, endPoint, lerpNum, penSize, &correctPositions, &results};
    Platform::Jobs::Run([&job] { job.Execute(); });
    return results;
}

}  // namespace MyProject::TileCells
