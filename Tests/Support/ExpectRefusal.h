#pragma once
#include <gtest/gtest.h>
#include "Platform/Core/Exceptions.h"

namespace TestSupport {

// What a load check says of its rows: nothing (message nullptr) or exactly the message it throws.
template <class Check>
void ExpectRefusal(Check check, const char* message) {
    try {
        check();
        EXPECT_EQ(message, nullptr) << "not refused";
    } catch (const Platform::InvalidOperationException& e) {
        ASSERT_NE(message, nullptr) << e.what();
        EXPECT_STREQ(e.what(), message);
    }
}

}  // namespace TestSupport
