#pragma once
#include <optional>
#include <string>
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/Controller/CharacterFillControllerCores.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterLongVowel/Scripts/Common/CharacterLongVowelRows.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterLongVowel/Scripts/SetupData/CharacterLongVowelSetupData.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::CharacterLongVowel {

// What every creator holds: the question rows (katakana or not, per question) and the pictures with their
// long-vowel spot, by table name. A review returns the stored record; otherwise the question's script comes
// from its row and the rows are drawn without repeats for the run (UsedPatternMasters, over RunTables) and
// none whose picture the level showed while its set has another, never one whose asked kana is the name's
// first character.
// On KanaFillController the drawer hands its record to the template's kana-fill core (1: names, 2:
// captions, 3: the kana of the ○, 4: the captions hiding each other's kana, titled by the level row with
// the asked kana as its "{word}", 5: the written kana, with drawer 3, its handwriting checked first); a
// core that does not fit is refused.
class SetupDataCreatorBase : public Platform::Component, public IKanaFillDrawer {
public:
    std::string m_masterTable;
    std::string m_patternMasterTable;

    std::optional<int> CorrectIndex() const override;

    // Both tables, checked.
    Tables GetTables() const { return LoadTables(m_masterTable, m_patternMasterTable); }

protected:
    // The tables (checked) and the question's script.
    Tables TablesFor(const ComprehensionTestWorkPatternSetupData& setupData, bool& isKatakana) const;

protected:
    // The record's right index, for the level player.
    void Remember(int correctIndex) { m_correctIndex = correctIndex; }

private:
    int m_correctIndex = -1;
};

// One picture: its name beside the name with the right kana's first occurrence replaced by the wrong one.
class SetupDataCreator1 final : public SetupDataCreatorBase {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> AskOnAsync(Platform::Component& core, ComprehensionTestWorkPatternSetupData setupData) override;
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable)
};

// Two pictures of one long-vowel set: the right one's name as it is, the other's with every right kana wrong.
class SetupDataCreator2 final : public SetupDataCreatorBase {
public:
    SetupData2 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> AskOnAsync(Platform::Component& core, ComprehensionTestWorkPatternSetupData setupData) override;
    PLATFORM_FIELDS(SetupDataCreator2, m_masterTable, m_patternMasterTable)
};

// One picture; the ○ at the row's own index; the right and the wrong kana in random order.
class SetupDataCreator3 final : public SetupDataCreatorBase {
public:
    SetupData3 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> AskOnAsync(Platform::Component& core, ComprehensionTestWorkPatternSetupData setupData) override;
    PLATFORM_FIELDS(SetupDataCreator3, m_masterTable, m_patternMasterTable)
};

// Two pictures hiding each other's confusable kana: the second row's right kana is the first one's wrong kana.
class SetupDataCreator4 final : public SetupDataCreatorBase {
public:
    SetupData4 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> AskOnAsync(Platform::Component& core, ComprehensionTestWorkPatternSetupData setupData) override;
    PLATFORM_FIELDS(SetupDataCreator4, m_masterTable, m_patternMasterTable)
};

}  // namespace MyProject::CharacterLongVowel
