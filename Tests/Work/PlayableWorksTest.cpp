#include <gtest/gtest.h>
#include <algorithm>
#include <iterator>
#include <tuple>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkPatternMaster.h"
#include "Base/Scripts/UI/Work/WorkThumbnailImage.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Tests/Support/WorkPlayer/MazeTraceFinder.h"
#include "Tests/Work/Pattern/3.Chie/Color/SelectColorFinders.h"
#include "Tests/Work/Pattern/3.Chie/Color/StudyColorFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/Calendar/CalendarFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/Janken/JankenFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/Aha/AhaWorkFinder.h"
#include "Tests/Work/Pattern/3.Chie/Misc/AppearIllustration/AppearIllustrationWorkFinder.h"
#include "Tests/Work/Pattern/3.Chie/Misc/BlockPuzzle/BlockPuzzleWorkFinder.h"
#include "Tests/Work/Pattern/3.Chie/Misc/FindSameCategory/FindSameCategoryFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/Gomoku/GomokuWorkFinder.h"
#include "Tests/Work/Pattern/3.Chie/Misc/HiddenNumber/HiddenNumberWorkFinder.h"
#include "Tests/Work/Pattern/3.Chie/Misc/RoadPuzzle/CarTurnWorkFinder.h"
#include "Tests/Work/Pattern/4.Outsourcing/Iiroironahikaku/IiroironahikakuWorkFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionFormulaFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionHandwritingFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionKeypadFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionWorkFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/NumberSubtractWorkFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAdditionMany/NumberAdditionManyFinders.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberDecompose/NumberDecomposeFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Money/MoneyWorkFinders.h"
#include "Tests/Work/Pattern/1.Moji/Hiragana/CharacterFillWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/Character/CharacterTransformWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/CharacterTable/CharacterTableWorkFinders.h"
#include "Tests/Work/Pattern/1.Moji/Character/CharacterFitPuzzleWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/Character/CharacterTablePictureWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/SortPuzzle/CharacterNameSortPuzzleFinder.h"
#include "Tests/Work/Pattern/1.Moji/SortPuzzle/ColorSortPuzzleFinder.h"
#include "Tests/Work/Pattern/1.Moji/LongVowel/LongVowelWorkFinders.h"
#include "Tests/Work/Pattern/1.Moji/Character/CharacterOverlap/CharacterOverlapWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/Character/CharacterFind/CharacterFindWorkFinder.h"
#include "Tests/Work/Pattern/1.Moji/LongVowelSmallCharacter/LongVowelSmallCharacterWorkFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/NumberSubtractWorkFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Clock/ClockWorkFinders.h"
#include "Tests/Work/Pattern/2.Kazu/Clock/ClockBasicFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Tests/Work/Pattern/3.Chie/SamplePictureMaze/SamplePictureWorkFinders.h"

