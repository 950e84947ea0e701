#pragma once
#include <span>
#include <string>
#include <vector>

namespace MyProject {

class WorkMoneyCoinSelectLarge1Master;
class WorkMoneyCoinSelectMaster;

namespace MoneyCoinSelectRows {

// Why a list of shown pieces is no screen (empty: fine): it shows nothing or a value that is no coin
// or note.
std::string ValuesFault(std::span<const int> values);

// Why a row leaves its task without a piece to pick (empty when it is fine).
std::string Fault(const WorkMoneyCoinSelectMaster& row);
std::string Fault(const WorkMoneyCoinSelectLarge1Master& row);
// MasterDataException naming the table, the row and its task id for the first faulty row.
void Check(const std::string& table, std::span<const WorkMoneyCoinSelectMaster> rows);
void Check(const std::string& table, std::span<const WorkMoneyCoinSelectLarge1Master> rows);

}  // namespace MoneyCoinSelectRows
}  // namespace MyProject
