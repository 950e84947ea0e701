/*
 * Draws a random row for a similar-kana task while keeping names from repeating within a scene.
 * The overload taking the setup data picks the table by script, passes it to the overload that
 * draws, and then checks that the row has a picture. The drawing overload filters the rows by
 * mission and by the names in the scene's memory, and adds the drawn name to that memory. Both
 * return references into the table, so no row is copied.
 */
#include "Work/Scripts/Pattern/1.Moji/SimilarCharacter/Scripts/Common/UsedSimilarCharacterManager.h"

#include <algorithm>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/SelectSimilarNameMasterTable/SelectSimilarNameMasterTable.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Work/Scripts/Common/Common/UsedValues/PickerMemory.h"

namespace MyProject {

namespace {
// Names in the order they were asked; the back one is the latest, which the restart of a pass
// relies on.
struct Memory {
    std::vector<std::string> usedCorrectNames;
};

// The pointers lead into rows, so the caller's rows must outlive the result. Used rows are matched
// by name, so two rows with the same correct name count as one asked task.
std::vector<const SelectSimilarNameMaster*> Candidates(std::span<const SelectSimilarNameMaster> rows, int missionNumber,
                                                       const std::vector<std::string>& used) {
    std::vector<const SelectSimilarNameMaster*> out;
    for (const SelectSimilarNameMaster& row : rows) {
        const auto& missions = row.MissionNumbers();
        if (std::find(missions.begin(), missions.end(), missionNumber) == missions.end()) continue;
        if (std::find(used.begin(), used.end(), row.CorrectName()) != used.end()) continue;
        out.push_back(&row);
    }
    return out;
}
}  // namespace

const SelectSimilarNameMaster& UsedSimilarCharacterManager::Get(std::span<const SelectSimilarNameMaster> rows, const std::string& name, int missionNumber) {
    // Taken by reference: the erase and the push_back below must change the scene's own list, not
    // a copy.
    std::vector<std::string>& used = PickerMemory::Scene<Memory>().usedCorrectNames;
    std::vector<const SelectSimilarNameMaster*> candidates = Candidates(rows, missionNumber, used);
    // With used names A, B, C and no other row in the mission, the list shrinks to C and the
    // second search finds A and B. The list is not split by mission, so names from other missions
    // are forgotten here too.
    if (candidates.empty()) {
        // One pass is over: only the name asked last stays out, so the next pass does not start with it.
        if (used.size() > 1) used.erase(used.begin(), used.end() - 1);
        candidates = Candidates(rows, missionNumber, used);
    }
    // A second try is the last: without a row, or with one just asked, any further draw would find none.
    if (candidates.empty()) {
        // An empty list means nothing was held back, so the mission itself has no row; back() is
        // read only when the list has a name.
        const std::string where = name + ": mission " + std::to_string(missionNumber) + ": ";
        throw MasterDataException(where + (used.empty() ? "no row" : "only the row " + used.back() + ", asked just before"));
    }
    // The index relies on Range leaving out its upper bound: three candidates give 0, 1 or 2.
    const SelectSimilarNameMaster* pick = candidates[static_cast<size_t>(Sorvel::EngineRandom::Range(0, static_cast<int>(candidates.size())))];
    used.push_back(pick->CorrectName());
    return *pick;
}

const SelectSimilarNameMaster& UsedSimilarCharacterManager::Get(const WorkMixPatternSetupData& setupData) {
    const bool isKatakana = setupData.WorkId().Value().find("katakana") != std::string::npos;
    const std::vector<SelectSimilarNameMaster>& rows = isKatakana ? SelectSimilarNameKatakanaMasterTable::All() : SelectSimilarNameHiraganaMasterTable::All();
    const SelectSimilarNameMaster& row = Get(rows, isKatakana ? "SelectSimilarNameKatakana" : "SelectSimilarNameHiragana", setupData.MissionNumber().Value());
    // Called for its exception alone: a row without a picture fails here, before a controller
    // starts to build its task. The name is already marked as used by then.
    Picture(row);
    return row;
}

const CommonSpriteMaster& UsedSimilarCharacterManager::Picture(const SelectSimilarNameMaster& row) {
    const CommonSpriteMaster* picture = FindCommonSpriteMaster(row);
    if (!picture) throw MasterDataException("similar name " + row.CorrectName() + ": no picture " + row.CommonSpriteId() + " in the catalogue");
    return *picture;
}

}  // namespace MyProject
