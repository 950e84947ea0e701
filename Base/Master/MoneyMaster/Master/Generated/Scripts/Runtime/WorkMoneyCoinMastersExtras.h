/*
 * Declares one helper that turns a view of money-select rows into a list of strings.
 */
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>
#include "Base/Master/MoneyMaster/Master/Generated/Scripts/Runtime/WorkMoneyCoinMasters.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileNames.h"
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"

namespace MyProject {

namespace WorkMoneyCoinSelectCorrect1MasterExtensionMethods {
// The span borrows the caller's pointer array, so the array and its rows must outlive the call.
std::vector<std::string> GetTotalValueWithYen(std::span<const WorkMoneyCoinSelectCorrect1Master* const> rows);
}

}  // namespace MyProject
