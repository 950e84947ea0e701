#pragma once
#include <memory>
#include <string>
#include <span>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiOkuriganaMasters.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiOkurigana/Scripts/SetupData/KanjiOkuriganaSetupData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::KanjiOkurigana {

using LevelTable = MasterTableObject<ComprehensionTestLevelChoiceCountMaster>;
using PatternTable = MasterTableObject<WorkKanjiOkurigana1PatternMaster>;

// How a level asks: one word in several forms, or several words one form each.
enum class LevelKind { ONE_WORD, SEVERAL_WORDS };

// The load check of a level's rows: its level row and every pattern row it names (the level one of the
// catalogue's, the question's own at run time). A fault throws
// MasterDataException naming the table, the row and the fault.
//   the level row: present, pattern ids listed, every id a pattern row, 2..8 buttons; one word: every row with
//   a wrong form per other button; several words: an id per button;
//   a pattern row: its word in the kanji words, a wrong form, none the word itself.
void CheckLevelRows(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName,
                    const std::string& comprehensionTestId, LevelKind kind, std::span<const ComprehensionTestMaster> catalogue);

// The question of a one-word level (review data: the stored one).
class SetupDataCreator1 final : public Platform::Component {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData);

private:
    std::string m_masterTable;         // resource path of the level rows
    std::string m_patternMasterTable;  // resource path of the okurigana rows

public:
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable)
};

// The question of a several-word level (review data: the stored one).
class SetupDataCreator2 final : public Platform::Component {
public:
    SetupData2 Create(const ComprehensionTestWorkPatternSetupData& setupData);

private:
    std::string m_masterTable;
    std::string m_patternMasterTable;

public:
    PLATFORM_FIELDS(SetupDataCreator2, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::KanjiOkurigana
