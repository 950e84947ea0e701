/*
 * Checks the dynamic Value type, its text codec and Timestamp. The getter tests read one document
 * through typed accessors and expect the caller's default on a mismatch. The codec tests send a
 * document through Encode and then Decode, compare types as well as values, and feed Decode
 * malformed text that must end in a CloudException.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Platform/Cloud/CloudError.h"
#include "Platform/Cloud/Value.h"
#include "Platform/Cloud/ValueCodec.h"
#include "CloudTestSupport.h"

using namespace Platform::Cloud;

TEST(CloudValue, TypedGettersGiveTheDefaultForAnotherType) {
    // A stored field of the wrong type must read as the caller's default, never as garbage.
    Map doc{{"name", "Hana"}, {"title", int64_t{3}}, {"ratio", 0.5}, {"left", true}, {"when", Timestamp{10, 5}}};
    const Value v(doc);
    EXPECT_EQ(v["name"].AsInt32(15), 15);
    EXPECT_EQ(v["title"].AsString("none"), "none");
    EXPECT_EQ(v["title"].AsBool(true), true);
    // A stored true does not turn into 1 here: booleans and integers are separate types to the
    // getters.
    EXPECT_EQ(v["left"].AsInt64(-1), -1);
    EXPECT_EQ(v["name"].AsTimestamp(), std::nullopt);
    EXPECT_TRUE(v["ratio"].AsArray().empty());
    EXPECT_TRUE(v["ratio"].AsMap().empty());
    EXPECT_EQ(v["missing"].AsInt32(5), 5);
    // Indexing into a string yields a null Value, so chained lookups need no type check between
    // the steps.
    EXPECT_TRUE(v["name"]["inner"].IsNull());
    // The matching type reads its value.
    EXPECT_EQ(v["title"].AsInt32(15), 3);
    EXPECT_EQ(v["when"].AsTimestamp(), (Timestamp{10, 5}));
    // Integers widen to doubles; doubles never narrow to integers.
    EXPECT_EQ(v["title"].AsDouble(-1), 3.0);
    EXPECT_EQ(v["ratio"].AsInt64(-1), -1);
}

TEST(CloudValue, Int32GetterRefusesValuesOutsideItsRange) {
    // A plain cast to 32 bits would turn 2^40 into 0, so getting 7 shows that the range is checked
    // first.
    EXPECT_EQ(Value(int64_t{1} << 40).AsInt32(7), 7);
    EXPECT_EQ(Value(std::numeric_limits<int32_t>::min()).AsInt32(7), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Value(int64_t{-1} << 40).AsInt32(7), 7);
}

TEST(CloudValue, CopiesAreDeep) {
    Value a(Map{{"list", Array{1, 2}}});
    Value b = a;
    b.MutableMap()["list"].MutableArray().push_back(3);
    EXPECT_EQ(a["list"].AsArray().size(), 2u);
    EXPECT_EQ(b["list"].AsArray().size(), 3u);
    EXPECT_FALSE(a == b);
}

TEST(CloudValueCodec, EveryTypeReadsBackWithItsType) {
    // The integer is -(2^53 + 1), which a double cannot hold; passing it through one would lose
    // the last digit. The keys "$t" and "$$x" resemble the codec's own tags and must come back as
    // ordinary map keys.
    Map doc{
        {"null", nullptr},
        {"bool", false},
        {"int", int64_t{-9007199254740993}},
        {"whole double", 1.0},
        {"double", 0.1},
        {"nan", std::nan("")},
        {"inf", -HUGE_VAL},
        {"text", "ひらがな \"quoted\" \n"},
        {"time", Timestamp{-62135596800, 999999999}},
        {"ref", Value::Reference("play/v1/users/u1")},
        {"array", Array{1, "a", Array{}, Map{}}},
        {"map", Map{{"$t", "looks like a tag"}, {"$$x", 1}, {"plain", Map{{"deep", true}}}}},
    };
    Map back = ValueCodec::Decode(ValueCodec::Encode(doc));
    ASSERT_EQ(back.size(), doc.size());
    for (const auto& [k, v] : doc) {
        ASSERT_TRUE(back.count(k)) << k;
        EXPECT_EQ(back[k].Type(), v.Type()) << k;
        // NaN is unequal to itself, so this field is checked with isnan after the loop.
        if (k != "nan") {
            EXPECT_TRUE(back[k] == v) << k;
        }
    }
    EXPECT_TRUE(std::isnan(back["nan"].AsDouble()));
    EXPECT_EQ(back["whole double"].Type(), ValueType::Double);
    EXPECT_EQ(back["int"].AsInt64(), -9007199254740993);
}

TEST(CloudValueCodec, MalformedTextIsReportedNotGuessed) {
    // The numeric cases probe overflow: 18446744073709551615 is 2^64 - 1, above the int64 maximum,
    // and 4294967297 is 2^32 + 1, which would wrap to 1 in 32 bits.
    for (const char* text : {"", "[1,2]", "{\"a\":", "{\"a\":{\"$t\":\"x\"}}", "{\"a\":18446744073709551615}",
                             "{\"a\":{\"$t\":[18446744073709551615,0]}}", "{\"a\":{\"$t\":[1,4294967297]}}"}) {
        try {
            ValueCodec::Decode(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const CloudException& e) {
            EXPECT_EQ(e.Kind(), ErrorKind::MalformedData) << text;
        }
    }
}

TEST(CloudTimestamp, ConvertsToAndFromTimePointsBeforeAndAfterTheEpoch) {
    using namespace std::chrono;
    // This is 4.99999975 seconds before the epoch. Seconds round down to -5 so that nanoseconds
    // stay non-negative; rounding towards zero would give -4 and a negative remainder.
    auto t = system_clock::time_point(seconds(-5) + nanoseconds(250));
    Timestamp ts = Timestamp::FromTimePoint(t);
    EXPECT_EQ(ts.seconds, -5);
    EXPECT_EQ(ts.nanoseconds, 250);
    EXPECT_EQ(ts.ToTimePoint(), t);
    EXPECT_LT((Timestamp{1, 999}), (Timestamp{2, 0}));
}
