#pragma once
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/Framework/MasterDataException.h"

namespace MyProject::RoadRowRefusals {

// check() passes when fault is empty, else is refused naming "Master/t: task <id>: " and the fault.
template <class Check>
void Expect(Check check, int taskId, const std::string& fault, const std::string& what) {
    if (fault.empty()) {
        EXPECT_NO_THROW(check()) << what;
        return;
    }
    try {
        check();
        ADD_FAILURE() << what << " passed";
    } catch (const MasterDataException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Master/t: task " + std::to_string(taskId) + ": "), std::string::npos) << message;
        EXPECT_NE(message.find(fault), std::string::npos) << what << ": " << message;
    }
}

}  // namespace MyProject::RoadRowRefusals
