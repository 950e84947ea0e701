#pragma once
#include <span>
#include <string>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestKanjiRead1PatternMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/KanjiWordChoice/KanjiWordChoiceController.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiRead/Scripts/SetupData/KanjiReadSetupData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::KanjiRead {

using LevelTable = MasterTableObject<ComprehensionTestLevelChoiceCountMaster>;
using PatternTable = ComprehensionTestKanjiRead1PatternMasterTableObject;

// How a level asks: one word's red kanji read from a column of readings, or words sharing a kanji.
enum class LevelKind { ONE_WORD, SHARED_KANJI };

// The load check of a level's rows: its level row and every pattern row it names (the level one of the
// catalogue's, the question's own at run time). A fault throws MasterDataException naming the table, the
// row and the fault.
//   the level row: present, in the catalogue, pattern ids listed, every id a pattern row, 2..8 buttons;
//   a pattern row: its word a kanji word row, its kanji one character of the word with a reading, a wrong
//   reading, none empty, twice or the right one; shared kanji: another row of its group with its kanji
//   (each such row checked too).
void CheckLevelRows(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName,
                    const std::string& comprehensionTestId, LevelKind kind, std::span<const ComprehensionTestMaster> catalogue);

// The one-word question (review data: the stored one).
class SetupDataCreator1 final : public Platform::Component {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData);

private:
    std::string m_masterTable;         // resource path of the level rows
    std::string m_patternMasterTable;  // resource path of the pattern rows

public:
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable)
};

// The shared-kanji question (review data: the stored one), and it as the kanji word buttons' question: the
// words in a row, each with its readings; the row's title case "two" over two words, "many" over more.
class SetupDataCreator2 final : public Platform::Component, public KanjiWordChoice::ISource {
public:
    SetupData2 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    KanjiWordChoice::Question CreateKanjiWordChoice(const ComprehensionTestWorkPatternSetupData& setupData) const override;

private:
    std::string m_masterTable;
    std::string m_patternMasterTable;

public:
    PLATFORM_FIELDS(SetupDataCreator2, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::KanjiRead
