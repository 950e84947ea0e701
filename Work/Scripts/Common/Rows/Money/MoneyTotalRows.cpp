/*
 * Checks the rows of works that compare or add up amounts of money, one Check overload for each
 * row type. Each walks its rows in order, first has MoneyCoinSelectRows::ValuesFault judge the
 * single pieces, and then tests what the task needs of the sums or groups. The first fault goes to
 * Reject, which throws, so later rows are not looked at and a table that returns normally has
 * passed whole.
 */
#include "Work/Scripts/Common/Rows/Money/MoneyTotalRows.h"
#include <algorithm>
#include <numeric>
#include <set>
#include <vector>
#include "Base/Master/MoneyMaster/Master/Generated/Scripts/Runtime/WorkMoneyCoinMasters.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Work/Scripts/Common/Rows/Money/MoneyCoinSelectRows.h"

namespace MyProject::MoneyTotalRows {

namespace {
int Sum(const std::vector<int>& values) { return std::accumulate(values.begin(), values.end(), 0); }

// The row index counts from 0; which adds the id the row is known by: its task, mission or
// pattern. As this does not return, callers go on without an else.
[[noreturn]] void Reject(const std::string& table, size_t i, const std::string& which, const std::string& fault) {
    throw MasterDataException(table + ": row " + std::to_string(i) + " (" + which + ") " + fault);
}

std::string TaskOf(int taskId) { return "task id " + std::to_string(taskId); }

// For rows with two groups. Both groups are checked piece by piece before their totals are
// compared, so a bad piece is reported ahead of a tie.
template <class Row>
void CheckTwoGroups(const std::string& table, std::span<const Row> rows, bool totalsDiffer) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const std::vector<int>* groups[] = {&row.Values1(), &row.Values2()};
        for (int g = 0; g < 2; ++g)
            if (std::string fault = MoneyCoinSelectRows::ValuesFault(*groups[g]); !fault.empty())
                Reject(table, i, TaskOf(row.TaskId()), "group " + std::to_string(g + 1) + " " + fault);
        // Different pieces can still tie: one 100 against two 50s gives 100 on both sides and is
        // refused.
        if (totalsDiffer && Sum(row.Values1()) == Sum(row.Values2()))
            Reject(table, i, TaskOf(row.TaskId()), "has two groups of " + std::to_string(Sum(row.Values1())) + " yen, so neither is larger");
    }
}

}  // namespace

void Check(const std::string& table, std::span<const WorkMoneyCoinSelectCorrect1Master> rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string which = "mission " + std::to_string(rows[i].GetMissionNumber().Value());
        if (std::string fault = MoneyCoinSelectRows::ValuesFault(rows[i].Values()); !fault.empty()) Reject(table, i, which, fault);
        std::set<int> totals;
        // The whole table is searched for each row, so the rows of a mission need not stand
        // together. A mission whose rows add up to 100, 50 and 100 has two totals and is refused
        // at its first row.
        for (const WorkMoneyCoinSelectCorrect1Master& other : rows)
            if (other.GetMissionNumber().Value() == rows[i].GetMissionNumber().Value()) totals.insert(Sum(other.Values()));
        if (totals.size() < 3) Reject(table, i, which, "has " + std::to_string(totals.size()) + " different totals in its mission, fewer than three amounts");
    }
}

void Check(const std::string& table, std::span<const WorkMoneyCoinSelectCorrect2Master> rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const std::vector<int>* groups[] = {&row.Values1(), &row.Values2(), &row.Values3(), &row.Values4(), &row.Values5()};
        std::set<std::vector<int>> distinct;
        for (int g = 0; g < 5; ++g) {
            std::vector<int> pieces;
            // ValuesFault looks up every value it is given, so the empty places are taken out
            // first. A group 10, 0, 50 is judged as 10, 50; a group of zeros alone becomes empty
            // and is refused as showing no money.
            std::copy_if(groups[g]->begin(), groups[g]->end(), std::back_inserter(pieces), [](int v) { return v != 0; });
            if (std::string fault = MoneyCoinSelectRows::ValuesFault(pieces); !fault.empty())
                Reject(table, i, TaskOf(row.TaskId()), "group " + std::to_string(g + 1) + " " + fault);
            distinct.insert(*groups[g]);
        }
        if (distinct.size() < 3) Reject(table, i, TaskOf(row.TaskId()), "has " + std::to_string(distinct.size()) + " different groups, fewer than three");
    }
}

// Equal totals are allowed here, so the two groups may add up to the same amount.
void Check(const std::string& table, std::span<const WorkMoneyCoinSelectSameMaster> rows) { CheckTwoGroups(table, rows, false); }

void Check(const std::string& table, std::span<const WorkMoneyCoinSelectLarge2Master> rows) { CheckTwoGroups(table, rows, true); }

void Check(const std::string& table, std::span<const WorkMoneyCoinMatchMaster> rows, std::span<const WorkMoneyCoinMatchProductMaster> products) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const WorkMoneyCoinMatchMaster& row = rows[i];
        if (std::string fault = MoneyCoinSelectRows::ValuesFault(row.Values()); !fault.empty()) Reject(table, i, TaskOf(row.TaskId()), "price " + fault);
        const std::vector<int>* extras[] = {&row.IncorrectValues1(), &row.IncorrectValues2(), &row.IncorrectValues3()};
        // An empty wrong set is skipped, since ValuesFault would refuse it; a row may thus fill
        // fewer than three.
        for (int k = 0; k < 3; ++k)
            if (!extras[k]->empty())
                if (std::string fault = MoneyCoinSelectRows::ValuesFault(*extras[k]); !fault.empty())
                    Reject(table, i, TaskOf(row.TaskId()), "wrong set " + std::to_string(k + 1) + " " + fault);
        const int price = Sum(row.Values());
        // Both ends of a product's range count: pieces 100 and 10 make a price of 110, which fits
        // a range of 110 to 150 as well as one of 90 to 110. One fitting product is enough.
        if (std::none_of(products.begin(), products.end(), [price](const auto& p) { return p.MinValue() <= price && price <= p.MaxValue(); }))
            Reject(table, i, TaskOf(row.TaskId()), "costs " + std::to_string(price) + " yen, which no product does");
    }
}

void Check(const std::string& table, std::span<const WorkMoneyCoinLargeSortPuzzle1PatternMaster> rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const WorkMoneyCoinLargeSortPuzzle1PatternMaster& row = rows[i];
        const std::string which = "pattern id " + std::to_string(row.PatternId());
        const std::vector<int>* groups[] = {&row.Values1(), &row.Values2(), &row.Values3()};
        std::set<int> totals;
        for (int g = 0; g < 3; ++g) {
            if (std::string fault = MoneyCoinSelectRows::ValuesFault(*groups[g]); !fault.empty()) Reject(table, i, which, "group " + std::to_string(g + 1) + " " + fault);
            // A card of 3 columns and 2 rows holds six pieces, so a seventh is refused. The cast
            // keeps the comparison between signed numbers.
            if (static_cast<int>(groups[g]->size()) > row.Column() * row.Row())
                Reject(table, i, which, "group " + std::to_string(g + 1) + " has more pieces than " + std::to_string(row.Column()) + " x " + std::to_string(row.Row()));
            totals.insert(Sum(*groups[g]));
        }
        // Three groups without a tie give three totals; 60, 110 and 60 leave two in the set, so
        // fewer than three means that at least two groups are equal.
        if (totals.size() < 3) Reject(table, i, which, "has two groups of the same amount");
    }
}

}  // namespace MyProject::MoneyTotalRows
