/*
 * Holds the rows of the hard gate's question table: JSON is parsed into a, b and c, and Import
 * then derives the digit list that the typed keys are compared with.
 */
#include "Base/Scripts/UI/ParentalGate/Hard/HardParentalGateDialogMaster.h"
#include <nlohmann/json.hpp>
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Platform/Resources/ResourceErrors.h"

namespace MyProject {

HardParentalGateDialogMaster::HardParentalGateDialogMaster(int firstNumber, int secondNumber, int resultNumber)
    : a(firstNumber), b(secondNumber), c(resultNumber) {
    Import();
}

// Splits c by its decimal text, so 108 gives {1, 0, 8} and 0 gives {0}. Clearing first lets it run
// again without doubling the digits.
void HardParentalGateDialogMaster::Import() {
    a1.clear();
    for (char ch : std::to_string(c))
        if (ch >= '0' && ch <= '9') a1.push_back(ch - '0');
}

std::string HardParentalGateDialogMaster::ToString() const {
    nlohmann::json j = {{"a", a}, {"b", b}, {"c", c}, {"a1", a1}};
    return j.dump(4);
}

HardParentalGateDialogMasterTableObject HardParentalGateDialogMasterTableObject::Parse(const std::string& json,
                                                                                     const std::string& sourceName) {
    try {
        std::vector<HardParentalGateDialogMaster> rows = MasterJson::ParseRows<HardParentalGateDialogMaster>(json, sourceName);
        // Fields visits a, b and c but not a1, so parsed rows have no digits until this runs.
        for (HardParentalGateDialogMaster& row : rows) row.Import();
        return HardParentalGateDialogMasterTableObject(std::move(rows));
    } catch (const MasterDataException& e) {
        throw Platform::InvalidDataException(std::string("Invalid hard parental gate table: ") + e.what());
    }
}

}  // namespace MyProject
