#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdsMaster.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/RunHeldTable.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacterManager.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedObjects.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIdsNotReset.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternMasters.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValues.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"

using namespace MyProject;

namespace {

std::vector<int> Draws(int n, const std::function<int()>& draw) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(draw());
    return out;
}

void StartWorkScene() { Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{}); }

struct PatternRow final : IHasPatternIdsMaster {
    std::vector<int> ids;
    const std::vector<int>& PatternIds() const override { return ids; }
};

class Pickers : public ::testing::Test {
protected:
    Platform::Engine engine;
};

}  // namespace

TEST_F(Pickers, EveryValueComesOnceBeforeAnyRepeatAndANewPassNeverStartsWithTheLast) {
    for (const std::vector<int>& pool : {std::vector<int>{7}, {1, 2}, {1, 2, 3}, {4, 8, 15, 16, 23}}) {
        UsedValues used;
        const std::vector<int> draws = Draws(200, [&] { return used.Get(pool, -1); });
        std::vector<int> firstPass(draws.begin(), draws.begin() + static_cast<std::ptrdiff_t>(pool.size()));
        std::sort(firstPass.begin(), firstPass.end());
        EXPECT_EQ(firstPass, pool) << "the first pass hands out the whole pool";
        // What may come next: what this pass has not given; once all is given, all but the last.
        std::set<int> given;
        for (size_t i = 0; i < draws.size(); ++i) {
            if (given.size() == pool.size()) given = {draws[i - 1]};
            if (given.size() == pool.size()) given.clear();
            ASSERT_FALSE(given.contains(draws[i])) << draws[i] << " again at draw " << i << ", pool of " << pool.size();
            given.insert(draws[i]);
        }
        if (pool.size() == 1) {
            EXPECT_TRUE(std::all_of(draws.begin(), draws.end(), [&](int v) { return v == pool[0]; })) << "a pool of one, every time";
        }
    }
}

// A pool spent on every draw (one value) forgets only its own draws: the memory shares pools, and the
// other pool's values still come once each before any repeats (a test's five questions over two tables).
TEST_F(Pickers, ASpentPoolForgetsOnlyWhatItGave) {
    const std::vector<int> many{1, 2, 3, 4};
    const std::vector<int> one{9};
    for (int trial = 0; trial < 20; ++trial) {
        UsedObjects<int> used;
        std::set<int> fromMany;
        for (size_t i = 0; i < many.size(); ++i) {
            fromMany.insert(used.Get(std::span<const int>(many)));
            EXPECT_EQ(used.Get(std::span<const int>(one)), 9);
        }
        EXPECT_EQ(fromMany.size(), many.size()) << "trial " << trial;
    }
}

TEST_F(Pickers, ThreeValuesDrawnInOrderNeverGiveTheLastNext) {
    for (int trial = 0; trial < 30; ++trial) {
        UsedValues used;
        const std::vector<int> pool{1, 2, 3};
        const std::vector<int> pass = Draws(3, [&] { return used.Get(pool); });
        EXPECT_NE(used.Get(pool), pass.back());
    }
}

TEST_F(Pickers, TheMarkersOfNothingLeftAreNeverHandedOut) {
    const std::vector<int> withMarkers{-1, 0, 5, 9};
    for (int i = 0; i < 40; ++i) {
        EXPECT_NE(UsedValuesStatic::Get(withMarkers), -1);
        EXPECT_NE(UsedValuesStatic2::Get(withMarkers), -1);
        const std::vector<int> ids = UsedPatternIds::GetUnusedPatternIds(withMarkers, 2);
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), (std::set<int>{5, 9})) << "the pattern-id forms never give the id 0";
    }
    // UsedValuesStatic's multiple draw fills its slots with -1, so 0 is a value like any other.
    std::vector<int> three = UsedValuesStatic::GetMultiple(withMarkers, 3);
    std::sort(three.begin(), three.end());
    EXPECT_EQ(three, (std::vector<int>{0, 5, 9}));
}

