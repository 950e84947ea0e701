/*
 * Checks how numbers become Japanese readings and voice clip file names. Readings come from a
 * table for 1 to 100 and anything outside is refused, while the clip names are built from the
 * number itself. A spoken number is an ordered pair of clips, first the hundreds and then the
 * remainder.
 */
#include "Base/Scripts/System/NumberReading/NumberReadUtils.h"
#include <gtest/gtest.h>
#include <array>
#include <vector>
#include "Base/Scripts/System/NumberReading/NumberVoiceConst.h"
#include "Platform/Core/Exceptions.h"

namespace MyProject {
namespace {

TEST(NumberReadUtils, ReadsOneToAHundredAsChildrenCount) {
    struct Case { int n; const char* reading; };
    // 47 reads as よん + じゅう + なな. Ten and the teens carry no leading いち, and 100 has its own word.
    for (const Case& c : {Case{1, "いち"}, Case{4, "よん"}, Case{7, "なな"}, Case{9, "きゅう"}, Case{10, "じゅう"},
                          Case{11, "じゅういち"}, Case{14, "じゅうよん"}, Case{20, "にじゅう"}, Case{40, "よんじゅう"},
                          Case{47, "よんじゅうなな"}, Case{90, "きゅうじゅう"}, Case{99, "きゅうじゅうきゅう"}, Case{100, "ひゃく"}}) {
        EXPECT_EQ(NumberReadUtils::GetText(c.n), c.reading) << c.n;
    }
}

TEST(NumberReadUtils, RejectsNumbersOutsideTheTable) {
    // 0 and 101 lie directly outside the two ends of the table.
    for (int bad : {0, 101, -5}) {
        try {
            NumberReadUtils::GetText(bad);
            // Reached when nothing was thrown, which a catch block alone would let pass unnoticed.
            ADD_FAILURE() << bad;
        } catch (const Platform::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find("'self'"), std::string::npos);
        }
    }
    const std::vector<int> list{3, 0, 5};
    // One bad entry fails the whole list, even though 3 and 5 are readable.
    EXPECT_THROW(NumberReadUtils::GetText(list), Platform::ArgumentOutOfRangeException);
    EXPECT_EQ(NumberReadUtils::GetText(std::vector<int>{3, 12}), (std::vector<std::string>{"さん", "じゅうに"}));
}

TEST(NumberVoiceConst, ClipNamesAreZeroFilledToThreeDigits) {
    EXPECT_EQ(NumberVoiceConst::GetNumberFileName(7), "number_basic/007_number_basic.ogg");
    // Three digits is a minimum width, so 1000 is not cut.
    EXPECT_EQ(NumberVoiceConst::GetNumberFileName(1000), "number_basic/1000_number_basic.ogg");
    EXPECT_EQ(NumberVoiceConst::GetMoneyCoinFileName(42), "money_coin/042_money_coin.ogg");
}

TEST(NumberVoiceConst, NumbersAreSpokenAsHundredsThenTheRest) {
    struct Case { int number; const char* hundreds; const char* rest; };
    // The hundreds clip is number 107 plus the hundreds digit: 150 gives 108 and remainder 050,
    // and 300 gives 110. Zero parts are not dropped, so 7 still has clip 107 and 300 still has
    // remainder 000.
    for (const Case& c : {Case{150, "money_coin/108_money_coin.ogg", "number_basic/050_number_basic.ogg"},
                          Case{7, "money_coin/107_money_coin.ogg", "number_basic/007_number_basic.ogg"},
                          Case{300, "money_coin/110_money_coin.ogg", "number_basic/000_number_basic.ogg"}}) {
        EXPECT_EQ(NumberVoiceConst::GetVoiceFileNames(c.number), (std::array<std::string, 2>{c.hundreds, c.rest})) << c.number;
    }
}

}  // namespace
}  // namespace MyProject
