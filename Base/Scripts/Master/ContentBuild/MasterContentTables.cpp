/*
 * Connects table names with code that handles a table's text using the matching row type. One list
 * of name and row pairs is expanded four times, each time with another small class template whose
 * static Run does the work: counting parsed rows, running the tape check, rebuilding authored
 * text, or rewriting stored text. Callers fetch one of the maps, find a table by name and call the
 * value with the text and the table name. Each map is built when first asked for and then shared
 * unchanged. Since the list is common, the four maps have the same keys, and adding a table means
 * adding one line.
 */
#include "Base/Scripts/Master/ContentBuild/MasterContentTables.h"
#include "Base/Scripts/Achievement/AchievementMaster/AchievementMaster.h"
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/CharacterTableMaster/Master/Generated/Scripts/Runtime/CharacterFitPuzzleMasters.h"
#include "Base/Master/CharacterTableMaster/Master/Generated/Scripts/Runtime/CharacterTablePictureMasters.h"
#include "Base/Master/EraseSphereMaster/Master/Generated/Scripts/Runtime/WorkEraseSphere1PatternMaster.h"
#include "Base/Master/ComprehensionTestCharacterFillMaster/Master/Generated/Scripts/Runtime/ComprehensionTestCharacterFill1PatternMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestFolderMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestLevelMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/KanaCrosswordMaster/Master/Generated/Scripts/Runtime/KanaCrosswordMasters.h"
#include "Base/Master/KanaMazeMaster/Master/Generated/Scripts/Runtime/KanaMazeMasters.h"
#include "Base/Master/KanaMazeMaster/Master/Generated/Scripts/Runtime/WorkCharacterTransform1PatternMaster.h"
#include "Base/Master/KanaWordMaster/Master/Generated/Scripts/Runtime/WorkHiraganaIncorrect2Master.h"
#include "Base/Master/KanaWordMaster/Master/Generated/Scripts/Runtime/WorkHiraganaSame1PatternMaster.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Master/KanaVoicedMaster/Master/Generated/Scripts/Runtime/KanaVoicedMasters.h"
#include "Base/Master/KanaAnyMaster/Master/Generated/Scripts/Runtime/KanaAnyMasters.h"
#include "Base/Master/KanaSmallMaster/Master/Generated/Scripts/Runtime/KanaSmallMasters.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCompareMasters.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaSortLongVowelMasters.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTraceMasters.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/WorkCorrectHiragana1PatternMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiVoiceMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Master/KanjiWordPuzzleMaster/Master/Generated/Scripts/Runtime/WorkKanjiWordSortPuzzle1Master.h"
#include "Base/Master/KanjiCategoryMaster/Master/Generated/Scripts/Runtime/WorkKanjiCategory1Master.h"
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Master/MoneyMaster/Master/Generated/Scripts/Runtime/WorkMoneyCoinMasters.h"
#include "Base/Master/SentencePatternMaster/Master/Generated/Scripts/Runtime/WorkSentencePatternMasters.h"
#include "Base/Master/ReadingStoryMaster/Master/Generated/Scripts/Runtime/WorkPassTime1Masters.h"
#include "Base/Master/ReadingStoryMaster/Master/Generated/Scripts/Runtime/WorkQuestion1Masters.h"
#include "Base/Master/ThinkingMazeMaster/Master/Generated/Scripts/Runtime/ThinkingMazeMasters.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/SelectDifferentMaster/Master/Generated/Scripts/Runtime/SelectDifferentMasters.h"
#include "Base/Master/ThinkingHiddenNumberMaster/Master/Generated/Scripts/Runtime/WorkWisdomHiddenNumber1PatternMaster.h"
#include "Base/Master/ThemeWorkMaster/Master/Generated/Scripts/Runtime/ThemeWorkMaster.h"
#include "Base/Master/TrumpMaster/Master/Generated/Scripts/Runtime/WorkTrumpSpriteMaster.h"
#include "Base/Master/WordMazeMaster/Master/Generated/Scripts/Runtime/WordMazeMasters.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Master/RaccoonDogMaster/Master/Generated/Scripts/Runtime/WorkRaccoonDog1Master.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkParticlePatternMasters.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkThingPatternMasters.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkVerbPatternMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryColorMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkCategoryMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkFolderMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOrderMaster.h"
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkOverrideMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkPatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Master/ClockMaster/Master/Generated/Scripts/Runtime/ClockSpriteMasters.h"
#include "Base/Scripts/Master/ContentBuild/MasterContentBuild.h"

