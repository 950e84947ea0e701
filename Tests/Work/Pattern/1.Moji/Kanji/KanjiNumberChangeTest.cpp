// Kanji numerals to numbers and back, and the voices that read a number up to 999.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCoreBase/KanjiNumberChangeUtils.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumberChange/Common/KanjiNumberVoicePlayer.h"

namespace MyProject {
namespace {

using namespace Kanji::KanjiCore::KanjiNumberChangeUtils;
using Kanji::KanjiNumberChange::KanjiNumberVoicePlayer::GetVoiceFileNames;

// Each pair is checked in both directions, so word has to be the exact spelling NumberToKanjiWord
// writes, not just one KanjiWordToNumber can read.
struct Conversion {
    int number;
    const char* word;
};
// A one is written only in the units; a zero place is left out.
constexpr Conversion kConversions[] = {
    {0, ""},       {1, "一"},         {7, "七"},           {10, "十"},       {11, "十一"},   {19, "十九"},     {20, "二十"},
    {35, "三十五"}, {100, "百"},       {101, "百一"},       {110, "百十"},    {111, "百十一"}, {115, "百十五"},  {200, "二百"},
    {240, "二百四十"}, {306, "三百六"}, {999, "九百九十九"},
};

TEST(KanjiNumberChangeUtils, NumbersUpTo999BecomeTheirKanjiNumeralWordAndBack) {
    for (const Conversion& c : kConversions) {
        EXPECT_EQ(NumberToKanjiWord(c.number), c.word) << c.number;
        EXPECT_EQ(KanjiWordToNumber(c.word), c.number) << c.word;
    }
    // Every number of the domain comes back as itself.
    for (int n = 0; n <= 999; ++n) ASSERT_EQ(KanjiWordToNumber(NumberToKanjiWord(n)), n) << n;
}

// The two ends of the domain fail differently: a number below zero gives the same empty word as
// zero, while 1000 and above throw.
TEST(KanjiNumberChangeUtils, NumbersOutsideTheDomain) {
    EXPECT_EQ(NumberToKanjiWord(-5), "");
    for (int n : {1000, 1099, 1100}) EXPECT_THROW(NumberToKanjiWord(n), Platform::ArgumentOutOfRangeException) << n;
}

TEST(KanjiNumberChangeUtils, WordsWithLargeUnitsAndOtherCharactersAreRead) {
    struct Case {
        const char* word;
        int number;
    };
    // Units multiply what stands before them and the parts add up: 一億二千万 is 100000000 + 2000 x
    // 10000 = 120000000, and a bare 万 counts as one of its unit. Other characters add nothing, so
    // 三つ is 3 and さん is 0. Digits are not read by position: 五五 is 5, not 55.
    for (const Case& c : {Case{"三千四百五", 3405}, Case{"九万", 90000}, Case{"十万", 100000}, Case{"万", 10000}, Case{"二十三万", 230000},
                          Case{"一億二千万", 120000000}, Case{"二十億", 2000000000}, Case{"三つ", 3}, Case{"さん", 0}, Case{"", 0},
                          Case{"五五", 5}}) {
        EXPECT_EQ(KanjiWordToNumber(c.word), c.number) << c.word;
    }
}

TEST(KanjiNumberVoicePlayer, UpTo100OneFileAboveItTheHundredsThenTheRest) {
    struct Case {
        int number;
        std::vector<std::string> files;
    };
    // The argument is the three-digit number in the file name. Up to 100 it equals the number
    // spoken, but the further hundreds go on from there: 101 is the voice of 200, 102 of 300 and
    // 108 of 900. So 235 takes 101 and then 035, and 300 takes 102 alone.
    const auto file = [](const char* n) { return std::string("number_basic/") + n + "_number_basic.ogg"; };
    const Case cases[] = {
        {0, {file("000")}},
        {35, {file("035")}},
        {100, {file("100")}},
        {101, {file("100"), file("001")}},
        {110, {file("100"), file("010")}},
        {235, {file("101"), file("035")}},
        {300, {file("102")}},
        {999, {file("108"), file("099")}},
        {1000, {}},
        {-1, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(GetVoiceFileNames(c.number), c.files) << c.number;
}

}  // namespace
}  // namespace MyProject
