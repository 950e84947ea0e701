// The particle tests' shipped rows: every level row and every sentence row of the two shared tables passes
// the load checks, and every voice a question or its dialog plays has words to say.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ComprehensionTest/Pattern/1.Moji/WordParticleGaHaWoNiDe/Scripts/SetupData/WordParticleGaHaWoNiDeSetupData.h"
#include "ComprehensionTest/Pattern/1.Moji/WordParticleHaWaOWoEhe/Scripts/SetupData/WordParticleHaWaOWoEheSetupData.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/SpokenVoice.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject {
namespace {

constexpr const char* LEVELS = "Master/comprehension_test_level_word_particle_ga_ha_wo_ni_de";

// A family's drawer checks every row of its level table against its own sentence table.
template <class Row>
void ExpectPlayable(const std::string& levelTable, const std::string& rowTable) {
    SCOPED_TRACE(rowTable);
    const auto levels = ComprehensionTestLevelMaster::LoadTableObject(levelTable);
    const auto rows = Row::LoadTableObject(rowTable);
    ASSERT_EQ(levels->All().size(), 5u) << "five levels in " << levelTable;
    EXPECT_EQ(ChoiceCharacterQuestions::Creator<Row>::Faults(*levels, levelTable, *rows, rowTable), std::vector<std::string>{});
    for (const Row& row : *rows) EXPECT_TRUE(TestSupport::Spoken(row.VoiceFileName())) << row.VoiceFileName() << " is silent";
    // No sentence twice within a level: the kana take turns, so each needs its share of the questions
    // (two rows a question on the two-picture level).
    const std::set<std::string> asked = ChoiceCharacterQuestions::Creator<Row>::Asked(*levels);
    for (const ComprehensionTestLevelMaster& level : *levels) {
        int questions = 0;
        for (const PlayableLevel& playable : PlayableLevels())
            if (playable.levelId == level.ComprehensionTestId()) questions = playable.questionCount;
        if (questions == 0) continue;  // its screen does not ship yet
        const size_t kana = level.PatternIdsString().size();
        const int perQuestion = level.ComprehensionTestId().ends_with("_3") ? 2 : 1;
        const int share = static_cast<int>((static_cast<size_t>(questions) + kana - 1) / kana) * perQuestion;
        for (const std::string& k : level.PatternIdsString()) {
            int own = 0;
            for (const Row& row : *rows)
                if (ChoiceCharacterQuestions::RowRules<Row>::Right(row) == k && ChoiceCharacterQuestions::RowRules<Row>::Belongs(row, asked)) ++own;
            EXPECT_GE(own, share) << level.ComprehensionTestId() << ": " << k << " has " << own << " sentences for " << share << " questions";
        }
    }
}

TEST(WordParticleContent, EveryLevelRowAndSentenceRowPassesTheLoadChecks) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    ExpectPlayable<WordParticleGaHaWoNiDe::Row>(LEVELS, "Master/work_particle_1_pattern");
    ExpectPlayable<WordParticleHaWaOWoEhe::Row>("Master/comprehension_test_level_word_particle_ha_wa_o_wo_ehe", "Master/work_correct_hiragana_1_pattern");
}

// The load check is the one that stops a shipped table with a row that lists its own particle as wrong.
TEST(WordParticleContent, ARowListingItsOwnParticleAsWrongFailsTheCheck) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto shipped = WorkParticle1PatternMaster::LoadTableObject("Master/work_particle_1_pattern");
    std::vector<WorkParticle1PatternMaster> rows = shipped->All();
    const WorkParticle1PatternMaster first = rows.front();  // a copy: the push below may move the rows
    rows.push_back(WorkParticle1PatternMaster(first.Text1(), first.Particle(), first.Text2(), first.Particle(), first.IncorrectParticle2(), first.SpritePath(),
                                              first.VoiceFileName(), first.IncorrectVoiceFileName(), first.HasBackground()));
    const auto levels = ComprehensionTestLevelMaster::LoadTableObject(LEVELS);
    const std::vector<std::string> faults = WordParticleGaHaWoNiDe::SetupDataCreator::Faults(*levels, LEVELS, MasterTableObject<WorkParticle1PatternMaster>(rows), "t");
    const std::string expected = "t row " + std::to_string(rows.size() - 1) + ": lists its own particle " + first.Particle() + " as wrong";
    std::string all;
    for (const std::string& f : faults) all += "[" + f + "]\n";
    EXPECT_NE(std::find(faults.begin(), faults.end(), expected), faults.end()) << "[" << expected << "] not in\n" << all;
}

}  // namespace
}  // namespace MyProject
