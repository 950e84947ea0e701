// Titles whose wording and spacing are fixed for a work: the shipped row says them exactly, one space or
// two, with the line break where it stands. A screen test that compares a title with its own row cannot
// see a row that drifted, so the texts are written out here.
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"

namespace MyProject {
namespace {

struct GivenTitle {
    const char* patternId;
    const char* variant;
    const char* text;
};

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
        ASSERT_NE(row, nullptr) << given.patternId;
        EXPECT_EQ(row->Title(given.variant).text, given.text) << given.patternId << " " << given.variant;
    }
}

}  // namespace
}  // namespace MyProject
