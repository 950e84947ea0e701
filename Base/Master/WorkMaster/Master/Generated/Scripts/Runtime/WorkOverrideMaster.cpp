/*
 * Builds override rows, derives their flags and paths, and finds the row that applies to a given
 * work and mission by a linear search.
 */
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOverrideMaster.h"
#include <algorithm>

namespace MyProject {

WorkOverrideMaster::WorkOverrideMaster(MyProject::WorkId workId, std::vector<MissionNumber> missionNumbers, std::string thumbnailFileName,
                                       float thumbnailScale, std::string workNameWithoutNewLine, std::string voiceFileName)
    : a(workId.Value()), c(std::move(thumbnailFileName)), d(thumbnailScale), e(std::move(workNameWithoutNewLine)), f(std::move(voiceFileName)) {
    // Missions are stored as plain ints and wrapped again on the way out.
    for (MissionNumber n : missionNumbers) b.push_back(n.Value());
    // Must come last, as it reads c, e and f.
    Import();
}

void WorkOverrideMaster::Import() {
    a1 = !c.empty();
    b1 = !e.empty();
    c1 = !f.empty();
    d1 = "work_thumbnail/" + c;
    // The file name is used as it stands, whereas WorkMaster::Import appends ".ogg" to its own.
    e1 = "work_title/" + f;
}

std::vector<MissionNumber> WorkOverrideMaster::MissionNumbers() const {
    std::vector<MissionNumber> out;
    out.reserve(b.size());
    for (int n : b) out.emplace_back(n);
    return out;
}

bool WorkOverrideMaster::HasMissionNumber(MissionNumber missionNumber) const {
    return std::find(b.begin(), b.end(), missionNumber.Value()) != b.end();
}

const WorkOverrideMaster* WorkOverrideMasterExtensionMethods::FindBy(std::span<const WorkOverrideMaster> rows, const WorkId& workId,
                                                                    MissionNumber missionNumber) {
    // The first match wins, so row order decides when two rows cover the same mission.
    for (const WorkOverrideMaster& row : rows)
        if (row.WorkId() == workId && row.HasMissionNumber(missionNumber)) return &row;
    return nullptr;
}

}  // namespace MyProject