TEST_F(Pickers, AMultipleDrawGivesDifferentValuesAndUpdatesTheMemory) {
    PatternRow row;
    row.ids = {1, 2, 3, 4};
    const std::vector<int> two = UsedPatternIds::GetUnusedPatternIds(row, 2);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    // The two left are handed out next, in either order.
    std::vector<int> next{UsedPatternIds::GetUnusedPatternId(row), UsedPatternIds::Get(row.ids)};
    std::vector<int> all{two[0], two[1], next[0], next[1]};
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, row.ids);
}

TEST_F(Pickers, SceneMemoryIsSharedAcrossTablesAndRenewedWhenAWorkSceneStarts) {
    // Ids of another table in the same scene count as used.
    const int first = UsedPatternIds::Get(std::vector<int>{1, 2});
    EXPECT_EQ(UsedPatternIds::Get(std::vector<int>{first, 7}), 7);

    // After a new scene the id that ended the last one may come first; over many scenes it does.
    bool repeatedAfterRenewal = false;
    for (int scene = 0; scene < 40 && !repeatedAfterRenewal; ++scene) {
        StartWorkScene();
        const int last = UsedPatternIds::Get(std::vector<int>{1, 2});
        StartWorkScene();
        repeatedAfterRenewal = UsedPatternIds::Get(std::vector<int>{1, 2}) == last;
    }
    EXPECT_TRUE(repeatedAfterRenewal);
}

TEST_F(Pickers, RunMemoryOutlastsWorkScenesButNotTheEngine) {
    const int first = UsedPatternIdsNotReset::Get(std::vector<int>{1, 2});
    StartWorkScene();
    EXPECT_EQ(UsedPatternIdsNotReset::Get(std::vector<int>{first, 7}), 7) << "the scene change forgot nothing";

    bool repeatedInAFreshEngine = false;
    for (int run = 0; run < 40 && !repeatedInAFreshEngine; ++run) {
        Platform::Engine fresh;
        repeatedInAFreshEngine = UsedPatternIdsNotReset::Get(std::vector<int>{first, 7}) == first;
    }
    EXPECT_TRUE(repeatedInAFreshEngine) << "each engine starts with no memory";
}

TEST_F(Pickers, RowsAreComparedByIdentity) {
    struct RowA {
        int id;
    };
    struct RowB {
        int id;
    };
    const RowA a1{1}, a2{1};
    const RowB b1{1};
    const std::vector<const RowA*> tableA{&a1, &a2};
    const RowA* firstA = UsedPatternMasters::Get(tableA);
    EXPECT_NE(UsedPatternMasters::Get(tableA), firstA) << "equal rows are different rows";
    EXPECT_EQ(UsedPatternMasters::Get(std::vector<const RowB*>{&b1}), &b1);
    // Both rows of table A are used: the next pass may hand out both again.
    const std::vector<const RowA*> both = UsedPatternMasters::Get(tableA, 2);
    EXPECT_EQ(std::set<const RowA*>(both.begin(), both.end()), (std::set<const RowA*>{&a1, &a2}));
}

// A drawer that reads its table for every question gets, for the run, the rows it read first, so the
// pickers find the rows they handed out; a file that changed is taken as it now reads.
TEST_F(Pickers, ATableReadAgainIsTheOneFirstReadWhileItsRowsReadTheSame) {
    struct Row {
        std::string text;
        std::string ToString() const { return text; }
    };
    using Table = MasterTableObject<Row>;
    const auto read = [](std::vector<std::string> texts) {
        std::vector<Row> rows;
        for (std::string& text : texts) rows.push_back({std::move(text)});
        return std::make_shared<Table>(std::move(rows));
    };
    const std::shared_ptr<Table> first = RunHeldTable::Held("t", read({"a", "b"}));
    EXPECT_EQ(RunHeldTable::Held("t", read({"a", "b"})), first);
    StartWorkScene();
    EXPECT_EQ(RunHeldTable::Held("t", read({"a", "b"})), first) << "held for the run, not the scene";
    EXPECT_EQ(RunHeldTable::Held("t", std::shared_ptr<Table>()), nullptr);
    EXPECT_NE(RunHeldTable::Held("u", read({"a", "b"})), first) << "each name its own";
    std::shared_ptr<Table> held = first;
    for (const std::vector<std::string>& changed : {std::vector<std::string>{"a", "c"}, {"a"}, {"a", "b", "c"}}) {
        const std::shared_ptr<Table> now = RunHeldTable::Held("t", read(changed));
        EXPECT_NE(now, held);
        EXPECT_EQ(now->All().size(), changed.size());
        EXPECT_EQ(RunHeldTable::Held("t", read(changed)), now);
        held = now;
    }
    Platform::Engine fresh;
    EXPECT_NE(RunHeldTable::Held("t", read({"a", "b", "c"})), held) << "each engine starts with none held";
}

