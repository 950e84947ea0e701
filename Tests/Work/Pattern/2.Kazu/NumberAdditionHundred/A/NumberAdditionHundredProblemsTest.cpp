// The problems of the additions up to one hundred: the two pickers on small tables that show their
// faults (a total with one problem, a content error, a second addend already used), the round-ten
// choices, and the shipped task, problem and picture rows against the limits the layouts rely on.
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/AdditionHundredMaster/Master/Generated/Scripts/Runtime/WorkNumberAdditionHundredTaskMasters.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/NumberWorkMaster/Master/Generated/Scripts/Runtime/UpToHundredSpriteMaster.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionRoundNumber/Common/NumberAdditionRoundNumberUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToHundred/Common/NumberAdditionUpToHundredUtils.h"

namespace {

using namespace MyProject;
namespace Round = NumberAdditionRoundNumber;
namespace UpTo = NumberAdditionUpToHundred;

const char* const PROBLEMS = "Master/work_number_addition_up_to_hundred_pattern";

// A work scene starts: its pickers forget what earlier tests drew.
struct Scene {
    Scene() { Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{}); }
    Platform::Engine engine;
};

Round::Problems Table(const std::vector<std::pair<int, int>>& facts) {
    std::vector<WorkNumberAddition1PatternMaster> rows;
    for (auto [left, right] : facts) rows.emplace_back(left, right);
    return Round::Problems(std::move(rows));
}

std::string Message(const std::function<void()>& call) {
    try {
        call();
    } catch (const Platform::InvalidOperationException& e) {
        return e.what();
    }
    return "";
}

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(MasterTest::RepoDir() / path);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// A total with one problem finds it whatever second addends the work scene has used: the draw goes on
// past the used ones and the picker starting over.
TEST(NumberAdditionRoundNumberUtils, ATotalWithOneProblemIsFoundAfterItsAddendWasUsed) {
    Scene scene;
    const Round::Tasks tasks({{1, {20}}});
    const Round::Problems problems = Table({{10, 10}, {20, 10}, {10, 20}, {30, 40}});
    for (int k = 0; k < 12; ++k) {
        const auto& problem = Round::GetPatternMaster(tasks, problems, 1);
        EXPECT_EQ(problem.LeftNumber(), 10);
        EXPECT_EQ(problem.RightNumber(), 10);
        UsedValuesStatic2::Get(Round::RIGHT_NUMBERS);  // another draw of the scene in between
    }
}

// Within one work scene the eight second addends each come once before any repeats, and a total with
// several problems takes the one with the drawn addend.
TEST(NumberAdditionRoundNumberUtils, SecondAddendsDoNotRepeatWithinAWorkScene) {
    Scene scene;
    const Round::Tasks tasks({{4, {100}}});
    std::vector<std::pair<int, int>> facts;
    for (int right : Round::RIGHT_NUMBERS) facts.push_back({100 - right, right});
    const Round::Problems problems = Table(facts);
    std::set<int> rights;
    for (int k = 0; k < 8; ++k) {
        const auto& problem = Round::GetPatternMaster(tasks, problems, 4);
        EXPECT_EQ(problem.TotalNumber(), 100);
        rights.insert(problem.RightNumber());
    }
    EXPECT_EQ(rights.size(), 8u);
}

// Two totals alternate: the last one drawn is kept out once when the picker starts over.
TEST(NumberAdditionRoundNumberUtils, TwoTotalsAlternate) {
    Platform::Engine engine;
    const Round::Tasks tasks({{2, {30, 40}}});
    const Round::Problems problems = Table({{20, 10}, {10, 20}, {30, 10}, {20, 20}, {10, 30}});
    int last = Round::GetPatternMaster(tasks, problems, 2).TotalNumber();
    for (int k = 0; k < 6; ++k) {
        const int total = Round::GetPatternMaster(tasks, problems, 2).TotalNumber();
        EXPECT_NE(total, last);
        last = total;
    }
}

