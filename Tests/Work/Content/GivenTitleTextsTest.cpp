// Titles whose wording and spacing are fixed for a work: the shipped row says them exactly, one space or
// two, with the line break where it stands. A screen test that compares a title with its own row cannot
// see a row that drifted, so the texts are written out here.
#include <gtest/gtest.h>
#include <algorithm>
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"

namespace MyProject {
namespace {

// One fixed title: the row is found by pattern id, and the variant chooses among the titles that
// row holds.
struct GivenTitle {
    const char* patternId;
    const char* variant;
    // Holds the raw text of the row, with style tags, line breaks and placeholders such as
    // {across} or {thing} not yet filled in. Renaming a placeholder in the row therefore fails the
    // test just as a lost space does.
    const char* text;
};

// A pattern stands here once for each variant, since the wordings differ: number_select_order_8
// counts from the left and top in one and from the right and bottom in the other.
const GivenTitle kGivenTitles[] = {
    {"number_order_1", "", "すうじの  <style=em>じゅんばん</style>を  みて\n<style=em>？</style> に  はいる  すうじを えらんでね"},
    {"number_select_order_8", "left_top",
     "<style=em>ひだり</style>から <style=em>{across} ばんめ</style>、<style=em>うえ</style>から <style=em>{down} ばんめ</style>に\n{picture}を  うごかしてね"},
    {"number_select_order_8", "right_bottom",
     "<style=em>みぎ</style>から <style=em>{across} ばんめ</style>、<style=em>した</style>から <style=em>{down} ばんめ</style>に\n{picture}を  うごかしてね"},
    {"wisdom_draw_square_1", "", "マスを  <style=em>なぞって</style>  みほんと  <style=em>おなじ  かたち</style>を  つくってね"},
    {"wisdom_reversi_1_1", "one", "● に  <style=em>はさまれている</style>  ☆ を  さわってね"},
    {"wisdom_reversi_1_1", "all", "● に  <style=em>はさまれている</style>  <style=em>すべて</style>の  ☆ を  さわってね"},
    {"wisdom_select_thing_2_1", "", "<style=em>{thing}</style>は どんな もの かな？"},
};

TEST(GivenTitleTexts, TheShippedRowsSayThemSpaceForSpace) {
    for (const GivenTitle& given : kGivenTitles) {
        const WorkRow* row = WorkRows::Shipped().Find(given.patternId);
        // A missing row ends the whole test, because the next line would read through a null
        // pointer; a wrong text is only noted and the remaining titles are still compared.
        ASSERT_NE(row, nullptr) << given.patternId;
        // Pattern id and variant are both printed, as the id alone does not tell two variants of
        // one row apart.
        EXPECT_EQ(row->Title(given.variant).text, given.text) << given.patternId << " " << given.variant;
    }
}

// Header voices a title plays, by the file names fixed for them (a voice saying the same words under
// another number is not the same file).
struct GivenVoice {
    const char* patternId;
    const char* variant;
    // Folder and file name together, compared as a whole: the same number in another folder does
    // not match.
    const char* voice;
};

// Two patterns may share one voice, as block_puzzle_1_1 and rotate_block_puzzle_1_1 do with 265,
// while variants of one pattern can differ, as select_color_9_1 does with 129 and 128. Neither is
// a slip to be evened out.
const GivenVoice kGivenVoices[] = {
    {"select_color_5_1", "", "work_header_2/154_work_header_2.ogg"},
    {"select_color_9_1", "one", "work_header/129_work_header.ogg"},
    {"select_color_9_1", "many", "work_header/128_work_header.ogg"},
    {"basic_study_color_1_1", "", "work_header/146_work_header.ogg"},
    {"shadow_maze_1_1", "", "work_header_2/539_work_header_2.ogg"},
    {"wired_sprite_maze_1_1", "", "work_header_2/561_work_header_2.ogg"},
    {"hidden_number_1_1", "", "work_header_2/245_work_header_2.ogg"},
    {"hidden_number_2_1", "", "work_header_2/246_work_header_2.ogg"},
    {"hidden_number_3_1", "", "work_header_2/247_work_header_2.ogg"},
    {"find_same_category_1_1", "same", "work_header_2/211_work_header_2.ogg"},
    {"find_same_category_1_1", "other", "work_header_2/212_work_header_2.ogg"},
    {"find_same_category_2_1", "samples_right", "work_header_2/213_work_header_2.ogg"},
    {"find_same_category_2_1", "samples_left", "work_header_2/214_work_header_2.ogg"},
    {"find_same_category_3_1", "", "work_header_2/215_work_header_2.ogg"},
    {"appear_illustration_1_1", "", "work_title/358_work_title.ogg"},
    {"gomoku_1_1", "", "work_header_2/352_work_header_2.ogg"},
    {"block_puzzle_1_1", "", "work_header_2/265_work_header_2.ogg"},
    {"rotate_block_puzzle_1_1", "", "work_header_2/265_work_header_2.ogg"},
    {"select_different_type_1", "", "work_title/611_work_title.ogg"},
    {"select_same_picture_1", "", "work_header_2/717_work_header_2.ogg"},
    {"select_which_shadow_double_1_1", "", "work_header/144_work_header.ogg"},
    {"color_sort_puzzle_1_1", "", "work_header_2/563_work_header_2.ogg"},
    {"kanji_any_maze_1_1", "", "work_header_2/516_work_header_2.ogg"},
    {"kanji_mistake_maze_1_1", "", "work_header_2/534_work_header_2.ogg"},
    {"kanji_word_empty_maze_1_1", "", "work_header_2/559_work_header_2.ogg"},
    {"shiritori_maze_1_1", "", "work_header_2/501_work_header_2.ogg"},
    {"sentence_onomatopoeia_maze_1_1", "", "work_header_2/498_work_header_2.ogg"},
    {"sentence_verb_maze_1_1", "", "work_header_2/499_work_header_2.ogg"},
    {"verb_maze_1_1", "", "work_header_2/540_work_header_2.ogg"},
    {"sentence_onomatopoeia_find_maze_1_1", "", "work_header_2/542_work_header_2.ogg"},
};

// This looks only at the names listed in the rows; no sound file is opened or played, so a name
// without a file behind it would still pass.
TEST(GivenTitleTexts, TheShippedRowsPlayTheHeaderVoicesByTheirFixedNumbers) {
    for (const GivenVoice& given : kGivenVoices) {
        const WorkRow* row = WorkRows::Shipped().Find(given.patternId);
        ASSERT_NE(row, nullptr) << given.patternId;
        const std::vector<std::string>& voices = row->Title(given.variant).voices;
        // Searches the list instead of comparing it whole, so a title may play further voices
        // before or after the fixed one. The failure text names the voice that was not found.
        EXPECT_NE(std::find(voices.begin(), voices.end(), given.voice), voices.end()) << given.patternId << " " << given.variant << " plays no " << given.voice;
    }
}

}  // namespace
}  // namespace MyProject
