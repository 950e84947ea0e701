#include "Base/Scripts/UI/ParentalGate/Hard/HardParentalGateDialogMaster.h"
#include <nlohmann/json.hpp>
#include "Platform/Resources/ResourceErrors.h"

namespace MyProject {

HardParentalGateDialogMaster::HardParentalGateDialogMaster(int firstNumber, int secondNumber, int resultNumber)
    : a(firstNumber), b(secondNumber), c(resultNumber) {
    Import();
}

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
        const auto j = nlohmann::json::parse(json);
        std::vector<HardParentalGateDialogMaster> rows;
        for (const auto& row : j.at("m_all")) rows.emplace_back(row.at("a").get<int>(), row.at("b").get<int>(), row.at("c").get<int>());
        return HardParentalGateDialogMasterTableObject(std::move(rows));
    } catch (const nlohmann::json::exception& e) {
        throw Platform::InvalidDataException("Invalid hard parental gate table '" + sourceName + "': " + e.what());
    }
}

}  // namespace MyProject
