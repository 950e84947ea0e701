#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Frame/CharacterMaze/CharacterPictureMaze.h"

namespace MyProject {

class WorkCharacterSimilarMaze1PatternMaster;
class WorkTaskMazeCharactersMaster;

// Every name holds the asked kana; the road cells spell it right, the other cells write a look-alike
// kana in its place.
class CharacterSimilarMaze1Controller final : public CharacterPictureMaze::ControllerBase {
public:
    using Table = MasterTableObject<WorkTaskMazeCharactersMaster>;
    using PatternTable = MasterTableObject<WorkCharacterSimilarMaze1PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The pictures whose name in the kana's script holds the kana.
    static CharacterPictureMaze::Pictures Pool(const std::string& character);
    // The name with the kana's first place written as a look-alike drawn for this cell.
    static std::string WrongName(const std::string& name, const std::string& character, const std::vector<std::string>& similars);
    // InvalidOperationException naming the table and the first task that asks no kana, a kana without
    // a row or a look-alike, or whose pictures leave a cell of an offered grid empty.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);

public:
    PLATFORM_FIELDS_BASE(CharacterSimilarMaze1Controller, CharacterPictureMaze::ControllerBase)
};

}  // namespace MyProject