namespace MyProject::MasterContentTables {

namespace {
// Takes authored text to stored text for one row type. Each row is read column by column, then
// Import computes its derived values, and the rows are written in their original order. A text
// with two entries in m_all and a source of "x" therefore gives two rebuilt rows and keeps "x".
// Text that is not valid JSON, or has no m_all array, is reported through Fail with the table name
// instead of being treated as an empty table.
template <class Row>
std::string RebuildRows(const std::string& text, const std::string& tableName) {
    // The namespace must be written out, because plain Rebuild here is the type of the map values
    // and not the function template. Row is given explicitly since it cannot be deduced from two
    // strings.
    return MasterContentBuild::Rebuild<Row>(text, tableName);
}
// Reads a table that is already in stored form and writes it out again. The difference from
// RebuildRows is the reader: this path uses MasterJson::ParseRows and does not go through
// ReadSourceRow, which tolerates absent derived values and then calls Import. Use it for text that
// already carries its derived values, and RebuildRows for text that still needs them computed.
template <class Row>
std::string StoredRows(const std::string& text, const std::string& tableName) {
    // ParseRows yields only rows, so the source text has to be fetched separately or it would be
    // lost in the rewrite. SourceOf parses the text a second time and gives an empty string when
    // the key is absent, is not a string, or the JSON is invalid; it does not report an error, so
    // complaints about bad text have to come from ParseRows. Both arguments only read the text, so
    // it does not matter which is evaluated first.
    return MasterJson::ToTableText(MasterJson::ParseRows<Row>(text, tableName), MasterContentBuild::SourceOf(text));
}

// F is a class template, such as RebuildF, that is applied to each row type in the list; Value is
// the type stored in the map and must accept the address of F's Run. The default suits a Run that
// returns table text, while counting rows needs another type. Each call to Make with a new F
// compiles that operation for the whole list, so a row type that does not support it stops the
// build and not just the use of one table.
template <template <class> class F, class Value = Rebuild>
std::map<std::string, Value> Make() {
    // Keys are table names, not row types, and tables of the same shape share a row type:
    // work_trump_deck and work_trump_sprite both use WorkTrumpSpriteMaster, and many task tables
    // use WorkTaskPatternMaster. A key must appear once, because a map built from a list silently
    // keeps a single entry for equal keys. The order of lines has no effect on callers; iteration
    // goes by key, so achievement comes before comprehension_test, and both come before work. The
    // entries are addresses of static functions and carry no state of their own.
    return {
        {"work", &F<WorkMaster>::Run},
        {"work_category", &F<WorkCategoryMaster>::Run},
        {"work_folder", &F<WorkFolderMaster>::Run},
        {"work_order", &F<WorkOrderMaster>::Run},
        {"work_override", &F<WorkOverrideMaster>::Run},
        {"work_category_color", &F<WorkCategoryColorMaster>::Run},
        {"work_pattern", &F<WorkPatternMaster>::Run},
        {"work_task_pattern", &F<WorkTaskPatternMaster>::Run},
        {"work_task_choice_count_pattern", &F<WorkTaskChoiceCountPatternMaster>::Run},
        {"work_trump_deck", &F<WorkTrumpSpriteMaster>::Run},
        {"work_trump_sprite", &F<WorkTrumpSpriteMaster>::Run},
        {"theme_work", &F<ThemeWorkMaster>::Run},
        {"theme_work_folder", &F<ThemeWorkFolderMaster>::Run},
        {"theme_work_folder_color", &F<ThemeWorkFolderColorMaster>::Run},
        {"theme_work_background", &F<ThemeWorkBackgroundMaster>::Run},
        {"achievement", &F<AchievementMaster>::Run},
        {"achievement_condition_type", &F<AchievementConditionTypeMaster>::Run},
        {"comprehension_test", &F<ComprehensionTestMaster>::Run},
        {"comprehension_test_folder", &F<ComprehensionTestFolderMaster>::Run},
        {"comprehension_test_level_word_particle_ga_ha_wo_ni_de", &F<ComprehensionTestLevelMaster>::Run},
        {"comprehension_test_level_word_particle_ha_wa_o_wo_ehe", &F<ComprehensionTestLevelMaster>::Run},
        {"work_character_level_2", &F<WorkCharacterLevel2Master>::Run},
        {"work_katakana_level_3", &F<WorkKatakanaLevel3Master>::Run},
        {"work_dakuten_handakuten_table", &F<WorkDakutenHandakutenTableMaster>::Run},
        {"work_draw_character_fill_character", &F<WorkDrawCharacterFillCharacterMaster>::Run},
        {"work_character_table_1", &F<WorkDrawCharacterFillCharacterMaster>::Run},
        {"work_dakuten_handakuten_table_1", &F<WorkDakutenHandakutenTableMaster>::Run},
        {"work_character_table_picture_1", &F<WorkCharacterTablePicture1Master>::Run},
        {"work_character_table_picture_1_pattern", &F<WorkCharacterTablePicture1PatternMaster>::Run},
        {"work_character_fit_puzzle_1", &F<WorkCharacterFitPuzzle1Master>::Run},
        {"work_character_fit_puzzle_1_pattern", &F<WorkCharacterFitPuzzle1PatternMaster>::Run},
        {"work_wisdom_fill_hiragana_1", &F<WorkWisdomFillHiragana1Master>::Run},
        {"work_character_maze_1", &F<WorkCharacterMaze1Master>::Run},
        {"work_character_sample_maze_1", &F<WorkTaskMazeCharactersMaster>::Run},
        {"work_character_sample_maze_1_pattern", &F<WorkCharacterSampleMaze1PatternMaster>::Run},
        {"work_character_capital_maze_1", &F<WorkCharacterCapitalMaze1Master>::Run},
        {"work_character_dakuon_handakuon_maze_1", &F<WorkTaskMazeCharactersMaster>::Run},
        {"work_character_dakuon_handakuon_maze_1_pattern", &F<WorkCharacterDakuonHandakuonMaze1PatternMaster>::Run},
        {"work_character_long_vowel_maze_1", &F<WorkCharacterLongVowelMaze1Master>::Run},
        {"work_character_name_empty_maze_1", &F<WorkCharacterNameEmptyMaze1Master>::Run},
        {"work_character_name_find_maze_1", &F<WorkCharacterNameFindMaze1Master>::Run},
        {"work_character_name_sprite_maze_1", &F<WorkCharacterNameSpriteMaze1Master>::Run},
        {"work_character_similar_maze_1", &F<WorkTaskMazeCharactersMaster>::Run},
        {"work_character_similar_maze_1_pattern", &F<WorkCharacterSimilarMaze1PatternMaster>::Run},
        {"work_character_small_maze_1", &F<WorkTaskMazeCharactersMaster>::Run},
        {"work_character_small_maze_1_pattern", &F<WorkCharacterSmallMaze1PatternMaster>::Run},
        {"work_character_transform_1", &F<WorkTaskPatternMaster>::Run},
        {"work_character_transform_1_pattern", &F<WorkCharacterTransform1PatternMaster>::Run},
        {"work_hiragana_incorrect_2", &F<WorkHiraganaIncorrect2Master>::Run},
        {"work_hiragana_same_1", &F<WorkTaskPatternMaster>::Run},
        {"work_hiragana_same_1_pattern", &F<WorkHiraganaSame1PatternMaster>::Run},
        {"work_character_name_sort_puzzle_1", &F<WorkCharacterNameSortPuzzle1Master>::Run},
        {"work_kanji_word_sort_puzzle_1", &F<WorkKanjiWordSortPuzzle1Master>::Run},
        {"work_long_vowel_select_2", &F<WorkLongVowelSelect2Master>::Run},
        {"work_character_overlap_1", &F<WorkCharacterOverlap1Master>::Run},
        {"work_character_overlap_1_choice", &F<WorkCharacterOverlap1Master>::Run},
        {"work_dakuten_handakuten_hiragana_review", &F<WorkDakutenHandakutenHiraganaReviewMaster>::Run},
        {"work_incorrect_hiragana_1", &F<WorkIncorrectHiragana1Master>::Run},
        {"work_incorrect_hiragana_2", &F<WorkIncorrectHiragana1Master>::Run},
        {"work_character_fill_hiragana_1", &F<WorkCharacterFillHiragana1Master>::Run},
        {"work_character_select_any_hiragana_1", &F<WorkCharacterSelectAnyHiragana1Master>::Run},
        {"work_character_select_any_number_1", &F<WorkCharacterSelectAnyNumber1Master>::Run},
        {"work_small_character_select_1", &F<WorkSmallCharacterSelect1Master>::Run},
        {"work_spot_the_difference_character", &F<WorkSpotTheDifferenceCharacterMaster>::Run},
        {"work_character_select_same_hiragana_1", &F<WorkCharacterSelectSameHiragana1Master>::Run},
        {"work_character_select_same_hiragana_2", &F<WorkCharacterSelectSameHiragana1Master>::Run},
        {"work_character_find", &F<WorkCharacterFindMaster>::Run},
        {"work_long_vowel_small_character_1", &F<WorkLongVowelSmallCharacter1Master>::Run},
        {"work_long_vowel_small_character_3", &F<WorkLongVowelSmallCharacter1Master>::Run},
        {"work_long_vowel_small_character_1_pattern", &F<WorkLongVowelSmallCharacter1PatternMaster>::Run},
        {"work_car_turn_1", &F<WorkTaskPatternMaster>::Run},
        {"work_car_turn_1_pattern", &F<WorkCarTurn1PatternMaster>::Run},
        {"work_road_puzzle_sprite", &F<WorkRoadPuzzleSpriteMaster>::Run},
        {"work_arrow_maze_1", &F<WorkArrowMaze1Master>::Run},
        {"work_apple_maze_1", &F<WorkAppleMaze1Master>::Run},
        {"work_aha_1", &F<WorkTaskPatternMaster>::Run},
        {"work_spot_the_difference_illustration_1_pattern", &F<WorkSpotTheDifferenceIllustration1PatternMaster>::Run},
        {"work_select_same_shadow_1_pattern", &F<WorkSelectSameShadow1PatternMaster>::Run},
        {"work_shadow_same_1_pattern", &F<WorkShadowSame1PatternMaster>::Run},
        {"work_shadow_part_1_pattern", &F<WorkShadowPart1PatternMaster>::Run},
        {"work_erase_shadow_1_pattern", &F<WorkEraseShadow1PatternMaster>::Run},
        {"work_erase_sphere_1_pattern", &F<WorkEraseSphere1PatternMaster>::Run},
        {"work_select_different_outline_1", &F<WorkTaskChoiceCountPatternMaster>::Run},
        {"work_select_different_shadow_1", &F<WorkTaskChoiceCountPatternMaster>::Run},
        {"work_select_different_picture_1", &F<WorkTaskChoiceCountPatternMaster>::Run},
        {"work_select_different_type_1", &F<WorkTaskPatternMaster>::Run},
        {"work_select_different_color_1", &F<WorkTaskChoiceCountPatternMaster>::Run},
        {"work_select_different_color_1_pattern", &F<WorkSelectDifferentColor1PatternMaster>::Run},
        {"work_select_different_shape_1", &F<WorkTaskChoiceCountPatternMaster>::Run},
        {"work_select_different_shape_1_pattern", &F<WorkSelectDifferentShape1PatternMaster>::Run},
        {"work_select_different_sprite_1", &F<WorkSelectDifferentSprite1Master>::Run},
        {"work_select_different_sprite_1_pattern", &F<WorkSelectDifferentSprite1PatternMaster>::Run},
        {"work_appear_illustration_1", &F<WorkTaskPatternMaster>::Run},
        {"work_appear_illustration_1_pattern", &F<WorkAppearIllustration1PatternMaster>::Run},
        {"work_hidden_number_1", &F<WorkTaskPatternMaster>::Run},
        {"work_hidden_number_2", &F<WorkTaskPatternMaster>::Run},
        {"work_hidden_number_3", &F<WorkTaskPatternMaster>::Run},
        {"work_wisdom_hidden_number_1_pattern", &F<WorkWisdomHiddenNumber1PatternMaster>::Run},
        {"work_shiritori_maze_1", &F<WorkTaskPatternMaster>::Run},
        {"work_shiritori_maze_1_pattern", &F<WorkShiritoriMaze1PatternMaster>::Run},
        {"work_kanji_maze_1", &F<WorkArrowMaze1Master>::Run},
        {"work_sentence_onomatopoeia_find_maze_1", &F<WorkTaskMazeMaster>::Run},
        {"work_verb_maze_1", &F<WorkTaskMazeMaster>::Run},
        {"work_sentence_onomatopoeia_maze_1", &F<WorkTaskMazeMaster>::Run},
        {"work_sentence_onomatopoeia_maze_1_pattern", &F<WorkSentenceOnomatopoeiaMaze1PatternMaster>::Run},
        {"work_sentence_verb_maze_1", &F<WorkGridMazeMaster>::Run},
        {"work_sentence_verb_maze_1_pattern", &F<WorkPictureWordMaze1PatternMaster>::Run},
        {"work_correct_hiragana_1_pattern", &F<WorkCorrectHiragana1PatternMaster>::Run},
        {"work_compare_select", &F<WorkCompareSelectMaster>::Run},
        {"work_compare_fill_single", &F<WorkCompareSelectMaster>::Run},
        {"work_compare_fill_multiple", &F<WorkCompareSelectMaster>::Run},
        {"work_compare_draw", &F<WorkCompareSelectMaster>::Run},
        {"work_correct_hiragana_1", &F<WorkCorrectHiragana1Master>::Run},
        {"work_correct_hiragana_2", &F<WorkCorrectHiragana1Master>::Run},
        {"work_correct_hiragana_3", &F<WorkCorrectHiragana1Master>::Run},
        {"comprehension_test_character_similar", &F<ComprehensionTestCharacterSimilarMaster>::Run},
        // The kana fill test: its patterns and its levels' pattern pools.
        {"comprehension_test_character_fill_1_pattern", &F<ComprehensionTestCharacterFill1PatternMaster>::Run},
        {"comprehension_test_character_fill_level", &F<ComprehensionTestLevelMaster>::Run},
        {"work_handwriting_recognition_pattern", &F<WorkHandwritingRecognitionPatternMaster>::Run},
        {"work_stroke_order_pattern", &F<WorkStrokeOrderPatternMaster>::Run},
        {"work_onomatopoeia_1_pattern", &F<WorkOnomatopoeia1PatternMaster>::Run},
        // The sound-word works and the kana-removal word games.
        {"work_onomatopoeia_1_task", &F<WorkTaskPatternMaster>::Run},
        {"work_onomatopoeia_3_task", &F<WorkTaskPatternMaster>::Run},
        {"work_raccoon_dog_1", &F<WorkRaccoonDog1Master>::Run},
        {"work_raccoon_dog_2", &F<WorkRaccoonDog1Master>::Run},
        {"work_raccoon_dog_3", &F<WorkRaccoonDog1Master>::Run},
        {"work_particle_1_pattern", &F<WorkParticle1PatternMaster>::Run},
        {"work_particle_2_pattern", &F<WorkParticle2PatternMaster>::Run},
        {"work_thing_pattern", &F<WorkThingPatternMaster>::Run},
        {"work_thing_common_sprite", &F<WorkThingCommonSpriteMaster>::Run},
        {"work_verb_pattern", &F<WorkVerbPatternMaster>::Run},
        {"work_sentence_adjective_3_pattern", &F<WorkSentenceAdjective3PatternMaster>::Run},
        {"work_sentence_how_to_count_1_pattern", &F<WorkSentenceHowToCount1PatternMaster>::Run},
        {"work_sentence_onomatopoeia_1_pattern", &F<WorkSentenceOnomatopoeia1PatternMaster>::Run},
        {"work_sentence_particle_2_pattern", &F<WorkSentenceParticle2PatternMaster>::Run},
        {"work_sentence_subject_1_pattern", &F<WorkSentenceSubject1PatternMaster>::Run},
        {"work_sentence_time_1_pattern", &F<WorkSentenceTime1PatternMaster>::Run},
        {"work_sentence_verb_1_pattern", &F<WorkSentenceVerb1PatternMaster>::Run},
        // The sentence choice and pairing works' task tables (scripts/sentence-works/pick.py).
        {"work_sentence_adjective_8_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_adjective_15_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_particle_2_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_subject_5_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_subject_6_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_particle_5_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_particle_6_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_subject_2_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_verb_2_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_verb_5_task", &F<WorkTaskPatternMaster>::Run},
        // The handwriting fill sentence works' tasks (scripts/sentence-works/write.py).
        {"work_sentence_adjective_10_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_adjective_11_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_adjective_12_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_adjective_14_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_particle_7_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_particle_8_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_particle_9_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_verb_7_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_how_to_count_9_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_how_to_count_10_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_onomatopoeia_7_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_time_10_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_time_11_task", &F<WorkTaskPatternMaster>::Run},
        {"kanji_word", &F<KanjiWordMaster>::Run},
        {"kanji_voice", &F<KanjiVoiceMaster>::Run},
        {"work_kanji_mission", &F<WorkKanjiMissionMaster>::Run},
        {"work_kanji_day_of_week_1", &F<WorkKanjiMissionMaster>::Run},
        {"work_kanji_nature_weather_1", &F<WorkKanjiMissionMaster>::Run},
        {"work_kanji_color_verb_1", &F<WorkKanjiMissionMaster>::Run},
        {"work_kanji_various_1", &F<WorkKanjiMissionMaster>::Run},
        {"work_kanji_plant_animal_1", &F<WorkKanjiMissionMaster>::Run},
        {"work_kanji_human_body_1", &F<WorkKanjiMissionMaster>::Run},
        {"work_kanji_draw_square_1", &F<WorkKanjiMissionMaster>::Run},
        {"work_kanji_day_of_week_1_word", &F<WorkKanjiMissionMaster>::Run},
        {"work_kanji_day_of_week_1_reading", &F<WorkKanjiMissionMaster>::Run},
        {"work_kanji_day_of_week_1_pair", &F<WorkKanjiMissionMaster>::Run},
        {"work_kanji_day_of_week_1_reading_pair", &F<WorkKanjiMissionMaster>::Run},
        {"work_kanji_category_1", &F<WorkKanjiCategory1Master>::Run},
        {"work_kanji_crossword_incorrect_pattern", &F<WorkKanjiCrosswordIncorrectPatternMaster>::Run},
        {"work_crossword_1", &F<WorkCrossword1Master>::Run},
        {"work_crossword_pattern", &F<WorkCrosswordPatternMaster>::Run},
        {"work_crossword_layout_position", &F<WorkCrosswordLayoutPositionMaster>::Run},
        {"work_grid_maze_1_pattern", &F<WorkGridMaze1PatternMaster>::Run},
        {"work_money_coin_match_maze_1_grid", &F<WorkGridMaze1PatternMaster>::Run},
        {"work_sample_picture_maze_1_pattern", &F<WorkSamplePictureMaze1PatternMaster>::Run},
        {"work_select_color_picture_1_sprite", &F<WorkSamplePictureMaze1PatternMaster>::Run},
        {"work_number_addition_1_pattern", &F<WorkNumberAddition1PatternMaster>::Run},
        {"work_number_addition_carry_up_pattern", &F<WorkNumberAddition1PatternMaster>::Run},
        {"work_number_addition_up_to_twenty_pattern", &F<WorkNumberAddition1PatternMaster>::Run},
        {"work_number_addition_no_zero_pattern", &F<WorkNumberAddition1PatternMaster>::Run},
        {"work_number_addition_up_to_hundred_pattern", &F<WorkNumberAddition1PatternMaster>::Run},
        {"work_number_addition_zero_pattern", &F<WorkNumberAddition1PatternMaster>::Run},
        {"work_number_subtract_1_pattern", &F<WorkNumberSubtract1PatternMaster>::Run},
        {"work_number_subtract_carry_down_pattern", &F<WorkNumberSubtract1PatternMaster>::Run},
        {"work_number_subtract_remain_2_pattern", &F<WorkNumberSubtract1PatternMaster>::Run},
        {"work_number_subtract_up_to_hundred_pattern", &F<WorkNumberSubtract1PatternMaster>::Run},
        {"work_number_subtract_three_1_pattern", &F<WorkNumberSubtractThree1PatternMaster>::Run},
        {"work_number_formula_1_formula", &F<WorkNumberFormula1FormulaMaster>::Run},
        {"work_number_formula_2_formula", &F<WorkNumberFormula1FormulaMaster>::Run},
        {"work_money_coin_select_correct_1", &F<WorkMoneyCoinSelectCorrect1Master>::Run},
        {"work_money_coin_select_same", &F<WorkMoneyCoinSelectSameMaster>::Run},
        {"work_gomoku_1", &F<WorkTaskPatternMaster>::Run},
        {"work_iiroironahikaku_1", &F<WorkTaskPatternMaster>::Run},
        {"work_iroironahikaku_pattern", &F<WorkIroironahikakuPatternMaster>::Run},
        {"work_empty_character_1", &F<WorkTaskPatternMaster>::Run},
        {"work_empty_character_1_pattern", &F<WorkEmptyCharacter1PatternMaster>::Run},
        // The reading question and story works.
        {"work_question_1", &F<WorkQuestion1Master>::Run},
        {"work_question_1_pattern", &F<WorkQuestion1PatternMaster>::Run},
        {"work_pass_time_1", &F<WorkPassTime1Master>::Run},
        {"work_pass_time_1_pattern", &F<WorkPassTime1PatternMaster>::Run},
        // The drag-the-word sentence works' task tables.
        {"work_sentence_adjective_1_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_adjective_2_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_adjective_4_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_particle_3_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_particle_4_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_subject_3_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_subject_4_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_verb_3_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_verb_4_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_how_to_count_4_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_onomatopoeia_3_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_onomatopoeia_4_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_time_3_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_time_6_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_time_14_task", &F<WorkTaskPatternMaster>::Run},
        // The word-order sentence works' task tables (scripts/sentence-works/order.py).
        {"work_sentence_word_combine_1_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_word_combine_2_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_word_combine_3_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_word_combine_4_task", &F<WorkTaskPatternMaster>::Run},
        // The word-class sentence works' task rows.
        {"work_sentence_adjective_9_task", &F<WorkTaskPatternMaster>::Run},
        // The sentence-building works.
        {"work_sentence_create_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_crossword_1_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_sprite_1_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_compare_1_task", &F<WorkTaskPatternMaster>::Run},
        // The choose-the-word and connect-the-words sentence works' task tables.
        {"work_sentence_adjective_3_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_adjective_5_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_adjective_7_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_adjective_13_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_particle_1_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_subject_1_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_verb_1_task", &F<WorkTaskPatternMaster>::Run},
        {"work_sentence_verb_6_task", &F<WorkTaskPatternMaster>::Run},
        // The clock test's faces.
        {"comprehension_test_number_clock_1_sprite", &F<ClockSpriteMaster>::Run},
    };
}

// Wraps RebuildRows in a class template, because C++ does not allow a function template to be
// passed as a template argument. The struct is never created as an object; it only gives Make a
// name to combine with a row type. The three wrappers below exist for the same reason, and a
// further operation on the tables would need one more of them.
template <class Row>
struct RebuildF {
    // Run has to be static so that its address is an ordinary function pointer, callable without
    // an object. For the table work_order the call goes from RebuildF<WorkOrderMaster>::Run to
    // RebuildRows<WorkOrderMaster>, and from there to MasterContentBuild::Rebuild for that row
    // type.
    static std::string Run(const std::string& text, const std::string& tableName) { return RebuildRows<Row>(text, tableName); }
};
// Has the same signature as RebuildF, so both fit the same map value type. The compiler therefore
// cannot tell them apart if one is used in place of the other; the difference shows only in the
// text they produce, where derived values come from the input here and from Import there.
template <class Row>
struct StoredF {
    // The table name is passed along with the text and is not looked up in the map again, so the
    // caller is responsible for giving the name that belongs to the text.
    static std::string Run(const std::string& text, const std::string& tableName) { return StoredRows<Row>(text, tableName); }
};
// Parses a table with its row type and reports only how many rows it has. This exercises the
// stored-form reader for a table without the caller needing to know or include the row type, which
// stays hidden behind the common signature.
template <class Row>
struct ParseF {
    // The parsed rows are a temporary that is destroyed at the end of the statement; only the
    // count leaves. A table with no rows gives 0, so 0 must not be taken as a sign of failure.
    static size_t Run(const std::string& text, const std::string& tableName) { return MasterJson::ParseRows<Row>(text, tableName).size(); }
};
// Joins a row type to MasterJson::TapeDifference. It returns a string like the two rewriting
// wrappers do, but nothing here passes through ToTableText or SourceOf, so the result should not
// be saved as a table.
template <class Row>
struct TapeF {
    // The string from TapeDifference is returned unchanged, without the table name being added
    // here. A caller going through many tables has to keep track of which name it is checking.
    static std::string Run(const std::string& text, const std::string& tableName) { return MasterJson::TapeDifference<Row>(text, tableName); }
};
}  // namespace

// Gives the row counters by table name. The map is const, so operator[] is not available: use find
// when a name may be absent, or at when absence should throw. The name is not checked against the
// text, so a text handed to another table's entry is parsed with that entry's row type.
const std::map<std::string, Parse>& Parsers() {
    // The static is initialised on the first call, and the language makes concurrent first calls
    // wait for it. Doing this inside the function also lets it be used while other files' globals
    // are being set up, without depending on their order. Both template arguments are needed, as
    // ParseF returns a number and does not suit the default value type.
    static const std::map<std::string, Parse> all = Make<ParseF, Parse>();
    return all;
}

// Offers the tape comparison under the same table names as Parsers, so a loop over one map can
// look up the matching entry in the other with the same key. Calling this only builds the map; no
// table text is examined until a value is called.
const std::map<std::string, TapeCheck>& TapeChecks() {
    // TapeCheck is named explicitly to match the return type of this function; leaving it out
    // would make Make return a map of the default Rebuild type. References and iterators into the
    // map stay valid until the program ends, since it is never changed after this line.
    static const std::map<std::string, TapeCheck> all = Make<TapeF, TapeCheck>();
    return all;
}

// The maps' entry for authored tables. A caller with the text of work_order would use
// All().at("work_order")(text, "work_order") and receive the stored text. The name is given twice
// because the first selects the row type, while the second travels with the text and appears in
// failure reports together with the row index, for instance for a missing column.
const std::map<std::string, Rebuild>& All() {
    // Only the wrapper is named, because the default value type of Make is already the one this
    // map holds.
    static const std::map<std::string, Rebuild> all = Make<RebuildF>();
    return all;
}

// Returns the same map type as All, so confusing the two compiles. Choose by the state of the
// text: a table whose rows still lack derived values such as a1 belongs to All, where they are
// computed, while one that was already built can be read and written again here. Putting a built
// table through All instead runs Import on its rows again.
const std::map<std::string, Rebuild>& AsStored() {
    // Separate from the map in All although the types and keys agree, because each function-local
    // static is its own object. What differs is the Run behind each key: here it leads to
    // StoredRows, so the rows skip the authored reader.
    static const std::map<std::string, Rebuild> all = Make<StoredF>();
    return all;
}

}  // namespace MyProject::MasterContentTables
