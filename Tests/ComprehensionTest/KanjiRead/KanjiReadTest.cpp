/*
 * Tests the kanji reading levels from their table rows up to the result dialog. The fixture tests
 * run CheckLevelRows over the shipped tables and over hand-made faulty rows. The picker tests draw
 * many questions and trace them back to their pattern rows, and the screen test taps hosted
 * buttons and times the report. The last test plays a run and reads its result cells and dialog.
 * Lookups in the kanji word table tie the stages together by turning shown text back into a word
 * and its readings. The tests that need a running engine set up a LevelPlayer before they use it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestFolderMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultScene.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "ComprehensionTest/Common/KanjiWordChoice/KanjiWordChoiceController.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiRead/Scripts/Controller/KanjiReadControllers.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiRead/Scripts/ResultDialog/KanjiReadResultDialog1.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiRead/Scripts/SetupDataCreator/KanjiReadSetupDataCreators.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/Support/ChoiceLevelTesting.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/WorkPlayer/LevelPlayer.h"
#include "Tests/Work/PlayableLevels.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

using KanjiRead::LevelKind;
using KanjiRead::LevelTable;
using KanjiRead::PatternTable;
using Pattern = ComprehensionTestKanjiRead1PatternMaster;

// The level and pattern tables are loaded straight from these names by the tests, and MakeCreator
// passes the same two on, so pickers and expectations work from the same rows.
constexpr const char* LEVEL_TABLE = "Master/comprehension_test_kanji_read_level";
constexpr const char* PATTERN_TABLE = "Master/comprehension_test_kanji_read_1_pattern";

using ChoiceLevelTesting::Catalogue;
using ChoiceLevelTesting::Host;
using ChoiceLevelTesting::ShippedFile;

// Adds nothing to the base fixture; it gives the row tests a suite name of their own.
struct KanjiReadTestRows : ChoiceLevelTesting::ShippedRows {};

// The catalogue's reading levels with how each asks.
struct ShippedLevel {
    // Points at a row inside what Catalogue() returns and does not own it, so those rows must
    // outlive the list.
    const ComprehensionTestMaster* row;
    LevelKind kind;
};
// The template name decides the kind: KanjiReadController1 gives ONE_WORD and KanjiReadController2
// gives SHARED_KANJI. Rows with another template are left out, and catalogue order is kept.
std::vector<ShippedLevel> ReadingLevels() {
    std::vector<ShippedLevel> out;
    for (const ComprehensionTestMaster& row : Catalogue()) {
        if (row.TemplateName() == "KanjiReadController1") out.push_back({&row, LevelKind::ONE_WORD});
        if (row.TemplateName() == "KanjiReadController2") out.push_back({&row, LevelKind::SHARED_KANJI});
    }
    return out;
}

// The lookup works on a span over the table's rows. It shares its name with the overload below,
// which takes just an id and searches the work rows; the argument list picks between them.
const ComprehensionTestLevelChoiceCountMaster* LevelRow(const LevelTable& levels, const std::string& id) {
    return IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelChoiceCountMaster>(levels.All()), id);
}

// The asked kanji's first place in the word.
int FirstPlace(const KanjiWordMaster& word, const std::string& kanji) {
    // Places are counted in pieces, not in bytes or characters. For 日よう日 and 日 the answer is 0, as
    // the search stops before the last 日. A piece without a kanji value does not equal the asked
    // string and is passed over.
    const auto& pieces = word.KanjiRubyDatas();
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].Kanji() == kanji) return static_cast<int>(i);
    // Minus one is no valid place, so a comparison with a hide index fails instead of pointing at
    // some piece.
    return -1;
}

// Returns a reference, which cannot stand for a missing row, so an unknown id throws with the id
// in the message.
const WorkRow& LevelRow(const std::string& levelId) {
    const WorkRow* row = WorkRows::Shipped(WorkRows::Set::Levels).Find(levelId);
    if (!row) throw std::runtime_error("no level row for " + levelId);
    return *row;
}

// Searching backwards from position 0 can match just at the start, so this is a prefix test: a
// text with the same words further on does not count as silent.
bool IsSilent(const std::string& voice) { return TestSupport::HeardVoice(voice).rfind("(no voice", 0) == 0; }

// Checks the tables in both directions: from a level to the patterns it lists, then from a pattern
// back to the levels. The first pass finds ids that lead nowhere, the second finds rows no level
// asks.
TEST_F(KanjiReadTestRows, EveryReadingLevelAndPatternRowPassesTheLoadCheckAsksNoRowTwiceAndEveryVoiceSpeaks) {
    const auto levels = ComprehensionTestLevelChoiceCountMaster::LoadTableObject(LEVEL_TABLE);
    const auto patterns = Pattern::LoadTableObject(PATTERN_TABLE);
    const std::vector<ShippedLevel> shipped = ReadingLevels();
    ASSERT_EQ(shipped.size(), 2u) << "one level per screen";
    // Gathers the pattern ids of both levels; the loop over the patterns below needs the complete
    // set, so it must run after this one.
    std::set<int> named;
    for (const ShippedLevel& level : shipped) {
        const std::string& id = level.row->ComprehensionTestId();
        SCOPED_TRACE(id);
        // The load check gets the real catalogue and the level's own kind, because the rules
        // differ: a shared-kanji level also needs partners within a group.
        EXPECT_NO_THROW(KanjiRead::CheckLevelRows(*levels, LEVEL_TABLE, *patterns, PATTERN_TABLE, id, level.kind, Catalogue()));
        const ComprehensionTestLevelChoiceCountMaster* row = LevelRow(*levels, id);
        ASSERT_NE(row, nullptr);
        // A set drops repeats, so the ids 1, 2, 2 would leave two entries against three listed and
        // fail the next line.
        const std::set<int> ids(row->PatternIds().begin(), row->PatternIds().end());
        EXPECT_EQ(ids.size(), row->PatternIds().size()) << "no id listed twice";
        // Counted on the distinct ids, since a repeated id would not add another question to a
        // run.
        EXPECT_GE(static_cast<int>(ids.size()), level.row->QuestionCount()) << "a run of the level asks no row twice";
        named.insert(ids.begin(), ids.end());
        // The one-word screen has a wrong reading for every other button of every row.
        if (level.kind == LevelKind::ONE_WORD) {
            // Inside this loop id is a pattern number and hides the level's string id. One button
            // is taken by the right reading, so a level with four buttons needs at least three
            // wrong readings in the row.
            for (int id : ids) {
                EXPECT_GE(static_cast<int>(IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns->All(), id)->IncorrectRubies().size()),
                          row->ChoiceCount() - 1)
                    << "pattern " << id;
            }
        }
    }
    for (const Pattern& pattern : *patterns) {
        SCOPED_TRACE(pattern.KanjiWord());
        // The set holds an id once even if both levels list it, so the count is 1 for a used row
        // and 0 for an orphan.
        EXPECT_EQ(named.count(pattern.PatternId()), 1u) << "every pattern row is asked by a level";
        const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(pattern.KanjiWord());
        ASSERT_NE(word, nullptr);
        EXPECT_FALSE(IsSilent(word->VoiceFileName()));
        // A kanji alone may be read several ways: a wrong reading there could be right.
        EXPECT_GE(word->KanjiRubyDatas().size(), 2u);
    }
    // The titles the level rows carry read what they show, each with one voice.
    for (auto [level, titleCase] : {std::pair{"kanji_read_test_1", ""}, std::pair{"kanji_read_test_2", "two"}, std::pair{"kanji_read_test_2", "many"}}) {
        // The empty case is the one-word title. The cases two and many belong to the shared-kanji
        // level, whose title depends on how many words are shown.
        const WorkRowTitle& title = LevelRow(level).Title(titleCase);
        ASSERT_EQ(title.voices.size(), 1u) << level << " " << titleCase;
        // The shown text is first put through ShownAsHeard, so that both sides are compared in
        // their heard form.
        EXPECT_EQ(TestSupport::HeardVoice(title.voices[0]), TestSupport::ShownAsHeard(title.text)) << level << " " << titleCase;
    }
    // One folder holds the levels and says its name.
    std::vector<std::string> ids;
    // Both level ids go to the folder check together, so being held by two different folders would
    // not satisfy it.
    for (const ShippedLevel& level : shipped) ids.push_back(level.row->ComprehensionTestId());
    ChoiceLevelTesting::ExpectOneFolderHolds(ids);
}

// Runs the load check on small tables built in memory and expects a refusal that names the table,
// the row and the fault. To cover a new rule, add a case that breaks that rule alone; a second
// fault in the same rows could be reported first and hide the one meant.
TEST_F(KanjiReadTestRows, AFaultyLevelOrPatternRowIsRefusedNamingTheTableTheRowAndTheFault) {
    // A shipped level id (the check asks the catalogue) and shipped words: 日よう日 reads its first 日 にち.
    const std::string id = "kanji_read_test_1";
    // One faulty setup with the refusal it should bring. The tables are held by value, so no case
    // can affect another.
    struct Case {
        const char* what;
        std::vector<ComprehensionTestLevelChoiceCountMaster> levels;
        std::vector<Pattern> patterns;
        LevelKind kind;
        std::string names;  // the row named, in its table
        std::string fault;
        // Faults found in a level's row or its id list are reported against the level table, which
        // is the default. Cases whose fault lies in a pattern row name patterns.json instead.
        std::string table = "levels.json";
    };
    // The arguments are pattern id, group, kanji, word and wrong readings. This row is sound: the
    // first 日 of 日よう日 reads にち, which is not among the wrong readings ひ and か.
    const Pattern sunday(1, 1, "日", "日よう日", {"ひ", "か"});
    // Shares group 1 with the row above, so those two are partners on a shared-kanji level. In 夕日
    // the reading is ひ, which makes にち a wrong one here.
    const Pattern sunset(2, 1, "日", "夕日", {"にち"});
    // Sound in itself but the sole row of group 2, so it can fail just by lacking a partner.
    const Pattern moonLonely(3, 2, "月", "月よう日", {"つき"});
    // The words are picked so that one rule breaks at a time. にちよう has four characters where three
    // are allowed. In the last case the level lists just pattern 1, yet the refusal names pattern
    // 2: a partner in the same group is checked although no level lists it, and ひ is the right
    // reading in 夕日.
    const std::vector<Case> cases{
        {"no level row", {{"other", 2, {"1"}}}, {sunday}, LevelKind::ONE_WORD, "level " + id, "no row"},
        {"not in the catalogue", {{"kanji_read_test_99", 2, {"1"}}}, {sunday}, LevelKind::ONE_WORD, "level kanji_read_test_99", "not in the test catalogue"},
        {"no pattern ids", {{id, 2, {}}}, {sunday}, LevelKind::ONE_WORD, "level " + id, "no pattern ids"},
        {"one button", {{id, 1, {"1"}}}, {sunday}, LevelKind::ONE_WORD, "level " + id, "ChoiceCount 1"},
        {"more buttons than colours", {{id, 9, {"1"}}}, {sunday}, LevelKind::ONE_WORD, "level " + id, "ChoiceCount 9"},
        {"an unknown pattern", {{id, 2, {"1", "7"}}}, {sunday}, LevelKind::ONE_WORD, "pattern 7", "is not in"},
        {"a word without its row", {{id, 2, {"1"}}}, {{1, 1, "無", "無い語", {"む"}}}, LevelKind::ONE_WORD, "pattern 1", "has no kanji_word row", "patterns.json"},
        {"a kanji the word lacks", {{id, 2, {"1"}}}, {{1, 1, "月", "日よう日", {"つき"}}}, LevelKind::ONE_WORD, "pattern 1", "is not in 日よう日", "patterns.json"},
        {"two characters as the kanji", {{id, 2, {"1"}}}, {{1, 1, "日よ", "日よう日", {"ひ"}}}, LevelKind::ONE_WORD, "pattern 1", "not one character", "patterns.json"},
        {"a kana of the word as the kanji", {{id, 2, {"1"}}}, {{1, 1, "よ", "日よう日", {"ひ"}}}, LevelKind::ONE_WORD, "pattern 1", "has no reading", "patterns.json"},
        {"no wrong reading", {{id, 2, {"1"}}}, {{1, 1, "日", "日よう日", {}}}, LevelKind::ONE_WORD, "pattern 1", "no wrong reading", "patterns.json"},
        {"the right reading as a wrong one", {{id, 2, {"1"}}}, {{1, 1, "日", "日よう日", {"にち"}}}, LevelKind::ONE_WORD, "pattern 1", "is the right one", "patterns.json"},
        {"a wrong reading twice", {{id, 2, {"1"}}}, {{1, 1, "日", "日よう日", {"ひ", "ひ"}}}, LevelKind::ONE_WORD, "pattern 1", "ひ twice", "patterns.json"},
        {"an empty wrong reading", {{id, 2, {"1"}}}, {{1, 1, "日", "日よう日", {""}}}, LevelKind::ONE_WORD, "pattern 1", "an empty wrong reading", "patterns.json"},
        {"a reading too long to stand above a kanji", {{id, 2, {"1"}}}, {{1, 1, "日", "日よう日", {"にちよう"}}}, LevelKind::ONE_WORD, "pattern 1", "longer than 3",
         "patterns.json"},
        {"a shared kanji alone in its group", {{id, 2, {"1", "3"}}}, {sunday, sunset, moonLonely}, LevelKind::SHARED_KANJI, "pattern 3", "no other word of group 2"},
        {"a faulty partner", {{id, 2, {"1"}}}, {sunday, {2, 1, "日", "夕日", {"ひ"}}}, LevelKind::SHARED_KANJI, "pattern 2", "is the right one", "patterns.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LevelTable levels(c.levels);
        const PatternTable patterns(c.patterns);
        // A row with the id other keeps the level table filled while the asked id is absent from
        // it. The remaining cases ask for the id of their own first row, including the one the
        // catalogue does not know.
        const std::string asked = c.levels[0].ComprehensionTestId() == "other" ? id : c.levels[0].ComprehensionTestId();
        ChoiceLevelTesting::ExpectRefused([&] { KanjiRead::CheckLevelRows(levels, "levels.json", patterns, "patterns.json", asked, c.kind, Catalogue()); }, c.table,
                                          c.names, c.fault);
    }
    // The same rows pass once mended: the partner of the lonely 月 and the sound rows.
    const Pattern moonPartner(4, 2, "月", "お正月", {"つき"});
    // Pattern 4 joins group 2 without being listed by the level, which shows that a partner needs
    // to exist in the pattern table but not in the id list.
    EXPECT_NO_THROW(KanjiRead::CheckLevelRows(LevelTable({{id, 2, {"1", "3"}}}), "levels.json", PatternTable({sunday, sunset, moonLonely, moonPartner}),
                                              "patterns.json", id, LevelKind::SHARED_KANJI, Catalogue()));
}

template <class Creator>
Creator* MakeCreator(const char* type) {
    // Fixes the two table names, so the picker tests name just the creator type.
    return ChoiceLevelTesting::MakeCreator<Creator>(type, LEVEL_TABLE, PATTERN_TABLE);
}

// Word and kanji are compared together, because a word can hold several kanji and the word alone
// would not tell which one is asked. Gives null when no row fits.
const Pattern* RowOf(const PatternTable& patterns, const std::string& word, const std::string& kanji) {
    for (const Pattern& row : patterns)
        if (row.KanjiWord() == word && row.Kanji() == kanji) return &row;
    return nullptr;
}

bool Has(const std::vector<std::string>& list, const std::string& value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// The pickers read the catalogue: they run in a level player's world (its engine and test resources).
TEST(KanjiReadPickers, TheOneWordPickerOffersTheRightReadingOnceAmongItsRowsWrongOnesAndAReviewGivesBackTheSameQuestion) {
    // The player comes first and stays alive through the draws, as the creator and the tables
    // below are used in its world.
    WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
    Host host;
    auto* creator = MakeCreator<KanjiRead::SetupDataCreator1>("KanjiReadSetupDataCreator1");
    const auto patterns = Pattern::LoadTableObject(PATTERN_TABLE);
    const auto levels = ComprehensionTestLevelChoiceCountMaster::LoadTableObject(LEVEL_TABLE);
    // Fresh draws and re-takes share this status. What tells them apart is the last argument of
    // the setup data: null asks for a new question, an earlier result asks for the old one.
    const ComprehensionTestWorkPatternStatus status("kanji_read_test_1", WorkType::MOJI, 1, false);
    const int buttons = LevelRow(*levels, "kanji_read_test_1")->ChoiceCount();
    // Filled across the draws and judged after the loop, since one question cannot show that
    // places vary. With four equally likely places, for example, 40 draws would miss a given one
    // with a chance of about 0.75 to the 40th, or 1 in 100,000.
    std::set<int> correctPlaces;
    std::set<int> hidePlaces;
    for (int draw = 0; draw < 40; ++draw) {
        const KanjiRead::SetupData1 data = creator->Create(ComprehensionTestWorkPatternSetupData(status, &host, nullptr));
        ASSERT_NE(data.m_kanjiWordMaster, nullptr);
        const KanjiWordMaster& word = *data.m_kanjiWordMaster;
        // at() throws on an index outside the word, so a bad hide index ends the test instead of
        // reading past the pieces.
        const KanjiRubyData& asked = word.KanjiRubyDatas().at(static_cast<size_t>(data.m_hideIndex));
        SCOPED_TRACE(word.KanjiWord());
        EXPECT_EQ(FirstPlace(word, *asked.Kanji()), data.m_hideIndex) << "the kanji's first place is asked";
        // Must stop the test on a mismatch, because the lines below index the choices by the
        // correct index.
        ASSERT_EQ(static_cast<int>(data.m_choiceRubies.size()), buttons) << "the level row's buttons";
        EXPECT_EQ(data.m_correctRuby, *asked.Ruby());
        EXPECT_EQ(data.m_choiceRubies[static_cast<size_t>(data.m_correctIndex)], *asked.Ruby());
        // The line above shows the right reading at its place; the count also rules out a second
        // copy on another button.
        EXPECT_EQ(std::count(data.m_choiceRubies.begin(), data.m_choiceRubies.end(), *asked.Ruby()), 1);
        // Leads the drawn question back to its pattern row, which holds the wrong readings the
        // other buttons may use.
        const Pattern* row = RowOf(*patterns, word.KanjiWord(), *asked.Kanji());
        ASSERT_NE(row, nullptr);
        const std::set<std::string> distinct(data.m_choiceRubies.begin(), data.m_choiceRubies.end());
        EXPECT_EQ(distinct.size(), data.m_choiceRubies.size()) << "no reading twice";
        for (const std::string& choice : data.m_choiceRubies)
            if (choice != *asked.Ruby()) {
                // The picker has to take wrong readings from this row and not from another word's,
                // where a reading could happen to be right for this kanji.
                EXPECT_TRUE(Has(row->IncorrectRubies(), choice)) << choice;
            }
        correctPlaces.insert(data.m_correctIndex);
        hidePlaces.insert(data.m_hideIndex);

        // Re-taken: the same buttons in the same order, and no pattern id used up.
        const auto earlier = ChoiceIndexResultDataCreator::Create(status, false, data, (data.m_correctIndex + 1) % buttons);
        // The earlier answer is a wrong button, the one after the right one, wrapping round: with
        // three buttons and the right one at 2 it is 0. The review must still rebuild the question
        // as first asked.
        const KanjiRead::SetupData1 again = creator->Create(ComprehensionTestWorkPatternSetupData(status, &host, earlier));
        EXPECT_EQ(again.Deconstruct(), data.Deconstruct());
    }
    // Equal to the button count only if the right reading has stood on each button at least once.
    EXPECT_EQ(static_cast<int>(correctPlaces.size()), buttons) << "the right reading moves";
    EXPECT_GE(hidePlaces.size(), 2u) << "kanji are asked in several places of their words";
}

// Draws shared-kanji questions and checks them button by button: one word is shown as it really
// reads, the others have a wrong reading above the shared kanji and nowhere else.
TEST(KanjiReadPickers, TheSharedKanjiPickerShowsOnlyTheRightWordWithItsOwnReadingsAndAReviewGivesBackTheSameQuestion) {
    WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
    Host host;
    auto* creator = MakeCreator<KanjiRead::SetupDataCreator2>("KanjiReadSetupDataCreator2");
    const auto patterns = Pattern::LoadTableObject(PATTERN_TABLE);
    const auto levels = ComprehensionTestLevelChoiceCountMaster::LoadTableObject(LEVEL_TABLE);
    const ComprehensionTestWorkPatternStatus status("kanji_read_test_2", WorkType::MOJI, 1, false);
    const int buttons = LevelRow(*levels, "kanji_read_test_2")->ChoiceCount();
    // Collects how many words the draws show; the exact set is compared once the loop is over.
    std::set<size_t> counts;
    for (int draw = 0; draw < 60; ++draw) {
        const KanjiRead::SetupData2 data = creator->Create(ComprehensionTestWorkPatternSetupData(status, &host, nullptr));
        const size_t n = data.m_choiceKanjiWordMasters.size();
        ASSERT_GE(n, 2u);
        ASSERT_LE(static_cast<int>(n), buttons);
        // The words, their shown readings and their hide indexes are parallel lists by button, so
        // equal lengths are asserted before one index is used on all three.
        ASSERT_EQ(data.m_choiceKanjiRubyDatasArray.size(), n);
        ASSERT_EQ(data.m_hideIndexes.size(), n);
        counts.insert(n);
        // Compares pointers: the correct word must be the very table row on the right button, not
        // an equal copy.
        EXPECT_EQ(data.m_correctKanjiWordMaster, data.m_choiceKanjiWordMasters[static_cast<size_t>(data.m_correctIndex)]);
        const KanjiWordMaster& right = *data.m_correctKanjiWordMaster;
        // The shared kanji is read off the right word at that word's own hide index. The other
        // words are then held to this kanji, since their hide indexes may differ.
        const std::string kanji = *right.KanjiRubyDatas().at(static_cast<size_t>(data.m_hideIndexes[static_cast<size_t>(data.m_correctIndex)])).Kanji();
        const Pattern* rightRow = RowOf(*patterns, right.KanjiWord(), kanji);
        ASSERT_NE(rightRow, nullptr) << right.KanjiWord();
        // Rows are told apart by address, so the same word on two buttons would shrink the set.
        std::set<const KanjiWordMaster*> distinct(data.m_choiceKanjiWordMasters.begin(), data.m_choiceKanjiWordMasters.end());
        EXPECT_EQ(distinct.size(), n) << "different words";
        for (size_t i = 0; i < n; ++i) {
            const KanjiWordMaster& word = *data.m_choiceKanjiWordMasters[i];
            SCOPED_TRACE(word.KanjiWord());
            const int hide = data.m_hideIndexes[i];
            EXPECT_EQ(FirstPlace(word, kanji), hide) << "the shared kanji's first place";
            const Pattern* row = RowOf(*patterns, word.KanjiWord(), kanji);
            ASSERT_NE(row, nullptr);
            // Words that merely contain the same kanji are not enough; their pattern rows must
            // also belong to the right word's group.
            EXPECT_EQ(row->Group(), rightRow->Group());
            const std::vector<KanjiRubyData>& shown = data.m_choiceKanjiRubyDatasArray[i];
            // The loop below uses one index on both lists, so a difference in length has to stop
            // the test here.
            ASSERT_EQ(shown.size(), word.KanjiRubyDatas().size());
            // The right word is compared whole and then skipped, because its reading is the true
            // one and would fail the wrong-reading check at the end of the loop.
            if (static_cast<int>(i) == data.m_correctIndex) {
                EXPECT_EQ(shown, word.KanjiRubyDatas()) << "the right word keeps its own readings";
                continue;
            }
            for (size_t k = 0; k < shown.size(); ++k) {
                EXPECT_EQ(shown[k].Kanji(), word.KanjiRubyDatas()[k].Kanji());
                // The hidden place is left out here, as it must differ from the word's own
                // reading; it is checked against the row's wrong readings after this loop.
                if (static_cast<int>(k) != hide) {
                    EXPECT_EQ(shown[k].Ruby(), word.KanjiRubyDatas()[k].Ruby()) << "its other kanji read right";
                }
            }
            EXPECT_TRUE(Has(row->IncorrectRubies(), shown[static_cast<size_t>(hide)].Ruby().value_or(""))) << "a wrong reading of its own row";
        }
        // Here the earlier answer is the right one, where the one-word test records a wrong one,
        // so between them the tests re-take both outcomes.
        const auto earlier = ChoiceIndexResultDataCreator::Create(status, true, data, data.m_correctIndex);
        const KanjiRead::SetupData2 again = creator->Create(ComprehensionTestWorkPatternSetupData(status, &host, earlier));
        EXPECT_EQ(again.Deconstruct(), data.Deconstruct());
    }
    // An exact comparison, so both sizes must have turned up in the 60 draws and no other may.
    // With a level count of 4, say, a draw of three words would fail.
    EXPECT_EQ(counts, (std::set<size_t>{2u, static_cast<size_t>(buttons)})) << "groups of two give two buttons, larger ones the level's count";
}

// The asked word as the one-word screen shows it, or the words' readings on the shared-kanji buttons.
struct Screen {
    // Active buttons in depth-first order. The screen test uses positions in this list as choice
    // indexes, so the order matters.
    std::vector<Platform::Node*> buttons;
    // Stays -1 on the shared-kanji screen, which has no single red word to read the answer from.
    int rightIndex = -1;
};

Screen ReadScreen(Platform::Node* root, const std::string& controller) {
    Screen screen;
    // A std::function rather than a plain lambda, because the body calls itself by name.
    std::function<void(Platform::Node*)> collect = [&](Platform::Node* node) {
        if (!node->ActiveSelf()) return;
        if (node->GetComponent<ChoiceButtonComponent>()) screen.buttons.push_back(node);
        for (int i = 0; i < node->ChildCount(); ++i) collect(node->GetChild(i));
    };
    collect(root);
    // The cast gives null for another controller, and the right index is then left unset.
    auto* one = dynamic_cast<KanjiReadController1*>(root->GetComponent(controller));
    if (one) {
        // The word shown with one kanji red gives the right reading.
        const std::string shown = root->Find("Word")->GetComponent<Platform::TextMesh>()->text();
        // Works backwards from the display: each word is marked red at each place, and the marking
        // that equals the shown text tells which reading was asked. This does not use the
        // controller's own record, so it can be held against the forced result later.
        std::string right;
        for (const KanjiWordMaster& word : KanjiWordMasterTable::All())
            for (size_t i = 0; i < word.KanjiRubyDatas().size(); ++i)
                if (ColorTagExtensionMethods::MarkAsRedAt(word.KanjiWord(), static_cast<int>(i)) == shown) right = *word.KanjiRubyDatas()[i].Ruby();
        for (size_t i = 0; i < screen.buttons.size(); ++i)
            if (screen.buttons[i]->Find("Text")->GetComponent<Platform::TextMesh>()->text() == right) screen.rightIndex = static_cast<int>(i);
    }
    return screen;
}

// Each shipped question template on a host of the test's own: the right button reports CORRECT after 1.0 s,
// a wrong one INCORRECT after 1.5 s, a second tap while the first is judged reports nothing more.
TEST(KanjiReadScreens, OneTapIsReportedOnceRightAfterASecondAndWrongAfterOneAndAHalf) {
    // Level 2 is the kanji word buttons' screen over the family's shared-kanji drawer.
    for (const auto& [level, controllerName] : {std::pair<std::string, const char*>{"kanji_read_test_1", "KanjiReadController1"},
                                                 std::pair<std::string, const char*>{"kanji_read_test_2", "KanjiWordChoiceController"}}) {
        // A new player, host and question are built for each level and outcome, so answers
        // reported in one round cannot be counted in the next.
        for (const bool isRight : {true, false}) {
            SCOPED_TRACE(level + (isRight ? " right" : " wrong"));
            WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
            Platform::Engine& engine = player.Engine();
            // A fatal failure inside a helper just leaves the helper; this wrapper also ends the
            // test when that happens.
            ASSERT_NO_FATAL_FAILURE(ChoiceLevelTesting::OpenPictureBundles(engine));
            Host host;
            // Placed by the level host, as the test scene does it: the screen gets its level row.
            Platform::Node* owner = Platform::Node::Create("Owner");
            ComprehensionTestSupport::HostedQuestion hosted(engine, owner->AddComponent<Platform::SpriteRenderer>(),
                                                            ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(level, WorkType::MOJI, 1, false), &host, nullptr),
                                                            200000);
            ASSERT_TRUE(hosted.forced.has_value());
            const ComprehensionTestWorkPatternSetupReturnData forced = *hosted.forced;
            Platform::Node* root = hosted.root;
            ASSERT_NE(root->GetComponent(controllerName), nullptr);
            Screen screen = ReadScreen(root, controllerName);
            ASSERT_GE(screen.buttons.size(), 2u);
            // The one-word screen has one title; the shared-kanji screen says "which of the two" over two words.
            const bool isSharedKanji = level == "kanji_read_test_2";
            // The case follows the buttons really shown: two give the title for two, three or more
            // give the one for many.
            const WorkRowTitle& title = LevelRow(level).Title(!isSharedKanji ? "" : screen.buttons.size() == 2 ? "two" : "many");
            EXPECT_EQ(host.title, title.text);
            EXPECT_EQ(host.titleVoices, title.voices);
            // The forced right result names the right button; on the one-word screen it is the one with the
            // red kanji's reading.
            const auto* correct = dynamic_cast<const IChoiceIndexResultData*>(forced.ForceCorrectData().get());
            // Null means the forced result has no choice index, and the rest of the test cannot go
            // on without one.
            ASSERT_NE(correct, nullptr);
            if (!isSharedKanji) {
                ASSERT_GE(screen.rightIndex, 0) << "the red kanji's reading is on a button";
                EXPECT_EQ(correct->ChoiceIndex(), screen.rightIndex);
            } else {
                // The shared screen keeps the family's record, which its result cell reads back.
                const auto* record = root->GetComponent<KanjiWordChoiceController>()->Record<KanjiRead::SetupData2>();
                ASSERT_NE(record, nullptr);
                // The forced index is compared with the record the controller holds, as the right
                // word cannot be read off this screen the way it can on the other.
                EXPECT_EQ(correct->ChoiceIndex(), record->m_correctIndex);
                EXPECT_EQ(screen.buttons.size(), record->m_choiceKanjiWordMasters.size());
            }
            // Taken from the forced result and not from the screen, whose own right index is set
            // on the one-word screen alone.
            const int rightIndex = correct->ChoiceIndex();
            // The second tap always has the opposite outcome to the first. With three buttons and
            // the right one at 2, a right run taps 2 then 0 and a wrong run taps 0 then 2, so a
            // second tap that got through would show in the result.
            const int tappedIndex = isRight ? rightIndex : (rightIndex + 1) % static_cast<int>(screen.buttons.size());
            const int otherIndex = isRight ? (rightIndex + 1) % static_cast<int>(screen.buttons.size()) : rightIndex;
            // Read before the first tap, so the measured delay covers the whole judging time.
            const double start = Platform::Time::time();
            screen.buttons[static_cast<size_t>(tappedIndex)]->GetComponent<ButtonEvent>()->Click();
            screen.buttons[static_cast<size_t>(otherIndex)]->GetComponent<ButtonEvent>()->Click();  // while the first is judged
            ASSERT_TRUE(engine.RunUntil([&] { return !host.answers.empty(); }, 200000));
            // Runs on after the first answer, to give a late second report the chance to arrive
            // before the answers are counted.
            engine.Step(120);
            ASSERT_EQ(host.answers.size(), 1u) << "one answer reported";
            EXPECT_EQ(host.answers[0].type, isRight ? ComprehensionTestAnswerResultType::CORRECT : ComprehensionTestAnswerResultType::INCORRECT);
            const auto* result = dynamic_cast<const IChoiceIndexResultData*>(host.answers[0].result.get());
            ASSERT_NE(result, nullptr);
            EXPECT_EQ(result->ChoiceIndex(), tappedIndex);
            // With the next line this allows 0.95 up to 1.5 seconds for a right answer and 1.45 up
            // to 2.0 for a wrong one.
            EXPECT_GE(host.answers[0].at - start, (isRight ? 1.0 : 1.5) - 0.05);
            EXPECT_LT(host.answers[0].at - start, (isRight ? 1.0 : 1.5) + 0.5);
            // The question and its owner go while this round's player and host still exist, since
            // those leave scope at the end of the loop body.
            Platform::Destroy(root);
            Platform::Destroy(owner);
        }
    }
}

// --- result cells and dialog, on the real result screen -------------------------------------------------

// The readings a word's texts show, with the place of the red one.
struct Shown {
    // The raw text of each piece, markup included; WritesKanji and Writes search it for their
    // tags.
    std::vector<std::string> texts;
    // Stays -1 if no piece is red, so callers must check it before using it as an index.
    int red = -1;
};
Shown ShownBy(const UIKanjiRubyText& word) {
    Shown out;
    for (size_t i = 0; i < word.Texts().size(); ++i) {
        const Platform::Text* piece = word.Texts()[i];
        out.texts.push_back(piece->text());
        const Platform::Color c = piece->color();
        // Red is judged by limits and not by an exact colour: 0.9, 0.2, 0.2 counts, while an
        // orange of 1.0, 0.5, 0.0 does not. Should several pieces be red, the last one is kept.
        if (c.r > 0.6f && c.g < 0.4f && c.b < 0.4f) out.red = static_cast<int>(i);
    }
    return out;
}

// Whether a piece's text writes this kanji with this reading above it.
// (a piece's text holds its character between its spacings, its reading inside the size tag).
bool WritesKanji(const std::string& text, const KanjiRubyData& piece) { return text.find("em>" + piece.Kanji().value_or("") + "<space") != std::string::npos; }
bool Writes(const std::string& text, const KanjiRubyData& piece) {
    if (!WritesKanji(text, piece)) return false;
    // A piece without a reading is settled by its character alone. Otherwise the reading must fill
    // the space between two tags, so に is not found in a piece that shows にち.
    return !piece.Ruby() || piece.Ruby()->empty() || text.find(">" + *piece.Ruby() + "<") != std::string::npos;
}

// Crosses from the cell interface to the component that implements it, to reach its node. Gives
// null if the cell has no Word child or that child has no ruby text.
UIKanjiRubyText* CellWord(const IComprehensionTestResultCell* cell) {
    Platform::Node* node = dynamic_cast<const Platform::Component*>(cell)->GetNode()->Find("Word");
    return node ? node->GetComponent<UIKanjiRubyText>() : nullptr;
}

// Taps the cell and waits until the dialog can be read. The caller checks the result for null and
// prints the player's failure text.
KanjiRead::ResultDialog1* OpenDialog(WorkPlayerSupport::LevelPlayer& player, const IComprehensionTestResultCell* cell) {
    Platform::UITestInput::Tap(dynamic_cast<const Platform::Component*>(cell)->GetNode());
    KanjiRead::ResultDialog1* dialog = nullptr;
    player.Player().WaitUntil(
        [&] {
            Platform::Node* node = Platform::UITestInput::Find("KanjiReadResultDialog1");
            dialog = node ? node->GetComponent<KanjiRead::ResultDialog1>() : nullptr;
            // Finding the dialog is not enough: the wait goes on until its words are filled in, or
            // the caller would loop over an empty list.
            return dialog && !dialog->KanjiRubyTexts().empty();
        },
        200000, "the dialog did not open");
    return dialog;
}

// The kanji word row a shown word writes, its pieces compared without their readings.
const KanjiWordMaster* WordShown(const Shown& shown) {
    // Readings are ignored on purpose. A wrong cell shows a reading its word does not have, and
    // comparing that too would keep the word from being found.
    for (const KanjiWordMaster& word : KanjiWordMasterTable::All()) {
        const auto& pieces = word.KanjiRubyDatas();
        // Skips words of another length, which also keeps the index below inside both lists.
        if (pieces.size() != shown.texts.size()) continue;
        bool same = true;
        for (size_t i = 0; i < pieces.size() && same; ++i) same = WritesKanji(shown.texts[i], pieces[i]);
        if (same) return &word;
    }
    return nullptr;
}

// Expects the word that WordShown found for the same text, so that both have equally many pieces.
bool ReadsRight(const Shown& shown, const KanjiWordMaster& word) {
    for (size_t i = 0; i < shown.texts.size(); ++i)
        if (!Writes(shown.texts[i], word.KanjiRubyDatas()[i])) return false;
    return true;
}

// A run with the second answer wrong: the right cell reads its word right, the wrong cell shows the reading
// chosen above the red kanji, and its dialog reads every word of the question right with the kanji red.
TEST(KanjiReadResult, AWrongCellShowsTheChosenReadingAndItsDialogReadsTheWordsRight) {
    for (const char* levelId : {"kanji_read_test_1", "kanji_read_test_2"}) {
        SCOPED_TRACE(levelId);
        // The playable row brings the finder that knows how to answer this level's screen.
        const PlayableLevel* row = ChoiceLevelTesting::PlayableRow(levelId);
        ASSERT_NE(row, nullptr);
        // A level without a finder fails here with the reason its row gives, before a run is
        // started.
        ASSERT_NE(row->finder, nullptr) << row->unanswered;
        WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
        // The first question is answered right and the second wrong, so cell 0 is the right one
        // and cell 1 the wrong one below.
        const WorkPlayerSupport::LevelResult result = player.Play(levelId, row->finder(), {true, false});
        ASSERT_EQ(result.failure, "");
        auto* scene = Platform::UITestInput::Find("ComprehensionTestResultScene")->GetComponent<ComprehensionTestResultScene>();
        ASSERT_NE(scene, nullptr);
        ASSERT_GE(scene->Cells().size(), 2u);
        UIKanjiRubyText* rightCell = CellWord(scene->Cells()[0]);
        UIKanjiRubyText* wrongCell = CellWord(scene->Cells()[1]);
        ASSERT_NE(rightCell, nullptr);
        ASSERT_NE(wrongCell, nullptr);
        const Shown right = ShownBy(*rightCell);
        const Shown wrong = ShownBy(*wrongCell);
        const KanjiWordMaster* rightWord = WordShown(right);
        const KanjiWordMaster* wrongWord = WordShown(wrong);
        ASSERT_NE(rightWord, nullptr);
        // The word is found even for the wrong cell, whose reading is off, because the lookup goes
        // by kanji alone.
        ASSERT_NE(wrongWord, nullptr);
        EXPECT_TRUE(ReadsRight(right, *rightWord)) << "a right answer's cell reads its word right";
        EXPECT_FALSE(ReadsRight(wrong, *wrongWord)) << "a wrong answer's cell shows the wrong reading chosen";
        // Checked before the loop and the dialog use it; as an index, -1 would turn into a huge
        // unsigned number.
        ASSERT_GE(wrong.red, 0) << "the asked kanji is red";
        for (size_t i = 0; i < wrong.texts.size(); ++i)
            if (static_cast<int>(i) != wrong.red) {
                EXPECT_TRUE(Writes(wrong.texts[i], wrongWord->KanjiRubyDatas()[i])) << "only the red kanji reads wrong";
            }

        // The wrong cell is the one opened, so the dialog can be seen to put right what the cell
        // shows wrong.
        KanjiRead::ResultDialog1* dialog = OpenDialog(player, scene->Cells()[1]);
        ASSERT_NE(dialog, nullptr) << player.Player().Failure();
        ASSERT_EQ(dialog->SpriteImages().size(), dialog->KanjiRubyTexts().size()) << "one picture per word";
        bool hasChosenWord = false;
        // Collects the table rows the dialog shows, so that a repeated word can be told from a
        // different one.
        std::set<const KanjiWordMaster*> words;
        for (const UIKanjiRubyText* text : dialog->KanjiRubyTexts()) {
            const Shown shown = ShownBy(*text);
            const KanjiWordMaster* word = WordShown(shown);
            ASSERT_NE(word, nullptr);
            words.insert(word);
            EXPECT_TRUE(ReadsRight(shown, *word)) << word->KanjiWord() << " read right in the dialog";
            ASSERT_GE(shown.red, 0) << word->KanjiWord();
            // Kanji are compared and not places, because the shared kanji may stand elsewhere in
            // each word: 月 comes first in 月よう日 but last in お正月.
            EXPECT_EQ(*word->KanjiRubyDatas()[static_cast<size_t>(shown.red)].Kanji(), *wrongWord->KanjiRubyDatas()[static_cast<size_t>(wrong.red)].Kanji())
                << "the asked kanji red in each";
            // Remembers whether the word from the tapped cell is among those in the dialog; its
            // position there does not matter.
            hasChosenWord = hasChosenWord || word == wrongWord;
        }
        EXPECT_TRUE(hasChosenWord);
        // Fewer rows than texts would mean that the dialog shows some word twice.
        EXPECT_EQ(words.size(), dialog->KanjiRubyTexts().size());
        if (std::string(levelId) == "kanji_read_test_1") {
            // A one-word question has nothing to compare with, so its dialog holds just the asked
            // word.
            EXPECT_EQ(words.size(), 1u);
        } else {
            EXPECT_GE(words.size(), 2u) << "every word of the question";
        }
    }
}

}  // namespace
}  // namespace MyProject
