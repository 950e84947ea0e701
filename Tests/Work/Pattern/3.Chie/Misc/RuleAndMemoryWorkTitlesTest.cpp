// The titles of the rule selection works and the memory games as the child reads and hears them: each
// shipped row's text, with its values filled in, and its voices in the order they play. The expected
// texts are written out here, not read from the rows, so a row that drifts (a space, a voice, an
// emphasis) is caught.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Tests/Support/ShippedWorkRow.h"

namespace MyProject {
namespace {

// The stand-ins a work fills in: a thing's name, a pattern's name, a colour, a category.
const WorkTitleValue kName{"name", "X", "x.ogg"};
const WorkTitleValue kPattern{"pattern", "P", "p.ogg"};
const WorkTitleValue kColor{"color", "C", "c.ogg"};
const WorkTitleValue kCategory{"category", "K", "k.ogg"};

// The row id and the case pick one title, the values fill its slots, and the text and voices are
// what must come out.
struct Title {
    // The id, the case and the text are bare pointers, not copies, so the strings behind them must
    // outlive the list. Literals do; a built string has to be kept in a variable until
    // ExpectTitles returns.
    const char* rowId;
    const char* titleCase;  // "" for a row with one title
    // Left empty for a title that has nothing to fill in.
    std::vector<WorkTitleValue> values;
    // Holds the style tags, the line breaks and the double spaces exactly as the row must give
    // them, since the comparison allows no difference.
    const char* text;
    // Listed in playing order, with recorded phrases and filled-in values mixed; an empty list
    // means the title must be silent.
    std::vector<std::string> voices;
};

// Both checks are EXPECT, not ASSERT, so a row that has drifted is reported and the titles after
// it are still checked in the same run.
void ExpectTitles(const std::vector<Title>& titles) {
    for (const Title& t : titles) {
        // The checks sit on the same two lines for every title, so without this trace a failure
        // would not tell which one it belongs to. It reads, for example, "select_pattern_2 many".
        SCOPED_TRACE(std::string(t.rowId) + " " + t.titleCase);
        // Built anew for each title, so two cases of one row, such as "one" and "many", do not
        // share a row object.
        const TestSupport::ShippedWorkRow row(t.rowId);
        const WorkTitle title = row.Title(t.values, t.titleCase);
        EXPECT_EQ(title.text, t.text);
        // Compares count and order too: the same files in another order fail, as does one voice
        // too many.
        EXPECT_EQ(title.voices, t.voices);
    }
}

// Takes the number without padding: H2(139) gives "work_header_2/139_work_header_2.ogg".
std::string H2(int n) { return "work_header_2/" + std::to_string(n) + "_work_header_2.ogg"; }
// Takes text instead of a number because these names keep their leading zeros: H("014") gives
// "work_header/014_work_header.ogg". As an integer literal, 014 would be octal and mean 12.
std::string H(const char* n) { return std::string("work_header/") + n + "_work_header.ogg"; }

// The name, and in some rows the pattern, is spoken between or before recorded phrases, so these
// titles check how the pieces are joined as well as the wording.
TEST(RuleWorkTitles, ThePatternWorksNameTheThingAndThePattern) {
    // In select_pattern_2 the cases "one" and "many" open with the same voice and differ in the
    // closing one, 142 against 145, just as the text gains the emphasised "すべて". Rows that fill in
    // a pattern say it before the name; select_pattern_8 also puts a recorded word ahead of both,
    // so its order is 163, pattern, name, 164.
    ExpectTitles({
        {"select_pattern_1", "", {kName}, "ひだりと  みぎの  Xは\n<style=em>おなじ</style>  かな？", {H2(139), "x.ogg", H2(140)}},
        {"select_pattern_2", "one", {kName}, "みほんと  <style=em>おなじ</style>  Xを  えらんでね", {H2(141), "x.ogg", H2(142)}},
        {"select_pattern_2", "many", {kName}, "みほんと  <style=em>おなじ</style>  Xを  <style=em>すべて</style>  えらんでね", {H2(141), "x.ogg", H2(145)}},
        {"select_pattern_3", "", {kName}, "おなじ  Xを  <style=em>ゆびで  うごかしてね</style>", {H2(143), "x.ogg", H2(144)}},
        {"select_pattern_5", "", {kName}, "<style=em>おなじ</style>  Xを  せんで  つなげてね", {H2(143), "x.ogg", H2(146)}},
        {"select_pattern_11", "", {kName}, "すべて  <style=em>おなじ</style>  X  かな？", {H2(175), "x.ogg", H2(164)}},
        {"select_pattern_12", "", {kName}, "すべて  <style=em>おなじ</style>  X  なのは  どちらかな？", {H2(175), "x.ogg", H2(176)}},
        {"select_pattern_6", "one", {kPattern, kName}, "<style=em>P</style>  Xを  えらんでね", {"p.ogg", "x.ogg", H2(160)}},
        {"select_pattern_6", "many", {kPattern, kName}, "<style=em>P</style>  Xを  <style=em>すべて</style>  えらんでね", {"p.ogg", "x.ogg", H2(159)}},
        {"select_pattern_7", "one", {kPattern, kName}, "<style=em>P</style>  Xを\nゆびで  うごかしてね", {"p.ogg", "x.ogg", H2(162)}},
        {"select_pattern_7", "many", {kPattern, kName}, "<style=em>P</style>  Xを\n<style=em>すべて</style>  ゆびで  うごかしてね",
         {"p.ogg", "x.ogg", H2(161)}},
        {"select_pattern_8", "", {kPattern, kName}, "すべて  <style=em>P</style>  X  かな？", {H2(163), "p.ogg", "x.ogg", H2(164)}},
        {"select_pattern_9", "", {kPattern, kName}, "<style=em>P</style>  Xで\nあつまっているのは  どちらかな？", {"p.ogg", "x.ogg", H2(165)}},
        {"select_pattern_10", "", {kName}, "<style=em>おなじ  もよう</style>の  Xを  ゆびで  うごかしてね", {H2(166), "x.ogg", H2(162)}},
    });
}

// Titles without a value are mostly one recorded sentence, while those with a value play its voice
// first and a recorded ending after it.
TEST(RuleWorkTitles, TheOtherRuleWorksAskByTheirRule) {
    // Near twins are kept apart on purpose of the check: select_apple_1 has two spaces between the
    // name and "を", select_apple_2 has none, yet both end with voice 014. In select_hidden_part_1
    // the right-handed case speaks of the picture on the left and the left-handed case of the one
    // on the right, so swapped cases would fail. The what_appear voices are spelled out because
    // their folder is neither of the two that H and H2 build.
    ExpectTitles({
        {"select_wanted_sprite_1", "", {}, "<style=em>ぶんしょうを  よんで</style>  ただしい  ものを  えらんでね", {H2(210)}},
        {"select_wanted_sprite_2", "", {}, "みほんと  <style=em>おなじ</style>  ものを  えらんでね", {H2(204)}},
        {"select_wanted_sprite_3", "", {}, "おなじ  ものを  <style=em>ゆびで  うごかしてね</style>", {H2(205)}},
        {"select_wanted_sprite_5", "", {}, "<style=em>2 つ</style>ある  ものを  えらんでね", {H2(218)}},
        {"select_apple_1", "", {kName}, "<style=em>X</style>  を  えらんでね", {"x.ogg", H("014")}},
        {"work_canvas_test_1", "", {kName}, "<style=em>X</style>  を  えらんでね", {"x.ogg", H("014")}},
        {"select_apple_2", "one", {kName}, "<style=em>X</style>を  えらんでね", {"x.ogg", H("014")}},
        {"select_apple_2", "all", {kName}, "<style=em>X</style>を  すべて  えらんでね", {"x.ogg", H("121")}},
        {"select_color_picture_1", "", {kColor}, "Cは  どちら  かな？", {"c.ogg", H2(723)}},
        {"select_color_picture_2", "", {}, "えに  あう  いろを  <style=em>せんで  つなげてね</style>", {H2(149)}},
        {"select_color_picture_3", "", {}, "これは  なにいろ  かな？", {H2(153)}},
        {"select_color_picture_4", "", {}, "えに  あう  いろを  <style=em>ゆびで  うごかしてね</style>", {H2(152)}},
        {"select_food_1", "one", {kName}, "<style=em>X</style>を  えらんでね", {"x.ogg", H("014")}},
        {"select_food_1", "many", {kName}, "<style=em>X</style>を  すべて  えらんでね", {"x.ogg", H("121")}},
        {"select_food_2", "one", {kName}, "<style=em>X</style>を\nゆびで  うごかしてね", {"x.ogg", H2(162)}},
        {"select_food_2", "many", {kName}, "<style=em>X</style>を\n<style=em>すべて</style>  ゆびで  うごかしてね", {"x.ogg", H2(161)}},
        {"select_hidden_part_1", "right_handed", {}, "ひだりの  えと  <style=em>くっつく</style>  ものを  えらんでね", {H("137")}},
        {"select_hidden_part_1", "left_handed", {}, "みぎの  えと  <style=em>くっつく</style>  ものを  えらんでね", {H("145")}},
        {"select_hidden_part_2", "right_handed", {}, "ひだりの  えと  <style=em>くっつく</style>  ものを\nゆびで  うごかしてね", {H2(428)}},
        {"select_hidden_part_2", "left_handed", {}, "みぎの  えと  <style=em>くっつく</style>  ものを\nゆびで  うごかしてね", {H2(429)}},
        {"select_hidden_part_3", "", {}, "ひだりの  えと  みぎの  えは  <style=em>くっつく</style>  かな？", {H2(430)}},
        {"select_large_2", "most_large", {}, "いちばん  <style=em>おおきい</style>のは  どれかな？", {H2(186)}},
        {"select_large_2", "most_small", {}, "いちばん  <style=em>ちいさい</style>のは  どれかな？", {H2(187)}},
        {"select_large_2", "large", {}, "<style=em>おおきい</style>のは  どちらかな？", {H2(188)}},
        {"select_large_2", "small", {}, "<style=em>ちいさい</style>のは  どちらかな？", {H2(189)}},
        {"select_wired_sprite_1", "", {}, "<style=em>せん</style>で  かかれている  ものを\n<style=em>すべて</style>  えらんでね", {H2(279)}},
        // Shown without being spoken.
        {"symbol_name_1", "", {}, "どれの  なまえが  <style=em>かくれている</style>かな？\n「<style=em>?</style>」に  はいる  ものを  えらんでね", {}},
        {"symbol_name_2", "", {}, "どれの  なまえが  <style=em>かくれている</style>かな？\n「<style=em>?</style>」に  はいる  ものの  なまえを  えらんでね", {}},
        {"what_appear_1", "", {}, "どれが  <style=em>でてくる</style>かな？", {"work_title/233_work_title.ogg"}},
        {"what_appear_2", "", {}, "どれが  <style=em>でてくる</style>かな？", {"work_title/233_work_title.ogg"}},
    });
}

// One row holds a title for each phase of its game, picked by the case. The cases "memory" and
// "look_again" have a voice but an empty text, the reverse of the symbol_name rows, which have a
// text and no voice.
TEST(MemoryWorkTitles, EachMemoryGameAsksToRememberThenAsksForWhatChanged) {
    // Kept in a named variable because the list stores only the pointer from c_str(); it stays
    // valid until the test ends, where a temporary string would already be gone.
    const std::string remember = "えを  <style=em>おぼえて</style>ね";
    // The case names are not uniform: most games open with "memorise", while memory_sprite_1_1 and
    // memory_pictures_1_1 use "remember". In memory_sprite_1_1 the question depends on what is
    // asked for: a colour is spoken between voices 133 and 135, a category between 133 and 014.
    ExpectTitles({
        {"memory_card_1", "memorise", {}, remember.c_str(), {H("132")}},
        {"memory_card_1", "question", {}, "<style=em>？</style> に  はいる  えは  どれかな？", {H2(695)}},
        {"memory_card_2", "memorise", {}, remember.c_str(), {H("132")}},
        {"memory_card_2", "question", {}, "<style=em>？</style> に  はいる  えは  どれかな？", {H2(695)}},
        {"memory_trump_1", "memorise", {}, "とらんぷを  <style=em>おぼえて</style>ね", {H2(709)}},
        {"memory_trump_1", "question", {}, "<style=em>かくれた</style>  とらんぷは  どれかな？", {H2(710)}},
        {"memory_trump_2", "memorise", {}, "とらんぷを  <style=em>おぼえて</style>ね", {H2(709)}},
        {"memory_trump_2", "question", {}, "<style=em>かくれた</style>  とらんぷは  どれかな？", {H2(710)}},
        {"memory_card_all_1", "memorise", {}, remember.c_str(), {H("132")}},
        {"memory_card_all_1", "question", {}, "<style=em>？</style> に  はいる  えを  <style=em>じゅんばん</style>に  えらんでね", {H2(696)}},
        {"memory_trump_all_1", "memorise", {}, remember.c_str(), {H("132")}},
        {"memory_trump_all_1", "question", {}, "<style=em>？</style> に  はいる  えを  <style=em>じゅんばん</style>に  えらんでね", {H2(696)}},
        {"memory_illustration_1_1", "memorise", {}, remember.c_str(), {H("132")}},
        {"memory_illustration_1_1", "question", {}, "どこが  <style=em>かわった</style>かな？", {H2(355)}},
        {"memory_illustration_1_1", "memory", {}, "", {"common/032_common.ogg"}},
        {"memory_illustration_1_1", "look_again", {}, "", {H2(413)}},
        {"memory_outline_1_1", "memorise", {}, "<style=em>せん</style>の  <style=em>かたち</style>を  <style=em>おぼえて</style>ね", {H2(741)}},
        {"memory_outline_1_1", "question", {}, "いなくなった  <style=em>せん</style>の  <style=em>かたち</style>を  えらんでね", {H2(742)}},
        {"memory_outline_1_1", "memory", {}, "", {"common/032_common.ogg"}},
        {"memory_shadow_1_1", "memorise", {}, "<style=em>かげ</style>の  <style=em>かたち</style>を  <style=em>おぼえて</style>ね", {H2(739)}},
        {"memory_shadow_1_1", "question", {}, "いなくなった  <style=em>かげ</style>の  <style=em>かたち</style>を  えらんでね", {H2(740)}},
        {"memory_shadow_1_1", "memory", {}, "", {"common/032_common.ogg"}},
        {"memory_sprite_1_1", "remember", {}, remember.c_str(), {H("132")}},
        {"memory_sprite_1_1", "color", {kColor}, "いなくなった  Cの  ものを  えらんでね", {H("133"), "c.ogg", H("135")}},
        {"memory_sprite_1_1", "category", {kCategory}, "いなくなった  <style=em>K</style>を  えらんでね", {H("133"), "k.ogg", H("014")}},
        // One full-width space inside the answer-phase titles.
        {"memory_pictures_1_1", "remember", {}, "なにが  かいてあるか  おぼえてね", {H("026")}},
        {"memory_pictures_1_1", "disappear", {}, "いなくなったのは\u3000どれかな", {H("027")}},
        {"memory_pictures_1_1", "appear", {}, "ふえたのは\u3000どれかな", {H("028")}},
    });
    // The card games' memory button says its word before the cards turn.
    for (const char* id : {"memory_card_1", "memory_card_2", "memory_trump_1", "memory_trump_2", "memory_card_all_1", "memory_trump_all_1", "memory_sprite_1_1"})
        EXPECT_EQ(TestSupport::ShippedWorkRow(id).Row().String("memory_voice"), "common/032_common.ogg") << id;
}

}  // namespace
}  // namespace MyProject
