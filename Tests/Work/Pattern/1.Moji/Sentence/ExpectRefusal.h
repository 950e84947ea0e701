#pragma once
#include <string>
#include <gtest/gtest.h>
#include "Platform/Core/Exceptions.h"

namespace MyProject::SentenceBuildTest {

// A load check of a table of cases: without a message the check must pass, with one it must refuse
// with an InvalidOperationException that says it.
template <class Check>
void ExpectRefusal(Check check, const char* message) {
    try {
        check();
        if (message) ADD_FAILURE() << "accepted, not " << message;
    } catch (const Platform::InvalidOperationException& e) {
        if (!message) {
            ADD_FAILURE() << e.what();
        } else {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

}  // namespace MyProject::SentenceBuildTest
