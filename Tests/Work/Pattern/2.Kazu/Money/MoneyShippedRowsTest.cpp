// Every shipped money row asks with the text and voices its work must show and say (each title case
// filled with stand-in values so the pieces around them are held too), shows its amounts in yen and its tasks.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Tests/Support/ShippedWorkRow.h"
#include "Work/Scripts/Common/Common/Component/MoneyButton/MoneyAmountText.h"
#include "Work/Scripts/Pattern/2.Kazu/Money/Scripts/MoneyCoinBasic/MoneyCoinBasicController.h"

namespace {

using namespace MyProject;

// Holds the shipped money rows to fixed expectations taken from a row's id alone, with no screen
// built. A Case pairs a row and a title case with the exact text and the ordered voices wanted,
// and one loop checks the whole table. The later tests read the task values through the
// controller's static functions and the yen wording through MoneyAmountText.
struct Case {
    const char* rowId;
    const char* titleCase;
    std::string text;
    std::vector<std::string> voices;
};

std::string Header(const char* number) { return std::string("work_header/") + number + "_work_header.ogg"; }
// The number goes between a folder and a suffix that both carry the 2: "522" gives
// work_header_2/522_work_header_2.ogg.
std::string Header2(const char* number) { return std::string("work_header_2/") + number + "_work_header_2.ogg"; }

TEST(MoneyTitles, EveryRowAsksItsOwnQuestionInItsOwnVoices) {
    // All three values go to every case, though an expected title uses one at most, so the unused
    // ones must leave no trace. The amount has a second voice, which must play straight after its
    // first: a.ogg, b.ogg, then the header.
    const std::vector<WorkTitleValue> values = {
        {"money", "M", "money.ogg"}, {"product", "P", "product.ogg"}, {"amount", "120", "a.ogg", {"b.ogg"}}};
    // Shared end of both maze titles. It joins directly onto the filled part, and its double
    // spaces count, since whole strings are compared.
    const std::string toGoal = "を  なぞって  <style=em>ゴール</style>まで  すすもう";
    const std::vector<Case> cases = {
        {"money_coin_select_1_1", "one", "<style=em>M</style>を  えらんでね", {"money.ogg", Header("014")}},
        {"money_coin_select_1_1", "several", "<style=em>M</style>を  すべて  えらんでね", {"money.ogg", Header("121")}},
        {"money_coin_basic_1_1", "", "<style=em>なんえん</style>の  <style=em>おかね</style>かな？\nさわって  かくにん  してみよう", {Header("172")}},
        {"money_coin_select_large_1_1", "larger", "<style=em>きんがく</style>が  <style=em>おおきい</style>  おかねを  えらんでね", {Header("174")}},
        {"money_coin_select_large_1_1", "smaller", "<style=em>きんがく</style>が  <style=em>ちいさい</style>  おかねを  えらんでね", {Header("175")}},
        {"money_coin_select_large_1_1", "largest", "<style=em>きんがく</style>が  いちばん  <style=em>おおきい</style>  おかねを  えらんでね", {Header("176")}},
        {"money_coin_select_large_1_1", "smallest", "<style=em>きんがく</style>が  いちばん  <style=em>ちいさい</style>  おかねを  えらんでね", {Header("177")}},
        {"money_coin_select_correct_1_1", "", "ぜんぶで  <style=em>いくら</style>かな", {Header("173")}},
        {"money_coin_select_correct_2_1", "", "ぜんぶで  <style=em>いくら</style>かな", {Header("173")}},
        {"money_coin_select_same_1_1", "", "きんがくは  <style=em>おなじ</style>かな？", {Header("178")}},
        {"money_coin_select_large_2_1", "larger", "きんがくが  <style=em>おおきい</style>ほうを  えらんでね", {Header("179")}},
        {"money_coin_select_large_2_1", "smaller", "きんがくが  <style=em>ちいさい</style>ほうを  えらんでね", {Header("180")}},
        {"money_coin_match_1_1", "", "Pが  <style=em>ちょうど</style>  かえるように\nおかねを  おいてね", {"product.ogg", Header("181")}},
        {"money_coin_maze_1_1", "", "<style=em>M</style>" + toGoal, {"money.ogg", Header2("522")}},
        {"money_coin_match_maze_1_1", "", "<style=em>120 えん</style>の  ばしょ" + toGoal, {"a.ogg", "b.ogg", Header2("537")}},
        {"money_coin_large_sort_puzzle_1_1", "", "おかねを  ゆびで  うごかして\nきんがくが  <style=em>おおきい</style>  じゅんばんに  ならべてね", {Header2("565")}},
    };
    for (const Case& c : cases) {
        // The checks below fail at the same place for every case, so the trace tells which row and
        // title case was being read.
        SCOPED_TRACE(std::string(c.rowId) + " " + c.titleCase);
        const WorkTitle title = TestSupport::ShippedWorkRow(c.rowId).Title(values, c.titleCase);
        EXPECT_EQ(title.text, c.text);
        EXPECT_EQ(title.voices, c.voices);
    }
}

// The learn-the-money tasks: three of each coin or note, then each set of three side by side twice.
TEST(MoneyShippedRows, TheLearnTheMoneyTasksShowTheirThreePieces) {
    using C = MoneyCoinBasic::MoneyCoinBasicController;
    const WorkRow& work = TestSupport::ShippedWorkRow("money_coin_basic_1_1").Row();
    // Task ids start at 1, so task 4 is tasks[3], {1, 5, 10}. The order inside a set counts too.
    const std::vector<std::vector<int>> tasks = {{1, 1, 1},          {5, 5, 5},          {10, 10, 10},       {1, 5, 10},
                                                 {1, 5, 10},         {50, 50, 50},       {100, 100, 100},    {500, 500, 500},
                                                 {50, 100, 500},     {50, 100, 500},     {1000, 1000, 1000}, {5000, 5000, 5000},
                                                 {10000, 10000, 10000}, {1000, 5000, 10000}, {1000, 5000, 10000}};
    // Stops the test on a mismatch, because the loop below indexes tasks up to TaskCount and a
    // larger count would read past its end.
    ASSERT_EQ(C::TaskCount(work), static_cast<int>(tasks.size()));
    for (int taskId = 1; taskId <= C::TaskCount(work); ++taskId) EXPECT_EQ(C::GetValues(work, taskId), tasks[static_cast<size_t>(taskId - 1)]) << taskId;
    // One past the fifteen tasks must throw; this id has to move when tasks are added.
    EXPECT_THROW(C::GetValues(work, 16), Platform::ArgumentOutOfRangeException);
}

// Answer buttons and the tray read an amount in ordinary digits, coins and panel totals in full-width ones.
TEST(MoneyShippedRows, AmountsReadInYen) {
    EXPECT_EQ(MoneyAmountText::Of(150), "150えん");
    // Zero still gets its digit and unit, not an empty text.
    EXPECT_EQ(MoneyAmountText::Of(0), "0えん");
    EXPECT_EQ(MoneyAmountText::FullWidth(100), "１００えん");
    // Five digits stay ungrouped. MoneyWorkFinders::YenOf stops at the first non-digit after a
    // digit, so a comma after １０ would make it read 10.
    EXPECT_EQ(MoneyAmountText::FullWidth(10000), "１００００えん");
}

}  // namespace
