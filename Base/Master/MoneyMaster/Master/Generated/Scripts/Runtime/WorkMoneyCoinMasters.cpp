/*
 * Works out coin totals with their yen text and voice files, tells whether two sets are worth the
 * same, and gathers the yen texts of many rows.
 */
#include "Base/Master/MoneyMaster/Master/Generated/Scripts/Runtime/WorkMoneyCoinMasters.h"
#include <numeric>
#include "Base/Scripts/Master/MoneyMaster/MoneyCoinVoicePlayer.h"

namespace MyProject {

namespace {
int Sum(const std::vector<int>& values) { return std::accumulate(values.begin(), values.end(), 0); }
}  // namespace

void WorkMoneyCoinSelectCorrect1Master::Import() {
    // The total comes first because the next two lines use it: 100, 50 and 10 give 160 and
    // "160えん".
    a1 = Sum(b);
    a2 = std::to_string(a1) + "えん";
    a3 = MoneyCoinVoicePlayer::GetVoiceFileNames(a1);
}

// Only the sums count: {100} equals {50, 50}, and two empty lists are equal.
void WorkMoneyCoinSelectSameMaster::Import() { a1 = Sum(b) == Sum(c); }

const std::array<std::vector<int>, 2>& WorkMoneyCoinSelectSameMaster::ValuesArray() const {
    // Copies both lists once; a later change to b or c would not show.
    if (!m_valuesArray) m_valuesArray = std::array<std::vector<int>, 2>{b, c};
    return *m_valuesArray;
}

std::vector<std::string> WorkMoneyCoinSelectCorrect1MasterExtensionMethods::GetTotalValueWithYen(
    std::span<const WorkMoneyCoinSelectCorrect1Master* const> rows) {
    std::vector<std::string> out;
    out.reserve(rows.size());
    for (const WorkMoneyCoinSelectCorrect1Master* row : rows) out.push_back(row->TotalValueWithYen());
    return out;
}

}  // namespace MyProject
