// The particle tests' shipped rows: every level row and every sentence row of the two shared tables passes
// the load checks, and every voice a question or its dialog plays has words to say.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComprehensionTest/Pattern/1.Moji/WordParticleGaHaWoNiDe/Scripts/SetupData/WordParticleGaHaWoNiDeSetupData.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHaWaOWoEhe/Scripts/SetupData/WordParticleHaWaOWoEheSetupData.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/SpokenVoice.h"

namespace MyProject {
namespace {

constexpr const char* LEVELS = "Master/comprehension_test_level_word_particle";

template <class Row>
void ExpectPlayable(const std::string& rowTable, const std::string& levelPrefix) {
    SCOPED_TRACE(rowTable);
    const auto levels = ComprehensionTestLevelMaster::LoadTableObject(LEVELS);
    const auto rows = Row::LoadTableObject(rowTable);
    // Only this family's level rows are read against this table.
    std::vector<ComprehensionTestLevelMaster> own;
    for (const ComprehensionTestLevelMaster& level : *levels)
        if (level.ComprehensionTestId().rfind(levelPrefix, 0) == 0) own.push_back(level);
    ASSERT_EQ(own.size(), 5u) << "five levels of " << levelPrefix;
    EXPECT_EQ(ChoiceCharacterQuestions::Creator<Row>::Faults(ComprehensionTestLevelMasterTableObject(own), LEVELS, *rows, rowTable), std::vector<std::string>{});
    for (const Row& row : *rows) EXPECT_TRUE(TestSupport::Spoken(row.VoiceFileName())) << row.VoiceFileName() << " is silent";
}

TEST(WordParticleContent, EveryLevelRowAndSentenceRowPassesTheLoadChecks) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    ExpectPlayable<WordParticleGaHaWoNiDe::Row>("Master/work_particle_1_pattern", "word_particle_ga_ha_wo_ni_de_");
    ExpectPlayable<WordParticleHaWaOWoEhe::Row>("Master/work_correct_hiragana_1_pattern", "word_particle_ha_wa_o_wo_ehe_");
}

// The load check is the one that stops a shipped table with a row that lists its own particle as wrong.
TEST(WordParticleContent, ARowListingItsOwnParticleAsWrongFailsTheCheck) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto shipped = WorkParticle1PatternMaster::LoadTableObject("Master/work_particle_1_pattern");
    std::vector<WorkParticle1PatternMaster> rows = shipped->All();
    const WorkParticle1PatternMaster& first = rows.front();
    rows.push_back(WorkParticle1PatternMaster(first.Text1(), first.Particle(), first.Text2(), first.Particle(), first.IncorrectParticle2(), first.SpritePath(),
                                              first.VoiceFileName(), first.IncorrectVoiceFileName(), first.HasBackground()));
    const auto levels = ComprehensionTestLevelMaster::LoadTableObject(LEVELS);
    const std::vector<std::string> faults = WordParticleGaHaWoNiDe::SetupDataCreator::Faults(*levels, LEVELS, MasterTableObject<WorkParticle1PatternMaster>(rows), "t");
    const std::string expected = "t row " + std::to_string(rows.size() - 1) + ": lists its own particle " + first.Particle() + " as wrong";
    EXPECT_NE(std::find(faults.begin(), faults.end(), expected), faults.end()) << (faults.empty() ? "no fault" : faults.front());
}

}  // namespace
}  // namespace MyProject