namespace MyProject {
namespace {

using WorkPlayerSupport::AnswerFinder;

// One row per playable work: its id, its host scene and how its targets are found on screen. A work
// issue adds its row here.
struct PlayableWork {
    const char* workId;
    const char* sceneName;
    AnswerFinder (*finder)();
    // The grade of a mission with one wrong answer in its second task (a handwriting retry or a value
    // stepped on the way is no miss).
    WorkResult oneWrongResult = WorkResult::FewMistakes;
};

const std::vector<PlayableWork>& PlayableWorks() {
    static const std::vector<PlayableWork> works{
        {TestWork::TEST_WORK_ID, "WorkMixScene", &TestWork::Finder},
        {"number_addition_and_1", "WorkMixScene", &NumberAdditionWorkFinders::Layout1},
        {"number_addition_and_2", "WorkMixScene", &NumberAdditionWorkFinders::Layout2},
        {"number_addition_and_3", "WorkMixScene", &NumberAdditionWorkFinders::Layout3},
        {"number_addition_lack_3", "WorkMixScene", &NumberAdditionWorkFinders::Layout8},
        {"number_addition_lack_4", "WorkMixScene", &NumberAdditionWorkFinders::Layout9},
        {"number_addition_make_total_3", "WorkMixScene", &NumberAdditionWorkFinders::Layout13},
        {"number_addition_carry_up_1", "WorkMixScene", &NumberAdditionWorkFinders::Layout1},
        {"number_addition_carry_up_2", "WorkMixScene", &NumberAdditionWorkFinders::Layout2},
        {"number_addition_carry_up_3", "WorkMixScene", &NumberAdditionWorkFinders::Layout3},
        {"number_addition_carry_up_9", "WorkMixScene", &NumberAdditionWorkFinders::Layout9},
        {"number_addition_carry_up_24", "WorkMixScene", &NumberAdditionWorkFinders::FormulaSum},
        {"number_addition_carry_up_27", "WorkMixScene", &NumberAdditionWorkFinders::FormulaSum},
        {"number_addition_carry_up_32", "WorkMixScene", &NumberAdditionWorkFinders::Layout32},
        {"number_addition_lack_1", "WorkMixScene", &NumberAdditionWorkFinders::Layout6, WorkResult::AllCorrect},
        {"number_addition_lack_2", "WorkMixScene", &NumberAdditionWorkFinders::Layout7},
        {"number_addition_carry_up_22", "WorkMixScene", &NumberAdditionWorkFinders::Layout22, WorkResult::AllCorrect},
        {"number_addition_carry_up_26", "WorkMixScene", &NumberAdditionWorkFinders::Layout26, WorkResult::AllCorrect},
        {"number_addition_carry_up_44", "WorkMixScene", &NumberAdditionWorkFinders::Layout44},
        {"number_addition_make_total_1", "WorkMixScene", &NumberAdditionWorkFinders::Layout11},
        {"number_addition_make_total_2", "WorkMixScene", &NumberAdditionWorkFinders::Layout12},
        {"number_addition_make_total_4", "WorkMixScene", &NumberAdditionWorkFinders::Layout14},
        {"number_addition_carry_up_11", "WorkMixScene", &NumberAdditionWorkFinders::Layout11},
        {"number_addition_carry_up_12", "WorkMixScene", &NumberAdditionWorkFinders::Layout12},
        {"number_addition_carry_up_14", "WorkMixScene", &NumberAdditionWorkFinders::Layout14},
        {"number_addition_and_5", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_addition_lack_5", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_addition_make_total_5", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_addition_draw_1", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_addition_draw_2", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_addition_draw_3", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_addition_draw_4", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_addition_draw_5", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_addition_carry_up_19", "WorkMixScene", &NumberAdditionKeypadFinders::Layout19},
        {"number_addition_carry_up_41", "WorkMixScene", &NumberAdditionKeypadFinders::FormulaOnKeypad},
        {"number_addition_carry_up_42", "WorkMixScene", &NumberAdditionKeypadFinders::GroupsOnKeypad},
        {"number_addition_carry_up_43", "WorkMixScene", &NumberAdditionKeypadFinders::FormulaOnKeypad},
        {"number_addition_2digit_28", "WorkMixScene", &NumberAdditionKeypadFinders::LineEnd},
        {"draw_hiragana_1", "WorkMixScene", &DrawCharacterWorks::Finder, WorkResult::AllCorrect},
        {"draw_katakana_sample_1", "WorkMixScene", &DrawCharacterWorks::Finder, WorkResult::AllCorrect},
        {"draw_character_fill_hiragana_1", "WorkMixScene", &DrawCharacterWorks::Finder, WorkResult::AllCorrect},
        {"draw_character_fill_katakana_1", "WorkMixScene", &DrawCharacterWorks::Finder, WorkResult::AllCorrect},
        {"number_addition_carry_up_10", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_addition_carry_up_15", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_addition_carry_up_40", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_addition_of_ten_1", "WorkMixScene", &NumberAdditionWorkFinders::Layout1},
        {"number_addition_of_ten_3", "WorkMixScene", &NumberAdditionWorkFinders::Layout3},
        {"number_addition_of_ten_9", "WorkMixScene", &NumberAdditionWorkFinders::Layout9},
        {"number_addition_of_ten_12", "WorkMixScene", &NumberAdditionWorkFinders::Layout12},
        {"number_addition_of_ten_14", "WorkMixScene", &NumberAdditionWorkFinders::Layout14},
        {"number_addition_of_ten_15", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_addition_of_ten_17", "WorkMixScene", &NumberAdditionWorkFinders::Layout17, WorkResult::AllCorrect},
        {"number_addition_of_ten_19", "WorkMixScene", &NumberAdditionKeypadFinders::Layout19},
        {"number_addition_of_ten_20", "WorkMixScene", &NumberAdditionWorkFinders::Layout20},
        {"number_addition_of_ten_22", "WorkMixScene", &NumberAdditionWorkFinders::Layout22, WorkResult::AllCorrect},
        {"number_addition_of_ten_24", "WorkMixScene", &NumberAdditionWorkFinders::FormulaSum},
        {"number_addition_of_ten_26", "WorkMixScene", &NumberAdditionWorkFinders::Layout26, WorkResult::AllCorrect},
        {"number_addition_of_ten_27", "WorkMixScene", &NumberAdditionWorkFinders::FormulaSum},
        {"number_addition_of_ten_32", "WorkMixScene", &NumberAdditionWorkFinders::Layout32},
        {"number_addition_zero_1", "WorkMixScene", &NumberAdditionWorkFinders::Layout1},
        {"number_addition_zero_3", "WorkMixScene", &NumberAdditionWorkFinders::Layout3},
        {"number_addition_zero_7", "WorkMixScene", &NumberAdditionWorkFinders::Layout7},
        {"number_addition_zero_13", "WorkMixScene", &NumberAdditionWorkFinders::Layout13},
        {"number_addition_zero_17", "WorkMixScene", &NumberAdditionWorkFinders::Layout17, WorkResult::AllCorrect},
        {"number_addition_zero_19", "WorkMixScene", &NumberAdditionKeypadFinders::Layout19},
        {"number_addition_zero_22", "WorkMixScene", &NumberAdditionWorkFinders::Layout22, WorkResult::AllCorrect},
        {"number_addition_zero_24", "WorkMixScene", &NumberAdditionWorkFinders::FormulaSum},
        {"number_addition_zero_25", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_addition_zero_40", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_addition_up_to_twenty_1", "WorkMixScene", &NumberAdditionWorkFinders::Layout1},
        {"number_addition_up_to_twenty_2", "WorkMixScene", &NumberAdditionWorkFinders::Layout2},
        {"number_addition_up_to_twenty_3", "WorkMixScene", &NumberAdditionWorkFinders::Layout3},
        {"number_addition_up_to_twenty_9", "WorkMixScene", &NumberAdditionWorkFinders::Layout9},
        {"number_addition_up_to_twenty_10", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_addition_up_to_twenty_11", "WorkMixScene", &NumberAdditionWorkFinders::Layout11},
        {"number_addition_up_to_twenty_12", "WorkMixScene", &NumberAdditionWorkFinders::Layout12},
        {"number_addition_up_to_twenty_14", "WorkMixScene", &NumberAdditionWorkFinders::Layout14},
        {"number_addition_up_to_twenty_15", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_addition_up_to_twenty_17", "WorkMixScene", &NumberAdditionWorkFinders::Layout17, WorkResult::AllCorrect},
        {"number_addition_up_to_twenty_19", "WorkMixScene", &NumberAdditionKeypadFinders::Layout19},
        {"number_addition_up_to_twenty_20", "WorkMixScene", &NumberAdditionWorkFinders::Layout20},
        {"number_addition_up_to_twenty_22", "WorkMixScene", &NumberAdditionWorkFinders::Layout22, WorkResult::AllCorrect},
        {"number_addition_up_to_twenty_24", "WorkMixScene", &NumberAdditionWorkFinders::FormulaSum},
        {"number_addition_up_to_twenty_26", "WorkMixScene", &NumberAdditionWorkFinders::Layout26, WorkResult::AllCorrect},
        {"number_addition_up_to_twenty_27", "WorkMixScene", &NumberAdditionWorkFinders::FormulaSum},
        {"number_addition_up_to_twenty_32", "WorkMixScene", &NumberAdditionWorkFinders::Layout32},
        {"number_addition_up_to_twenty_40", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_addition_up_to_twenty_41", "WorkMixScene", &NumberAdditionKeypadFinders::FormulaOnKeypad},
        {"number_addition_up_to_twenty_42", "WorkMixScene", &NumberAdditionKeypadFinders::GroupsOnKeypad},
        {"number_addition_up_to_twenty_43", "WorkMixScene", &NumberAdditionKeypadFinders::FormulaOnKeypad},
        {"number_addition_up_to_twenty_44", "WorkMixScene", &NumberAdditionWorkFinders::Layout44},
        {"number_decompose_2", "WorkMixScene", &NumberAdditionWorkFinders::Layout17, WorkResult::AllCorrect},
        {"number_decompose_4", "WorkMixScene", &NumberAdditionKeypadFinders::Layout19},
        {"number_decompose_5", "WorkMixScene", &NumberAdditionWorkFinders::Layout20},
        {"number_decompose_15", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_decompose_12", "WorkMixScene", &NumberDecomposeFinders::MissingPart},
        {"number_decompose_3", "WorkMixScene", &NumberDecomposeFinders::SplitIntoBoxes},
        {"number_decompose_14", "WorkMixScene", &NumberDecomposeFinders::KindCounts},
        {"number_decompose_13", "WorkMixScene", &NumberDecomposeFinders::NumeralsOntoGroups},
        {"number_decompose_1", "WorkMixScene", &NumberDecomposeFinders::ColourSplit},
        {"number_decompose_11", "WorkMixScene", &NumberDecomposeFinders::PicturesOntoNumerals},
        {"character_fill_hiragana_1", "WorkMixScene", &CharacterFillWorks::Finder},
        {"character_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"number_addition_and_4", "WorkMixScene", &NumberAdditionFormulaFinders::CardsOntoGroups},
        {"number_addition_formula_1", "WorkMixScene", &NumberAdditionFormulaFinders::FormulaButtons},
        {"number_addition_formula_2", "WorkMixScene", &NumberAdditionWorkFinders::Layout22, WorkResult::AllCorrect},
        {"number_addition_formula_3", "WorkMixScene", &NumberAdditionFormulaFinders::CardsOntoFormula},
        {"number_addition_formula_4", "WorkMixScene", &NumberAdditionWorkFinders::FormulaSum},
        {"number_addition_formula_5", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_addition_greater_than_1", "WorkMixScene", &NumberAdditionWorkFinders::Layout26, WorkResult::AllCorrect},
        {"number_addition_greater_than_2", "WorkMixScene", &NumberAdditionWorkFinders::FormulaSum},
        {"number_addition_greater_than_4", "WorkMixScene", &NumberAdditionFormulaFinders::CardsOntoSmallerPanels},
        {"number_addition_greater_than_5", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_addition_greater_than_6", "WorkMixScene", &NumberAdditionWorkFinders::Layout44},
        {"number_subtract_formula_1", "WorkMixScene", &NumberSubtractWorkFinders::ChooseFormula},
        {"number_subtract_formula_2", "WorkMixScene", &NumberSubtractWorkFinders::MakeFormula, WorkResult::AllCorrect},
        {"number_subtract_formula_3", "WorkMixScene", &NumberSubtractWorkFinders::DragQuantities},
        {"number_subtract_formula_4", "WorkMixScene", &NumberSubtractWorkFinders::AnswerFormula},
        {"number_subtract_formula_5", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_subtract_grid_1", "WorkMixScene", &NumberSubtractWorkFinders::GridMissing},
        {"number_subtract_grid_2", "WorkMixScene", &NumberSubtractWorkFinders::GridWrongCell},
        {"number_subtract_grid_3", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_subtract_grid_4", "WorkMixScene", &NumberSubtractWorkFinders::GridHidden},
        {"number_subtract_grid_up_to_nineteen_1", "WorkMixScene", &NumberSubtractWorkFinders::GridMissing},
        {"number_subtract_grid_up_to_nineteen_2", "WorkMixScene", &NumberSubtractWorkFinders::GridWrongCell},
        {"number_subtract_grid_up_to_nineteen_4", "WorkMixScene", &NumberSubtractWorkFinders::GridHidden},
        {"number_addition_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"number_addition_carry_up_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"number_addition_of_ten_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"number_addition_up_to_twenty_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"number_addition_result_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"number_addition_three_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"number_addition_three_carry_up_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"number_addition_three_result_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"number_addition_many_2", "WorkMixScene", &NumberAdditionWorkFinders::Layout32},
        {"number_addition_many_3", "WorkMixScene", &NumberAdditionManyFinders::Layout33, WorkResult::AllCorrect},
        {"number_addition_many_4", "WorkMixScene", &NumberAdditionManyFinders::Layout34},
        {"character_sample_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"number_subtract_1", "WorkMixScene", &NumberSubtractWorkFinders::PictureSubtraction},
        {"number_subtract_up_to_ten_1", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_subtract_up_to_ten_2", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_subtract_up_to_ten_3", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_subtract_up_to_ten_4", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_subtract_up_to_ten_5", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_subtract_2", "WorkMixScene", &NumberSubtractWorkFinders::Difference},
        {"number_subtract_few_2", "WorkMixScene", &NumberSubtractWorkFinders::HowManyFewer},
        {"number_subtract_few_4", "WorkMixScene", &NumberSubtractWorkFinders::HowMuchSmaller},
        {"number_subtract_few_5", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_subtract_less_than_2", "WorkMixScene", &NumberSubtractWorkFinders::HowMuchSmaller},
        {"number_subtract_less_than_5", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"money_coin_select_1", "WorkMixScene", &MoneyWorkFinders::Select},
        {"number_subtract_trump_1", "WorkMixScene", &NumberSubtractWorkFinders::Trump1},
        {"number_subtract_trump_2", "WorkMixScene", &NumberSubtractWorkFinders::Trump2},
        {"number_subtract_trump_3", "WorkMixScene", &NumberSubtractWorkFinders::Trump3},
        {"number_subtract_trump_4", "WorkMixScene", &NumberSubtractWorkFinders::Trump4},
        {"number_subtract_trump_5", "WorkMixScene", &NumberSubtractWorkFinders::Trump5},
        {"number_subtract_remain_2", "WorkMixScene", &NumberSubtractWorkFinders::Remain2},
        {"number_subtract_remain_3", "WorkMixScene", &NumberSubtractWorkFinders::Remain3},
        {"number_subtract_remain_4", "WorkMixScene", &NumberSubtractWorkFinders::Remain4},
        {"number_subtract_remain_5", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"clock_analog_2", "WorkMixScene", &ClockWorkFinders::FindTheClock},
        {"clock_minute_analog_2", "WorkMixScene", &ClockWorkFinders::FindTheClock},
        {"clock_analog_3", "WorkMixScene", &ClockWorkFinders::FindTheTime},
        {"clock_minute_analog_3", "WorkMixScene", &ClockWorkFinders::FindTheTime},
        {"clock_analog_1", "WorkMixScene", &ClockWorkFinders::TapEveryClock, WorkResult::AllCorrect},
        {"clock_minute_analog_1", "WorkMixScene", &ClockWorkFinders::TapEveryClock, WorkResult::AllCorrect},
        {"number_addition_many_1", "WorkMixScene", &NumberAdditionManyFinders::PictureChoices},
        {"number_addition_many_5", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"number_addition_up_to_hundred_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"number_subtract_less_than_4", "WorkMixScene", &NumberSubtractWorkFinders::CardsOntoLargerPanels},
        {"clock_basic_1", "WorkMixScene", &ClockBasicFinders::ClockAmongThings},
        {"clock_basic_2", "WorkMixScene", &ClockBasicFinders::RightDial},
        {"clock_basic_3", "WorkMixScene", &ClockBasicFinders::RightDrawnClock},
        {"clock_basic_4", "WorkMixScene", &ClockBasicFinders::HiddenNumeral},
        {"clock_basic_5", "WorkMixScene", &ClockBasicFinders::RightlyMovingHands},
        {"clock_sentence_1", "WorkMixScene", &ClockBasicFinders::TimeOfTheSentence},
        {"clock_analog_order_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"clock_analog_order_maze_2", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"clock_digital_order_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"clock_digital_order_maze_2", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"clock_analog_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"clock_analog_maze_2", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"clock_analog_maze_3", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"clock_analog_maze_4", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"clock_digital_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"clock_digital_maze_2", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"character_capital_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"character_dakuon_handakuon_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"character_long_vowel_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"character_name_empty_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"character_name_find_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"character_name_sprite_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"character_similar_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"character_small_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"character_transform_1", "WorkMixScene", &CharacterTransformWorks::Finder},
        {"number_subtract_few_1", "WorkMixScene", &NumberSubtractWorkFinders::HowManyFewerPictures},
        {"number_subtract_few_3", "WorkMixScene", &NumberSubtractWorkFinders::HowMuchSmallerCounter, WorkResult::AllCorrect},
        {"number_subtract_less_than_1", "WorkMixScene", &NumberSubtractWorkFinders::LessThanCounter, WorkResult::AllCorrect},
        {"number_subtract_less_than_3", "WorkMixScene", &NumberSubtractWorkFinders::LessThanArrow},
        {"number_subtract_remain_1", "WorkMixScene", &NumberSubtractWorkFinders::Remain1},
        {"character_table_select_1", "WorkMixScene", &CharacterTableWorkFinders::Select},
        {"character_table_find_1", "WorkMixScene", &CharacterTableWorkFinders::Find},
        {"character_table_draw_1", "WorkMixScene", &DrawCharacterWorks::Finder, WorkResult::AllCorrect},
        {"dakuten_handakuten_table_select_1", "WorkMixScene", &CharacterTableWorkFinders::Select},
        {"dakuten_handakuten_table_find_1", "WorkMixScene", &CharacterTableWorkFinders::Find},
        {"dakuten_handakuten_table_draw_1", "WorkMixScene", &DrawCharacterWorks::Finder, WorkResult::AllCorrect},
        {"character_table_picture_1", "WorkMixScene", &CharacterTablePictureWorkFinder::Finder},
        {"character_fit_puzzle_1", "WorkMixScene", &CharacterFitPuzzleWorkFinder::Finder},
        {"clock_digital_1", "WorkMixScene", &ClockWorkFinders::TapEveryClock, WorkResult::AllCorrect},
        {"clock_minute_digital_1", "WorkMixScene", &ClockWorkFinders::TapEveryClock, WorkResult::AllCorrect},
        {"clock_digital_2", "WorkMixScene", &ClockWorkFinders::FindTheClock},
        {"clock_minute_digital_2", "WorkMixScene", &ClockWorkFinders::FindTheClock},
        {"clock_digital_3", "WorkMixScene", &ClockWorkFinders::SameTimeDigital},
        {"clock_minute_digital_3", "WorkMixScene", &ClockWorkFinders::SameTimeDigital},
        {"clock_hand_1", "WorkMixScene", &ClockWorkFinders::SetTheHands, WorkResult::AllCorrect},
        {"clock_minute_hand_1", "WorkMixScene", &ClockWorkFinders::SetTheHands, WorkResult::AllCorrect},
        {"clock_adjust_1", "WorkMixScene", &ClockWorkFinders::SetTheHands, WorkResult::AllCorrect},
        {"clock_analog_listen_1", "WorkMixScene", &ClockWorkFinders::ListenAndChoose},
        {"clock_digital_listen_1", "WorkMixScene", &ClockWorkFinders::ListenAndChoose},
        {"clock_analog_listen_2", "WorkMixScene", &ClockWorkFinders::ListenAndChoose},
        {"clock_digital_listen_2", "WorkMixScene", &ClockWorkFinders::ListenAndChoose},
        {"clock_analog_4", "WorkMixScene", &ClockWorkFinders::JoinTheClocks},
        {"clock_minute_analog_4", "WorkMixScene", &ClockWorkFinders::JoinTheClocks},
        {"clock_digital_4", "WorkMixScene", &ClockWorkFinders::JoinTheClocks},
        {"clock_minute_digital_4", "WorkMixScene", &ClockWorkFinders::JoinTheClocks},
        {"money_coin_select_large_1", "WorkMixScene", &MoneyWorkFinders::SelectLarge1},
        {"money_coin_basic_1", "WorkMixScene", &MoneyWorkFinders::Basic, WorkResult::AllCorrect},
        {"money_coin_select_correct_1", "WorkMixScene", &MoneyWorkFinders::TotalAmount},
        {"money_coin_select_correct_2", "WorkMixScene", &MoneyWorkFinders::TotalAmount},
        {"character_name_sort_puzzle_1", "WorkMixScene", &CharacterNameSortPuzzleWorks::Finder, WorkResult::AllCorrect},
        {"long_vowel_select_1", "WorkMixScene", &LongVowelWorks::GapCards},
        {"long_vowel_select_2", "WorkMixScene", &LongVowelWorks::Lines},
        {"long_vowel_small_character_1", "WorkMixScene", &LongVowelSmallCharacterWorks::ChooseSentence},
        {"long_vowel_small_character_2", "WorkMixScene", &LongVowelSmallCharacterWorks::WrongKana},
        {"long_vowel_small_character_3", "WorkMixScene", &DrawCharacterWorks::Finder, WorkResult::AllCorrect},
        {"character_overlap_2", "WorkMixScene", &CharacterOverlapWorks::EveryKana},
        {"character_overlap_1", "WorkMixScene", &CharacterOverlapWorks::WhichPicture},
        {"character_find_1", "WorkMixScene", &CharacterFindWorks::NameInGrid},
        {"arrow_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"car_turn_1", "WorkMixScene", &CarTurnWorkFinder::Finder},
        {"janken_1", "WorkMixScene", &JankenFinders::TouchEveryHand, WorkResult::AllCorrect},
        {"janken_2", "WorkMixScene", &JankenFinders::NamedHand},
        {"janken_3", "WorkMixScene", &JankenFinders::WinnerOrLoser},
        {"janken_4", "WorkMixScene", &JankenFinders::AgainstOpponent},
        {"janken_5", "WorkMixScene", &JankenFinders::ResultWord},
        {"calendar_1", "WorkMixScene", &CalendarFinders::NamedDate},
        {"calendar_2", "WorkMixScene", &CalendarFinders::EveryDateOfWeekday},
        {"calendar_3", "WorkMixScene", &CalendarFinders::FramedDateReading},
        {"long_vowel_draw_1", "WorkMixScene", &DrawCharacterWorks::Finder, WorkResult::AllCorrect},
        {"character_overlap_3", "WorkMixScene", &CharacterOverlapWorks::WriteColouredKana, WorkResult::AllCorrect},
        {"apple_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"aha_1", "WorkMixScene", &AhaWorkFinder::Finder},
        {"appear_illustration_1", "WorkMixScene", &AppearIllustrationWorkFinder::Finder},
        {"sample_flip_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"sample_sprite_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"sample_sprite_maze_3", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"onomatopoeia_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"sample_position_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"outline_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"shadow_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"number_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"number_how_to_count_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"number_up_to_ten_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"number_subtract_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"number_subtract_up_to_nineteen_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"number_subtract_up_to_hundred_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"number_subtract_carry_down_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"number_subtract_ten_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"number_subtract_three_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"money_coin_select_same_1", "WorkMixScene", &MoneyWorkFinders::SameOrDifferent},
        {"money_coin_select_large_2", "WorkMixScene", &MoneyWorkFinders::LargerPanel},
        {"similar_sprite_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"shape_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"sub_category_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"wired_sprite_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"number_subtract_result_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"number_subtract_three_result_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"shiritori_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"kanji_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"sentence_onomatopoeia_find_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"money_coin_match_1", "WorkMixScene", &MoneyWorkFinders::PayOnTray},
        {"money_coin_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"money_coin_match_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"money_coin_large_sort_puzzle_1", "WorkMixScene", &MoneyWorkFinders::SortByAmount, WorkResult::AllCorrect},
        {"gomoku_1", "WorkMixScene", &GomokuWorkFinder::Finder},
        {"order_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"verb_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"select_color_1", "WorkMixScene", &SelectColorFinders::NameOfPictureColor},
        {"select_color_2", "WorkMixScene", &SelectColorFinders::NameCardsOntoPictures},
        {"select_color_3", "WorkMixScene", &SelectColorFinders::AskedColorCardsIntoSlots},
        {"iiroironahikaku_1", "WorkMixScene", &IiroironahikakuWorkFinder::Finder},
        {"sample_picture_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"sentence_onomatopoeia_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"hidden_number_3", "WorkMixScene", &HiddenNumberWorkFinder::Finder},
        {"hidden_number_1", "WorkMixScene", &NumberAdditionHandwriting::Finder, WorkResult::AllCorrect},
        {"hidden_number_2", "WorkMixScene", &HiddenNumberWorkFinder::Lines},
        {"sample_picture_1", "WorkMixScene", &SamplePictureWorkFinders::SameAsSample},
        {"sample_picture_2", "WorkMixScene", &SamplePictureWorkFinders::SameOrDifferent},
        {"order_maze_2", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"select_color_8", "WorkMixScene", &SelectColorFinders::PicturesOfNamedColor},
        {"select_color_9", "WorkMixScene", &SelectColorFinders::PicturesOfSampleColor},
        {"select_color_6", "WorkMixScene", &SelectColorFinders::ShapesOfHeaderColor},
        {"select_color_4", "WorkMixScene", &SelectColorFinders::LinePictureToItsName},
        {"select_color_5", "WorkMixScene", &SelectColorFinders::RocketsIntoStars, WorkResult::AllCorrect},
        {"block_puzzle_1", "WorkMixScene", &BlockPuzzleWorkFinder::Finder, WorkResult::AllCorrect},
        {"rotate_block_puzzle_1", "WorkMixScene", &BlockPuzzleWorkFinder::Finder, WorkResult::AllCorrect},
        {"sentence_verb_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"kanji_any_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"kanji_read_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"kanji_category_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"color_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"color_sort_puzzle_1", "WorkMixScene", &ColorSortPuzzleWorks::Finder, WorkResult::AllCorrect},
        {"basic_study_color_2", "WorkMixScene", &StudyColorFinders::TouchThePatch, WorkResult::AllCorrect},
        {"basic_study_color_1", "WorkMixScene", &StudyColorFinders::TouchEveryColour, WorkResult::AllCorrect},
        {"basic_study_color_4", "WorkMixScene", &StudyColorFinders::TouchEveryColour, WorkResult::AllCorrect},
        {"find_same_category_1", "WorkMixScene", &FindSameCategoryFinders::PickSame},
        {"find_same_category_2", "WorkMixScene", &FindSameCategoryFinders::DragCard},
        {"find_same_category_3", "WorkMixScene", &FindSameCategoryFinders::OddOne},
        {"order_maze_3", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"kanji_mistake_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"pattern_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"kanji_okurigana_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"kanji_word_read_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"kanji_sprite_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"kanji_word_empty_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
        {"kanji_word_find_maze_1", "WorkMixScene", &WorkPlayerSupport::MazeTraceFinder, WorkResult::AllCorrect},
    };
    return works;
}

// Each work is played as a child at a desktop does, with a mouse in a 16:9 window, and as on a 4:3
// tablet with a finger: every touch goes through SDL's queue and the app's own event translation.
struct PlayedAs {
    const char* name;
    WorkPlayerSupport::WorkPlayer::Device device;
};
const PlayedAs kDevices[] = {
    {"Mouse1280x720", {Platform::PointerDevice::Mouse, 1280, 720}},
    {"Touch1024x768", {Platform::PointerDevice::Touch, 1024, 768}},
};

class PlayableWorkTest : public ::testing::TestWithParam<std::tuple<size_t, size_t>> {};

TEST_P(PlayableWorkTest, MissionOnePlaysToTheClear) {
    const PlayableWork& work = PlayableWorks()[std::get<0>(GetParam())];
    const PlayedAs& as = kDevices[std::get<1>(GetParam())];
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    player.PlayAs(as.device);
    WorkPlayerSupport::PlayOptions options;
    options.sceneName = work.sceneName;
    const auto result = player.Play(WorkId(work.workId), MissionNumber(1), work.finder(), {0, 1, 0, 0, 0}, options);
    Platform::Log::SetEcho(true);
    EXPECT_EQ(result.failure, "") << work.workId << " " << as.name;
    EXPECT_EQ(result.workResult, work.oneWrongResult) << work.workId << " " << as.name;
    EXPECT_EQ(result.storedPlayLogs, 1) << work.workId << " " << as.name;
    EXPECT_EQ(result.missionSelectLoads, 1) << work.workId << " " << as.name;
}

INSTANTIATE_TEST_SUITE_P(EveryWork, PlayableWorkTest,
                         ::testing::Combine(::testing::Range<size_t>(0, PlayableWorks().size()), ::testing::Range<size_t>(0, std::size(kDevices))),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, size_t>>& info) {
                             return std::string(PlayableWorks()[std::get<0>(info.param)].workId) + "_" + kDevices[std::get<1>(info.param)].name;
                         });

TEST(PlayableWorks, EveryShippedWorkWhoseTemplatesAllExistHasARow) {
    WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents());
    Platform::Engine engine;
    Platform::Log::SetEcho(false);
    std::set<std::string> listed, testWorks;
    for (const PlayableWork& work : PlayableWorks()) listed.insert(work.workId);
    for (const auto& content : TestWork::AllContents())
        for (const auto& row : content.missions) testWorks.insert(row.workId);
    // The shipped works in table order, and those with a pattern whose template is missing.
    std::vector<std::string> order;
    std::set<std::string> incomplete;
    for (const WorkMissionMaster& row : WorkMissionMasterTable::All()) {
        if (std::find(order.begin(), order.end(), row.WorkId()) == order.end()) order.push_back(row.WorkId());
        const WorkPatternMaster* pattern = WorkPatternMasterTable::FindByWorkPatternIdCanBeNull(row.PatternId());
        if (!pattern || !Platform::Resources::Load<Platform::TemplateAsset>(pattern->TemplatePath())) incomplete.insert(row.WorkId());
    }
    Platform::Log::SetEcho(true);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(incomplete.count(TestWork::TEST_WORK_ID), 0u) << "the test work's own template must be found";
    EXPECT_TRUE(listed.count(TestWork::TEST_WORK_ID));
    for (const std::string& workId : order)
        if (!incomplete.count(workId) && !testWorks.count(workId)) {
            EXPECT_TRUE(listed.count(workId)) << workId << " can be played but has no row in PlayableWorks";
        }
}

// Every card a child can open is played above: a work on the menu that the table does not play fails
// here rather than being left out.
TEST(PlayableWorks, EveryWorkOnTheMenuIsPlayedByTheTable) {
    WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents());
    Platform::Engine engine;
    std::set<std::string> listed;
    for (const PlayableWork& work : PlayableWorks()) listed.insert(work.workId);
    const auto onMenu = WorkOrderMasterExtensionMethods::GetOrderedWorkIds(WorkOrderMasterTable::EnabledAll());
    ASSERT_FALSE(onMenu.empty());
    for (const WorkId& id : onMenu) EXPECT_TRUE(listed.count(id.Value())) << id.Value() << " is on the menu but no row of PlayableWorks plays it";
}

// A child reaches a work only through the menu: every playable work that ships is on an enabled row
// of the menu order (alone or in a folder) and its card has a picture that loads.
TEST(PlayableWorks, EveryShippedPlayableWorkIsOnTheMenuWithAThumbnail) {
    WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents());
    Platform::Engine engine;
    std::set<std::string> onMenu;
    for (const WorkId& id : WorkOrderMasterExtensionMethods::GetOrderedWorkIds(WorkOrderMasterTable::EnabledAll())) onMenu.insert(id.Value());
    for (const PlayableWork& work : PlayableWorks()) {
        if (std::string(work.workId) == TestWork::TEST_WORK_ID) continue;
        EXPECT_TRUE(onMenu.count(work.workId)) << work.workId << " is missing from Master/work_order";
        const WorkMaster* row = WorkMasterTable::FindByWorkIdCanBeNull(WorkId(work.workId));
        ASSERT_NE(row, nullptr) << work.workId;
        EXPECT_TRUE(row->HasThumbnail()) << work.workId << " has no thumbnail file";
        EXPECT_TRUE(row->HasThumbnail() && Platform::Resources::Load<Platform::Sprite>(WorkThumbnailImage::ResourcePathOf(row->ThumbnailSpriteResourcesPath())))
            << work.workId << ": " << row->ThumbnailSpriteResourcesPath() << " is not drawn";
    }
}

}  // namespace
}  // namespace MyProject
