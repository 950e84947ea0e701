/*
 * Checks the helpers that spread data, labels and tap callbacks over a list of pieces by index.
 * Piece implements four setup interfaces and records what reaches it, while Pieces owns the
 * objects and offers the pointer list the helpers take. Tests call a helper on the list and then
 * read the stored pieces.
 */
#include "Base/Scripts/System/Setup/ISetup.h"
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>
#include "Platform/Core/Exceptions.h"

namespace MyProject {
namespace {

// Records what it was given; its "tap" runs the action it holds.
class Piece final : public ISetup<>, public ISetup<int>, public ISetup<int, std::string>, public ISetupWithButton<int> {
public:
    void Setup() override { ++refreshes; }
    void Setup(const int& v) override { value = v; }
    void Setup(const int& v, const std::string& s) override {
        value = v;
        label = s;
        ++pairs;
    }
    // Stores the callback even when it is empty, so a later setup without one clears what an
    // earlier setup left.
    void Setup(const int& v, std::function<void()> onClick) override {
        value = v;
        m_onClick = std::move(onClick);
    }
    void Tap() {
        // Calling an empty std::function throws, so a piece without a callback ignores the tap.
        if (m_onClick) m_onClick();
    }
    int value = -1;
    std::string label;
    int refreshes = 0;
    int pairs = 0;

private:
    std::function<void()> m_onClick;
};

struct Pieces {
    // Sized once in the constructor and not grown later, since a reallocation would leave the
    // pointers in list dangling.
    std::vector<Piece> store;
    std::vector<Piece*> list;
    explicit Pieces(int n) : store(n) {
        for (auto& p : store) list.push_back(&p);
    }
};

TEST(ISetup, PiecesTakeDataByIndexAndExtraDataIsIgnored) {
    Pieces p(3);
    // Five values for three pieces: indices 0 to 2 take 10, 11 and 12, and the rest are unused.
    ISetup1ExtensionMethods::Setup(p.list, std::vector<int>{10, 11, 12, 13, 14});
    EXPECT_EQ(p.store[0].value, 10);
    EXPECT_EQ(p.store[2].value, 12);
    ISetup1ExtensionMethods::Setup(p.list, 7);
    for (auto& piece : p.store) EXPECT_EQ(piece.value, 7);
    ISetup0ExtensionMethods::Setup(p.list);
    EXPECT_EQ(p.store[1].refreshes, 1);
    ISetup1ExtensionMethods::Setup(std::vector<Piece*>{}, std::vector<int>{});
}

TEST(ISetup, ShortDataFailsAtTheFirstPieceWithoutDataAndKeepsTheEarlierOnes) {
    Pieces p(5);
    for (auto& piece : p.store) piece.value = 99;
    // Pieces 0 to 2 are written before index 3 finds no value and throws. There is no rollback, so
    // piece 2 holds 2 while pieces 3 and 4 keep 99.
    EXPECT_THROW(ISetup1ExtensionMethods::Setup(p.list, std::vector<int>{0, 1, 2}), Platform::IndexOutOfRangeException);
    EXPECT_EQ(p.store[2].value, 2);
    EXPECT_EQ(p.store[3].value, 99);
    EXPECT_EQ(p.store[4].value, 99);
}

TEST(ISetup, PairFormsRepeatSingleValues) {
    Pieces p(4);
    ISetup2ExtensionMethods::Setup(p.list, 5, std::string("x"));
    for (auto& piece : p.store) EXPECT_EQ(piece.pairs, 1);
    // Either argument may be a list or a single value: piece 3 gets the fourth number with the
    // shared "y", and below piece 1 gets the shared 8 with "b".
    ISetup2ExtensionMethods::Setup(p.list, std::vector<int>{1, 2, 3, 4}, std::string("y"));
    EXPECT_EQ(p.store[3].value, 4);
    EXPECT_EQ(p.store[3].label, "y");
    ISetup2ExtensionMethods::Setup(p.list, 8, std::vector<std::string>{"a", "b", "c", "d"});
    EXPECT_EQ(p.store[1].label, "b");
    EXPECT_EQ(p.store[1].value, 8);
    ISetup1ExtensionMethods::SetupIf(&p.store[0], false, 42);
    EXPECT_EQ(p.store[0].value, 8);
    ISetup1ExtensionMethods::SetupIf(&p.store[0], true, 42);
    EXPECT_EQ(p.store[0].value, 42);
}

TEST(ISetup, TapsReportTheIndexAndPieceAndOnlyTheLatestCallbackRuns) {
    Pieces p(3);
    std::vector<std::pair<int, Piece*>> first, second;
    ISetupWithButtonExtensionMethods::Setup(p.list, std::vector<int>{1, 2, 3}, [&](int i, Piece* piece) { first.push_back({i, piece}); });
    // Setting up again replaces the stored callback instead of adding to it, so the tap reaches
    // only second.
    ISetupWithButtonExtensionMethods::Setup(p.list, std::vector<int>{1, 2, 3}, [&](int i, Piece* piece) { second.push_back({i, piece}); });
    p.store[2].Tap();
    EXPECT_TRUE(first.empty());
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].first, 2);
    EXPECT_EQ(second[0].second, &p.store[2]);

    ISetupWithButtonExtensionMethods::Setup(p.list, std::vector<int>{4, 5, 6});
    p.store[0].Tap();  // does nothing
    EXPECT_EQ(second.size(), 1u);
    EXPECT_EQ(p.store[0].value, 4);
}

TEST(ISetup, AnAsyncCallbackIsStartedByTheTapWithoutBeingAwaited) {
    Pieces p(2);
    int started = -1;
    // The tap runs the coroutine's body, which records the index; the tap does not wait for the
    // returned task.
    ISetupWithButtonExtensionMethods::Setup(p.list, std::vector<int>{0, 1}, [&](int i, Piece*) -> Platform::Task<> {
        started = i;
        co_return;
    });
    p.store[1].Tap();
    EXPECT_EQ(started, 1);
    std::function<void(int, Piece*)> none;
    ISetupWithButtonExtensionMethods::Setup(p.list, std::vector<int>{0, 1}, none);
    p.store[0].Tap();  // an empty callback is allowed
}

}  // namespace
}  // namespace MyProject
