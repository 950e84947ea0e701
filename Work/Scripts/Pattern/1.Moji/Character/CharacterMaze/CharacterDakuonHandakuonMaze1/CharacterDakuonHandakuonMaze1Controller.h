#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Frame/CharacterMaze/CharacterPictureMaze.h"

namespace MyProject {

class WorkCharacterDakuonHandakuonMaze1PatternMaster;
class WorkTaskMazeCharactersMaster;

// Every cell shows a picture whose name holds a voiced kana or its plain kana; the road cells spell
// the name right, the other cells add or drop the voiced mark.
class CharacterDakuonHandakuonMaze1Controller final : public CharacterPictureMaze::ControllerBase {
public:
    using Table = MasterTableObject<WorkTaskMazeCharactersMaster>;
    using PatternTable = MasterTableObject<WorkCharacterDakuonHandakuonMaze1PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The plain kana of a voiced one ("が" has "か"); empty for any other text.
    static std::string BaseCharacter(const std::string& character);
    // The names with the kana first, then as many drawn at random of those with only its plain kana;
    // every one may go on the road or off it.
    static CharacterPictureMaze::Pictures Candidates(const std::string& character);
    // Off the road the mark is swapped at the first place: the kana becomes its plain kana, or, in a
    // name without it, the plain kana becomes the kana.
    static std::string WrongName(const std::string& name, const std::string& character);
    // InvalidOperationException naming the table and the first task that asks no kana, a kana without
    // a row or without a plain kana, or whose pictures leave a cell of an offered grid empty.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);

public:
    PLATFORM_FIELDS_BASE(CharacterDakuonHandakuonMaze1Controller, CharacterPictureMaze::ControllerBase)
};

}  // namespace MyProject
