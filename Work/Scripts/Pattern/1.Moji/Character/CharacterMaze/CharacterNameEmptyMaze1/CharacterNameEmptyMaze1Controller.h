#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Frame/CharacterMaze/CharacterPictureMaze.h"

namespace MyProject {

class WorkCharacterNameEmptyMaze1Master;

// Every name has a hole; the road runs through the names whose hole the asked kana fills. Entering a
// cell shows its whole name.
class CharacterNameEmptyMaze1Controller final : public CharacterPictureMaze::ControllerBase {
public:
    using Table = MasterTableObject<WorkCharacterNameEmptyMaze1Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Road: names in the script holding the kana; other: names without it.
    static CharacterPictureMaze::Pools PoolsFor(const std::string& character, bool isKatakana);
    // The hole at the kana's first place on the road; at a random place elsewhere.
    static std::string HiddenName(const std::string& name, const std::string& character, bool isRoad);
    // InvalidOperationException naming the table and the first task whose kana is not of its script,
    // or whose pictures leave a cell of an offered grid empty.
    static void Validate(const Table& table, const std::string& tableName, const WorkGridMaze1PatternMasterTableObject& grids);

public:
    PLATFORM_FIELDS_BASE(CharacterNameEmptyMaze1Controller, CharacterPictureMaze::ControllerBase)
};

}  // namespace MyProject
