#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Frame/CharacterMaze/CharacterPictureMaze.h"

namespace MyProject {

class WorkCharacterCapitalMaze1Master;

// The road runs through the pictures whose names begin with the asked kana; the other cells show
// pictures whose names begin with another.
class CharacterCapitalMaze1Controller final : public CharacterPictureMaze::ControllerBase {
public:
    using Table = MasterTableObject<WorkCharacterCapitalMaze1Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Road: names beginning with the (hiragana) capital; other: names beginning otherwise.
    static CharacterPictureMaze::Pools PoolsFor(const std::string& capital);
    // The name in the task's script: the hiragana name turned into katakana kana by kana.
    static std::string Label(const CommonSpriteMaster& picture, bool isKatakana);
    // InvalidOperationException naming the table and the first task without capitals, or whose
    // pictures leave a cell of an offered grid empty.
    static void Validate(const Table& table, const std::string& tableName, const WorkGridMaze1PatternMasterTableObject& grids);

public:
    PLATFORM_FIELDS_BASE(CharacterCapitalMaze1Controller, CharacterPictureMaze::ControllerBase)
};

}  // namespace MyProject