TEST_F(Pickers, CharactersOfAStringAreDrawnOneByOne) {
    std::vector<std::string> pass;
    for (int i = 0; i < 3; ++i) pass.push_back(UsedCharacters::UnusedElementAtRandom("あいう"));
    std::sort(pass.begin(), pass.end());
    EXPECT_EQ(pass, (std::vector<std::string>{"あ", "い", "う"}));
    EXPECT_EQ(UsedCharacters::GetCharacterWithoutKatakanaYuWo("ユヲア"), "ア");
    EXPECT_EQ(UsedCharacterManager::Get("かき", [](const std::string& c) { return c == "き"; }), "き");
    EXPECT_EQ(UsedCharacterManager::Get("かき", [](const std::string& c) { return c == "き"; }), "き") << "a pool of one, every time";
}

TEST_F(Pickers, TheDrawWithoutYuAndWoNeverMarksThemUsed) {
    // ア and イ handed out, ユ and ヲ never drawn: the next plain draw of the four must be ユ or ヲ.
    for (int scene = 0; scene < 30; ++scene) {
        StartWorkScene();
        std::set<std::string> drawn{UsedCharacters::GetCharacterWithoutKatakanaYuWo("ユアヲイ"), UsedCharacters::GetCharacterWithoutKatakanaYuWo("ユアヲイ")};
        ASSERT_EQ(drawn, (std::set<std::string>{"ア", "イ"}));
        const std::string next = UsedCharacters::UnusedElementAtRandom("ユアヲイ");
        ASSERT_TRUE(next == "ユ" || next == "ヲ") << next << " in scene " << scene;
    }
}

TEST_F(Pickers, ADrawWithNoCandidateFailsNamingThePickerAndLeavesTheMemoryAsItWas) {
    struct Case {
        const char* picker;
        std::function<void()> draw;
    };
    UsedObjects<std::string> named("SentencePicker");
    const std::vector<Case> cases{
        {"UsedValues", [] { UsedValues().Get(std::vector<int>{}); }},
        {"UsedPatternIds", [] { UsedPatternIds::Get(std::vector<int>{-1, -1}); }},
        {"UsedPatternIds", [] { UsedPatternIds::GetUnusedPatternIds(std::vector<int>{0, 1, 2}, 3); }},
        {"UsedPatternIdsNotReset", [] { UsedPatternIdsNotReset::Get(std::vector<int>{}); }},
        {"UsedValuesStatic", [] { UsedValuesStatic::GetMultiple(std::vector<int>{1, 1, -1}, 2); }},
        {"UsedPatternMasters", [] { UsedPatternMasters::Get(std::vector<const int*>{nullptr}); }},
        {"UsedCharacters", [] { UsedCharacters::UnusedElementAtRandom(std::vector<std::string>{"あ"}, [](const std::string&) { return false; }); }},
        {"UsedCharacters", [] { UsedCharacters::GetCharacterWithoutKatakanaYuWo("ユヲユ"); }},
        {"UsedCharacterManager", [] { UsedCharacterManager::Get("あい", [](const std::string& c) { return c == "か"; }); }},
        {"SentencePicker", [&named] { named.GetMultiple(std::vector<std::string>{"a", "b"}, 3); }},
    };
    for (const Case& c : cases) {
        try {
            c.draw();
            ADD_FAILURE() << c.picker << " handed something out";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.picker), std::string::npos) << e.what();
        }
    }
    // A failed draw forgets nothing: the id drawn before it still counts as used.
    const int first = UsedPatternIds::Get(std::vector<int>{1, 2});
    EXPECT_THROW(UsedPatternIds::Get(std::vector<int>{}), Platform::InvalidOperationException);
    EXPECT_EQ(UsedPatternIds::Get(std::vector<int>{first, 3}), 3);
}

