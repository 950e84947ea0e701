#pragma once
#include <span>
#include <string>

namespace MyProject {

class CommonSpriteMaster;
class SelectSimilarNameMaster;
class WorkMixPatternSetupData;

// The look-alike task of a similar-kana work: a row of the similar-name table of the work's script (a
// work id holding "katakana" reads the katakana one), asked in the setup's mission, whose name was not
// asked yet in the work scene. When every row of the mission was asked, all but the last asked name are
// forgotten.
class UsedSimilarCharacterManager final {
public:
    UsedSimilarCharacterManager() = delete;

    // MasterDataException naming the table and the mission when the mission has no row, or a single
    // one that was just asked; and naming the row when its picture is not in the catalogue.
    static const SelectSimilarNameMaster& Get(const WorkMixPatternSetupData& setupData);
    // The same draw over the given rows, for a table of a test's own; name is the table's in messages.
    static const SelectSimilarNameMaster& Get(std::span<const SelectSimilarNameMaster> rows, const std::string& name, int missionNumber);
    // The row's picture; MasterDataException naming the row when the catalogue lacks it.
    static const CommonSpriteMaster& Picture(const SelectSimilarNameMaster& row);
};

}  // namespace MyProject
