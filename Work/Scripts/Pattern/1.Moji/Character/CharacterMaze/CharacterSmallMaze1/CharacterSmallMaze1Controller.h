#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Frame/CharacterMaze/CharacterPictureMaze.h"

namespace MyProject {

class WorkCharacterSmallMaze1PatternMaster;
class WorkTaskMazeCharactersMaster;

// Pictures whose names hold a small kana or its full-size kana: the road cells spell the name right,
// the other cells with one kana in the wrong size.
class CharacterSmallMaze1Controller final : public CharacterPictureMaze::ControllerBase {
public:
    using Table = MasterTableObject<WorkTaskMazeCharactersMaster>;
    using PatternTable = MasterTableObject<WorkCharacterSmallMaze1PatternMaster>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The pictures with a misspelled small-kana name holding the small or the full-size kana.
    static CharacterPictureMaze::Pictures Pool(const WorkCharacterSmallMaze1PatternMaster& pattern);
    // The name with one kana in the wrong size, as the catalogue writes it.
    static const std::string& WrongName(const CommonSpriteMaster& picture, bool isKatakana);
    // InvalidOperationException naming the table and the first task that asks no kana, a kana without
    // a row, or whose pictures leave a cell of an offered grid empty.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                         const WorkGridMaze1PatternMasterTableObject& grids);

public:
    PLATFORM_FIELDS_BASE(CharacterSmallMaze1Controller, CharacterPictureMaze::ControllerBase)
};

}  // namespace MyProject
