#pragma once
#include <memory>
#include <string>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceBlankDrawer.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceCardsDrawer.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceColumnDrawer.h"
#include "ComprehensionTest/Common/WriteWord/WriteWordQuestion.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceAdjective/Scripts/SetupData/SentenceAdjectiveSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::SentenceAdjective {

using LevelTable = ComprehensionTestLevelChoiceCountMasterTableObject;
using PatternTable = WorkSentenceAdjective3PatternMasterTableObject;

// The tables a creator names, loaded and checked once for the run of the app.
struct Tables {
    std::shared_ptr<const LevelTable> levels;
    std::shared_ptr<const PatternTable> patterns;
};
Tables LoadTables(const std::string& levelTableName, const std::string& patternTableName);

// The load check: InvalidOperationException naming the table, the row and the fault. A level needs a catalogue
// row, a choice or more and sentences that exist; a sentence two different adjectives and a voice. A level on the kana screens (controller 3 or 5) needs rows whose two adjectives end in different kana
// and whose last kana may be hidden (no small kana, no ー); controller 3 the adjective as word 1 or 2; the
// pictured sentences (controller 4) as many sentences as choices.
void Validate(const LevelTable& levels, const std::string& levelTableName, const PatternTable& patterns, const std::string& patternTableName);

// The place of the adjective's last kana in the row's two-line sentence (its first occurrence there); -1 when
// that kana cannot be hidden.
int HideIndexOf(const WorkSentenceAdjective3PatternMaster& row);

#define SENTENCE_ADJECTIVE_CREATOR_TABLES                                                          \
    std::string m_masterTable = "Master/comprehension_test_sentence_adjective_level";              \
    std::string m_patternMasterTable = "Master/work_sentence_adjective_3_pattern";                 \
    Tables GetTables() const { return LoadTables(m_masterTable, m_patternMasterTable); }

// Two adjectives, the row's and its wrong one, in random order.
// Level 1's blank: the adjective, judged by its text; level 2's column: each adjective in the one-line sentence,
// in red. A right one reads the row's sentence.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour, public SentenceBlank::IDrawer, public SentenceColumn::IDrawer {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    SentenceBlank::Drawn DrawBlank(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    SentenceColumn::Drawn DrawColumn(const ComprehensionTestWorkPatternSetupData& setupData) const override;

private:
    SENTENCE_ADJECTIVE_CREATOR_TABLES
public:
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable, m_patternMasterTable)
};

// ChoiceCount different rows; the sentence at a random place keeps its right adjective, the others take their wrong one.
// The cards of level 4: a right card reads its row's sentence.
class SetupDataCreator4 final : public Sorvel::CacheableBehaviour, public SentenceCards::IDrawer {
public:
    SetupData4 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    SentenceCards::Drawn Draw(const ComprehensionTestWorkPatternSetupData& setupData) const override;

private:
    SENTENCE_ADJECTIVE_CREATOR_TABLES
public:
    PLATFORM_FIELDS(SetupDataCreator4, m_masterTable, m_patternMasterTable)
};

// The last kana of the two adjectives; drawn only from the level's rows whose kana may be hidden.
class SetupDataCreator5 final : public Sorvel::CacheableBehaviour, public SentenceBlank::IDrawer, public WriteWord::ISource {
public:
    SetupData5 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    // Level 3's blank: the kana after the adjective's stem, judged by its text.
    SentenceBlank::Drawn DrawBlank(const ComprehensionTestWorkPatternSetupData& setupData) const override;
    // On the sentence tests' written screen: the ○ at the last kana in the two-line sentence.
    WriteWord::Question CreateWritten(const ComprehensionTestWorkPatternSetupData& setupData) const override;

private:
    SENTENCE_ADJECTIVE_CREATOR_TABLES
public:
    PLATFORM_FIELDS(SetupDataCreator5, m_masterTable, m_patternMasterTable)
};

#undef SENTENCE_ADJECTIVE_CREATOR_TABLES

}  // namespace MyProject::SentenceAdjective
