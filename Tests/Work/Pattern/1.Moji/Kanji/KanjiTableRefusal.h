#pragma once
#include <functional>
#include <string>
#include "Base/Scripts/Master/Framework/MasterDataException.h"

namespace MyProject::KanjiTableTest {

// A table check's message, or "" when the table is taken.
inline std::string Refusal(const std::function<void()>& check) {
    try {
        check();
    } catch (const MasterDataException& e) {
        return e.what();
    }
    return "";
}

}  // namespace MyProject::KanjiTableTest
