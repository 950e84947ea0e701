// The particle works' shared steps and their tables: the particle and sentence a task draws, the load
// checks, and whether the shipped tables hold enough sentences for a mission without repeats.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/MasterText/MasterText.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Master/Generated/Scripts/Runtime/WorkParticleMasters.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Common/ParticleTaskSteps.h"
#include "Work/Scripts/Pattern/1.Moji/Particle/Scripts/Handwriting/ParticleHandwriting.h"

namespace MyProject {
namespace {

using Pattern1 = WorkParticle1PatternMaster;
using Pattern2 = WorkParticle2PatternMaster;

// Has no behaviour; it only gives Begin a component to hand back as the step's controller.
struct Owner final : Platform::Component {};

// The rows differ only in the words before the particle and the particle itself, so these two are
// what tells one sentence from another in the tests.
Pattern1 Sentence(const std::string& before, const std::string& particle) {
    return Pattern1(before, particle, "あそぶ", "を", "を", "p.png", "v.ogg", "iv.ogg", true);
}

// Runs Particle::Begin directly on small tables built in the test, with no work template or board.
class ParticleSteps : public ::testing::Test {
protected:
    // Announces a new work scene. After it the particles are dealt out afresh, while the record of
    // sentences already shown carries on.
    void StartWorkScene() { Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{}); }
    WorkMixPatternSetupData SetupData(int taskId) const { return WorkMixPatternSetupData(nullptr, WorkId("W_PARTICLE_TEST"), MissionNumber(1), taskId, 1, false, true); }
    struct Tables {
        Particle::Table<WorkParticle1Master> tasks;
        Particle::Table<Pattern1> patterns;
    };
    static Tables Given(std::vector<WorkParticle1Master> tasks, std::vector<Pattern1> patterns) {
        return {std::make_shared<const WorkParticle1MasterTableObject>(std::move(tasks)),
                std::make_shared<const WorkParticle1PatternMasterTableObject>(std::move(patterns))};
    }
    // The setup's task id chooses the task row. minRows is how many sentences each particle in the
    // task table must have; a work that joins two sentences in one task needs 2.
    std::shared_ptr<Particle::Particle1Task> Begin(Tables& tables, int taskId, int minRows = 1) {
        return Particle::Begin(owner, SetupData(taskId), tables.tasks, tables.patterns, minRows);
    }

