#pragma once
#include <optional>
#include <string>
#include <variant>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/Controller/CharacterFillControllerCores.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterFill/Scripts/Common/CharacterFillRows.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterFill/Scripts/SetupData/CharacterFillSetupData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::CharacterFill {

// The question drawers of the levels. Each gives back the earlier record unchanged on review (no picker
// moves); otherwise it checks the level's rows (CheckedLevel) and draws a question from its patterns.
// The tables are set in the template by resource path. On the level's KanaFillController the drawer hands
// its record to the template's core (1 to 4 with drawers 1 to 4; core 5, the written kana, with drawer 3,
// checking the kana's handwriting first); a pair that does not fit is refused. Question<Record>() is the
// record being asked, once drawn.
class SetupDataCreatorBase : public Platform::Component, public IKanaFillDrawer {
public:
    Tables GetTables() const { return {m_masterTable, m_patternMasterTable, m_similarMasterTable}; }
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> AskOnAsync(Platform::Component& core, ComprehensionTestWorkPatternSetupData setupData) override;
    std::optional<int> CorrectIndex() const override;
    template <class Record>
    const Record* Question() const {
        return std::get_if<Record>(&m_question);
    }

private:
    template <class Record, class Creator, class Core>
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> DrawOnAsync(Core& core, ComprehensionTestWorkPatternSetupData setupData);
    std::variant<std::monostate, SetupData1, SetupData2, SetupData3, SetupData4> m_question;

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
