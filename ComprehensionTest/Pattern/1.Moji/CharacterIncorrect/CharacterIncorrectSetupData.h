#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestCharacterIncorrect1PatternMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/Controller/CharacterFillControllerCores.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

class CommonSpriteMaster;

namespace CharacterIncorrect {

using PatternTable = ComprehensionTestCharacterIncorrect1PatternMasterTableObject;
using LevelTable = ComprehensionTestLevelMasterTableObject;

// A picture whose name is spelled out with one kana mirrored (levels 1 and 5).
struct SetupData1 {
    SetupData1(const CommonSpriteMaster* commonSpriteMaster, bool isKatakana, int hideIndex, std::string correctCharacter,
               std::vector<std::string> choiceCharacters);
    int m_correctIndex = -1;
    const CommonSpriteMaster* m_commonSpriteMaster = nullptr;
    bool m_isKatakana = false;
    int m_hideIndex = -1;
    std::string m_correctCharacter;
    std::vector<std::string> m_choiceCharacters;
};

// One picture, its name written twice, once with the kana at hideIndex mirrored (levels 2 and 4).
struct SetupData2 {
    int m_correctIndex = 0;
    const CommonSpriteMaster* m_commonSpriteMaster = nullptr;
    bool m_isKatakana = false;
    int m_hideIndex = -1;
};

// Two pictures; the name of the one not at correctIndex is written with its kana mirrored (level 3).
struct SetupData3 {
    SetupData3(int correctIndex, std::vector<const CommonSpriteMaster*> choiceCommonSpriteMasters, std::vector<int> hideIndexes, bool isKatakana);
    int m_correctIndex = 0;
    const CommonSpriteMaster* m_correctCommonSpriteMaster = nullptr;
    std::vector<const CommonSpriteMaster*> m_choiceCommonSpriteMasters;
    std::vector<int> m_hideIndexes;
    bool m_isKatakana = false;
};

// The level and pattern tables a creator names, loaded and checked once for the run of the app.
struct Tables {
    std::shared_ptr<const LevelTable> levels;
    std::shared_ptr<const PatternTable> patterns;
};
Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName);

// The load check of the family's rows: InvalidOperationException naming the table, the row and the fault for
// an empty or broken pattern list, a level without catalogue row, a pattern id without row, a kana that is not
// one kana or lacks a look-alike row, a picture name not in the catalogue or without the kana, or a pattern
// with too few pictures for a creator (one without repeated characters, one of at most six, two in all).
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName);

// For a level written by hand (its writing is read among the shown name's characters): InvalidOperationException
// naming the pattern table and row when the level's asked kana, or a character of a name it may show, has no
// handwriting pattern.
void ValidateHandwriting(const Tables& tables, const std::string& patternTableName, const std::string& comprehensionTestId);

// The pattern row of a level's next question; errors name the table and the level.
const ComprehensionTestCharacterIncorrect1PatternMaster& NextPattern(const Tables& tables, const IHasComprehensionTestId& question);

// The creators name the level table and the pattern table on the template.
#define CHARACTER_INCORRECT_CREATOR_TABLES                                                         \
    std::string m_masterTable = "Master/comprehension_test_character_incorrect_level";             \
    std::string m_patternMasterTable = "Master/comprehension_test_character_incorrect_1_pattern"; \
    Tables GetTables() const { return LoadTables(m_masterTable, m_patternMasterTable); }

// A picture whose name holds the kana once. On level 1 (KanaFillController) it hands the record to the
// template's core 6, the name's characters with the kana's the asked one, which the row shows mirrored.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour, public IKanaFillDrawer {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> AskOnAsync(Platform::Component& core, ComprehensionTestWorkPatternSetupData setupData) override;
    std::optional<int> CorrectIndex() const override;
    CHARACTER_INCORRECT_CREATOR_TABLES

private:
    int m_correctIndex = -1;

public:
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable)
};

// A picture of a short name and the side of the right answer.
class SetupDataCreator2 final : public Sorvel::CacheableBehaviour {
public:
    SetupData2 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    CHARACTER_INCORRECT_CREATOR_TABLES
    PLATFORM_FIELDS(SetupDataCreator2, m_masterTable, m_patternMasterTable)
};

// Two listed pictures and the side of the right one.
class SetupDataCreator3 final : public Sorvel::CacheableBehaviour {
public:
    SetupData3 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    CHARACTER_INCORRECT_CREATOR_TABLES
    PLATFORM_FIELDS(SetupDataCreator3, m_masterTable, m_patternMasterTable)
};

}  // namespace CharacterIncorrect

}  // namespace MyProject
