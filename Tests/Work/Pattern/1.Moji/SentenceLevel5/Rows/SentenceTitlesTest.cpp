// The sentence fill works' titles, as their generators write them into the rows, held word for word to
// what the child must read and hear: the titles that works of one screen kind share and those of their
// own, each case with the values its work fills in.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Tests/Support/ShippedWorkRow.h"

namespace MyProject {
namespace {

// One title and the rows (or cases of a row) that show it.
struct SharedTitle {
    // The finished title, with the style tags and line breaks in it and the work's values already
    // filled in.
    std::string text;
    // The voice files in the order they are spoken, a filled-in value's own file among them.
    std::vector<std::string> voices;
    // One title can serve many rows; each id here becomes a check of its own.
    std::vector<std::string> rowIds;
    // Names which title of a row is meant when the row has one for each case, such as "choose" or
    // "write". It stays empty for a row with a single title, and the entries below can then leave
    // it out.
    const char* titleCase = "";
};

// Works from a table grouped by title, because many rows share one: the groups are flattened to
// one entry for each row and case, and these are compared in one call with the shipped rows,
// filled with the same values throughout.
TEST(SentenceTitles, EverySentenceFillWorkShowsAndSpeaksItsTitle) {
    // The characters い and さ are the "first" and "second" values handed over at the end of the
    // test; changing one there means changing it here and in the voices.
    const std::string choose = "○ に  <style=em>はいる</style>  もじは\n「い」と「さ」の  どちらかな？";
    // The sentence is spoken in pieces: an opening, い, a joining piece, さ and a closing. The files
    // of the two characters have to stand exactly where the characters stand in the text.
    const std::vector<std::string> chooseVoices{"work_header_2/491_work_header_2.ogg", "い.ogg", "common/042_common.ogg", "さ.ogg",
                                                "work_header_2/133_work_header_2.ogg"};
    const std::string writeAnswer = "○ に  <style=em>はいる</style>  ひらがなを  <style=em>かいて</style>  こたえてね";
    // A row with more than one case stands under several titles: sentence_onomatopoeia_7_1 is
    // listed with "choose" and again with "write".
    const std::vector<SharedTitle> shared{
        {"□ に  はいる  <style=em>ことば</style>を  えらんでね",
         {"work_header_2/479_work_header_2.ogg"},
         {"sentence_adjective_3_1", "sentence_adjective_7_1", "sentence_adjective_13_1", "sentence_particle_1_1", "sentence_subject_1_1",
          "sentence_verb_1_1", "sentence_how_to_count_1_1", "sentence_how_to_count_3_1", "sentence_how_to_count_7_1",
          "sentence_onomatopoeia_1_1", "sentence_time_1_1", "sentence_time_4_1"}},
        {"□ に  はいる  <style=em>ことば</style>を  ゆびで  うごかしてね",
         {"work_header_2/480_work_header_2.ogg"},
         {"sentence_adjective_1_1", "sentence_adjective_2_1", "sentence_adjective_4_1", "sentence_particle_3_1", "sentence_particle_4_1",
          "sentence_subject_3_1", "sentence_subject_4_1", "sentence_verb_3_1", "sentence_verb_4_1", "sentence_how_to_count_4_1",
          "sentence_onomatopoeia_3_1", "sentence_onomatopoeia_4_1", "sentence_time_3_1", "sentence_time_6_1", "sentence_time_14_1"}},
        {"ただしい  <style=em>ぶんしょう</style>を  えらんでね",
         {"work_header_2/276_work_header_2.ogg"},
         {"sentence_adjective_8_1", "sentence_particle_2_1", "sentence_particle_5_1", "sentence_subject_2_1", "sentence_subject_5_1",
          "sentence_verb_2_1", "sentence_particle_6_1", "sentence_subject_6_1", "sentence_how_to_count_2_1", "sentence_how_to_count_8_1",
          "sentence_onomatopoeia_2_1", "sentence_time_2_1", "sentence_time_5_1", "sentence_how_to_count_5_1", "sentence_onomatopoeia_5_1"}},
        {"えに  あう  <style=em>ことば</style>を  <style=em>すべて</style>  せんで  つなげてね",
         {"work_header_2/368_work_header_2.ogg"},
         {"sentence_adjective_5_1", "sentence_verb_6_1", "sentence_how_to_count_6_1", "sentence_onomatopoeia_6_1"}},
        {"<style=em>いつ</style>の  ことを  あらわす  ぶんしょう  かな？\nせんで  つなげて  こたえてね",
         {"work_header_2/496_work_header_2.ogg"},
         {"sentence_time_15_1"}},
        {choose,
         chooseVoices,
         {"sentence_adjective_10_1", "sentence_adjective_11_1", "sentence_adjective_12_1", "sentence_particle_7_1", "sentence_particle_8_1",
          "sentence_particle_9_1", "sentence_onomatopoeia_7_1", "sentence_time_10_1", "sentence_time_11_1"},
         "choose"},
        {"<style=em>はんたいの  ことば</style>は  なにかな？\n○ に  はいる  ひらがなを  かいてね",
         {"work_header_2/492_work_header_2.ogg"},
         {"sentence_adjective_14_1"},
         "write"},
        {writeAnswer, {"work_header_2/593_work_header_2.ogg"}, {"sentence_verb_7_1", "sentence_how_to_count_10_1", "sentence_onomatopoeia_7_1"}, "write"},
        {"○ に  <style=em>はいる</style>  ひらがなを  かいてね", {"work_header/223_work_header.ogg"}, {"sentence_how_to_count_9_1"}, "write"},
        {"ぶんしょうを  よんで\n<style=em>まちがっている  もじ</style>を  えらんでね", {"work_header_2/481_work_header_2.ogg"}, {"sentence_adjective_9_1"}},
        {"えと  ぶんしょうの  <style=em>くみあわせ</style>が\n<style=em>ただしい</style>  ものを  えらんでね",
         {"work_header_2/594_work_header_2.ogg"},
         {"sentence_verb_5_1", "sentence_adjective_15_1"}},
        {"<style=em>きのう</style>の  ことを  かいている\nぶんしょうを  えらんでね",
         {"きのう.ogg", "work_header_2/487_work_header_2.ogg"},
         {"sentence_time_9_1"}},
        {"えに  あう  ぶんしょうに  なるように\n<style=em>ことば</style>を  ゆびで  うごかしてね",
         {"work_header_2/488_work_header_2.ogg"},
         {"sentence_word_combine_1_1", "sentence_word_combine_3_1"}},
        {"えに  あう  ぶんしょうに  なるように\n<style=em>ことば</style>を  じゅんばんに  えらんでね",
         {"work_header_2/489_work_header_2.ogg"},
         {"sentence_word_combine_2_1", "sentence_word_combine_4_1"}},
    };
    // The entries are built from pointers into the strings of shared, which is const and lives
    // until the check below has run. Both loops go by reference, because a pointer into a copied
    // loop variable would be dangling after its pass.
    std::vector<TestSupport::RowTitle> titles;
    for (const SharedTitle& title : shared)
        for (const std::string& rowId : title.rowIds) titles.push_back({rowId.c_str(), title.text.c_str(), title.voices, title.titleCase});
    // Each value has a name, a text and a voice file. For sentence_time_9_1 the name "time" puts
    // きのう between the style tags and きのう.ogg in front of the question's voice.
    TestSupport::ExpectRowTitles(titles, {{"first", "い", "い.ogg"}, {"second", "さ", "さ.ogg"}, {"time", "きのう", "きのう.ogg"}});
}

}  // namespace
}  // namespace MyProject
