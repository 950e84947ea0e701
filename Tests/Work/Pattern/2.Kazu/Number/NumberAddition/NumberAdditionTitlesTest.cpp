// What every addition layout asks and says, held to the words and voice files it must use: each
// layout's shipped row, filled with the values its core fills in (a picture, 3 + 4 = 7).
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Tests/Support/ShippedWorkRow.h"

namespace {

using MyProject::WorkTitleValue;

// The two pictures differ in both word and voice, so a row that names the wrong one fails. Layout
// 32 is the case that needs both: it compares the first picture with the other one and speaks both
// voices.
const std::string kPicture = "りんご", kPictureVoice = "common_sprite/p.ogg";
const std::string kOther = "みかん", kOtherVoice = "common_sprite/q.ogg";

// Pads n to three digits by the number of zeros it puts in front: 7 gives "007" and 31 gives
// "031", each used as the start of the file name. It holds for 0 to 99 only, since 100 would
// become "0100".
std::string Kazu(int n) {
    const std::string number = (n < 10 ? "00" : "0") + std::to_string(n);
    return "work_header_kazu_1/" + number + "_work_header_kazu_1.ogg";
}

// Each entry is a name, the words put in the title and the voice that says them. Every row gets
// all five entries, whichever of them its title uses. 3 and 4 differ on purpose of the check: with
// equal addends, a row that swapped left and right would still pass.
const std::vector<WorkTitleValue> kValues = {
    {"picture", kPicture, kPictureVoice},
    {"other_picture", kOther, kOtherVoice},
    {"total", "7", "number_basic/007_number_basic.ogg"},
    {"left", "3", "number_basic/003_number_basic.ogg"},
    {"right", "4", "number_basic/004_number_basic.ogg"},
};

// One layout's expected title. The layout label is used only in the failure trace, while rowId
// picks the shipped row, so a wrong label does not change what is tested.
struct Case {
    const char* layout;
    const char* rowId;
    std::string text;
    std::vector<std::string> voices;
};

// These paths repeat the voices given in kValues for total, left and right. If a number changes
// there, change it here and in the styled texts below as well.
const std::string kN7 = "number_basic/007_number_basic.ogg", kN3 = "number_basic/003_number_basic.ogg", kN4 = "number_basic/004_number_basic.ogg";
// kValues hands over a bare digit, but the finished title must hold it inside the style tag, so a
// title that loses the emphasis on a number fails.
const std::string kEm7 = "<style=em>7</style>", kEm3 = "<style=em>3</style>", kEm4 = "<style=em>4</style>";
// Shared by layout 1 and own screen 42. The comparison is exact, so the double spaces and the line
// break are part of what is expected.
const std::string kTogether = kPicture + "の  かずを  <style=em>あわせる</style>と\nいくつに  なるかな？";
const std::string kHowManyMore = kPicture + "は  <style=em>あと  いくつ</style>で  " + kEm7 + " に  なるかな？";
const std::string kSplit = kEm7 + " は  <style=em>いくつと  いくつ</style>に  わけられるかな？";
const std::string kDoTheSum = "<style=em>たしざん</style>を  してね";
const std::string kHowMuchBigger = kEm7 + " は  " + kEm3 + " より  いくつ  <style=em>おおきい</style>  かな？";
// Only the beginning of a sentence: five cases add their own ending. The two spaces at its end
// separate it from that ending, so they must stay.
const std::string kBiggerBy = kEm3 + " より  " + kEm4 + " おおきい  ";

// Voices are listed in the order they are spoken, with the number's voice between the pieces of
// the sentence. Layout 2 has the picture, piece 1, seven, then piece 2. Layout 10 is layout 6 with
// a second sentence, so its list is the same with Kazu(5) at the end. This table must stay below
// the strings it uses, because objects in one source file are initialised from top to bottom.
const std::vector<Case> kCases = {
    {"1", "number_addition_and_1_1", kTogether, {kPictureVoice, Kazu(0)}},
    {"2", "number_addition_and_2_1", kPicture + "の  かずは  <style=em>あわせて</style>  " + kEm7 + " になるかな？", {kPictureVoice, Kazu(1), kN7, Kazu(2)}},
    {"3", "number_addition_and_3_1", kPicture + "の  かずが\n<style=em>あわせて</style>  " + kEm7 + " になる  ものを  えらんでね",
     {kPictureVoice, Kazu(3), kN7, Kazu(4)}},
    {"5", "number_addition_and_5_1",
     kPicture + "の  かずを  <style=em>あわせる</style>と  いくつに  なるかな？\nすうじを  <style=em>かいて</style>  こたえてね",
     {kPictureVoice, Kazu(0), Kazu(5)}},
    {"6", "number_addition_lack_1_1", kHowManyMore, {kPictureVoice, Kazu(6), kN7, Kazu(2)}},
    {"7", "number_addition_lack_2_1",
     kPicture + "は  <style=em>あと  いくつ</style>で  " + kEm7 + " になるかな？\n<style=em>ゆびで  うごかして</style>  こたえてね",
     {kPictureVoice, Kazu(6), kN7, Kazu(2), Kazu(7)}},
    {"8", "number_addition_lack_3_1", kEm3 + " は  <style=em>あと  いくつ</style>で  " + kEm7 + " に  なるかな？", {kN3, Kazu(6), kN7, Kazu(2)}},
    {"9", "number_addition_lack_4_1", kHowManyMore, {kPictureVoice, Kazu(6), kN7, Kazu(2)}},
    {"10", "number_addition_lack_5_1", kHowManyMore + "\nすうじを  <style=em>かいて</style>  こたえてね", {kPictureVoice, Kazu(6), kN7, Kazu(2), Kazu(5)}},
    {"11", "number_addition_make_total_1_1",
     kPicture + "の  かずが  <style=em>あわせて</style>  " + kEm7 + " になるように\n<style=em>ゆびで  うごかしてね</style>",
     {kPictureVoice, Kazu(8), kN7, Kazu(9)}},
    {"12", "number_addition_make_total_2_1", "どれと  どれを  <style=em>あわせる</style>と  " + kEm7 + " に  なるかな？", {Kazu(10), kN7, Kazu(2)}},
    {"13", "number_addition_make_total_3_1", "<style=em>あわせて</style>  " + kEm7 + " になる  すうじを  えらんでね", {Kazu(11), kN7, Kazu(12)}},
    {"14", "number_addition_make_total_4_1", "<style=em>あわせて</style>  " + kEm7 + " になるように  ゆびで  うごかしてね", {Kazu(11), kN7, Kazu(9)}},
    {"15", "number_addition_draw_3_1", "<style=em>あわせて</style>  " + kEm7 + " になる  すうじを  <style=em>かいて</style>  こたえてね",
     {Kazu(11), kN7, Kazu(13)}},
    {"17", "number_addition_of_ten_17_1", kSplit, {kN7, "work_header/191_work_header.ogg"}},
    {"19", "number_addition_carry_up_19_1", kSplit, {kN7, "work_header/191_work_header.ogg"}},
    {"20", "number_addition_of_ten_20_1", kSplit, {kN7, "work_header/191_work_header.ogg"}},
    {"22", "number_addition_carry_up_22_1", "こたえが  " + kEm7 + " になる  <style=em>たしざんの  しき</style>を  つくってね", {Kazu(14), kN7, Kazu(15)}},
    {"24", "number_addition_carry_up_24_1", kDoTheSum, {"work_header/192_work_header.ogg"}},
    {"26", "number_addition_carry_up_26_1", kBiggerBy + "かずに  してね", {kN3, Kazu(16), kN4, Kazu(17)}},
    {"27", "number_addition_carry_up_27_1", kBiggerBy + "かずを  えらんでね", {kN3, Kazu(16), kN4, Kazu(18)}},
    {"32", "number_addition_carry_up_32_1", kPicture + "は  " + kOther + "より\nいくつ  <style=em>おおい</style>  かな？",
     {kPictureVoice, "common/041_common.ogg", kOtherVoice, Kazu(19)}},
    {"33", "number_addition_many_3_1", kHowMuchBigger, {kN7, "common/041_common.ogg", kN3, Kazu(20)}},
    {"34", "number_addition_many_4_1", kHowMuchBigger, {kN7, "common/041_common.ogg", kN3, Kazu(20)}},
    {"40", "number_addition_carry_up_40_1", kEm7 + " は  " + kEm3 + " と  いくつに  わけられるかな？\nすうじを  <style=em>かいて</style>  こたえてね",
     {kN7, "common/041_common.ogg", kN3, Kazu(27), Kazu(5)}},
    {"44", "number_addition_carry_up_44_1",
     kBiggerBy + "かずは  どれかな？\n<style=em>やじるし</style>を  <style=em>ゆびで  うごかして</style>  こたえてね", {kN3, Kazu(16), kN4, Kazu(70)}},
    {"own screen 25", "number_addition_zero_25_1", kDoTheSum, {"work_header/192_work_header.ogg"}},
    {"own screen 30", "number_addition_greater_than_5_1", kBiggerBy + "かずを  <style=em>かいて</style>  こたえてね", {kN3, Kazu(16), kN4, Kazu(31)}},
    {"own screen 41", "number_addition_carry_up_41_1", kDoTheSum, {"work_header/192_work_header.ogg"}},
    {"own screen 42", "number_addition_carry_up_42_1", kTogether, {kPictureVoice, Kazu(0)}},
    {"own screen 43", "number_addition_carry_up_43_1", kBiggerBy + "かずを  えらんでね", {kN3, Kazu(16), kN4, Kazu(18)}},
};

// Builds each title from the shipped row and the same five values, then checks text and voices
// separately, so one run reports every wrong row and both kinds of mistake.
TEST(NumberAdditionTitles, EachLayoutAsksItsQuestionInItsOwnWordsAndVoices) {
    for (const Case& c : kCases) {
        // The comparisons below are the same lines for every case, so this trace is what tells
        // which layout and row failed.
        SCOPED_TRACE(std::string("layout ") + c.layout + ", row " + c.rowId);
        const MyProject::WorkTitle title = TestSupport::ShippedWorkRow(c.rowId).Title(kValues);
        EXPECT_EQ(title.text, c.text);
        // Compares the whole list: a missing, extra or reordered voice fails even when the right
        // files are all named.
        EXPECT_EQ(title.voices, c.voices);
    }
}

// The words the screens read out after a right answer, and the yes and no of layout 2.
TEST(NumberAdditionTitles, TheWordsReadAfterTheAnswerSayTheirOwnVoices) {
    // Pairs a key of the shipped texts with the voice it must carry. Only the voice is compared,
    // not the written word.
    const struct {
        const char* key;
        std::string voice;
    } words[] = {
        {"formula.plus", "common/040_common.ogg"}, {"formula.equal", "common/041_common.ogg"}, {"formula.and", "common/042_common.ogg"},
        {"formula.make", Kazu(69)},                {"how_many_more.than", Kazu(16)},           {"how_many_more.more", Kazu(37)},
        {"answer.yes", "common/090_common.ogg"},   {"answer.no", "common/091_common.ogg"},
    };
    // The key is added to the message because the loop sets no trace of its own.
    for (const auto& w : words) EXPECT_EQ(MyProject::WorkTexts::Shipped(w.key).voice, w.voice) << w.key;
    // The keypad formula reads its signs from its row.
    const TestSupport::ShippedWorkRow keypad("number_addition_carry_up_41_1");
    // These are plain string fields of the row, not parts of a title. They must name the same
    // files as formula.plus and formula.equal above, so a changed sign voice has to be changed in
    // both places.
    EXPECT_EQ(keypad.Row().String("plus_voice"), "common/040_common.ogg");
    EXPECT_EQ(keypad.Row().String("equal_voice"), "common/041_common.ogg");
}

}  // namespace
