/*
 * Checks what queries on a local document store return: order by value and then by id, equality
 * filters, limits and counts. The fixture opens a database in a temporary folder for each test,
 * and the tests write documents, run a query and compare the ids that come back. Expected results
 * are written out by hand or, for the large collections, computed in memory by filtering, sorting
 * and cutting the same documents. The last test covers queries that are refused while they are
 * being built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "Platform/Cloud/DocumentDatabase.h"
#include "Platform/Cloud/LocalDocumentStore.h"
#include "CloudTestSupport.h"

using namespace Platform;
using namespace Platform::Cloud;
using CloudTest::Done;

namespace {

// m_folder is declared before m_db, so it exists when the constructor takes its path and outlives
// the database that has its files there.
class QueryTest : public ::testing::Test {
protected:
    QueryTest() {
        LocalDocumentStore::Settings s;
        s.dataFolder = m_folder.Path();
        m_db = std::make_unique<DocumentDatabase>(LocalDocumentStore::Open(s));
    }
    CollectionRef Logs() { return m_db->Collection("play/v1/users/u1/players/p1/selectionWorkPlayLogs"); }
    static std::vector<std::string> Ids(const QueryResult& r) {
        std::vector<std::string> ids;
        for (const auto& d : r) ids.push_back(d.Id());
        return ids;
    }

    CloudTest::TempFolder m_folder;
    std::unique_ptr<DocumentDatabase> m_db;
};

}  // namespace

TEST_F(QueryTest, NewestHundredPlayLogsComeFirstOfHundredFifty) {
    // Written in shuffled order so the id order and insertion order say nothing about time.
    std::vector<int> order(150);
    // 67 and 150 share no factor, so this visits each number from 0 to 149 once: 0, 67, 134, 51
    // and so on.
    for (int i = 0; i < 150; ++i) order[i] = (i * 67) % 150;
    for (int i : order) {
        Done(Logs().AddAsync({{"a", "work-1"}, {"b", 1 + i % 10}, {"c", Value::ServerTimestamp()}, {"d", 0},
                              {"e", Timestamp{1'700'000'000 + i, 0}}}));
    }
    auto result = Done(Logs().OrderBy("e", Direction::Descending).Limit(100).GetAsync());
    ASSERT_EQ(result.Size(), 100u);
    for (size_t k = 0; k < result.Size(); ++k) {
        // The newest document has offset 149, so position 0 expects 149 and position 99 expects
        // 50.
        EXPECT_EQ(result.documents[k].Get("e").AsTimestamp(), (Timestamp{1'700'000'000 + 149 - static_cast<int64_t>(k), 0})) << k;
    }
    auto oldest = Done(Logs().OrderBy("e").Limit(3).GetAsync());
    ASSERT_EQ(oldest.Size(), 3u);
    EXPECT_EQ(oldest.documents[0].Get("e").AsTimestamp()->seconds, 1'700'000'000);
    EXPECT_EQ(oldest.documents[2].Get("e").AsTimestamp()->seconds, 1'700'000'002);
}

// Values of different types sort by type first: null, booleans, numbers, timestamps, text, lists.
// Integers and doubles share one number order with NaN at its start, so 1.5 falls between -3 and
// 2. The timestamp stays behind the numbers although its seconds are negative. 2 and 2.0 tie, and
// the ids "int2" and "tieB" decide. "nokey" has no field `k` and is left out of the result.
TEST_F(QueryTest, OrderingAcrossTypesTiesAndMissingFields) {
    auto c = Logs();
    Done(c.Document("text").SetAsync({{"k", "abc"}}));
    Done(c.Document("time").SetAsync({{"k", Timestamp{-1, 0}}}));
    Done(c.Document("int2").SetAsync({{"k", 2}}));
    Done(c.Document("dbl1.5").SetAsync({{"k", 1.5}}));
    Done(c.Document("int-3").SetAsync({{"k", -3}}));
    Done(c.Document("nan").SetAsync({{"k", std::nan("")}}));
    Done(c.Document("true").SetAsync({{"k", true}}));
    Done(c.Document("null").SetAsync({{"k", nullptr}}));
    Done(c.Document("tieB").SetAsync({{"k", 2.0}}));
    Done(c.Document("list").SetAsync({{"k", Array{1}}}));
    Done(c.Document("nokey").SetAsync({{"other", 1}}));
    const std::vector<std::string> ascending = {"null", "true", "nan", "int-3", "dbl1.5", "int2", "tieB", "time", "text", "list"};
    EXPECT_EQ(Ids(Done(c.OrderBy("k").GetAsync())), ascending);
    auto descending = ascending;
    // Descending is the exact mirror, the tie between "int2" and "tieB" included.
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(Ids(Done(c.OrderBy("k", Direction::Descending).GetAsync())), descending);
}

TEST_F(QueryTest, TiesGoByIdInTheQueryDirectionWhateverTheWriteOrder) {
    using IdList = std::vector<std::string>;
    auto c = Logs();
    // Neither the write order nor its reverse is the id order.
    for (const char* id : {"m", "c", "x", "a", "q"}) Done(c.Document(id).SetAsync({{"k", 5}, {"g", 1}}));
    // The last id gets the lowest value and "b" the highest, so a result sorted by id alone would
    // fail.
    Done(c.Document("z").SetAsync({{"k", 1}, {"g", 1}}));
    Done(c.Document("b").SetAsync({{"k", 9}, {"g", 1}}));
    // Shares the value 5 with the run but not its `g`, so the filtered cases must skip it between
    // "m" and "q".
    Done(c.Document("n").SetAsync({{"k", 5}, {"g", 2}}));
    // Moved out of the run and back: its index row is now the newest of the run.
    Done(c.Document("a").UpdateAsync("k", 6));
    Done(c.Document("a").UpdateAsync("k", 5));
    // Without a limit the whole result is expected. With one, the cut falls inside the run of
    // fives: descending with 3 gives "b" for the 9, then "x" and "q", the highest ids of the run.
    struct Case { Direction direction; std::optional<int64_t> limit; bool filtered; IdList expected; };
    for (const Case& t : {Case{Direction::Ascending, std::nullopt, false, {"z", "a", "c", "m", "n", "q", "x", "b"}},
                          Case{Direction::Descending, std::nullopt, false, {"b", "x", "q", "n", "m", "c", "a", "z"}},
                          Case{Direction::Ascending, 3, false, {"z", "a", "c"}},
                          Case{Direction::Descending, 3, false, {"b", "x", "q"}},
                          Case{Direction::Ascending, 4, true, {"z", "a", "c", "m"}},
                          Case{Direction::Descending, 3, true, {"b", "x", "q"}},
                          Case{Direction::Descending, std::nullopt, true, {"b", "x", "q", "m", "c", "a", "z"}}}) {
        Query q = c.OrderBy("k", t.direction);
        if (t.filtered) q = q.WhereEqualTo("g", 1);
        if (t.limit) q = q.Limit(*t.limit);
        EXPECT_EQ(Ids(Done(q.GetAsync())), t.expected) << (t.direction == Direction::Ascending ? "ascending" : "descending")
                                                        << " limit " << t.limit.value_or(0) << (t.filtered ? " filtered" : "");
    }
}

// Long runs of one value are taken in id order from the id index, or sorted when the value is too rare
// in its collection for that; either way the result is the value order, then the id order.
TEST_F(QueryTest, LongRunsOfOneValueComeInIdOrderUnderALimit) {
    struct Case {
        int documents, before, run;   // values below the run, the run, then values above it
        int64_t limit;
        Direction direction;
        bool filtered;
    };
    int collection = 0;
    // The limits are chosen by where they end. In the first case 5 lower values leave 45 places
    // for the run; in the second the 95 higher values come first and leave 25. The fourth
    // collection is one single run. In the fifth the run is only 150 of 4000 documents. In the
    // last the filter keeps 1334 documents, fewer than the limit of 3900, so all of them are
    // expected.
    for (const Case& t : {Case{600, 5, 500, 50, Direction::Ascending, false}, Case{600, 5, 500, 120, Direction::Descending, false},
                          Case{1500, 5, 1400, 50, Direction::Ascending, true}, Case{600, 0, 600, 100, Direction::Descending, false},
                          Case{4000, 30, 150, 50, Direction::Ascending, false}, Case{4000, 30, 150, 3900, Direction::Descending, true}}) {
        // A collection of its own for each case keeps the documents of earlier cases out of the
        // result.
        auto c = m_db->Collection("play/v1/users/u" + std::to_string(++collection) + "/logs");
        struct Doc { int k; std::string id; int g; };
        std::vector<Doc> docs;
        auto batch = m_db->Batch();
        for (int i = 0; i < t.documents; ++i) {
            // Ids in neither the write order nor its reverse.
            const std::string id = "d" + std::to_string(100000 + (i * 7919) % 100003);
            // Values before the run are at most 29 and those after it start above 2000, so 1000
            // belongs to the run alone. With 600 documents, 5 before and a run of 500, indexes 5
            // to 504 get 1000 and index 505 gets 2505.
            const int k = i < t.before ? i : i < t.before + t.run ? 1000 : 2000 + i;
            docs.push_back({k, id, i % 3 == 0});
            batch.Set(c.Document(id), {{"k", k}, {"g", docs.back().g}});
        }
        Done(batch.CommitAsync());
        const bool desc = t.direction == Direction::Descending;
        // The filter has to come before the cut below, since the limit counts matching documents
        // only.
        std::erase_if(docs, [&](const Doc& d) { return t.filtered && d.g != 1; });
        std::sort(docs.begin(), docs.end(), [desc](const Doc& a, const Doc& b) {
            // Comparing value and id as one pair turns the id order around together with the value
            // order when descending.
            return desc ? std::tie(a.k, a.id) > std::tie(b.k, b.id) : std::tie(a.k, a.id) < std::tie(b.k, b.id);
        });
        std::vector<std::string> expected;
        for (size_t i = 0; i < docs.size() && i < static_cast<size_t>(t.limit); ++i) expected.push_back(docs[i].id);
        Query q = c.OrderBy("k", t.direction).Limit(t.limit);
        if (t.filtered) q = q.WhereEqualTo("g", 1);
        EXPECT_EQ(Ids(Done(q.GetAsync())), expected) << t.documents << " documents, run " << t.run << ", limit " << t.limit
                                                     << (desc ? " descending" : " ascending") << (t.filtered ? " filtered" : "");
    }
}

TEST_F(QueryTest, EqualityFiltersCombineWithOrderAndLimit) {
    auto c = Logs();
    for (int i = 0; i < 20; ++i) {
        Done(c.Document("log" + std::to_string(100 + i)).SetAsync({{"a", i % 2 ? "odd" : "even"}, {"b", i % 3}, {"e", i}}));
    }
    // Odd numbers divisible by 3 are 3, 9 and 15; the two highest, newest first, are 15 and 9.
    auto r = Done(c.WhereEqualTo("a", "odd").WhereEqualTo("b", 0).OrderBy("e", Direction::Descending).Limit(2).GetAsync());
    EXPECT_EQ(Ids(r), (std::vector<std::string>{"log115", "log109"}));
    // 1 and 1.0 are one number.
    EXPECT_EQ(Done(c.WhereEqualTo("b", 1.0).CountAsync()), 7);
    EXPECT_EQ(Done(c.WhereEqualTo("a", "none").GetAsync()).Size(), 0u);
    // The limit applies to counts too: 20 documents exist, 5 are counted.
    EXPECT_EQ(Done(c.Limit(5).CountAsync()), 5);
}

TEST_F(QueryTest, NestedOrderFieldsGiveTheSameOrderWithoutTheIndex) {
    auto c = Logs();
    for (int i = 0; i < 30; ++i) {
        // 7 and 30 share no factor, so the 30 values are distinct and the top five have one right
        // answer: with `g` at 1 they are 29, 27, 25, 23 and 21.
        int v = (i * 7) % 30;
        Done(c.Document("d" + std::to_string(i)).SetAsync({{"m", Map{{"v", v}, {"g", i % 2}}}, {"v", v}, {"g", i % 2}}));
    }
    // Has the map but no `v` in it, so ordering by "m.v" leaves it out and the count below stays
    // at 30, not 31.
    Done(c.Document("without").SetAsync({{"m", Map{}}}));
    auto nested = Done(c.WhereEqualTo("m.g", 1).OrderBy("m.v", Direction::Descending).Limit(5).GetAsync());
    auto flat = Done(c.WhereEqualTo("g", 1).OrderBy("v", Direction::Descending).Limit(5).GetAsync());
    ASSERT_EQ(nested.Size(), 5u);
    EXPECT_EQ(Ids(nested), Ids(flat));
    EXPECT_EQ(Done(c.OrderBy("m.v").CountAsync()), 30);
}

TEST_F(QueryTest, OrderAndFiltersFollowChangedRetypedAndRemovedFields) {
    using Ids_ = std::vector<std::string>;
    auto c = Logs();
    Done(c.Document("a").SetAsync({{"k", 1}, {"x", 1}}));
    Done(c.Document("b").SetAsync({{"k", 2}}));
    Done(c.Document("c").SetAsync({{"k", 3}}));
    Done(c.Document("a").UpdateAsync("k", 10));
    Done(c.Document("b").SetAsync({{"k", 2.5}}));
    Done(c.Document("c").UpdateAsync("k", Value::Delete()));
    // "a" moved from 1 to 10 and now follows "b" at 2.5; "c" lost the field and drops out of the
    // order.
    EXPECT_EQ(Ids(Done(c.OrderBy("k").GetAsync())), (Ids_{"b", "a"}));
    EXPECT_EQ(Ids(Done(c.WhereEqualTo("k", 2.5).GetAsync())), (Ids_{"b"}));
    // Neither the removed 3 of "c" nor the replaced 1 of "a" may still match.
    EXPECT_TRUE(Done(c.WhereEqualTo("k", 3).GetAsync()).Empty());
    EXPECT_TRUE(Done(c.WhereEqualTo("k", 1).GetAsync()).Empty());

    Done(c.Document("a").SetAsync({{"k", "text"}}));
    EXPECT_EQ(Ids(Done(c.OrderBy("k", Direction::Descending).GetAsync())), (Ids_{"a", "b"}));
    // SetAsync replaced the whole document, so the `x` that "a" was first written with is gone.
    EXPECT_TRUE(Done(c.WhereEqualTo("x", 1).GetAsync()).Empty());
    Done(c.Document("a").DeleteAsync());
    EXPECT_EQ(Ids(Done(c.OrderBy("k").GetAsync())), (Ids_{"b"}));
    EXPECT_EQ(Done(c.WhereEqualTo("k", "text").CountAsync()), 0);
}

// Each of these throws from the builder call itself, with no GetAsync needed: a zero limit, a
// second order, a field path with an empty segment, and a list or a server timestamp as the value
// to compare with.
TEST_F(QueryTest, MalformedQueriesAreRefused) {
    EXPECT_THROW(Logs().Limit(0), CloudException);
    EXPECT_THROW(Logs().OrderBy("e").OrderBy("a"), CloudException);
    EXPECT_THROW(Logs().OrderBy("e..x"), CloudException);
    EXPECT_THROW(Logs().WhereEqualTo("a", Array{1}), CloudException);
    EXPECT_THROW(Logs().WhereEqualTo("a", Value::ServerTimestamp()), CloudException);
}
