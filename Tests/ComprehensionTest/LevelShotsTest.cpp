// Test levels headless at 1920 x 1080: one level of each screen, its first question after its play-in
// and its result screen after a run with the second question wrong; the frames are written to
// $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at. A level whose cells open a dialog
// has the second cell's dialog shot too.
#include <memory>
#include <string>
#include <tuple>
#include <gtest/gtest.h>
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultScene.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/LevelPlayer.h"
#include "Tests/Work/PlayableLevels.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Tests/ComprehensionTest/Pattern/1.Moji/CharacterFill/CharacterFillResultTap.h"

namespace MyProject {
namespace {

// One test walks the whole table, and each level leaves two frames, or three where a dialog is
// asked for. A failed ASSERT returns from the whole function rather than from one round of the
// loop, so the levels after the failing one get no frames in that run. Frames already written stay
// in the folder.
TEST(LevelShots, TheFirstQuestionAndTheResultScreenOfEachScreen) {
    // The one window serves every level and stays alive until the test ends, while the players
    // come and go inside the loop. Its size is the size of the frames, so changing it here changes
    // all the pictures.
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    // The shoot lambda dereferences the window without a check of its own, so the test has to stop
    // here when none could be made.
    ASSERT_TRUE(window);
    // The switch is static and not tied to this test's scope, so the setting would carry over to
    // whatever runs next in the same process. It is turned on again after the loop.
    Platform::Log::SetEcho(false);
    // The lambda takes whatever the back buffer holds at the moment of the call; it does not
    // advance or draw anything itself. Each call therefore has to follow the steps that bring up
    // the wanted picture. The name is the complete file name with its extension.
    auto shoot = [&](const std::string& name) {
        // The frame is read from the device and written at once, so later steps cannot change a
        // picture already taken. The name is joined to the folder as it is, so two rows with the
        // same shot name would write to the same file.
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / name).string());
    };
    // A level of each screen, and its result dialog where its cells open one: the kana fill dialog, waited
    // for by name, or another family's, shot after a tap on the second cell.
    enum Dialog { none, fillDialog, tapCell };
    // Each entry gives the level id, the stem of its file names and the kind of dialog. The stem
    // may differ from the id: kanji_okurigana_1 is written as
    // kanji_okurigana_one_word_question.png. The dialog kind goes by the level, not by its family,
    // as character_long_vowel_1 to 4 use fillDialog but character_long_vowel_5 uses tapCell. A new
    // entry needs a playable level with an answer finder, and tapCell also needs at least two
    // result cells. All entries must keep the same tuple type, or the braced list no longer
    // compiles.
    for (auto [levelId, shot, dialog] : {std::tuple{"test_choice_level", "test_choice_level", none}, std::tuple{"character_fill_1", "character_fill_1", fillDialog},
                                         std::tuple{"character_fill_2", "character_fill_2", fillDialog}, std::tuple{"character_fill_3", "character_fill_3", fillDialog},
                                         std::tuple{"character_fill_4", "character_fill_4", fillDialog}, std::tuple{"character_fill_5", "character_fill_5", fillDialog},
                                         std::tuple{"character_long_vowel_1", "character_long_vowel_1", fillDialog},
                                         std::tuple{"character_long_vowel_2", "character_long_vowel_2", fillDialog},
                                         std::tuple{"character_long_vowel_3", "character_long_vowel_3", fillDialog},
                                         std::tuple{"character_long_vowel_4", "character_long_vowel_4", fillDialog},
                                         std::tuple{"character_incorrect_1", "character_incorrect_1", none},
                                         std::tuple{"character_incorrect_2", "character_incorrect_2", none},
                                         std::tuple{"character_incorrect_3", "character_incorrect_3", none},
                                         std::tuple{"character_incorrect_4", "character_incorrect_4", none},
                                         std::tuple{"character_table_1", "character_table_1", tapCell},
                                         std::tuple{"character_table_2", "character_table_2", tapCell},
                                         std::tuple{"character_table_5", "character_table_5", none},
                                         std::tuple{"kanji_fill_1", "kanji_fill_1", tapCell},
                                         std::tuple{"kanji_fill_2", "kanji_fill_2", tapCell},
                                         std::tuple{"kanji_fill_3", "kanji_fill_3", none},
                                         std::tuple{"kanji_fill_4", "kanji_fill_4", tapCell},
                                         std::tuple{"kanji_okurigana_1", "kanji_okurigana_one_word", tapCell},
                                         std::tuple{"kanji_okurigana_4", "kanji_okurigana_several_words", tapCell},
                                         std::tuple{"character_write_1", "character_write_1", tapCell},
                                         std::tuple{"kanji_fill_5", "kanji_fill_5", tapCell},
                                         std::tuple{"kanji_similar_5", "kanji_similar_5", tapCell},
                                         std::tuple{"character_long_vowel_5", "character_long_vowel_5", tapCell},
                                         std::tuple{"character_incorrect_5", "character_incorrect_5", none},
                                         std::tuple{"character_small_1", "character_small_1", tapCell},
                                         std::tuple{"character_small_2", "character_small_2", tapCell},
                                         std::tuple{"character_small_3", "character_small_3", tapCell},
                                         std::tuple{"character_small_4", "character_small_4", tapCell},
                                         std::tuple{"character_small_5", "character_small_5", tapCell},
                                         std::tuple{"kanji_read_test_1", "kanji_read_one_word", tapCell},
                                         std::tuple{"kanji_read_test_2", "kanji_read_shared_kanji", tapCell},
                                         std::tuple{"word_particle_ga_ha_wo_ni_de_1", "word_particle_ga_ha_wo_ni_de_1", tapCell},
                                         std::tuple{"word_particle_ha_wa_o_wo_ehe_1", "word_particle_ha_wa_o_wo_ehe_1", tapCell},
                                         std::tuple{"word_particle_ga_ha_wo_ni_de_2", "word_particle_ga_ha_wo_ni_de_2", tapCell},
                                         std::tuple{"word_particle_ga_ha_wo_ni_de_3", "word_particle_ga_ha_wo_ni_de_3", tapCell},
                                         std::tuple{"word_particle_ga_ha_wo_ni_de_4", "word_particle_ga_ha_wo_ni_de_4", tapCell},
                                         std::tuple{"word_particle_ha_wa_o_wo_ehe_4", "word_particle_ha_wa_o_wo_ehe_4", tapCell},
                                         std::tuple{"word_particle_ga_ha_wo_ni_de_5", "word_particle_ga_ha_wo_ni_de_5", tapCell},
                                         std::tuple{"word_particle_ha_wa_o_wo_ehe_5", "word_particle_ha_wa_o_wo_ehe_5", tapCell},
                                         std::tuple{"word_particle_henoto_1", "word_particle_henoto_1", none},
                                         std::tuple{"word_particle_henoto_2", "word_particle_henoto_2", none},
                                         std::tuple{"word_particle_henoto_3", "word_particle_henoto_3", none},
                                         std::tuple{"word_particle_henoto_4", "word_particle_henoto_4", none},
                                         std::tuple{"word_particle_henoto_5", "word_particle_henoto_5", none},
                                         std::tuple{"word_verb_1", "word_verb_1", none},
                                         std::tuple{"word_verb_2", "word_verb_2", none},
                                         std::tuple{"word_verb_4", "word_verb_4", none},
                                         std::tuple{"word_verb_5", "word_verb_5", none},
                                         std::tuple{"word_compare_1", "word_compare_1", none},
                                         std::tuple{"word_compare_2", "word_compare_2", none},
                                         std::tuple{"word_compare_5", "word_compare_5", none},
                                         std::tuple{"word_onomatopoeia_1", "word_onomatopoeia_1", none},
                                         std::tuple{"word_onomatopoeia_2", "word_onomatopoeia_2", none},
                                         std::tuple{"word_onomatopoeia_4", "word_onomatopoeia_4", none},
                                         std::tuple{"word_onomatopoeia_5", "word_onomatopoeia_5", none},
                                         std::tuple{"sentence_onomatopoeia_1", "sentence_onomatopoeia_1", tapCell},
                                         std::tuple{"sentence_onomatopoeia_2", "sentence_onomatopoeia_2", none},
                                         std::tuple{"sentence_onomatopoeia_4", "sentence_onomatopoeia_4", tapCell},
                                         std::tuple{"sentence_onomatopoeia_5", "sentence_onomatopoeia_5", none},
                                         std::tuple{"sentence_subject_1", "sentence_subject_1", tapCell},
                                         std::tuple{"sentence_subject_2", "sentence_subject_2", none},
                                         std::tuple{"sentence_subject_4", "sentence_subject_4", tapCell},
                                         std::tuple{"sentence_subject_5", "sentence_subject_5", none},
                                         std::tuple{"sentence_verb_1", "sentence_verb_1", tapCell},
                                         std::tuple{"sentence_verb_2", "sentence_verb_2", none},
                                         std::tuple{"sentence_verb_4", "sentence_verb_4", tapCell},
                                         std::tuple{"sentence_verb_5", "sentence_verb_5", none},
                                         std::tuple{"sentence_adjective_1", "sentence_adjective_1", tapCell},
                                         std::tuple{"sentence_adjective_2", "sentence_adjective_2", none},
                                         std::tuple{"sentence_adjective_3", "sentence_adjective_3", none},
                                         std::tuple{"sentence_adjective_4", "sentence_adjective_4", tapCell},
                                         std::tuple{"sentence_adjective_5", "sentence_adjective_5", none},
                                         std::tuple{"sentence_basic_1", "sentence_basic_1", tapCell},
                                         std::tuple{"sentence_basic_2", "sentence_basic_2", none},
                                         std::tuple{"sentence_basic_5", "sentence_basic_5", tapCell},
                                         std::tuple{"sentence_how_to_count_test_1", "sentence_how_to_count_1", tapCell},
                                         std::tuple{"sentence_how_to_count_test_2", "sentence_how_to_count_2", none},
                                         std::tuple{"sentence_how_to_count_test_4", "sentence_how_to_count_4", tapCell},
                                         std::tuple{"sentence_how_to_count_test_5", "sentence_how_to_count_5", none},
                                         std::tuple{"sentence_particle_test_1", "sentence_particle_1", tapCell},
                                         std::tuple{"sentence_particle_test_2", "sentence_particle_2", tapCell},
                                         std::tuple{"sentence_particle_test_5", "sentence_particle_5", none},
                                         std::tuple{"sentence_time_test_1", "sentence_time_1", tapCell},
                                         std::tuple{"sentence_time_test_2", "sentence_time_2", none},
                                         std::tuple{"sentence_time_test_5", "sentence_time_5", none},
                                         std::tuple{"sentence_time_test_6", "sentence_time_6", none},
                                         std::tuple{"sentence_time_test_7", "sentence_time_7", tapCell},
                                         std::tuple{"number_addition_11", "number_addition_11", tapCell},
                                         std::tuple{"number_addition_12", "number_addition_12", tapCell},
                                         std::tuple{"number_addition_13", "number_addition_13", tapCell},
                                         std::tuple{"number_addition_14", "number_addition_14", none},
                                         std::tuple{"number_addition_15", "number_addition_15", none},
                                         std::tuple{"number_addition_16", "number_addition_16", none},
                                         std::tuple{"number_addition_17", "number_addition_17", none},
                                         std::tuple{"number_subtract_12", "number_subtract_12", tapCell},
                                         std::tuple{"number_addition_up_to_hundred_11", "number_addition_up_to_hundred_11", tapCell},
                                         std::tuple{"number_addition_up_to_hundred_16", "number_addition_up_to_hundred_16", none},
                                         std::tuple{"number_subtract_14", "number_subtract_14", none},
                                         std::tuple{"number_subtract_16", "number_subtract_16", none},
                                         std::tuple{"category_select_1", "category_select_1", tapCell},
                                         std::tuple{"category_select_2", "category_select_2", none},
                                         std::tuple{"category_select_5", "category_select_5", tapCell},
                                         std::tuple{"fruit_select_1", "fruit_select_1", tapCell},
                                         std::tuple{"fruit_select_2", "fruit_select_2", none},
                                         std::tuple{"fruit_select_5", "fruit_select_5", none},
                                         std::tuple{"shape_select_1", "shape_select_1", tapCell},
                                         std::tuple{"shape_select_2", "shape_select_2", none},
                                         std::tuple{"shape_select_5", "shape_select_5", none},
                                         std::tuple{"color_select_1", "color_select_1", tapCell},
                                         std::tuple{"color_select_2", "color_select_2", none},
                                         std::tuple{"color_select_5", "color_select_5", none},
                                         std::tuple{"draw_square_single_1", "draw_square_single_1", none},
                                         std::tuple{"number_order_1", "number_order_1", tapCell},
                                         std::tuple{"number_order_2", "number_order_2", tapCell},
                                         std::tuple{"pattern_select_1", "pattern_select_1", none},
                                         std::tuple{"pattern_select_2", "pattern_select_2", none},
                                         std::tuple{"pattern_select_3", "pattern_select_3", none},
                                         std::tuple{"pattern_select_4", "pattern_select_4", none},
                                         std::tuple{"pattern_select_5", "pattern_select_5", none},
                                         std::tuple{"number_clock_analog_1", "number_clock_analog_1", tapCell},
                                         std::tuple{"number_clock_digital_1", "number_clock_digital_1", tapCell},
                                         std::tuple{"number_clock_analog_2", "number_clock_analog_2", tapCell},
                                         std::tuple{"number_clock_digital_2", "number_clock_digital_2", tapCell},
                                         std::tuple{"number_clock_analog_5", "number_clock_analog_5", tapCell},
                                         std::tuple{"number_clock_digital_5", "number_clock_digital_5", tapCell},
                                         std::tuple{"number_large_1", "number_large_1", tapCell},
                                         std::tuple{"number_large_2", "number_large_2", tapCell},
                                         std::tuple{"number_large_5", "number_large_5", tapCell},
                                         std::tuple{"number_block_count_1", "number_block_count_1", tapCell},
                                         std::tuple{"number_block_count_2", "number_block_count_2", tapCell},
                                         std::tuple{"number_block_count_5", "number_block_count_5", tapCell},
                                         std::tuple{"number_block_count_6", "number_block_count_6", tapCell},
                                         std::tuple{"number_select_1", "number_select_1", tapCell},
                                         std::tuple{"number_select_2", "number_select_2", none},
                                         std::tuple{"number_select_5", "number_select_5", none},
                                         std::tuple{"use_thing_select_1", "use_thing_select_1", tapCell},
                                         std::tuple{"use_thing_select_2", "use_thing_select_2", none},
                                         std::tuple{"use_thing_select_5", "use_thing_select_5", tapCell},
                                         std::tuple{"number_addition_sentence_2", "number_addition_sentence_2", tapCell},
                                         std::tuple{"number_subtract_sentence_3", "number_subtract_sentence_3", none},
                                         std::tuple{"number_what_1", "number_what_1", tapCell},
                                         std::tuple{"number_order_4", "number_order_4", tapCell},
                                         std::tuple{"number_subtract_11", "number_subtract_11", none},
                                         std::tuple{"number_addition_up_to_hundred_12", "number_addition_up_to_hundred_12", none},
                                         std::tuple{"number_subtract_up_to_hundred_11", "number_subtract_up_to_hundred_11", none},
                                         std::tuple{"number_subtract_up_to_hundred_12", "number_subtract_up_to_hundred_12", tapCell},
                                         std::tuple{"number_subtract_up_to_hundred_16", "number_subtract_up_to_hundred_16", none},
                                         std::tuple{"same_select_1", "same_select_1", none},
                                         std::tuple{"same_select_2", "same_select_2", none},
                                         std::tuple{"same_select_5", "same_select_5", none},
                                         std::tuple{"shadow_select_1", "shadow_select_1", none},
                                         std::tuple{"shadow_select_2", "shadow_select_2", none},
                                         std::tuple{"shadow_select_3", "shadow_select_3", none},
                                         std::tuple{"shadow_select_4", "shadow_select_4", none},
                                         std::tuple{"shadow_select_5", "shadow_select_5", none},
                                         std::tuple{"draw_point_copy_1", "draw_point_copy_1", none},
                                         std::tuple{"draw_point_mirror_1", "draw_point_mirror_1", none},
                                         std::tuple{"draw_point_overlap_test_1", "draw_point_overlap_test_1", none},
                                         std::tuple{"draw_square_flip_1", "draw_square_flip_1", none},
                                         std::tuple{"draw_square_overlap_1", "draw_square_overlap_1", none},
                                         std::tuple{"draw_square_multiple_1", "draw_square_multiple_1", none},
                                         std::tuple{"number_money_coin_amount_1", "number_money_coin_amount_1", tapCell},
                                         std::tuple{"number_money_coin_amount_2", "number_money_coin_amount_2", none},
                                         std::tuple{"number_money_coin_amount_5", "number_money_coin_amount_5", tapCell},
                                         std::tuple{"number_order_5_1", "number_order_5_1", tapCell},
                                         std::tuple{"number_order_5_2", "number_order_5_2", none},
                                         std::tuple{"janken_select_1", "janken_select_1", tapCell},
                                         std::tuple{"janken_select_2", "janken_select_2", tapCell},
                                         std::tuple{"janken_select_3", "janken_select_3", tapCell},
                                         std::tuple{"janken_select_4", "janken_select_4", tapCell},
                                         std::tuple{"janken_select_5", "janken_select_5", tapCell},
                                         std::tuple{"comparison_select_1", "comparison_select_1", tapCell},
                                         std::tuple{"number_what_2", "number_what_2", tapCell},
                                         std::tuple{"number_what_5", "number_what_5", tapCell},
                                         std::tuple{"number_money_coin_name_1", "number_money_coin_name_1", tapCell},
                                         std::tuple{"number_money_coin_name_2", "number_money_coin_name_2", tapCell},
                                         std::tuple{"number_money_coin_name_5", "number_money_coin_name_5", tapCell},
                                         std::tuple{"number_how_to_count_test_1", "number_how_to_count_test_1", tapCell},
                                         std::tuple{"number_how_to_count_test_2", "number_how_to_count_test_2", tapCell},
                                         std::tuple{"number_how_to_count_test_5", "number_how_to_count_test_5", tapCell},
                                         std::tuple{"number_read_test_1", "number_read_test_1", tapCell},
                                         std::tuple{"number_read_test_2", "number_read_test_2", tapCell},
                                         std::tuple{"number_read_test_5", "number_read_test_5", tapCell},
                                         std::tuple{"number_read_test_6", "number_read_test_6", tapCell}}) {
        // The assertions below are shared by all the levels, so a failure message alone would not
        // tell which one was being played. The trace adds the id to each failure in this round and
        // is dropped when the round ends.
        SCOPED_TRACE(levelId);
        // Stays null when the search finds no level with this id, which is how an entry that is
        // missing from the playable levels or misspelt is noticed.
        const PlayableLevel* row = nullptr;
        // The search runs to the end of the list without stopping at a match, so if an id were
        // listed twice the later entry would be used. The address of the entry is kept and read
        // after this loop, so the list has to outlive it.
        for (const PlayableLevel& level : PlayableLevels())
            if (level.levelId == levelId) row = &level;
        // This has to come before the next check, which already reads through the pointer. An id
        // in the table above that is not among the playable levels ends the test here.
        ASSERT_NE(row, nullptr);
        // The finder is a pointer to a function that is called further down, so a level registered
        // without one must be stopped first. The text kept in the row for that case is added to
        // the failure message.
        ASSERT_NE(row->finder, nullptr) << row->unanswered;
        // Each level gets a player of its own, so no scene, answer or result is carried over from
        // the level before. It lives until the end of the round, and the result cells and the
        // dialog used below are reached while it is still there.
        WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
        // Nothing below makes sense unless the level is open, so the test stops here with the
        // player's own account of what went wrong. The same account is used when a question cannot
        // be played.
        ASSERT_TRUE(player.Open(levelId)) << player.Failure();
        // A fixed number of steps rather than a wait for some event. If the play-in were made
        // longer than this, the shot would catch it halfway without any check failing, so the
        // count has to grow with it.
        player.Player().Step(90);
        // Taken before the first answer is given, so the screen shows the question untouched. The
        // stem is turned into a std::string first because two C strings cannot be joined with a
        // plus sign. For number_read_test_1 the file is number_read_test_1_question.png.
        shoot(std::string(shot) + "_question.png");
        // The call makes a pair of functions, one that looks up the node to tap for a right answer
        // and one for a wrong answer, as TapWord does for the kanji word buttons. They take the
        // question as an argument, so the one pair serves every question of the level.
        const WorkPlayerSupport::AnswerFinder finder = row->finder();
        // The second argument says whether to answer correctly. With three questions k runs 0, 1,
        // 2 and the argument is true, false, true, so only the second is answered wrongly and the
        // result screen shows both kinds of outcome. A level with a single question would be
        // answered without a mistake. The loop stops at the first question that cannot be played,
        // since the later ones depend on getting past it.
        for (int k = 0; k < player.QuestionCount(); ++k) ASSERT_TRUE(player.PlayQuestion(finder, k != 1)) << player.Failure();
        // Has to follow the last question, as it takes the run on to the result screen. What it
        // returns is used twice: the failure text for the check just below, and the cell nodes for
        // the tap that opens a dialog. Those nodes are plain pointers and are used only while the
        // player lives.
        const WorkPlayerSupport::LevelResult result = player.Finish();
        // Compared as text so that the reason is printed when the run did not end as it should. As
        // the check comes before the next shot, such a level leaves its question frame but no new
        // result frame.
        ASSERT_EQ(result.failure, "");
        // The result screen gets time to settle before it is shot. As with the question, this is a
        // fixed count and not a wait, so a longer entrance on that screen would need a higher
        // number here.
        player.Player().Step(60);
        // Shot before any cell is tapped, so the dialog never covers the result screen in this
        // frame. The dialog gets a file of its own further down.
        shoot(std::string(shot) + "_result.png");
        // For these levels the round ends here with two files, and leaving it destroys the player.
        // Nothing is tapped on the result screen, so the number of its cells does not matter to
        // them.
        if (dialog == none) continue;
        // The two kinds differ in how the test knows that the dialog is up: this one gets the
        // dialog back from the helper and can check it, while the other taps a cell and lets a
        // fixed number of steps pass.
        if (dialog == fillDialog) {
            // The index counts from 0, so 1 is the second cell, the same cell as in the other
            // branch. The player is handed over because opening the dialog means running the level
            // on.
            const CharacterFillResultTap::Opened opened = CharacterFillResultTap::OpenCell(player, 1);
            // A dialog that did not open ends the test here, so the shot below is never taken of a
            // bare result screen for this kind.
            ASSERT_NE(opened.dialog, nullptr);
        } else {
            // The next line reads element 1 without a bounds check, so a result with one cell or
            // none has to be stopped first. A level that can end with fewer than two cells cannot
            // be marked tapCell.
            ASSERT_GE(result.cellNodes.size(), 2u);
            // The tap goes to the cell's node itself, so the test does not depend on where the
            // cell lies on the screen.
            Platform::UITestInput::Tap(result.cellNodes[1]);
            // The tap alone does not put the dialog in the picture; the level has to run on while
            // it opens. No dialog is looked up in this branch, so what the frame shows is settled
            // only by looking at it. An entry wrongly marked tapCell would still write a dialog
            // file.
            player.Player().Step(90);
        }
        // Both branches meet here with the dialog expected on screen, so the third file is named
        // in the same way for either kind: kanji_fill_1 gives kanji_fill_1_dialog.png, next to its
        // question and result frames.
        shoot(std::string(shot) + "_dialog.png");
    }
    // Placed after the loop and not inside it, so the log stays quiet through all the levels and
    // speaks again for the tests that follow in the same process.
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
