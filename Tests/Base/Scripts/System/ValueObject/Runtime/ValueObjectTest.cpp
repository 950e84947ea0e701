#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/System/ValueObject/Runtime/IHasWorkIdExtensionMethods.h"
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {
namespace {

class MissionNumberHolder final : public Platform::Component {
public:
    MissionNumber m_one;
    std::vector<MissionNumber> m_many;
    PLATFORM_FIELDS(MissionNumberHolder, m_one, m_many)
};
PLATFORM_REGISTER_COMPONENT(MissionNumberHolder, TestMissionNumberHolder);

TEST(MissionNumber, TemplateValuesAreClampedWhenRead) {
    Platform::Engine engine;
    auto t = Platform::Template::Parse(
        R"({"components": [{"type": "TestMissionNumberHolder", "m_one": {"m_value": 0},
            "m_many": [{"m_value": -3}, {"m_value": 11}, {"m_value": 99}, {"m_value": 5}, {"m_value": 10}]}]})",
        "MissionNumberHolder.template.json");
    auto* holder = Platform::Instantiate(*t)->GetComponent<MissionNumberHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->m_one.Value(), 1);
    std::vector<int> many;
    for (MissionNumber n : holder->m_many) many.push_back(n.Value());
    EXPECT_EQ(many, (std::vector<int>{1, 10, 10, 5, 10}));
}

TEST(MissionNumber, StoredValuesOutsideTheRangeAreClampedWhenRead) {
    struct Case { int stored; int expected; };
    for (const Case& c : {Case{0, 1}, Case{-3, 1}, Case{11, 10}, Case{99, 10}, Case{5, 5}, Case{1, 1}, Case{10, 10}}) {
        MissionNumber n(c.stored);
        EXPECT_EQ(n.Value(), c.stored) << "construction keeps the value";
        n.OnBeforeSerialize();
        EXPECT_EQ(n.Value(), c.stored);
        n.OnAfterDeserialize();
        EXPECT_EQ(n.Value(), c.expected) << c.stored;
    }
}

TEST(MissionNumber, ValidityAndSequenceCoverOneToTen) {
    EXPECT_FALSE(MissionNumber::IsValid(0));
    EXPECT_FALSE(MissionNumber::IsValid(11));
    EXPECT_TRUE(MissionNumber::IsValid(1));
    EXPECT_TRUE(MissionNumber::IsValid(10));
    auto first = MissionNumber::Sequence();
    auto second = MissionNumber::Sequence();
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first.front().Value(), 1);
    EXPECT_EQ(first.back().Value(), 10);
    EXPECT_EQ(first, second);
    for (size_t i = 1; i < first.size(); ++i) EXPECT_LT(first[i - 1], first[i]);
}

TEST(MissionNumber, ComparesAndPrintsAsItsInteger) {
    MissionNumber seven(7);
    EXPECT_EQ(seven.ToString(), "7");
    EXPECT_EQ(static_cast<int>(seven), 7);
    EXPECT_EQ(seven, MissionNumber(7));
    EXPECT_NE(seven, MissionNumber(8));
    EXPECT_LT(seven.CompareTo(MissionNumber(8)), 0);
    EXPECT_GT(seven.CompareTo(MissionNumber(-2)), 0);
    EXPECT_EQ(MissionNumber(42).Value(), 42) << "explicit conversion does not check the range";
}

TEST(WorkId, BlankAndUnsetIdsAreInvalidAndEqualTheEmptyId) {
    struct Case { const char* text; bool valid; };
    for (const Case& c : {Case{"", false}, Case{"  ", false}, Case{"\t\n", false}, Case{"w01", true}, Case{" w ", true},
                          Case{"\u3000\u3000", false}, Case{"\u00a0", false}, Case{"\u3000w", true}}) {
        EXPECT_EQ(WorkId(c.text).IsValid(), c.valid) << '"' << c.text << '"';
    }
    WorkId unset;
    EXPECT_EQ(static_cast<const std::string&>(unset), "");
    EXPECT_EQ(unset, WorkId(""));
    EXPECT_FALSE(unset.IsValid());
    EXPECT_EQ(unset.GetHashCode(), WorkId("").GetHashCode());
}

TEST(WorkId, ComparisonIsOrdinalAndCaseSensitive) {
    EXPECT_NE(WorkId("a"), WorkId("A"));
    EXPECT_LT(WorkId("B").CompareTo(WorkId("a")), 0);
    EXPECT_GT(WorkId("b").CompareTo(WorkId("B")), 0);
    EXPECT_EQ(WorkId("x").CompareTo(WorkId("x")), 0);
    EXPECT_TRUE(WorkId("B") < WorkId("a"));
    EXPECT_EQ(WorkId("w").ToString(), "w");
}

struct Row final : IHasWorkId {
    Row(std::string id, int tag) : id(std::move(id)), tag(tag) {}
    WorkId GetWorkId() const override { return id; }
    WorkId id;
    int tag;
};

TEST(IHasWorkIdExtensionMethods, FindsTheFirstMatchOrNone) {
    std::vector<std::shared_ptr<Row>> rows{std::make_shared<Row>("a", 1), std::make_shared<Row>("b", 2),
                                           std::make_shared<Row>("b", 3)};
    EXPECT_EQ(IHasWorkIdExtensionMethods::FindByWorkId(rows, WorkId("zz")), nullptr);
    auto found = IHasWorkIdExtensionMethods::FindByWorkId(rows, WorkId("b"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->tag, 2);
    Row other("a", 9);
    std::vector<const Row*> raw{rows[0].get(), rows[1].get()};
    const Row* byHolder = IHasWorkIdExtensionMethods::FindByWorkId(raw, other);
    ASSERT_NE(byHolder, nullptr);
    EXPECT_EQ(byHolder->tag, 1);
}

}  // namespace
}  // namespace MyProject
