// The thinking works headless in their host at 1920 x 1080, one task of each screen after its play-in
// (the picture-path and colour mazes on their smallest and largest grids, the spot-the-change picture half way into
// its change, the appearing picture a few steps into its mosaic, the three hidden-number screens, the point drawing and its mirror on their smallest and largest grids, the line
// graph with its sliders side by side and stacked, the radar chart with three spokes and with six, the enclosing shape's picture upright and turned, the dot-to-dot work with number and hiragana labels, the cube stack to choose and to paint on its smallest and largest footprint, the tracing cut with one line and with two, the knife cut, the block heap beside its target on its smallest and largest grid, the balls' landing places to paint on the smallest and largest basket, the spheres to erase on the smallest and largest stage, the playing cards to match with a sample of two and of four choices and to find the odd one among three and nine, the pattern pictures to tap and to drag, the slide board with two blocks and with four, the tile puzzles to turn on a 2 x 2 and a 3 x 3 board and to swap on a 3 x 2 and a 3 x 3 board, the shape sort puzzle on its first and last mission, the playing cards to match with a sample of two and of four choices and to find the odd one among three and nine, the road with one gap and with three to fill with piece cards, the one-suit group of two and of six cards, the pile of three pictures from round shapes and from all shapes, the shape cards to pile up two and five and the pile with all but one placed, the emerging picture a few steps into its mosaic beside two and four buttons and under black squares three a side and white ones eight a side, the one-suit group of two and of six cards, the food pictures to tap and to drag with one card placed, the line drawings beside one and three answers with one found, the one-suit group of two and of six cards); the frames are written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at.
#include <memory>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/Render/Window.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SelectOverlap/SelectOverlapFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SelectFood/SelectFoodFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SelectWiredSprite/SelectWiredSpriteFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