// Content errors name the task and the number, before anything is drawn.
TEST(NumberAdditionHundredPickers, RowsTheProblemsCannotServeAreRefusedNamingTaskAndNumber) {
    Platform::Engine engine;
    const Round::Problems problems = Table({{10, 10}, {20, 90}, {30, 5}, {34, 6}, {40, 9}, {50, 1}});
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string named;
    };
    const std::vector<Case> cases{
        {"a total no problem has", [&] { Round::GetPatternMaster(Round::Tasks({{7, {20, 60}}}), problems, 7); }, "task 7: no problem with the total 60"},
        {"a total only a second addend of 90 makes", [&] { Round::GetPatternMaster(Round::Tasks({{8, {110}}}), problems, 8); }, "task 8: no problem with the total 110"},
        {"a round-ten task without a row", [&] { Round::GetPatternMaster(Round::Tasks({{1, {20}}}), problems, 9); }, "task id 9"},
        {"tens no problem has", [&] { UpTo::GetPatternMaster(UpTo::Tasks({{3, {55, 61}}}), problems, 3); }, "task 3, number 61"},
        {"tens whose problems carry", [&] { UpTo::GetPatternMaster(UpTo::Tasks({{5, {38}}}), problems, 5); }, "task 5, number 38: the problem 34 + 6 carries"},
        {"tens only a second addend of 9 serves", [&] { UpTo::GetPatternMaster(UpTo::Tasks({{6, {45}}}), problems, 6); }, "task 6, number 45"},
        {"an up-to-hundred task without a row", [&] { UpTo::GetPatternMaster(UpTo::Tasks({{1, {50}}}), problems, 2); }, "task id 2"},
    };
    for (const Case& c : cases) EXPECT_NE(Message(c.call).find(c.named), std::string::npos) << c.what << ": " << Message(c.call);
}

// The first addend has the drawn number's tens; the second addend is 1 to 8 and does not repeat within
// the work scene.
TEST(NumberAdditionUpToHundredUtils, TheFirstAddendHasTheNumbersTens) {
    Scene scene;
    std::vector<std::pair<int, int>> facts{{19, 9}, {20, 9}};
    for (int right : UpTo::RIGHT_NUMBERS) facts.insert(facts.end(), {{30, right}, {31 + (right % 2), right}, {60, right}});
    const Round::Problems problems = Table(facts);
    const UpTo::Tasks tasks({{1, {35, 67}}});
    std::set<int> rights;
    for (int k = 0; k < 8; ++k) {
        const auto& problem = UpTo::GetPatternMaster(tasks, problems, 1);
        EXPECT_TRUE(problem.LeftNumber() / 10 == 3 || problem.LeftNumber() / 10 == 6) << problem.LeftNumber();
        rights.insert(problem.RightNumber());
    }
    EXPECT_EQ(rights.size(), 8u);
}

// A number and an addend that make no problem are both drawn again: with the one addend of the tens 1
// used up, a number of those tens gives way to the other number instead of waiting for that addend.
TEST(NumberAdditionUpToHundredUtils, ADrawWithoutAProblemDrawsTheNumberAgainWithTheAddend) {
    Scene scene;
    std::vector<std::pair<int, int>> facts{{11, 1}};
    for (int right : UpTo::RIGHT_NUMBERS) facts.push_back({21, right});
    const Round::Problems problems = Table(facts);
    const UpTo::Tasks tasks({{1, {15, 25}}});
    for (int round = 0; round < 24; ++round) {
        Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
        UsedValuesStatic2::Get(std::vector<int>{1});  // the work scene has used the addend 1
        const auto& problem = UpTo::GetPatternMaster(tasks, problems, 1);
        EXPECT_EQ(problem.LeftNumber(), 21) << "round " << round << ": " << problem.LeftNumber() << " + " << problem.RightNumber();
        EXPECT_NE(problem.RightNumber(), 1);
    }
}

