/*
 * Tests the okurigana levels from their data up to the result screen. The first tests run the load
 * check over the shipped rows and over rows with one fault each. The picker tests draw many
 * questions and feed an earlier result back to get the same question again. The screen test taps a
 * button on each hosted template and measures the report, and the last test plays whole levels and
 * opens a result dialog. The pattern table's own words serve throughout as the measure of a right
 * form.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestFolderMaster.h"
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleManager.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetBundleSetting.h"
#include "Base/Scripts/AssetBundleManager/Runtime/AssetLoaderHooks.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkUtils.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultScene.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiOkurigana/Scripts/Controller/KanjiOkuriganaControllers.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiOkurigana/Scripts/ResultDialog/KanjiOkuriganaResultDialog1.h"
#include "ComprehensionTest/Pattern/1.Moji/KanjiOkurigana/Scripts/SetupDataCreator/KanjiOkuriganaSetupDataCreators.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/Time.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/TextMesh.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"
#include "Tests/ComprehensionTest/Support/ChoiceLevelTesting.h"
#include "Tests/Support/HeardVoice.h"
#include "Tests/Support/WorkPlayer/LevelPlayer.h"
#include "Tests/Work/PlayableLevels.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"

namespace MyProject {
namespace {

using KanjiOkurigana::LevelKind;
using KanjiOkurigana::LevelTable;
using KanjiOkurigana::PatternTable;

constexpr const char* LEVEL_TABLE = "Master/comprehension_test_kanji_okurigana_level";
constexpr const char* PATTERN_TABLE = "Master/work_kanji_okurigana_1_pattern";

using ChoiceLevelTesting::Catalogue;
using ChoiceLevelTesting::Host;
using ChoiceLevelTesting::ShippedFile;

// Adds nothing to its base; it gives the data tests their own suite name while they share the
// base's set-up.
struct KanjiOkuriganaTestRows : ChoiceLevelTesting::ShippedRows {};

// The catalogue's okurigana levels with how each asks (levels 1 and 3 one word, 2 and 4 several).
struct ShippedLevel {
    // Points at a row inside Catalogue() and does not own it, so a ShippedLevel must not outlive
    // the catalogue.
    const ComprehensionTestMaster* row;
    LevelKind kind;
};
std::vector<ShippedLevel> OkuriganaLevels() {
    std::vector<ShippedLevel> out;
    for (const ComprehensionTestMaster& row : Catalogue()) {
        const std::string& name = row.TemplateName();
        // Searching backwards from position 0 can match only at the start, so this keeps the names
        // that begin with the prefix.
        if (name.rfind("KanjiOkuriganaController", 0) != 0) continue;
        // The last character is the level digit: KanjiOkuriganaController3 gives '3' and so
        // ONE_WORD, KanjiOkuriganaController4 gives '4' and so SEVERAL_WORDS. The prefix match
        // above ensures the name is not empty.
        const char level = name.back();
        out.push_back({&row, level == '1' || level == '3' ? LevelKind::ONE_WORD : LevelKind::SEVERAL_WORDS});
    }
    return out;
}

// What a level's row says its buttons ask: levels 1 and 3 one word, 2 and 4 several.
const char* WordsOf(const std::string& templateName) {
    // Follows the same digit rule as OkuriganaLevels, but gives the text that a level row holds
    // under "words". The name must not be empty.
    const char level = templateName.back();
    return level == '1' || level == '3' ? "one" : "several";
}

const WorkRow& LevelRow(const std::string& levelId) {
    // Find gives null for an unknown id. Throwing here ends the test with the id in its message,
    // so callers can use the reference without a check.
    const WorkRow* row = WorkRows::Shipped(WorkRows::Set::Levels).Find(levelId);
    if (!row) throw std::runtime_error("no level row for " + levelId);
    return *row;
}

// HeardVoice answers with a text that begins "(no voice" when there is nothing to hear, so a
// prefix test is enough whatever follows it.
bool IsSilent(const std::string& voice) { return TestSupport::HeardVoice(voice).rfind("(no voice", 0) == 0; }

TEST_F(KanjiOkuriganaTestRows, EveryOkuriganaLevelPassesItsLoadCheckAsksNoWordTwiceAndEveryVoiceSpeaks) {
    const auto levels = ComprehensionTestLevelChoiceCountMaster::LoadTableObject(LEVEL_TABLE);
    const auto patterns = WorkKanjiOkurigana1PatternMaster::LoadTableObject(PATTERN_TABLE);
    const std::vector<ShippedLevel> shipped = OkuriganaLevels();
    ASSERT_EQ(shipped.size(), 4u) << "four levels, one per screen";
    std::set<std::string> rightForms;
    // Gathered from the whole table and not just from one level's patterns, so a wrong form is
    // compared with every row's word.
    for (const WorkKanjiOkurigana1PatternMaster& pattern : *patterns) rightForms.insert(pattern.KanjiWord());
    for (const ShippedLevel& level : shipped) {
        const std::string& id = level.row->ComprehensionTestId();
        SCOPED_TRACE(id);
        // The check reports a fault by throwing. A non-fatal expectation lets the remaining checks
        // of this level run and show more of what is wrong.
        EXPECT_NO_THROW(KanjiOkurigana::CheckLevelRows(*levels, LEVEL_TABLE, *patterns, PATTERN_TABLE, id, level.kind, Catalogue()));
        const ComprehensionTestLevelChoiceCountMaster* row =
            IHasComprehensionTestIdExtensionMethods::FindByComprehensionTestId(std::span<const ComprehensionTestLevelChoiceCountMaster>(levels->All()), id);
        ASSERT_NE(row, nullptr);
        // The set drops repeated ids, so a pattern listed twice counts as one word in the
        // comparison below.
        const std::set<int> ids(row->PatternIds().begin(), row->PatternIds().end());
        // A one-word question uses up one pattern, a several-word question one per button. With 5
        // questions of 4 buttons, for example, a several-word level needs 20 different patterns
        // and a one-word level 5.
        const int perQuestion = level.kind == LevelKind::ONE_WORD ? 1 : row->ChoiceCount();
        EXPECT_GE(static_cast<int>(ids.size()), level.row->QuestionCount() * perQuestion) << "a run of the level shows no word twice";
        for (int patternId : ids) {
            const auto* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns->All(), patternId);
            // Fatal, because the pattern is dereferenced next; the same holds for the word row
            // below.
            ASSERT_NE(pattern, nullptr);
            const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(pattern->KanjiWord());
            ASSERT_NE(word, nullptr);
            EXPECT_FALSE(IsSilent(word->VoiceFileName())) << pattern->KanjiWord();
            // A wrong form that is another row's word would be a right answer on a several-word screen.
            for (const std::string& wrong : pattern->IncorrectKanjiWords()) EXPECT_EQ(rightForms.count(wrong), 0u) << wrong;
        }
    }
    // The titles the level rows carry read what they show, each by one voice.
    for (const ShippedLevel& level : shipped) {
        const WorkRowTitle& title = LevelRow(level.row->ComprehensionTestId()).Title();
        // Fatal, because the next line reads voices[0]; it also refuses a title split over several
        // voices.
        ASSERT_EQ(title.voices.size(), 1u) << level.row->ComprehensionTestId();
        // The shown text is first turned into its heard form, so that writing and speech are
        // compared in the same shape.
        EXPECT_EQ(TestSupport::HeardVoice(title.voices[0]), TestSupport::ShownAsHeard(title.text)) << level.row->ComprehensionTestId();
    }
    // One folder holds the levels and says its name.
    std::vector<std::string> ids;
    for (const ShippedLevel& level : shipped) ids.push_back(level.row->ComprehensionTestId());
    ChoiceLevelTesting::ExpectOneFolderHolds(ids);
}

// Each case carries one fault, and the refusal must name the table, the row and the fault. Someone
// who adds a rule to CheckLevelRows can add a case here with the words its message should hold.
TEST_F(KanjiOkuriganaTestRows, AFaultyLevelOrPatternRowIsRefusedNamingTheTableTheRowAndTheFault) {
    // A shipped level id (the check asks the catalogue) and the shipped words.
    const std::string id = "kanji_okurigana_1";
    struct Case {
        const char* what;
        // Needs at least one row, since the loop reads levels[0] to decide which id to ask for.
        std::vector<ComprehensionTestLevelChoiceCountMaster> levels;
        std::vector<WorkKanjiOkurigana1PatternMaster> patterns;
        LevelKind kind;
        std::string names;  // the row named, in its table
        std::string fault;
        // Most faults are charged to the level table, so that is the default. An unknown pattern
        // and too few wrong forms also name a pattern, yet the level table is the one reported;
        // cases about a pattern row's own content override this.
        std::string table = "levels.json";
    };
    // Two wrong forms are enough for three buttons, the word itself filling the third. The row
    // below has one wrong form and so covers only two buttons, which is why the three-button case
    // names pattern 2 and not pattern 1.
    const WorkKanjiOkurigana1PatternMaster big(1, "大きい", {"大い", "大おきい"});
    const WorkKanjiOkurigana1PatternMaster small(2, "小さい", {"小い"});
    // In the last case the ids 1, 2, 2 are three entries but two different words, and the expected
    // message counts 2 for 3 buttons: a repeated id does not help to fill a screen.
    const std::vector<Case> cases{
        {"no level row", {{"other", 2, {"1"}}}, {big}, LevelKind::ONE_WORD, "level " + id, "no row"},
        {"not in the catalogue", {{"kanji_okurigana_99", 2, {"1"}}}, {big}, LevelKind::ONE_WORD, "level kanji_okurigana_99", "not in the test catalogue"},
        {"no pattern ids", {{id, 2, {}}}, {big}, LevelKind::ONE_WORD, "level " + id, "no pattern ids"},
        {"one button", {{id, 1, {"1"}}}, {big}, LevelKind::ONE_WORD, "level " + id, "ChoiceCount 1"},
        {"more buttons than colours", {{id, 9, {"1"}}}, {big}, LevelKind::ONE_WORD, "level " + id, "ChoiceCount 9"},
        {"an unknown pattern", {{id, 2, {"1", "7"}}}, {big}, LevelKind::ONE_WORD, "pattern 7", "is not in"},
        {"a word without its row", {{id, 2, {"3"}}}, {{3, "無い語", {"無語"}}}, LevelKind::ONE_WORD, "pattern 3", "has no kanji_word row", "patterns.json"},
        {"no wrong form", {{id, 2, {"1"}}}, {{1, "大きい", {}}}, LevelKind::ONE_WORD, "pattern 1", "no wrong form", "patterns.json"},
        {"a wrong form that is the word", {{id, 2, {"1"}}}, {{1, "大きい", {"大きい"}}}, LevelKind::ONE_WORD, "pattern 1", "is the word itself", "patterns.json"},
        {"too few wrong forms for the buttons", {{id, 3, {"1", "2"}}}, {big, small}, LevelKind::ONE_WORD, "pattern 2", "1 wrong forms for 3 buttons"},
        {"fewer words than buttons", {{id, 3, {"1", "2", "2"}}}, {big, small}, LevelKind::SEVERAL_WORDS, "level " + id, "2 pattern ids for 3 words"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tables are built in memory from the case's rows, so the faults do not touch the
        // shipped files.
        const LevelTable levels(c.levels);
        const PatternTable patterns(c.patterns);
        // Only the first case asks for an id its table lacks. The others ask for the id of their
        // own row, so kanji_okurigana_99 is found in the level table and fails on the catalogue
        // instead.
        const std::string asked = c.levels[0].ComprehensionTestId() == "other" ? id : c.levels[0].ComprehensionTestId();
        ChoiceLevelTesting::ExpectRefused([&] { KanjiOkurigana::CheckLevelRows(levels, "levels.json", patterns, "patterns.json", asked, c.kind, Catalogue()); },
                                          c.table, c.names, c.fault);
    }
    // The same rows pass once mended: a second wrong form for three buttons.
    const LevelTable levels({{id, 3, {"1"}}});
    // One word with two wrong forms fills three buttons exactly, so this also fixes the limit: the
    // check must accept wrong forms equal to the buttons less one.
    EXPECT_NO_THROW(KanjiOkurigana::CheckLevelRows(levels, "levels.json", PatternTable({big}), "patterns.json", id, LevelKind::ONE_WORD, Catalogue()));
}

// A level row's number of buttons.
int LevelButtons(const std::string& id) {
    const auto levels = ComprehensionTestLevelChoiceCountMaster::LoadTableObject(LEVEL_TABLE);
    for (const auto& row : *levels)
        if (row.ComprehensionTestId() == id) return row.ChoiceCount();
    // An id without a row gives 0 and no failure of its own; the one-word picker test catches that
    // with its minimum of three buttons.
    return 0;
}

// The caller gives the class twice, as the template argument and as a type name, and the two must
// agree. The table names are filled in here so that both picker tests read the shipped tables.
template <class Creator>
Creator* MakeCreator(const char* type) {
    return ChoiceLevelTesting::MakeCreator<Creator>(type, LEVEL_TABLE, PATTERN_TABLE);
}

// The pickers read the catalogue: they run in a level player's world (its engine and test resources).
TEST(KanjiOkuriganaPickers, TheOneWordPickerOffersTheWordOnceAmongItsOwnWrongFormsAndAReviewGivesBackTheSameQuestion) {
    // Must come before the creator is made and used, and must live to the end of the test, because
    // the pickers work inside this player's world.
    WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
    Host host;
    auto* creator = MakeCreator<KanjiOkurigana::SetupDataCreator1>("KanjiOkuriganaSetupDataCreator1");
    const auto patterns = WorkKanjiOkurigana1PatternMaster::LoadTableObject(PATTERN_TABLE);
    const ComprehensionTestWorkPatternStatus status("kanji_okurigana_3", WorkType::MOJI, 1, false);
    const int buttons = LevelButtons("kanji_okurigana_3");
    // With three or more buttons a question shows at least two wrong forms, so the loop below
    // tests a choice among several and not just a single pair.
    ASSERT_GE(buttons, 3) << "the level that offers more than one wrong form";
    std::set<int> correctPlaces;
    // The draws are random, so their number decides how reliable the check on places is. If three
    // places were equally likely, 40 draws would miss one of them about 3 times in ten million.
    for (int draw = 0; draw < 40; ++draw) {
        // The null last argument stands for a question not asked before; the second Create below
        // passes an earlier result there instead.
        const KanjiOkurigana::SetupData1 data = creator->Create(ComprehensionTestWorkPatternSetupData(status, &host, nullptr));
        ASSERT_NE(data.m_kanjiWordMaster, nullptr);
        const std::string& word = data.m_kanjiWordMaster->KanjiWord();
        SCOPED_TRACE(word);
        ASSERT_EQ(static_cast<int>(data.m_choiceKanjiWords.size()), buttons) << "the level row's buttons";
        // Exactly one button may show the word. A second one would be a right form that the
        // correct index does not point at.
        EXPECT_EQ(std::count(data.m_choiceKanjiWords.begin(), data.m_choiceKanjiWords.end(), word), 1);
        EXPECT_EQ(data.m_choiceKanjiWords[static_cast<size_t>(data.m_correctIndex)], word);
        EXPECT_EQ(data.m_correctKanjiWord, word);
        const WorkKanjiOkurigana1PatternMaster* row = nullptr;
        for (const auto& pattern : *patterns)
            if (pattern.KanjiWord() == word) row = &pattern;
        // Fatal, because the wrong forms of this row are read for every other button.
        ASSERT_NE(row, nullptr);
        for (const std::string& choice : data.m_choiceKanjiWords) {
            if (choice == word) continue;
            EXPECT_NE(std::find(row->IncorrectKanjiWords().begin(), row->IncorrectKanjiWords().end(), choice), row->IncorrectKanjiWords().end()) << choice;
        }
        correctPlaces.insert(data.m_correctIndex);

        // Re-taken: the same buttons in the same order.
        const auto earlier = ChoiceIndexResultDataCreator::Create(status, false, data, (data.m_correctIndex + 1) % buttons);
        const KanjiOkurigana::SetupData1 again = creator->Create(ComprehensionTestWorkPatternSetupData(status, &host, earlier));
        EXPECT_EQ(again.m_choiceKanjiWords, data.m_choiceKanjiWords);
        EXPECT_EQ(again.m_correctIndex, data.m_correctIndex);
        // Compares pointers, so the second question must refer to the same master row and not
        // merely to one with equal text.
        EXPECT_EQ(again.m_kanjiWordMaster, data.m_kanjiWordMaster);
    }
    // Every place must have held the right form at least once, so a picker that favours a fixed
    // button fails here.
    EXPECT_EQ(static_cast<int>(correctPlaces.size()), buttons) << "the right form moves";
}

TEST(KanjiOkuriganaPickers, TheSeveralWordPickerWritesOnlyTheWordAtTheRightPlaceRightAndAReviewGivesBackTheSameQuestion) {
    WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
    Host host;
    auto* creator = MakeCreator<KanjiOkurigana::SetupDataCreator2>("KanjiOkuriganaSetupDataCreator2");
    const auto patterns = WorkKanjiOkurigana1PatternMaster::LoadTableObject(PATTERN_TABLE);
    const ComprehensionTestWorkPatternStatus status("kanji_okurigana_4", WorkType::MOJI, 1, false);
    const int buttons = LevelButtons("kanji_okurigana_4");
    std::set<int> correctPlaces;
    for (int draw = 0; draw < 40; ++draw) {
        const KanjiOkurigana::SetupData2 data = creator->Create(ComprehensionTestWorkPatternSetupData(status, &host, nullptr));
        ASSERT_EQ(static_cast<int>(data.m_kanjiWordMasters.size()), buttons);
        ASSERT_EQ(static_cast<int>(data.m_choiceKanjiWords.size()), buttons);
        // Collecting the pointers in a set drops repeats, so a word drawn twice makes the set
        // smaller than the number of buttons.
        std::set<const KanjiWordMaster*> words(data.m_kanjiWordMasters.begin(), data.m_kanjiWordMasters.end());
        EXPECT_EQ(static_cast<int>(words.size()), buttons) << "different words";
        // The set has at most as many entries as there are buttons, so the index stays inside both
        // vectors even when the expectation above has failed.
        for (size_t i = 0; i < words.size(); ++i) {
            const std::string& word = data.m_kanjiWordMasters[i]->KanjiWord();
            const WorkKanjiOkurigana1PatternMaster* row = nullptr;
            for (const auto& pattern : *patterns)
                if (pattern.KanjiWord() == word) row = &pattern;
            ASSERT_NE(row, nullptr) << word;
            // Word i belongs to button i. Only the button at the correct index writes its word
            // rightly; every other one must show a wrong form from its own word's row, not from a
            // neighbour's.
            if (static_cast<int>(i) == data.m_correctIndex) {
                EXPECT_EQ(data.m_choiceKanjiWords[i], word);
                continue;
            }
            EXPECT_NE(std::find(row->IncorrectKanjiWords().begin(), row->IncorrectKanjiWords().end(), data.m_choiceKanjiWords[i]),
                      row->IncorrectKanjiWords().end())
                << "button " << i << " shows a wrong form of its own word, not " << data.m_choiceKanjiWords[i];
        }
        correctPlaces.insert(data.m_correctIndex);
        // Here the earlier answer is the right one, where the one-word test stores a wrong one, so
        // between them the two tests repeat a question after both outcomes.
        const auto earlier = ChoiceIndexResultDataCreator::Create(status, true, data, data.m_correctIndex);
        const KanjiOkurigana::SetupData2 again = creator->Create(ComprehensionTestWorkPatternSetupData(status, &host, earlier));
        EXPECT_EQ(again.m_choiceKanjiWords, data.m_choiceKanjiWords);
        // The order of the words counts as well as their selection, since each button's picture
        // and text go by position.
        EXPECT_EQ(again.m_kanjiWordMasters, data.m_kanjiWordMasters);
        EXPECT_EQ(again.m_correctIndex, data.m_correctIndex);
    }
    EXPECT_EQ(static_cast<int>(correctPlaces.size()), buttons);
}

// Each shipped question template on a host of the test's own: the right button reports CORRECT after 1.0 s,
// a wrong one INCORRECT after 1.5 s, a second tap while the first is judged reports nothing more.
TEST(KanjiOkuriganaScreens, OneTapIsReportedOnceRightAfterASecondAndWrongAfterOneAndAHalf) {
    // Read once and shared by all eight runs, four screens with a right and a wrong tap each.
    const std::set<std::string> right = [] {
        std::set<std::string> out;
        const auto table = WorkKanjiOkurigana1PatternMaster::LoadTableObject(PATTERN_TABLE);
        for (const auto& row : *table) out.insert(row.KanjiWord());
        return out;
    }();
    for (const char* screen : {"KanjiOkuriganaController1", "KanjiOkuriganaController2", "KanjiOkuriganaController3", "KanjiOkuriganaController4"}) {
        const struct {
            const char* controller;
            // The screen's last digit picks the level, so KanjiOkuriganaController3 is opened with
            // the row of kanji_okurigana_3.
            std::string level;
        } c{screen, std::string("kanji_okurigana_") + screen[std::strlen(screen) - 1]};
        for (const bool isRight : {true, false}) {
            SCOPED_TRACE(std::string(c.controller) + (isRight ? " right" : " wrong"));
            // Each run gets its own player and host, so an answer recorded in one run cannot be
            // counted in the next.
            WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
            Platform::Engine& engine = player.Engine();
            // A fatal failure inside a helper returns only from that helper; the wrapper stops
            // this test too, before a question is opened without its pictures.
            ASSERT_NO_FATAL_FAILURE(ChoiceLevelTesting::OpenPictureBundles(engine));
            Host host;
            // Placed by the level host, as the test scene does it: the screen gets its level row.
            Platform::Node* owner = Platform::Node::Create("Owner");
            ComprehensionTestSupport::HostedQuestion hosted(engine, owner->AddComponent<Platform::SpriteRenderer>(),
                                                            ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(c.level, WorkType::MOJI, 1, false), &host, nullptr),
                                                            200000);
            ASSERT_TRUE(hosted.forced.has_value());
            Platform::Node* root = hosted.root;
            ASSERT_NE(root->GetComponent("KanjiOkuriganaController"), nullptr);
            // Ties the level row to the template: the row must ask for as many words as the
            // template's digit implies.
            EXPECT_EQ(LevelRow(c.level).String("words"), WordsOf(c.controller));
            const WorkRowTitle& title = LevelRow(c.level).Title();
            EXPECT_EQ(host.title, title.text);
            EXPECT_EQ(host.titleVoices, title.voices);
            std::vector<Platform::Node*> buttons;
            // A std::function, because the lambda calls itself by name. It walks parents before
            // children and children in order, and skips inactive subtrees; the resulting order is
            // later compared with the reported choice index.
            std::function<void(Platform::Node*)> collect = [&](Platform::Node* node) {
                if (!node->ActiveSelf()) return;
                if (node->GetComponent<ChoiceButtonComponent>()) buttons.push_back(node);
                for (int i = 0; i < node->ChildCount(); ++i) collect(node->GetChild(i));
            };
            collect(root);
            ASSERT_GE(buttons.size(), 2u);
            // One word: its picture beside one column of forms; several: a grid, each button its own word's picture.
            const bool oneWord = LevelRow(c.level).Is("words", "one");
            Platform::Node* wordPicture = root->Find("Picture");
            // The node test comes first so that a screen without this node counts as showing no
            // picture. A node without a sprite counts the same, so a several-word screen may have
            // either.
            EXPECT_EQ(wordPicture != nullptr && wordPicture->GetComponent<Platform::SpriteRenderer>()->sprite() != nullptr, oneWord);
            for (Platform::Node* button : buttons) {
                Platform::Node* picture = button->Find("Picture");
                EXPECT_EQ(picture != nullptr && picture->GetComponent<Platform::SpriteRenderer>()->sprite() != nullptr, !oneWord);
                if (oneWord) {
                    // Equal x means a single column. Only the horizontal place is compared, so the
                    // spacing of the buttons may change freely.
                    EXPECT_FLOAT_EQ(button->LocalPosition().x, buttons.front()->LocalPosition().x);
                }
            }
            Platform::Node* tapped = nullptr;
            Platform::Node* other = nullptr;
            int tappedIndex = -1;
            for (size_t i = 0; i < buttons.size(); ++i) {
                const bool isRightForm = right.count(buttons[i]->Find("Text")->GetComponent<Platform::TextMesh>()->text()) == 1;
                // The first button of the wanted kind is tapped, and the first one left over
                // becomes the other. With the right form at place 1 of 3, a right run taps button
                // 1 and then button 0, a wrong run taps button 0 and then button 1.
                if (isRightForm == isRight && !tapped) {
                    tapped = buttons[i];
                    tappedIndex = static_cast<int>(i);
                } else if (!other) {
                    other = buttons[i];
                }
            }
            ASSERT_NE(tapped, nullptr);
            // Taken before the click, so that the measured delay covers the whole judgement.
            const double start = Platform::Time::time();
            tapped->GetComponent<ButtonEvent>()->Click();
            other->GetComponent<ButtonEvent>()->Click();  // while the first is judged
            ASSERT_TRUE(engine.RunUntil([&] { return !host.answers.empty(); }, 200000));
            // Runs on after the first report, so that a late report from the second tap would have
            // arrived before the answers are counted.
            engine.Step(120);
            ASSERT_EQ(host.answers.size(), 1u) << "one answer reported";
            EXPECT_EQ(host.answers[0].type, isRight ? ComprehensionTestAnswerResultType::CORRECT : ComprehensionTestAnswerResultType::INCORRECT);
            const auto* result = dynamic_cast<const IChoiceIndexResultData*>(host.answers[0].result.get());
            ASSERT_NE(result, nullptr);
            // Relies on the tree order of the buttons being the order of the choices; a template
            // that reorders its buttons breaks this comparison.
            EXPECT_EQ(result->ChoiceIndex(), tappedIndex);
            if (isRight) {
                // Levels 3 and 4 mark the right form red; 1 and 2 keep its colour.
                const char shown = c.controller[std::strlen(c.controller) - 1];
                EXPECT_EQ(LevelRow(c.level).Bool("mark_red"), shown == '3' || shown == '4');
                const auto* face = tapped->GetComponentInChildren<SetColorComponent>();
                ASSERT_NE(face, nullptr);
                // The cast only permits the call to GetColor and changes nothing. The comparison
                // works both ways: red is required on levels 3 and 4 and refused on 1 and 2.
                EXPECT_EQ(const_cast<SetColorComponent*>(face)->GetColor() == CommonSpriteColorTypeExtensionMethods::GetColor(CommonSpriteColorType::RED),
                          shown == '3' || shown == '4');
            }
            // A right answer must arrive from 0.95 s to just under 1.5 s, a wrong one from 1.45 s
            // to just under 2.0 s. A right answer given the wrong answer's delay therefore fails
            // the upper limit.
            EXPECT_GE(host.answers[0].at - start, (isRight ? 1.0 : 1.5) - 0.05);
            EXPECT_LT(host.answers[0].at - start, (isRight ? 1.0 : 1.5) + 0.5);
            // Both nodes are destroyed while this run's player still exists, before the next run
            // builds its own.
            Platform::Destroy(root);
            Platform::Destroy(owner);
        }
    }
}

// --- result cells and dialog, on the real result screen -------------------------------------------------

std::set<std::string> ShippedRightForms() {
    // The words are copied into the set, so the result stays valid after the table pointer is
    // gone.
    std::set<std::string> out;
    const auto table = WorkKanjiOkurigana1PatternMaster::LoadTableObject(PATTERN_TABLE);
    for (const auto& row : *table) out.insert(row.KanjiWord());
    return out;
}

std::string CellName(const IComprehensionTestResultCell* cell) {
    // A cell is known here only by its interface, so a dynamic cast leads across to the component
    // and its node. A cell that is no component, or has no Name node, gives an empty string.
    const auto* component = dynamic_cast<const Platform::Component*>(cell);
    Platform::Node* name = component ? component->GetNode()->Find("Name") : nullptr;
    return name ? name->GetComponent<Platform::Text>()->text() : "";
}

// The words a dialog writes, each piece's text joined (a piece's text holds its character).
std::vector<std::string> DialogWords(const KanjiOkurigana::ResultDialog1& dialog) {
    // Keeps one entry per word in the dialog's order, so the size of the result is the number of
    // words written.
    std::vector<std::string> out;
    for (const UIKanjiRubyText* word : dialog.KanjiRubyTexts()) {
        std::string joined;
        for (const Platform::Text* piece : word->Texts()) joined += piece->text();
        out.push_back(joined);
    }
    return out;
}

KanjiOkurigana::ResultDialog1* OpenDialog(WorkPlayerSupport::LevelPlayer& player, const IComprehensionTestResultCell* cell) {
    Platform::UITestInput::Tap(dynamic_cast<const Platform::Component*>(cell)->GetNode());
    // Filled by the condition below, which looks the dialog up afresh on every try, since the node
    // may not exist yet just after the tap. If the wait runs out, the pointer holds whatever the
    // last look found.
    KanjiOkurigana::ResultDialog1* dialog = nullptr;
    player.Player().WaitUntil(
        [&] {
            Platform::Node* node = Platform::UITestInput::Find("KanjiOkuriganaResultDialog1");
            dialog = node ? node->GetComponent<KanjiOkurigana::ResultDialog1>() : nullptr;
            // Finding the component is not enough: the wait goes on until it has texts, because
            // the caller reads the words straight away.
            return dialog && !dialog->KanjiRubyTexts().empty();
        },
        200000, "the dialog did not open");
    return dialog;
}

TEST(KanjiOkuriganaResult, AWrongCellShowsTheTappedFormAndItsDialogWritesTheWordsRight) {
    struct Case {
        const char* levelId;
        size_t dialogWords;
    };
    // A one-word level's dialog writes one word, a several-word level's dialog one for each
    // button, so the second number comes from the level row and follows a change there.
    for (const Case c : {Case{"kanji_okurigana_1", 1u}, Case{"kanji_okurigana_4", static_cast<size_t>(LevelButtons("kanji_okurigana_4"))}}) {
        SCOPED_TRACE(c.levelId);
        const PlayableLevel* row = ChoiceLevelTesting::PlayableRow(c.levelId);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->finder, nullptr) << row->unanswered;
        WorkPlayerSupport::LevelPlayer player(TestWork::AllContents());
        // The two flags ask for a right answer first and a wrong one second, which is why cell 0
        // is checked for a right form and cell 1 for a wrong one.
        const WorkPlayerSupport::LevelResult result = player.Play(c.levelId, row->finder(), {true, false});
        ASSERT_EQ(result.failure, "");
        auto* scene = Platform::UITestInput::Find("ComprehensionTestResultScene")->GetComponent<ComprehensionTestResultScene>();
        ASSERT_NE(scene, nullptr);
        // Fatal, because cells 0 and 1 are read below.
        ASSERT_GE(scene->Cells().size(), 2u);
        const std::set<std::string> right = ShippedRightForms();
        EXPECT_EQ(right.count(CellName(scene->Cells()[0])), 1u) << "a right answer's cell shows the right form: " << CellName(scene->Cells()[0]);
        const std::string tapped = CellName(scene->Cells()[1]);
        EXPECT_EQ(right.count(tapped), 0u) << "a wrong answer's cell shows the wrong form tapped: " << tapped;

        KanjiOkurigana::ResultDialog1* dialog = OpenDialog(player, scene->Cells()[1]);
        ASSERT_NE(dialog, nullptr) << player.Player().Failure();
        const std::vector<std::string> words = DialogWords(*dialog);
        ASSERT_EQ(words.size(), c.dialogWords);
        // Every word written right, the tapped form's own word among them.
        bool hasTappedWord = false;
        const auto patterns = WorkKanjiOkurigana1PatternMaster::LoadTableObject(PATTERN_TABLE);
        for (const auto& pattern : *patterns) {
            // The tapped text is a wrong form, so its word is found by searching the rows' wrong
            // forms and not their words.
            const bool isTappedWord =
                std::find(pattern.IncorrectKanjiWords().begin(), pattern.IncorrectKanjiWords().end(), tapped) != pattern.IncorrectKanjiWords().end();
            if (!isTappedWord) continue;
            for (const std::string& word : words) {
                // A piece's text may carry its reading: the word's characters stand in it in order.
                size_t at = 0;
                bool inOrder = true;
                // For a word split into 大, き and い, each character is searched for from where the
                // one before was found, so a reading written between 大 and き does not spoil the
                // match. The lookup rests on the word having a kanji_word row, which the first
                // test asserts for the patterns the levels use.
                for (const std::string& ch : KanjiWordMasterTable::FindByKanjiWord(pattern.KanjiWord())->KanjiWordCharacters()) {
                    at = word.find(ch, at);
                    if (at == std::string::npos) {
                        inOrder = false;
                        break;
                    }
                }
                // One match is enough: on a several-word screen the dialog's other words belong to
                // other buttons and are not expected to match.
                hasTappedWord = hasTappedWord || inOrder;
            }
        }
        EXPECT_TRUE(hasTappedWord) << "the dialog writes the tapped word right";
        EXPECT_EQ(dialog->SpriteImages().size(), c.dialogWords) << "one picture per word";
    }
}

}  // namespace
}  // namespace MyProject
