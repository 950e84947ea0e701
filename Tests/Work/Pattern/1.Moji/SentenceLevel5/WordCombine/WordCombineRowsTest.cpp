// The shipped word-order sentences against what their works need: every sentence a task may draw makes
// that work's task, a task can always be answered wrong, and only a "と" sentence has voices of its own
// for the exchanged orders.
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Tests/Work/Pattern/1.Moji/SentenceLevel5/SentenceRowFixture.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/WordCombine/WordCombineRows.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceWordCombine/Master/Generated/Scripts/Runtime/WorkSentenceWordCombine1PatternMaster.h"

namespace MyProject {
namespace {

using namespace SentenceLevel5::WordCombine;
using SentenceRowFixtureTest::ReadShipped;

// The table is turned back into text because the parser takes text, so the tests read the rows
// through the master's own parser.
std::vector<WorkSentenceWordCombine1PatternMaster> Sentences() {
    const nlohmann::json table = ReadShipped("Master/work_sentence_word_combine_1_pattern.json");
    return WorkSentenceWordCombine1PatternMaster::ParseTable(table.dump(), "work_sentence_word_combine_1_pattern");
}

// The pointer leads into the caller's vector and holds only while that vector lives unchanged. It
// is null when no row has the id.
const WorkSentenceWordCombine1PatternMaster* Find(const std::vector<WorkSentenceWordCombine1PatternMaster>& rows, int id) {
    for (const auto& row : rows)
        if (row.PatternId() == id) return &row;
    return nullptr;
}

// Follows the shipped data from work to task list to sentence, so a broken link at any step fails
// here with the work and the id named.
TEST(WordCombineRows, EverySentenceATaskMayDrawMakesThatWorksTask) {
    const std::vector<WorkSentenceWordCombine1PatternMaster> sentences = Sentences();
    const nlohmann::json works = ReadShipped("Work/Rows/moji_sentence_order.json")["rows"];
    ASSERT_EQ(works.size(), 4u);
    for (const nlohmann::json& work : works) {
        SCOPED_TRACE(work["id"].get<std::string>());
        // The place decides whether words or particles are the entries to be put in order, and the
        // same sentence can suit one and not the other.
        const Place place = PlaceOf(work["params"]["place"]);
        const nlohmann::json tasks = ReadShipped(work["tables"]["tasks"].get<std::string>() + ".json")["m_all"];
        ASSERT_EQ(tasks.size(), 50u) << "ten missions of five tasks";
        for (const nlohmann::json& task : tasks) {
            const std::vector<int> ids = task["b"];
            // Counts distinct ids: a list such as 1, 1, 2, 3, 4 has five entries but only four
            // sentences, and fails.
            EXPECT_GE(std::set<int>(ids.begin(), ids.end()).size(), 5u) << "task " << task["a"] << ": five tasks of a mission never repeat";
            for (int id : ids) {
                const WorkSentenceWordCombine1PatternMaster* row = Find(sentences, id);
                // An assertion, not an expectation, because the next checks dereference the row.
                ASSERT_NE(row, nullptr) << id;
                EXPECT_EQ(Fault(*row, place), "") << id;
                // Two particles of a "と" sentence fit either slot: nothing could be wrong.
                EXPECT_FALSE(place == Place::PARTICLES && row->IsMultiCorrect() && PlacedList(*row, place).size() == 2) << id;
            }
        }
    }
}

// Goes over all the shipped sentences, including those no task draws. A set of three names shows
// that all three differ; in other sentences the second and third columns must repeat the first.
TEST(WordCombineRows, OnlyAとSentenceHasVoicesForItsExchangedOrders) {
    for (const WorkSentenceWordCombine1PatternMaster& row : Sentences()) {
        SCOPED_TRACE(row.PatternId());
        EXPECT_EQ(Fault(row, Place::WORDS), "");
        if (row.IsMultiCorrect()) {
            EXPECT_EQ(std::set<std::string>({row.VoiceFileName1(), row.VoiceFileName2(), row.VoiceFileName3()}).size(), 3u);
        } else {
            EXPECT_EQ(row.VoiceFileName2(), row.VoiceFileName1());
            EXPECT_EQ(row.VoiceFileName3(), row.VoiceFileName1());
        }
    }
}

// The third argument asks for the list as the tapping works show it. Without it the double space
// stays, so the same word has two spellings depending on the caller. The only particle is "が", as
// the one after the last word is blank.
TEST(WordCombineRows, TheTappedWordsShowADoubleSpaceAsOne) {
    const WorkSentenceWordCombine1PatternMaster row{1, "d", "f", "しろい  ねこ", "が", "ねる", "", "", "", "", "v1", "v2", "v3"};
    EXPECT_EQ(PlacedList(row, Place::WORDS, true), (std::vector<std::string>{"しろい ねこ", "ねる"}));
    EXPECT_EQ(PlacedList(row, Place::WORDS), (std::vector<std::string>{"しろい  ねこ", "ねる"}));
    EXPECT_EQ(PlacedList(row, Place::PARTICLES), (std::vector<std::string>{"が"}));
}

}  // namespace
}  // namespace MyProject
