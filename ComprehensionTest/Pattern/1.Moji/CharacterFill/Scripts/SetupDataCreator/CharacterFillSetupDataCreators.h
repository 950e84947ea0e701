#pragma once
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterFill/Scripts/Common/CharacterFillRows.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterFill/Scripts/SetupData/CharacterFillSetupData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::CharacterFill {

// The question drawers of the levels. Each gives back the earlier record unchanged on review (no picker
// moves); otherwise it checks the level's rows (CheckedLevel) and draws a question from its patterns.
// The tables are set in the template by resource path.
class SetupDataCreatorBase : public Platform::Component {
public:
    Tables GetTables() const { return {m_masterTable, m_patternMasterTable, m_similarMasterTable}; }

protected:
    std::string m_masterTable;
    std::string m_patternMasterTable;
    std::string m_similarMasterTable;
};

// A pattern without repeats, one of its names without repeats, the name and its look-alike misspelling.
class SetupDataCreator1 final : public SetupDataCreatorBase {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable, m_similarMasterTable)
};

// Two patterns without repeats, a picture of each; the one at the correct index spelled right.
class SetupDataCreator2 final : public SetupDataCreatorBase {
public:
    SetupData2 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    PLATFORM_FIELDS(SetupDataCreator2, m_masterTable, m_patternMasterTable, m_similarMasterTable)
};

// A pattern without repeats, a picture of it not shown before in the run, the kana and one look-alike.
class SetupDataCreator3 final : public SetupDataCreatorBase {
public:
    SetupData3 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    PLATFORM_FIELDS(SetupDataCreator3, m_masterTable, m_patternMasterTable, m_similarMasterTable)
};

// Two patterns without repeats, a picture of each with its own kana shown as ○.
class SetupDataCreator4 final : public SetupDataCreatorBase {
public:
    SetupData4 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    PLATFORM_FIELDS(SetupDataCreator4, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::CharacterFill
