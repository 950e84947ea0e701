#pragma once
#include <optional>
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/Controller/CharacterFillControllerCores.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterSmall/Scripts/Common/CharacterSmallRows.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterSmall/Scripts/SetupData/CharacterSmallSetupData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::CharacterSmall {

// The question drawers. A review gives the stored record back (nothing drawn, no picker moves); otherwise
// the level's rows are checked, a pattern not used yet in the scene is drawn, and pictures not shown
// before in the run whose names pass the level's filter. The tables are set in the template by path.
// Every level runs on KanaFillController: the drawer hands its record to the template's kana-fill core
// (1 to core 6, 2 to core 1, 3 to core 2, 4 to core 3, 5 to core 4, which has no title: the level row gives
// it, the small kana as its "{word}"); a core that does not fit is refused.
class SetupDataCreatorBase : public Platform::Component, public IKanaFillDrawer {
public:
    std::string m_masterTable;
    std::string m_patternMasterTable;

    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> AskOnAsync(Platform::Component& core, ComprehensionTestWorkPatternSetupData setupData) override;
    std::optional<int> CorrectIndex() const override;

private:
    int m_correctIndex = -1;

protected:
    // The record's right index, for the level player.
    void Remember(int correctIndex) { m_correctIndex = correctIndex; }
    Level CheckedLevelOf(const ComprehensionTestWorkPatternSetupData& setupData, int level) const {
        return CheckedLevel(m_masterTable, m_patternMasterTable, setupData.ComprehensionTestId(), level);
    }
};

// One picture; its name's characters; the small kana's first position.
class SetupDataCreator1 final : public SetupDataCreatorBase {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> AskOnAsync(Platform::Component& core, ComprehensionTestWorkPatternSetupData setupData) override;
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable)
};

// One picture; its name and three names with the small kana's first occurrence replaced, shuffled.
class SetupDataCreator2 final : public SetupDataCreatorBase {
public:
    SetupData2 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> AskOnAsync(Platform::Component& core, ComprehensionTestWorkPatternSetupData setupData) override;
    PLATFORM_FIELDS(SetupDataCreator2, m_masterTable, m_patternMasterTable)
};

// Two pictures; the one at the correct index named right, the other with every small kana replaced.
class SetupDataCreator3 final : public SetupDataCreatorBase {
public:
    SetupData3 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> AskOnAsync(Platform::Component& core, ComprehensionTestWorkPatternSetupData setupData) override;
    PLATFORM_FIELDS(SetupDataCreator3, m_masterTable, m_patternMasterTable)
};

// One picture with ○ at the small kana; the small kana and one wrong kana in random order.
class SetupDataCreator4 final : public SetupDataCreatorBase {
public:
    SetupData4 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> AskOnAsync(Platform::Component& core, ComprehensionTestWorkPatternSetupData setupData) override;
    PLATFORM_FIELDS(SetupDataCreator4, m_masterTable, m_patternMasterTable)
};

// Two pictures each hiding one character as ○: the small kana in one, a wrong kana in the other.
class SetupDataCreator5 final : public SetupDataCreatorBase {
public:
    SetupData5 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> AskOnAsync(Platform::Component& core, ComprehensionTestWorkPatternSetupData setupData) override;
    PLATFORM_FIELDS(SetupDataCreator5, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::CharacterSmall
