#include "Base/Master/MoneyMaster/Master/Generated/Scripts/Runtime/WorkMoneyCoinMasters.h"
#include <numeric>
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Master/MoneyMaster/MoneyCoinVoicePlayer.h"
#include "Base/Scripts/Master/Referenced/ReferencedMasterTable.h"

namespace MyProject {

#define MYPROJECT_MONEY_ROW_IO(Row)                                                                                                       \
    std::string Row::ToString() const { return MasterJson::ToString(*this); }                                                            \
    std::vector<Row> Row::ParseTable(const std::string& text, const std::string& tableName) { return MasterJson::ParseRows<Row>(text, tableName); } \
    std::shared_ptr<MasterTableObject<Row>> Row::LoadTableObject(const std::string& resourceName) {                                     \
        return LoadReferencedMasterTable<Row>(resourceName, &ParseTable);                                                                 \
    }

MYPROJECT_MONEY_ROW_IO(WorkMoneyCoinMatchMaster)
MYPROJECT_MONEY_ROW_IO(WorkMoneyCoinMatchProductMaster)
MYPROJECT_MONEY_ROW_IO(WorkMoneyCoinSelectCorrect1Master)
MYPROJECT_MONEY_ROW_IO(WorkMoneyCoinSelectCorrect2Master)
MYPROJECT_MONEY_ROW_IO(WorkMoneyCoinSelectLarge1Master)
MYPROJECT_MONEY_ROW_IO(WorkMoneyCoinSelectLarge2Master)
MYPROJECT_MONEY_ROW_IO(WorkMoneyCoinSelectMaster)
MYPROJECT_MONEY_ROW_IO(WorkMoneyCoinSelectSameMaster)
#undef MYPROJECT_MONEY_ROW_IO

namespace {
int Sum(const std::vector<int>& values) { return std::accumulate(values.begin(), values.end(), 0); }
}  // namespace

WorkMoneyCoinMatchMaster::WorkMoneyCoinMatchMaster(int taskId, std::vector<int> values, std::vector<int> incorrectValues1,
                                                   std::vector<int> incorrectValues2, std::vector<int> incorrectValues3)
    : a(taskId), b(std::move(values)), c(std::move(incorrectValues1)), d(std::move(incorrectValues2)), e(std::move(incorrectValues3)) {}

WorkMoneyCoinMatchProductMaster::WorkMoneyCoinMatchProductMaster(int minValue, int maxValue, std::string commonSpriteId)
    : a(minValue), b(maxValue), c(std::move(commonSpriteId)) {}

WorkMoneyCoinSelectCorrect1Master::WorkMoneyCoinSelectCorrect1Master(MissionNumber missionNumber, std::vector<int> values)
    : a(missionNumber.Value()), b(std::move(values)) {
    Import();
}

void WorkMoneyCoinSelectCorrect1Master::Import() {
    a1 = Sum(b);
    a2 = std::to_string(a1) + "えん";
    a3 = MoneyCoinVoicePlayer::GetVoiceFileNames(a1);
}

WorkMoneyCoinSelectCorrect2Master::WorkMoneyCoinSelectCorrect2Master(int taskId, std::vector<int> values1, std::vector<int> values2,
                                                                     std::vector<int> values3, std::vector<int> values4, std::vector<int> values5)
    : a(taskId), b(std::move(values1)), c(std::move(values2)), d(std::move(values3)), e(std::move(values4)), f(std::move(values5)) {}

WorkMoneyCoinSelectLarge1Master::WorkMoneyCoinSelectLarge1Master(int taskId, std::vector<int> values, bool isLarge)
    : a(taskId), b(std::move(values)), c(isLarge) {}

WorkMoneyCoinSelectLarge2Master::WorkMoneyCoinSelectLarge2Master(int taskId, std::vector<int> values1, std::vector<int> values2)
    : a(taskId), b(std::move(values1)), c(std::move(values2)) {}

WorkMoneyCoinSelectMaster::WorkMoneyCoinSelectMaster(int taskId, std::vector<int> values, std::vector<int> correctValues)
    : a(taskId), b(std::move(values)), c(std::move(correctValues)) {}

WorkMoneyCoinSelectSameMaster::WorkMoneyCoinSelectSameMaster(int taskId, std::vector<int> values1, std::vector<int> values2)
    : a(taskId), b(std::move(values1)), c(std::move(values2)) {
    Import();
}

void WorkMoneyCoinSelectSameMaster::Import() { a1 = Sum(b) == Sum(c); }

const std::array<std::vector<int>, 2>& WorkMoneyCoinSelectSameMaster::ValuesArray() const {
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