// A task's draw is made again while it gives a question the scene asked; a pool with nothing new keeps
// its last draw, and a new work scene may ask everything again.
TEST_F(Pickers, AScenesTaskIsDrawnAgainUntilItAsksSomethingNew) {
    const struct {
        const char* what;
        std::vector<int> draws;  // what the picker under the draw hands out, in turn
        std::vector<int> asked;  // what the tasks ask
    } cases[] = {
        {"a repeat is drawn again", {1, 2, 1, 3}, {1, 2, 3}},
        {"two repeats in a row", {4, 4, 4, 5}, {4, 5}},
        {"nothing new keeps the last draw", std::vector<int>(2 + AskedInScene::kRedraws, 6), {6, 6}},
    };
    for (const auto& c : cases) {
        StartWorkScene();
        size_t next = 0;
        auto draw = [&] { return c.draws.at(next++); };
        std::vector<int> asked;
        while (asked.size() < c.asked.size()) asked.push_back(AskedInScene::DrawNew(draw, [](int v) { return std::to_string(v); }));
        EXPECT_EQ(asked, c.asked) << c.what;
    }
    StartWorkScene();
    EXPECT_EQ(AskedInScene::DrawNew([] { return 1; }, [](int v) { return std::to_string(v); }), 1) << "a new scene forgets what the last one asked";
    EXPECT_TRUE(AskedInScene::WasAsked("1"));
}

// With answers: a redraw that gives the last task's answer is passed by while another new question
// comes, and taken when it is the only new question the redraws find.
TEST_F(Pickers, ARedrawWithTheLastAnswerIsTakenOnlyWhenNothingElseIsNew) {
    // A drawn question is its letter, its answer the digit after it.
    const struct {
        const char* what;
        std::vector<std::string> draws;
        std::string asked;
    } cases[] = {
        {"another new question with another answer", {"p1", "q1", "p1", "r1", "s2"}, "s2"},
        {"the only new question has the last answer", std::vector<std::string>{"p1", "q1", "p1", "r1"}, "r1"},
        {"nothing new keeps the first draw", std::vector<std::string>{"p1", "q1", "p1", "q1", "p1"}, "p1"},
    };
    for (const auto& c : cases) {
        StartWorkScene();
        size_t next = 0;
        auto draw = [&] { return next < c.draws.size() ? c.draws[next++] : c.draws.back(); };
        const auto question = [](const std::string& v) { return v.substr(0, 1); };
        const auto answer = [](const std::string& v) { return v.substr(1); };
        EXPECT_EQ(AskedInScene::DrawNew(draw, question, answer), "p1");
        EXPECT_EQ(AskedInScene::DrawNew(draw, question, answer), "q1");
        EXPECT_EQ(AskedInScene::DrawNew(draw, question, answer), c.asked) << c.what;
    }
}

// Two pictures side by side ask one question in either order: the second draw, the first one swapped,
// is drawn again.
TEST_F(Pickers, TheSamePartsInAnotherOrderAreAskedAgain) {
    StartWorkScene();
    using Parts = std::vector<std::string>;
    const std::vector<Parts> draws{{"cat", "dog"}, {"cat", "bird"}, {"dog", "cat"}, {"bird", "fish"}};
    size_t next = 0;
    auto task = [&] { return AskedInScene::DrawNew([&] { return draws.at(next++); }, [](const Parts& parts) { return AskedInScene::Unordered(parts); }); };
    EXPECT_EQ(task(), (Parts{"cat", "dog"}));
    EXPECT_EQ(task(), (Parts{"cat", "bird"}));
    EXPECT_EQ(task(), (Parts{"bird", "fish"}));
}
