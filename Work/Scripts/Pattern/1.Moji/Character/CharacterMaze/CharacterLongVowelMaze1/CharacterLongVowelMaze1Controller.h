#pragma once
#include <memory>
#include <string>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Frame/CharacterMaze/CharacterPictureMaze.h"

namespace MyProject {

class WorkCharacterLongVowelMaze1Master;

// Pictures whose names hold a long vowel: the road cells spell it right, the others with "ー".
class CharacterLongVowelMaze1Controller final : public CharacterPictureMaze::ControllerBase {
public:
    using Table = MasterTableObject<WorkCharacterLongVowelMaze1Master>;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The pictures with a misspelled long-vowel name (and a katakana name for katakana).
    static CharacterPictureMaze::Pictures Pool(bool isKatakana);
    static std::string WrongName(const CommonSpriteMaster& picture, bool isKatakana);
    // InvalidOperationException naming the table and the first task without a stored grid of its size
    // or with more cells than pictures.
    static void Validate(const Table& table, const std::string& tableName, const WorkGridMaze1PatternMasterTableObject& grids);

public:
    PLATFORM_FIELDS_BASE(CharacterLongVowelMaze1Controller, CharacterPictureMaze::ControllerBase)
};

}  // namespace MyProject
