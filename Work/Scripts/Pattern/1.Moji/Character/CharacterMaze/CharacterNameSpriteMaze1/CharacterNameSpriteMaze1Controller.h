#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Frame/CharacterMaze/CharacterPictureMaze.h"

namespace MyProject {

class WorkCharacterNameSpriteMaze1Master;

// Every name has the same length; the road cells show their picture's own name, the other cells the
// name of another picture, of the same kind and sharing a kana where one is found.
class CharacterNameSpriteMaze1Controller final : public CharacterPictureMaze::ControllerBase {
public:
    using Table = MasterTableObject<WorkCharacterNameSpriteMaze1Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The pictures whose name in the script has exactly `length` kana.
    static CharacterPictureMaze::Pictures Pool(int length, bool isKatakana);
    // Another name of the pool for the picture: of its category sharing a kana, else of its category,
    // else any other name; empty when the pool has no other name.
    static std::string WrongName(const CharacterPictureMaze::Pictures& pool, const CommonSpriteMaster& picture, bool isKatakana);
    // InvalidOperationException naming the table and the first task without a stored grid of its size
    // or with more cells than names of its length.
    static void Validate(const Table& table, const std::string& tableName, const WorkGridMaze1PatternMasterTableObject& grids);

public:
    PLATFORM_FIELDS_BASE(CharacterNameSpriteMaze1Controller, CharacterPictureMaze::ControllerBase)
};

}  // namespace MyProject
