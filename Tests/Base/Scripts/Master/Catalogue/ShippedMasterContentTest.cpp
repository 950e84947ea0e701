/*
 * Holds the shipped JSON tables to what the content build computes and to the rules the works rely
 * on: distinct kana, one blank a sentence, enough rows and resolved references. Raw text is read
 * straight from the repository folder, while typed rows are loaded through the resource root that
 * the fixture sets. The last test covers the failures, where a missing table and a damaged one
 * throw different exceptions.
 */
#include <gtest/gtest.h>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <nlohmann/json.hpp>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/WorkCorrectHiragana1PatternMaster.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMasters.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Scripts/Master/ContentBuild/MasterContentTables.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Master/Referenced/ReferencedMasterTable.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"

using namespace MyProject;

namespace {
// A file that cannot be opened yields an empty string and no exception, which is what the callers'
// checks on emptiness and size build on. Binary mode keeps the bytes as stored.
std::string ReadTable(const std::string& name) {
    std::ifstream in(MasterTest::RepoDir() / "Resources" / "Master" / (name + ".json"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
struct ShippedContent : ::testing::Test {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};
}  // namespace

TEST_F(ShippedContent, EveryTableIsWhatTheContentBuildWritesWithASource) {
    for (const auto& [name, rebuild] : MasterContentTables::All()) {
        const std::string text = ReadTable(name);
        ASSERT_FALSE(text.empty()) << name << " is not shipped";
        // A table without a source key reads as an empty source and fails here too, while text
        // that is no JSON throws.
        EXPECT_FALSE(nlohmann::json::parse(text).value("source", "").empty()) << name << " says where it came from";
        // Both functions get the same text, so a difference can only come from values the rebuild
        // derives anew. A table listed in All but not in AsStored makes at() throw.
        const std::string stored = MasterContentTables::AsStored().at(name)(text, name);
        EXPECT_EQ(rebuild(text, name), stored) << name << ": stored derived values differ from what the rows compute";
    }
}

TEST_F(ShippedContent, KanaPoolsCoverBothSyllabariesAndEachCorrectHiraganaRowHasOneBlank) {
    auto pools = LoadReferencedMasterTable<WorkCharacterLevel2Master>("Master/work_character_level_2", &WorkCharacterLevel2Master::ParseTable);
    std::set<std::string> seen;
    for (const auto& row : pools->All()) {
        if (row.TaskId() > 10) continue;
        // A refused insert means a character turned up twice. Together with the count of 46 below,
        // each character is covered exactly once by the rows up to task 10.
        for (const std::string& c : MasterText::Characters(row.Hiraganas())) EXPECT_TRUE(seen.insert(c).second) << c;
    }
    EXPECT_EQ(seen.size(), 46u);
    auto katakana = LoadReferencedMasterTable<WorkKatakanaLevel3Master>("Master/work_katakana_level_3", &WorkKatakanaLevel3Master::ParseTable);
    // Only the last row is measured, so the row that holds the full set has to stay at the end.
    EXPECT_EQ(MasterText::Length(katakana->All().back().Katakanas()), 46);

    auto correct = WorkCorrectHiragana1PatternMaster::LoadTableObject("Master/work_correct_hiragana_1_pattern");
    std::set<int> ids;
    for (const auto& row : correct->All()) {
        EXPECT_TRUE(ids.insert(row.PatternId()).second) << row.PatternId();
        // The blank is written as x, and the length lost by removing it counts the blanks: かxす
        // goes from 3 characters to 2, which gives 1.
        EXPECT_EQ(MasterText::Length(row.Text()) - MasterText::Length(MasterText::ReplaceAll(row.Text(), "x", "")), 1) << row.Text();
        EXPECT_NE(row.Correct(), row.Incorrect());
    }
    auto similar = ComprehensionTestCharacterSimilarMaster::LoadTableObject("Master/comprehension_test_character_similar");
    for (const auto& row : similar->All()) EXPECT_FALSE(row.SimilarCharacters().empty()) << row.Character();
}

TEST_F(ShippedContent, WordRowsAreEnoughForAMissionWithoutRepeatsAndKeepTheirInvariants) {
    const int tasks = MyProjectConst::TASK_COUNT;
    for (const auto& [name, rebuild] : MasterContentTables::All()) {
        // A test's level rows (one a level) are no sentence rows, whatever their family is called.
        if (name.rfind("comprehension_test_", 0) == 0) continue;
        // rfind with position 0 tests for a prefix, whereas "particle" may stand anywhere in the
        // name.
        if (name.rfind("work_sentence_", 0) != 0 && name.find("particle") == std::string::npos && name != "work_verb_pattern" &&
            name != "work_onomatopoeia_1_pattern")
            continue;
        // Two missions' worth of rows is the minimum. A table without m_all counts as size 0 and
        // fails.
        EXPECT_GE(nlohmann::json::parse(ReadTable(name))["m_all"].size(), static_cast<size_t>(2 * tasks)) << name;
    }
    auto particles = WorkParticle2PatternMaster::LoadTableObject("Master/work_particle_2_pattern");
    // Searching bytes is enough, since no byte of a multi-byte UTF-8 character equals an ASCII x.
    for (const auto& row : particles->All())
        for (const std::string& word : {row.Word1(), row.Word2(), row.Word3()}) EXPECT_EQ(word.find('x'), std::string::npos) << word;
    for (const WorkVerbPatternMaster& verb : WorkVerbPatternMasterTable::All())
        for (const auto* wrong : verb.IncorrectMixVerbPatternMasters()) EXPECT_NE(wrong, nullptr) << verb.Text();
}

TEST(ReferencedTables, MissingAndDamagedFilesFailNamingTheTable) {
    MasterTest::RootScope root(MasterTest::ShippedRoot());
    MasterTest::ErrorLines errors;
    EXPECT_THROW(WorkParticle1PatternMaster::LoadTableObject("Master/no_such_table"), MasterTableMissingException);
    // Caught by hand because the message matters: it has to give the table and the row index.
    try {
        // The seal table's rows are not correct-hiragana rows.
        WorkCorrectHiragana1PatternMaster::LoadTableObject("Master/seal");
        FAIL();
    } catch (const MasterDataException& e) {
        EXPECT_NE(std::string(e.what()).find("seal row 0"), std::string::npos) << e.what();
    }
}
