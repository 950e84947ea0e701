// Linked into every test program that has the resource loader: after each test the loader's root and
// search folders are what they were before it, so a test that points them elsewhere and does not put
// them back cannot change what the next test in the same process loads.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Platform/Resources/Resources.h"

namespace {

class ResourceRootsGuard : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        m_root = Platform::Resources::Root();
        m_searchRoots = Platform::Resources::SearchRoots();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (Platform::Resources::Root() == m_root && Platform::Resources::SearchRoots() == m_searchRoots) return;
        Platform::Resources::SetRoot(m_root);
        for (const std::string& folder : m_searchRoots) Platform::Resources::AddSearchRoot(folder);
    }
    std::string m_root;
    std::vector<std::string> m_searchRoots;
};

const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResourceRootsGuard);
    return true;
}();

}  // namespace