// Round-ten choices: the right number and two multiples of the step at most two steps away.
TEST(NumberAdditionRoundNumberUtils, ChoicesAreNearMultiplesOfTheStep) {
    Platform::Engine engine;
    struct Case {
        int correct;
        std::set<int> allowed;
    };
    for (const Case& c : {Case{10, {10, 20, 30}}, Case{20, {10, 20, 30, 40}}, Case{80, {60, 70, 80, 90}}, Case{90, {70, 80, 90}},
                          Case{100, {80, 90, 100}}}) {
        for (int k = 0; k < 20; ++k) {
            const std::vector<int> choices = Round::ChoiceNumbers(c.correct, 10);
            const std::set<int> distinct(choices.begin(), choices.end());
            EXPECT_EQ(choices.size(), 3u);
            EXPECT_EQ(distinct.size(), 3u) << c.correct;
            EXPECT_TRUE(distinct.count(c.correct)) << c.correct;
            for (int n : choices) EXPECT_TRUE(c.allowed.count(n)) << c.correct << ": " << n;
        }
    }
    EXPECT_THROW(Round::ChoiceNumbers(50, 0), Platform::ArgumentOutOfRangeException);
}

// Every shipped task id 1-50 has one row; every number is in its family's range and serves the picker.
TEST(NumberAdditionHundredContent, TheShippedTaskRowsStayInTheirLimits) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const auto problems = WorkNumberAddition1PatternMasterTableObject::Load(PROBLEMS);
    const auto round = WorkNumberAdditionRoundNumber1Master::LoadTableObject("Master/work_number_addition_round_number_1");
    const auto upTo = WorkNumberAdditionUpToHundred1Master::LoadTableObject("Master/work_number_addition_up_to_hundred_1");
    auto ids = [](const auto& rows) {
        std::map<int, int> count;
        for (const auto& row : rows) ++count[row.TaskId()];
        return count;
    };
    std::map<int, int> expected;
    for (int id = 1; id <= 50; ++id) expected[id] = 1;
    EXPECT_EQ(ids(round->All()), expected);
    EXPECT_EQ(ids(upTo->All()), expected);
    for (const auto& row : round->All()) {
        SCOPED_TRACE(row.ToString());
        EXPECT_GE(row.TotalNumbers().size(), 3u) << "too few totals to vary a mission";
        for (int total : row.TotalNumbers()) {
            EXPECT_TRUE(total >= 20 && total <= 100 && total % 10 == 0) << total;
        }
        EXPECT_NO_THROW(Round::CheckTaskRow(row, *problems));
    }
    for (const auto& row : upTo->All()) {
        SCOPED_TRACE(row.ToString());
        EXPECT_GE(row.TotalNumbers().size(), 2u);
        for (int number : row.TotalNumbers()) EXPECT_TRUE(number >= 10 && number <= 99) << number;
        EXPECT_NO_THROW(UpTo::CheckTaskRow(row, *problems));
    }
}

// The picture rows: enough things that a mission does not meet one twice, each with a name, a voice the
// voice table speaks and both pictures in the picture manifest.
TEST(NumberAdditionHundredContent, EveryThingHasItsNameVoiceAndPictures) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const nlohmann::json voices = ReadJson("Resources/Voice/voice_table.json")["voices"];
    std::set<std::string> pictures;
    // Held in a variable: a loop over a member of a temporary would read the destroyed document.
    const nlohmann::json manifest = ReadJson("Resources/Pictures/manifest.json");
    for (const auto& picture : manifest["pictures"]) pictures.insert(picture["path"].get<std::string>());
    const auto& rows = UpToHundredSpriteMasterTable::All();
    EXPECT_GE(rows.size(), 8u);
    std::set<std::string> names;
    for (const UpToHundredSpriteMaster& row : rows) {
        SCOPED_TRACE(row.UpToHundredSpriteId());
        EXPECT_TRUE(names.insert(row.Name()).second) << "two things named " << row.Name();
        const std::string voice = row.VoiceFileName().substr(0, row.VoiceFileName().rfind(".ogg"));
        EXPECT_TRUE(voices.contains(voice)) << row.VoiceFileName();
        for (const std::string& path : {row.TenSpritePath(), row.OneSpritePath()})
            EXPECT_TRUE(pictures.count(path.substr(0, path.size() - 4))) << path;
    }
}

}  // namespace