    // Members are initialised in the order they are declared, so the engine has to stay above the
    // owner, whose node is created while the engine exists.
    Platform::Engine engine;
    Owner* owner = Platform::Node::Create("Owner")->AddComponent<Owner>();
};

// The split goes by character, not by byte, since one kana takes several bytes in UTF-8. The
// joined string must stay readable from the row as well.
TEST_F(ParticleSteps, ParticlesOfATaskAreItsStringCharacterByCharacterInOrder) {
    struct Case { const char* particles; std::vector<std::string> expected; };
    for (const Case& c : {Case{"がを", {"が", "を"}}, Case{"に", {"に"}}, Case{"へとで", {"へ", "と", "で"}}}) {
        const WorkParticle1Master row(1, c.particles);
        EXPECT_EQ(row.Particles(), c.expected) << c.particles;
        EXPECT_EQ(row.ParticlesString(), c.particles);
    }
}

TEST_F(ParticleSteps, TheTasksOfAWorkSceneGiveEveryParticleOfTheirRowBeforeOneComesAgainEachWithASentenceOfIt) {
    auto tables = Given({WorkParticle1Master(1, "がをに"), WorkParticle1Master(2, "で")},
                         {Sentence("いぬ", "が"), Sentence("ねこ", "が"), Sentence("ほん", "を"), Sentence("みず", "を"), Sentence("いす", "に"),
                          Sentence("かわ", "で")});
    // Each work scene starts the particles afresh.
    for (int scene = 0; scene < 2; ++scene) {
        StartWorkScene();
        std::set<std::string> drawn;
        // Three draws for a row of three particles: the set can hold all three only if none of
        // them came twice.
        for (int task = 0; task < 3; ++task) {
            auto step = Begin(tables, 1);
            ASSERT_NE(step->patternMaster, nullptr);
            EXPECT_EQ(step->patternMaster->Particle(), step->particle) << "the sentence asks the drawn particle";
            EXPECT_EQ(step->controller, owner);
            EXPECT_NE(step->workVoicePlayer, nullptr);
            drawn.insert(step->particle);
        }
        EXPECT_EQ(drawn, (std::set<std::string>{"が", "を", "に"})) << "scene " << scene;
    }
    // The second row has で as its only particle, so the result is certain whatever was drawn
    // before.
    EXPECT_EQ(Begin(tables, 2)->particle, "で") << "the row of the setup's task id";
}

TEST_F(ParticleSteps, ASentenceShownOnceComesAgainOnlyWhenItsParticleHasNoOtherEvenInALaterWorkScene) {
    auto tables = Given({WorkParticle1Master(1, "が")}, {Sentence("いぬ", "が"), Sentence("ほん", "を"), Sentence("ねこ", "が"), Sentence("はな", "が")});
    // Sentences are told apart by the address of their row, which works because every draw uses
    // the same tables.
    std::set<const Pattern1*> shown;
    for (int task = 0; task < 3; ++task) {
        // A new scene starts before each draw, so the test fails if the record of shown sentences
        // is cleared together with the turn of the particles. With three sentences for が and three
        // draws, each has to come exactly once; the を row never fits this task.
        StartWorkScene();
        shown.insert(Begin(tables, 1)->patternMaster);
    }
    EXPECT_EQ(shown.size(), 3u) << "the three sentences of が, each once";
}

// Begin checks the whole task table and not just the task asked for: each case starts task 1, yet
// the message may name task 2 or 3.
TEST_F(ParticleSteps, TablesWithoutAParticleOrWithTooFewSentencesAreRefusedNamingTheTask) {
    struct Case { std::vector<WorkParticle1Master> tasks; int minRows; const char* message; };
    const std::vector<Case> cases{
        {{WorkParticle1Master(1, "が"), WorkParticle1Master(3, "")}, 1, "the given task table: task 3: no particle"},
        {{WorkParticle1Master(1, "がに")}, 1, "the given task table: task 1: the particle に needs 1 sentences, the table has 0"},
        {{WorkParticle1Master(1, "が"), WorkParticle1Master(2, "を")}, 2, "the given task table: task 2: the particle を needs 2 sentences, the table has 1"},
    };
    for (const Case& c : cases) {
        // These sentences give が two rows, を one and に none. With a minimum of 2, task 1 therefore
        // passes on が and the refusal falls on を in task 2.
        auto tables = Given(c.tasks, {Sentence("いぬ", "が"), Sentence("ねこ", "が"), Sentence("ほん", "を")});
        try {
            Begin(tables, 1, c.minRows);
            // Reached only when Begin accepts the tables. It records the failure without leaving
            // the test, so the remaining cases still run.
            ADD_FAILURE() << c.message;
        } catch (const MasterDataException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// ---- The shipped tables ----------------------------------------------------------------------------

// The most times one particle is drawn in a mission of five tasks when the row gives k in turn.
size_t MostDrawsInAMission(size_t k) { return (5 + k - 1) / k; }

// Checks a task table against its sentence table. sentencesPerTask is the number of sentences one
// task uses up, so it scales the number each particle needs.
template <class TaskRow, class Pattern>
void ExpectEnoughSentencesPerMission(const std::string& tasksPath, const std::string& patternsPath, size_t sentencesPerTask) {
    const auto tasks = TaskRow::LoadTableObject(tasksPath);
    const auto patterns = Pattern::LoadTableObject(patternsPath);
    std::set<int> ids;
    for (const TaskRow& row : *tasks) {
        ids.insert(row.TaskId());
        const std::vector<std::string>& particles = row.Particles();
        ASSERT_FALSE(particles.empty()) << tasksPath << " task " << row.TaskId();
        // The particles of a row must differ, because the count below takes each to come once per
        // round. One listed twice would be drawn more often than that count allows.
        EXPECT_EQ(std::set<std::string>(particles.begin(), particles.end()).size(), particles.size()) << tasksPath << " task " << row.TaskId();
        for (const std::string& particle : particles) {
            const size_t count = static_cast<size_t>(std::count_if(patterns->begin(), patterns->end(), [&](const Pattern& p) { return p.Particle() == particle; }));
            // The division rounds up: a lone particle is drawn 5 times in a mission, one of two at
            // most 3 times, one of three at most 2. A lone particle at two sentences per task thus
            // needs 10 sentences.
            EXPECT_GE(count, MostDrawsInAMission(particles.size()) * sentencesPerTask) << tasksPath << " task " << row.TaskId() << " " << particle;
        }
    }
    // Comparing the whole set of ids finds a gap as well as an id outside 1 to 50.
    std::set<int> expected;
    for (int id = 1; id <= 50; ++id) expected.insert(id);
    EXPECT_EQ(ids, expected) << tasksPath << ": ten missions of five tasks";
}

class ParticleTables : public ::testing::Test {
protected:
    Platform::Engine engine;
    // Points master loading at the shipped data for as long as the fixture lives, so the table
    // paths in these tests resolve there.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};

TEST_F(ParticleTables, EveryShippedTaskHasEnoughSentencesOfEachParticleForAMissionWithoutRepeats) {
    // The line work of the first family joins two sentences of one particle per task.
    ExpectEnoughSentencesPerMission<WorkParticle1Master, Pattern1>("Master/work_particle_1", "Master/work_particle_1_pattern", 2);
    ExpectEnoughSentencesPerMission<WorkParticle2Master, Pattern2>("Master/work_particle_2", "Master/work_particle_2_pattern", 1);
    const auto tasks = WorkParticle1Master::LoadTableObject("Master/work_particle_1");
    for (const WorkParticle1Master& row : *tasks) {
        // Splits the row's string again and compares it with the particles stored in the table, so
        // the two cannot drift apart unnoticed.
        EXPECT_EQ(row.Particles(), WorkParticle1Master(row.TaskId(), row.ParticlesString()).Particles()) << "stored particles of task " << row.TaskId();
        // Length counts characters. Particles of this family are a single kana, while the second
        // family also has longer ones such as まで.
        for (const std::string& particle : row.Particles()) EXPECT_EQ(MasterText::Length(particle), 1);
    }
}

TEST_F(ParticleTables, EveryLongerParticleSentenceOffersTwoOtherSingleKanaAsWrongParticles) {
    // The fill work shows three choices; the handwriting work asks a wrong kana against every kana it may hide.
    const auto patterns = Pattern2::LoadTableObject("Master/work_particle_2_pattern");
    for (const Pattern2& row : *patterns) {
        // A row may list its own particle or repeat a wrong one, so only distinct particles other
        // than the right one count. For まで, a list of まで, が, が would leave one and fail.
        std::set<std::string> others;
        for (const std::string& wrong : row.IncorrectParticles()) {
            EXPECT_EQ(MasterText::Length(wrong), 1) << row.CorrectMultilineSentence() << " " << wrong;
            if (wrong != row.Particle()) others.insert(wrong);
        }
        EXPECT_GE(others.size(), 2u) << row.CorrectMultilineSentence();
        // The check reports a problem as text and returns an empty string when it has none.
        // Comparing the strings puts its message into the test output.
        EXPECT_EQ(ParticleHandwriting::CheckWrongSamples(row), "") << row.CorrectMultilineSentence();
        EXPECT_FALSE(row.SpritePaths().empty()) << row.CorrectMultilineSentence();
    }
}

}  // namespace
}  // namespace MyProject