TEST(ThinkingWorksShot, OneTaskOfEachScreen) {
    std::unique_ptr<Platform::Window> window = DialogTest::HeadlessWindow(1920, 1080);
    ASSERT_TRUE(window);
    Platform::Log::SetEcho(false);
    for (auto [workId, mission, frames, shot] : {std::tuple{"apple_maze_1", 1, 90, "apple_maze_3x3.png"},
                                                 std::tuple{"apple_maze_1", 10, 90, "apple_maze_5x5.png"},
                                                 std::tuple{"aha_1", 1, 240, "spot_the_change.png"},
                                                 std::tuple{"appear_illustration_1", 1, 240, "appearing_picture.png"},
                                                 std::tuple{"hidden_number_1", 1, 90, "hidden_number_write.png"},
                                                 std::tuple{"hidden_number_2", 10, 90, "hidden_number_connect.png"},
                                                 std::tuple{"hidden_number_3", 10, 90, "hidden_number_select.png"},
                                                 std::tuple{"color_maze_1", 1, 90, "color_maze_3x2.png"},
                                                 std::tuple{"color_maze_1", 10, 90, "color_maze_4x4.png"},
                                                 std::tuple{"draw_point_1", 1, 120, "draw_point_3x3.png"},
                                                 std::tuple{"draw_point_1", 10, 120, "draw_point_5x5.png"},
                                                 std::tuple{"draw_point_flip_1", 1, 120, "draw_point_flip_3x3.png"},
                                                 std::tuple{"draw_point_flip_1", 10, 120, "draw_point_flip_5x5.png"},
                                                 std::tuple{"draw_point_overlap_1", 1, 120, "draw_point_overlap_2x2.png"},
                                                 std::tuple{"draw_point_overlap_1", 10, 120, "draw_point_overlap_4x4.png"},
                                                 std::tuple{"create_graph_1", 1, 90, "create_graph_side_by_side.png"},
                                                 std::tuple{"create_graph_1", 4, 90, "create_graph_stacked.png"},
                                                 std::tuple{"create_chart_1", 1, 90, "create_chart_three_spokes.png"},
                                                 std::tuple{"create_chart_1", 9, 90, "create_chart_six_spokes.png"},
                                                 std::tuple{"create_shape_1", 1, 90, "create_shape_upright.png"},
                                                 std::tuple{"create_shape_1", 10, 90, "create_shape_turned.png"},
                                                 std::tuple{"connect_the_dots_1", 1, 90, "connect_the_dots_numbers.png"},
                                                 std::tuple{"connect_the_dots_1", 10, 90, "connect_the_dots_hiragana.png"},
                                                 std::tuple{"direction_cube_1", 1, 90, "direction_cube_2x2x1.png"},
                                                 std::tuple{"direction_cube_1", 10, 90, "direction_cube_3x3x3.png"},
                                                 std::tuple{"direction_cube_draw_1", 1, 90, "direction_cube_draw_2x2x2.png"},
                                                 std::tuple{"direction_cube_draw_1", 10, 90, "direction_cube_draw_3x3x3.png"},
                                                 std::tuple{"rotate_grid_1", 1, 90, "rotate_grid_2x2.png"},
                                                 std::tuple{"rotate_grid_1", 10, 90, "rotate_grid_4x4.png"},
                                                 std::tuple{"cut_sprite_1", 1, 90, "cut_sprite_one_line.png"},
                                                 std::tuple{"cut_sprite_1", 10, 90, "cut_sprite_two_lines.png"},
                                                 std::tuple{"cut_sprite_2", 1, 90, "cut_sprite_knife.png"},
                                                 std::tuple{"die_cutting_2", 1, 90, "die_cutting_4x3.png"},
                                                 std::tuple{"die_cutting_2", 10, 90, "die_cutting_6x5.png"},
                                                 std::tuple{"draw_fall_shape_1", 1, 120, "draw_fall_shape_3x3.png"},
                                                 std::tuple{"draw_fall_shape_1", 10, 120, "draw_fall_shape_5x4.png"},
                                                 std::tuple{"erase_sphere_1", 1, 120, "erase_sphere_3x3.png"},
                                                 std::tuple{"erase_sphere_1", 10, 120, "erase_sphere_5x4.png"},
                                                 std::tuple{"trump_pattern_1", 1, 90, "trump_pattern_same_two.png"},
                                                 std::tuple{"trump_pattern_1", 10, 90, "trump_pattern_same_four.png"},
                                                 std::tuple{"trump_pattern_5", 1, 90, "trump_pattern_odd_three.png"},
                                                 std::tuple{"trump_pattern_5", 10, 90, "trump_pattern_odd_nine.png"},
                                                 std::tuple{"trump_sevens_1", 1, 90, "trump_sevens_one_row.png"},
                                                 std::tuple{"trump_sevens_1", 10, 90, "trump_sevens_four_rows.png"},
                                                 std::tuple{"select_pattern_2", 10, 90, "select_pattern_tap_seven.png"},
                                                 std::tuple{"select_pattern_3", 10, 90, "select_pattern_drag_four.png"},
                                                 std::tuple{"select_apple_1", 1, 90, "select_apple_three.png"},
                                                 std::tuple{"select_apple_2", 10, 90, "select_apple_board_eight.png"},
                                                 std::tuple{"select_large_2", 1, 90, "select_large_three_sizes.png"},
                                                 std::tuple{"select_pattern_1", 1, 90, "select_pattern_left_right.png"},
                                                 std::tuple{"select_pattern_5", 2, 90, "select_pattern_line_one.png"},
                                                 std::tuple{"select_pattern_5", 10, 90, "select_pattern_line_two.png"},
                                                 std::tuple{"select_pattern_11", 1, 90, "select_pattern_all_same_two.png"},
                                                 std::tuple{"select_pattern_11", 10, 90, "select_pattern_all_same_eight.png"},
                                                 std::tuple{"select_pattern_12", 1, 90, "select_pattern_panels_two.png"},
                                                 std::tuple{"select_pattern_12", 10, 90, "select_pattern_panels_six.png"},
                                                 std::tuple{"select_pattern_6", 10, 90, "select_pattern_named_tap_four.png"},
                                                 std::tuple{"select_pattern_7", 10, 90, "select_pattern_named_drag_four.png"},
                                                 std::tuple{"select_pattern_8", 1, 90, "select_pattern_named_all_two.png"},
                                                 std::tuple{"select_pattern_8", 10, 90, "select_pattern_named_all_four.png"},
                                                 std::tuple{"select_pattern_9", 10, 90, "select_pattern_named_panels_four.png"},
                                                 std::tuple{"select_pattern_10", 10, 90, "select_pattern_named_samples_four.png"},
                                                 std::tuple{"select_color_picture_1", 1, 90, "select_color_picture_tap.png"},
                                                 std::tuple{"select_color_picture_2", 1, 90, "select_color_picture_line.png"},
                                                 std::tuple{"select_color_picture_3", 10, 90, "select_color_picture_name.png"},
                                                 std::tuple{"select_color_picture_4", 10, 90, "select_color_picture_card.png"},
                                                 std::tuple{"select_food_1", 10, 90, "select_food_tap_ten.png"},
                                                 std::tuple{"select_food_2", 10, 90, "select_food_drag_six.png"},
                                                 std::tuple{"select_wired_sprite_1", 1, 90, "select_wired_sprite_one.png"},
                                                 std::tuple{"select_wired_sprite_1", 10, 90, "select_wired_sprite_three.png"},
                                                 std::tuple{"select_wanted_sprite_1", 10, 90, "select_wanted_sentence_six.png"},
                                                 std::tuple{"select_wanted_sprite_2", 10, 90, "select_wanted_tap_eight.png"},
                                                 std::tuple{"select_wanted_sprite_3", 10, 90, "select_wanted_drag_four.png"},
                                                 std::tuple{"select_wanted_sprite_4", 10, 90, "select_wanted_odd_eight.png"},
                                                 std::tuple{"select_wanted_sprite_5", 10, 90, "select_wanted_pair_eight.png"},
                                                 std::tuple{"select_wanted_sprite_6", 10, 90, "select_wanted_spot_six.png"},
                                                 std::tuple{"select_hidden_part_1", 1, 90, "hidden_part_cover_side.png"},
                                                 std::tuple{"select_hidden_part_1", 4, 90, "hidden_part_cover_top_or_bottom.png"},
                                                 std::tuple{"select_hidden_part_2", 1, 90, "hidden_part_card.png"},
                                                 std::tuple{"select_hidden_part_3", 1, 90, "hidden_part_join.png"},
                                                 std::tuple{"symbol_name_1", 1, 90, "symbol_name_two_hints.png"},
                                                 std::tuple{"symbol_name_1", 10, 90, "symbol_name_three_hints.png"},
                                                 std::tuple{"symbol_name_2", 1, 90, "symbol_name_kana_two_hints.png"},
                                                 std::tuple{"symbol_name_2", 10, 90, "symbol_name_kana_three_hints.png"},
                                                 std::tuple{"slide_puzzle_1", 1, 90, "slide_puzzle_two_blocks.png"},
                                                 std::tuple{"slide_puzzle_1", 10, 90, "slide_puzzle_four_blocks.png"},
                                                 std::tuple{"rotate_puzzle_1", 1, 90, "rotate_puzzle_2x2.png"},
                                                 std::tuple{"rotate_puzzle_1", 10, 90, "rotate_puzzle_3x3.png"},
                                                 std::tuple{"switch_puzzle_1", 3, 90, "switch_puzzle_3x2.png"},
                                                 std::tuple{"switch_puzzle_1", 10, 90, "switch_puzzle_3x3.png"},
                                                 std::tuple{"wisdom_sort_puzzle_1", 1, 90, "sort_puzzle_hiragana_name.png"},
                                                 std::tuple{"wisdom_sort_puzzle_1", 10, 90, "sort_puzzle_katakana_name.png"},
                                                 std::tuple{"wisdom_sort_puzzle_2", 8, 90, "sort_puzzle_verb.png"},
                                                 std::tuple{"shape_sort_puzzle_1", 1, 90, "shape_sort_first.png"},
                                                 std::tuple{"shape_sort_puzzle_1", 10, 90, "shape_sort_hearts_and_stars.png"},
                                                 std::tuple{"shape_puzzle_1", 1, 90, "shape_puzzle_tinted_few.png"},
                                                 std::tuple{"shape_puzzle_2", 10, 90, "shape_puzzle_own_many.png"},
                                                 std::tuple{"basic_study_shape_1", 1, 90, "basic_study_shape_thing.png"},
                                                 std::tuple{"basic_study_shape_2", 1, 90, "basic_study_shape_three.png"},
                                                 std::tuple{"basic_study_shape_2", 10, 90, "basic_study_shape_five.png"},
                                                 std::tuple{"regular_order_1", 1, 90, "regular_order_shape_2x2.png"},
                                                 std::tuple{"regular_order_1", 10, 90, "regular_order_shape_3x3.png"},
                                                 std::tuple{"regular_order_2", 1, 90, "regular_order_palette_2x2.png"},
                                                 std::tuple{"regular_order_2", 10, 90, "regular_order_palette_3x3.png"},
                                                 std::tuple{"road_puzzle_1", 1, 90, "road_puzzle_connected_4x3.png"},
                                                 std::tuple{"road_puzzle_1", 10, 90, "road_puzzle_connected_5x4.png"},
                                                 std::tuple{"road_puzzle_2", 1, 90, "road_puzzle_gap_one.png"},
                                                 std::tuple{"road_puzzle_2", 10, 90, "road_puzzle_gaps_three.png"},
                                                 std::tuple{"select_shape_1", 3, 90, "select_shape_name_three.png"},
                                                 std::tuple{"select_shape_1", 10, 90, "select_shape_name_four.png"},
                                                 std::tuple{"select_shape_2", 1, 90, "select_shape_panel_two.png"},
                                                 std::tuple{"select_shape_2", 10, 90, "select_shape_panel_three.png"},
                                                 std::tuple{"select_shape_3", 1, 90, "select_shape_cards_one.png"},
                                                 std::tuple{"select_shape_3", 10, 90, "select_shape_cards_three.png"},
                                                 std::tuple{"select_shape_4", 1, 90, "select_shape_connect_one.png"},
                                                 std::tuple{"select_shape_4", 10, 90, "select_shape_connect_two.png"},
                                                 std::tuple{"select_shape_5", 1, 90, "select_shape_samples_two.png"},
                                                 std::tuple{"select_shape_5", 10, 90, "select_shape_samples_four.png"},
                                                 std::tuple{"select_shape_6", 1, 90, "select_shape_all_three.png"},
                                                 std::tuple{"select_shape_6", 10, 90, "select_shape_all_eight.png"},
                                                 std::tuple{"trump_pattern_2", 1, 90, "trump_pattern_pair.png"},
                                                 std::tuple{"trump_pattern_3", 1, 90, "trump_pattern_all_two.png"},
                                                 std::tuple{"trump_pattern_3", 10, 90, "trump_pattern_all_eight.png"},
                                                 std::tuple{"trump_pattern_7", 1, 90, "trump_pattern_suit_two.png"},
                                                 std::tuple{"trump_pattern_7", 10, 90, "trump_pattern_suit_six.png"},
                                                 std::tuple{"trump_pattern_6", 1, 90, "trump_pattern_named_two.png"},
                                                 std::tuple{"trump_pattern_6", 10, 90, "trump_pattern_named_six.png"},
                                                 std::tuple{"trump_pattern_8", 1, 90, "trump_pattern_suit_pair_three.png"},
                                                 std::tuple{"trump_pattern_8", 10, 90, "trump_pattern_suit_pair_four.png"},
                                                 std::tuple{"trump_pattern_11", 10, 90, "trump_pattern_touch_four.png"},
                                                 std::tuple{"trump_pattern_12", 1, 90, "trump_pattern_name_two.png"},
                                                 std::tuple{"trump_pattern_12", 10, 90, "trump_pattern_name_four.png"},
                                                 std::tuple{"trump_pattern_10", 1, 90, "trump_pattern_spot_two.png"},
                                                 std::tuple{"trump_pattern_10", 10, 90, "trump_pattern_spot_six.png"},
                                                 std::tuple{"trump_pattern_9", 1, 90, "trump_pattern_groups_two.png"},
                                                 std::tuple{"trump_pattern_9", 10, 90, "trump_pattern_groups_six.png"},
                                                 std::tuple{"trump_pattern_4", 1, 90, "trump_pattern_lines_one.png"},
                                                 std::tuple{"trump_pattern_4", 10, 90, "trump_pattern_lines_two.png"},
                                                 std::tuple{"trace_road_1", 1, 90, "trace_road_mission_1.png"},
                                                 std::tuple{"trace_road_1", 10, 90, "trace_road_mission_10.png"},
                                                 std::tuple{"select_overlap_1", 1, 90, "select_overlap_pile_round.png"},
                                                 std::tuple{"select_overlap_1", 10, 90, "select_overlap_pile_mixed.png"},
                                                 std::tuple{"select_overlap_2", 1, 90, "select_overlap_stack_two.png"},
                                                 std::tuple{"select_overlap_2", 10, 90, "select_overlap_stack_five.png"},
                                                 std::tuple{"what_appear_1", 1, 300, "what_appear_mosaic_two.png"},
                                                 std::tuple{"what_appear_1", 10, 420, "what_appear_mosaic_four.png"},
                                                 std::tuple{"what_appear_2", 1, 300, "what_appear_black_squares_3x3.png"},
                                                 std::tuple{"what_appear_2", 10, 300, "what_appear_white_squares_8x8.png"}}) {
        SCOPED_TRACE(shot);
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId(workId), MissionNumber(mission))) << player.Failure();
        player.Step(frames);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / shot).string());
    }
    // The hidden shape revealed: outlined on its thing, then slid apart from it with its name shown.
    {
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId("basic_study_shape_1"), MissionNumber(7))) << player.Failure();
        player.Step(90);
        Platform::Node* picture = player.TaskRoot() ? player.TaskRoot()->Find("Stage/Picture") : nullptr;
        ASSERT_NE(picture, nullptr);
        Platform::UITestInput::Tap(picture);
        // Half way round the outline, then slid apart.
        player.Step(128);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "basic_study_shape_outline.png").string());
        player.Step(162);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "basic_study_shape_revealed.png").string());
    }
    // The shapes piled up on their place, all but the last one dragged there in the title's order.
    {
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId("select_overlap_2"), MissionNumber(10))) << player.Failure();
        player.Step(90);
        WorkPlayerSupport::Moves moves = SelectOverlapFinders::StackMoves(player.TaskRoot(), true);
        ASSERT_GT(moves.size(), 1u);
        moves.pop_back();
        for (auto [card, place] : moves) {
            Platform::UITestInput::DragTo(card, place, 10);
            player.Step(60);
        }
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "select_overlap_stack_piled.png").string());
    }
    // A line drawing found (its picture faded in over the lines) and a food card placed on its place.
    {
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId("select_wired_sprite_1"), MissionNumber(10))) << player.Failure();
        player.Step(90);
        const std::vector<Platform::Node*> right = SelectWiredSpriteFinders::Taps(player.TaskRoot(), true);
        ASSERT_FALSE(right.empty());
        Platform::UITestInput::Tap(right.front());
        player.Step(80);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "select_wired_sprite_found.png").string());
    }
    {
        WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId("select_food_2"), MissionNumber(10))) << player.Failure();
        player.Step(90);
        const std::string kind = WorkPlayerSupport::EmphasisedTitleText();
        const WorkPlayerSupport::Moves moves = SelectFoodFinders::Drags(player.TaskRoot(), SelectFoodFinders::KindNamed(kind), true);
        ASSERT_GE(moves.size(), 2u);
        Platform::UITestInput::DragTo(moves.front().first, moves.front().second, 20);
        player.Step(60);
        window->Device().ReadBackBuffer().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / "select_food_drag_placed.png").string());
    }
    Platform::Log::SetEcho(true);
}

}  // namespace
}  // namespace MyProject
