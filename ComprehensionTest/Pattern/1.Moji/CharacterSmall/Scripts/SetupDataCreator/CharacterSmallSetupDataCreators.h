#pragma once
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterSmall/Scripts/Common/CharacterSmallRows.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterSmall/Scripts/SetupData/CharacterSmallSetupData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::CharacterSmall {

// The question drawers. A review gives the stored record back (nothing drawn, no picker moves); otherwise
// the level's rows are checked, a pattern not used yet in the scene is drawn, and pictures not shown
// before in the run whose names pass the level's filter. The tables are set in the template by path.
class SetupDataCreatorBase : public Platform::Component {
public:
    std::string m_masterTable;
    std::string m_patternMasterTable;

protected:
    Level CheckedLevelOf(const ComprehensionTestWorkPatternSetupData& setupData, int level) const {
        return CheckedLevel(m_masterTable, m_patternMasterTable, setupData.ComprehensionTestId(), level);
    }
};

// One picture; its name's characters; the small kana's first position.
class SetupDataCreator1 final : public SetupDataCreatorBase {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable)
};

// One picture; its name and three names with the small kana's first occurrence replaced, shuffled.
class SetupDataCreator2 final : public SetupDataCreatorBase {
public:
    SetupData2 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    PLATFORM_FIELDS(SetupDataCreator2, m_masterTable, m_patternMasterTable)
};

// Two pictures; the one at the correct index named right, the other with every small kana replaced.
class SetupDataCreator3 final : public SetupDataCreatorBase {
public:
    SetupData3 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    PLATFORM_FIELDS(SetupDataCreator3, m_masterTable, m_patternMasterTable)
};

// One picture with ○ at the small kana; the small kana and one wrong kana in random order.
class SetupDataCreator4 final : public SetupDataCreatorBase {
public:
    SetupData4 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    PLATFORM_FIELDS(SetupDataCreator4, m_masterTable, m_patternMasterTable)
};

// Two pictures each hiding one character as ○: the small kana in one, a wrong kana in the other.
class SetupDataCreator5 final : public SetupDataCreatorBase {
public:
    SetupData5 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    PLATFORM_FIELDS(SetupDataCreator5, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::CharacterSmall
