#pragma once
#include <memory>
#include <string>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceCardsDrawer.h"
#include "ComprehensionTest/Common/SentenceChoice/SentenceColumnDrawer.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceBasic/Scripts/SetupData/SentenceBasicSetupData.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject::SentenceBasic {

using LevelTable = ComprehensionTestLevelChoiceCountMasterTableObject;

// The level table a creator names, loaded and checked once for the run of the app.
std::shared_ptr<const LevelTable> LoadLevels(const std::string& levelTableName);

// The load check: InvalidOperationException naming the table, the row and the fault. A level needs a catalogue row,
// a choice or more and verbs that are in the verb table, whose wrong verbs are there too and read another sentence;
// the level of pictured sentences (controller 5) as many verbs as choices, each with a wrong verb.
void Validate(const LevelTable& levels, const std::string& levelTableName);

#define SENTENCE_BASIC_CREATOR_TABLES                                                   \
    std::string m_masterTable = "Master/comprehension_test_sentence_basic_level";       \
    std::shared_ptr<const LevelTable> GetLevels() const { return LoadLevels(m_masterTable); }

// The asked verb and ChoiceCount - 1 of its wrong verbs (fewer when it has fewer), shuffled.
// Level 2's column: the asked verb's picture, each verb's one-line sentence; a right one reads its whole sentence.
class SetupDataCreator1 final : public Sorvel::CacheableBehaviour, public SentenceColumn::IDrawer {
public:
    SetupData1 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    SentenceColumn::Drawn DrawColumn(const ComprehensionTestWorkPatternSetupData& setupData) const override;

private:
    SENTENCE_BASIC_CREATOR_TABLES
public:
    PLATFORM_FIELDS(SetupDataCreator1, m_masterTable)
};

// ChoiceCount different verbs; the one at a random place keeps its own sentence, each other takes one of its wrong verbs'.
// The cards of level 5: a right card reads its row's whole sentence.
class SetupDataCreator5 final : public Sorvel::CacheableBehaviour, public SentenceCards::IDrawer {
public:
    SetupData5 Create(const ComprehensionTestWorkPatternSetupData& setupData) const;
    SentenceCards::Drawn Draw(const ComprehensionTestWorkPatternSetupData& setupData) const override;

private:
    SENTENCE_BASIC_CREATOR_TABLES
public:
    PLATFORM_FIELDS(SetupDataCreator5, m_masterTable)
};

#undef SENTENCE_BASIC_CREATOR_TABLES

}  // namespace MyProject::SentenceBasic
