// Every shipped clock row asks with the text and voices its work must show and say, each title case
// filled with a stand-in time so the pieces the screen puts around it are held too.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Tests/Support/ShippedWorkRow.h"

namespace {

using namespace MyProject;

// One entry covers all rows that share a wording. An empty title case stands for a row whose title
// has no cases, and the voices are listed in the order they must be played.
struct Case {
    std::vector<const char*> rowIds;
    const char* titleCase;
    std::string text;
    std::vector<std::string> voices;
};

// The folder's name comes twice in the path: "work_header_2" and "013" give
// "work_header_2/013_work_header_2.ogg".
std::string Voice(const char* folder, const char* number) { return std::string(folder) + "/" + number + "_" + folder + ".ogg"; }
std::string Header2(const char* number) { return Voice("work_header_2", number); }

TEST(ClockTitles, EveryRowAsksItsOwnQuestionInItsOwnVoices) {
    // A stand-in time: its hour voice, then a minute voice, as a time of five-minute steps has.
    const std::vector<WorkTitleValue> values = {{"time", "T", "hour.ogg"}, {"minute", "", "minute.ogg"}};
    // The pieces shared by several titles are kept here once. The double spaces and line breaks in
    // them are part of the expected text, since the titles are compared character by character.
    const std::string tapCheck = "  かな？  さわって  かくにん  してみよう";
    const std::string digital = "  かな？  デジタル  どけいを  えらんでね";
    const std::string toGoal = "とけいを  なぞって  <style=em>ゴール</style>まで  すすもう";
    const std::string orderTail = "ずつ  すすんだ  とけいを\n<style=em>じゅんばん</style>に  なぞって  <style=em>ゴール</style>まで  すすもう";
    const std::string match = "ただしい  <style=em>くみあわせ</style>に  なるように\nてんと  てんを  <style=em>すべて</style>  せんで  つなげてね";
    // A row comes up once for each of its title cases, so clock_analog_1_1 stands under both
    // "whole" and "half". The place of the time's voices differs between titles: the maze says the
    // time first, while the hand works say it between two header voices. The short hand case names
    // only an hour, so no minute voice is expected there.
    const std::vector<Case> cases = {
        {{"clock_analog_1_1", "clock_digital_1_1"}, "whole", "<style=em>なんじ</style>" + tapCheck, {Header2("013")}},
        {{"clock_analog_1_1", "clock_digital_1_1"}, "half", "<style=em>なんじ  はん</style>" + tapCheck, {Header2("018")}},
        {{"clock_minute_analog_1_1", "clock_minute_digital_1_1"}, "minute", "<style=em>なんじ  なんふん</style>  かな？\nさわって  かくにん  してみよう", {Header2("024")}},
        {{"clock_analog_2_1", "clock_minute_analog_2_1", "clock_digital_2_1", "clock_minute_digital_2_1"}, "",
         "「<style=em>T</style>」の  とけいは  どれかな？", {"hour.ogg", "minute.ogg", Header2("014")}},
        {{"clock_analog_3_1"}, "whole", "<style=em>なんじ</style>  かな？", {Header2("015")}},
        {{"clock_analog_3_1"}, "half", "<style=em>なんじ  はん</style>  かな？", {Header2("019")}},
        {{"clock_minute_analog_3_1"}, "minute", "<style=em>なんじ  なんふん</style>  かな？", {Header2("025")}},
        {{"clock_digital_3_1"}, "whole", "<style=em>なんじ</style>" + digital, {Header2("022")}},
        {{"clock_digital_3_1"}, "half", "<style=em>なんじ  はん</style>" + digital, {Header2("023")}},
        {{"clock_minute_digital_3_1"}, "minute", "<style=em>なんじ  なんふん</style>" + digital, {Header2("026")}},
        {{"clock_analog_4_1", "clock_minute_analog_4_1", "clock_digital_4_1", "clock_minute_digital_4_1"}, "", match, {Voice("work_header", "246")}},
        {{"clock_analog_listen_1_1", "clock_analog_listen_2_1", "clock_digital_listen_1_1", "clock_digital_listen_2_1"}, "",
         "じかんを  <style=em>きいて</style>\n<style=em>じかんに  あう  とけい</style>を  えらんでね", {Header2("599")}},
        {{"clock_analog_maze_1_1", "clock_analog_maze_2_1", "clock_digital_maze_1_1", "clock_digital_maze_2_1"}, "time",
         "「<style=em>T</style>」の  " + toGoal, {"hour.ogg", "minute.ogg", Header2("555")}},
        {{"clock_analog_maze_4_1"}, "short_hand", "みじかい  はりが  「<style=em>T</style>」を  さしている\n" + toGoal, {Header2("558"), "hour.ogg", Header2("557")}},
        {{"clock_analog_order_maze_1_1", "clock_digital_order_maze_1_1"}, "hours", "「<style=em>T</style>」から  1 じかん" + orderTail,
         {"hour.ogg", "minute.ogg", Header2("553")}},
        {{"clock_analog_order_maze_2_1", "clock_digital_order_maze_2_1"}, "five_minutes", "「<style=em>T</style>」から  5 ふん" + orderTail,
         {"hour.ogg", "minute.ogg", Header2("554")}},
        {{"clock_hand_1_1", "clock_minute_hand_1_1", "clock_adjust_1_1"}, "", "とけいの  <style=em>はり</style>を  ゆびで  うごかして\n「<style=em>T</style>」に  してね",
         {Header2("020"), "hour.ogg", "minute.ogg", Header2("021")}},
        {{"clock_basic_1_1"}, "", "<style=em>とけい</style>を  えらんでね", {Header2("016")}},
        {{"clock_basic_2_1", "clock_basic_3_1"}, "", "<style=em>ただしい</style>  とけいは  どちらかな？", {Header2("011")}},
        {{"clock_basic_4_1"}, "", "<style=em>○</style> に  はいる  すうじを  えらんでね", {Header2("012")}},
        {{"clock_basic_5_1"}, "", "<style=em>はりの  うごき</style>が  ただしい  とけいは  どちらかな？", {Header2("017")}},
        {{"clock_sentence_1_1"}, "", "<style=em>ぶんしょうに  あう</style>  とけいを  えらんでね", {Header2("449")}},
    };
    // Each row of an entry is checked on its own, and the trace names the row and the title case
    // when one of them fails.
    for (const Case& c : cases)
        for (const char* rowId : c.rowIds) {
            SCOPED_TRACE(std::string(rowId) + " " + c.titleCase);
            // All rows get the same two values, whether their title uses them or not. The minute
            // value has no text, so the sentence shows only "T" while the minute's voice still
            // follows the hour's. A title without a slot must ignore both: clock_basic_1_1 is
            // expected to say just its one header.
            const WorkTitle title = TestSupport::ShippedWorkRow(rowId).Title(values, c.titleCase);
            EXPECT_EQ(title.text, c.text);
            EXPECT_EQ(title.voices, c.voices);
        }

    // The long hand maze names the minute the hand points at, read with its counter.
    const WorkTitle longHand = TestSupport::ShippedWorkRow("clock_analog_maze_3_1").Title({{"minute", "15 ふん", "minute.ogg"}}, "long_hand");
    EXPECT_EQ(longHand.text, "ながい  はりが  「<style=em>15 ふん</style>」を  さしている\n" + toGoal);
    EXPECT_EQ(longHand.voices, (std::vector<std::string>{Header2("556"), "minute.ogg", Header2("557")}));
}

// The minute works' time texts: at most 8 on the find-the-time screen, 10 beside the clocks to join;
// the hour works keep their template's size.
TEST(ClockTitles, MinuteTextsTakeTheirFontSizes) {
    // The row is asked for the size only if its kind knows the parameter. Otherwise the answer is
    // 0, which is how the checks below see that an hour work brings no size of its own.
    const auto sizeOf = [](const char* rowId, const char* param) {
        const WorkRow& row = TestSupport::ShippedWorkRow(rowId).Row();
        return row.Kind().FindParam(param) ? row.Float(param) : 0.0f;
    };
    // The two screens use different parameters: the find-the-time work sets an upper limit for the
    // size, and the matching work sets the size itself. Both 8 and 10 are exact as floats, so a
    // plain comparison is enough.
    EXPECT_EQ(sizeOf("clock_minute_analog_3_1", "text_font_size_max"), 8.0f);
    EXPECT_EQ(sizeOf("clock_analog_3_1", "text_font_size_max"), 0.0f);
    EXPECT_EQ(sizeOf("clock_minute_analog_4_1", "text_font_size"), 10.0f);
    EXPECT_EQ(sizeOf("clock_analog_4_1", "text_font_size"), 0.0f);
}

}  // namespace
