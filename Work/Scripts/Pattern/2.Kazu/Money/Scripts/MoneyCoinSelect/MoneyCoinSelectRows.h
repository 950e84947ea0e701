#pragma once
#include <span>
#include <string>

namespace MyProject {

class WorkMoneyCoinSelectMaster;

namespace MoneyCoinSelectRows {

// Why a row leaves its task without a piece to pick (empty when it is fine).
std::string Fault(const WorkMoneyCoinSelectMaster& row);
// MasterDataException naming the table, the row and its task id for the first faulty row.
void Check(const std::string& table, std::span<const WorkMoneyCoinSelectMaster> rows);

}  // namespace MoneyCoinSelectRows
}  // namespace MyProject
