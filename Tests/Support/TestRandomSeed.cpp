// Linked into every test program that has the random draws: each test starts both generators from a seed
// of its own name, so a test draws the same questions in every run, alone or among others, and a failure
// seen in CI is the failure seen here. MYPROJECT_TEST_SEED mixes in another number to explore other draws.
#include <gtest/gtest.h>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"

namespace {

uint64_t Fnv1a(const std::string& text) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    return hash;
}

uint64_t Mixed() {
    const char* text = std::getenv("MYPROJECT_TEST_SEED");
    return text ? std::strtoull(text, nullptr, 10) * 0x9E3779B97F4A7C15ull : 0;
}

class TestRandomSeed : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& test) override {
        m_seed = Fnv1a(std::string(test.test_suite_name()) + "." + test.name()) ^ Mixed();
        Sorvel::EnumerableExtensionMethods::Random().SetSeed(m_seed);
        Sorvel::EngineRandom::InitState(static_cast<int>(static_cast<uint32_t>(m_seed >> 32)));
    }
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (test.result() && test.result()->Failed())
            std::cout << "random draws from seed " << m_seed << " (the test's name; MYPROJECT_TEST_SEED=<n> draws others)\n";
    }
    uint64_t m_seed = 0;
};

const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestRandomSeed);
    return true;
}();

}  // namespace
