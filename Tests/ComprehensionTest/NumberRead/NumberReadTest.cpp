/*
 * Checks the numeral-reading levels in the order their data travels: table rows, drawn questions,
 * playable screens, then result cells and the dialog a tap opens. Questions are drawn at random,
 * so the creator tests repeat the draw many times and assert rules that must hold for each draw,
 * while the screen tests read the question back from the controller and derive the expected
 * labels, titles and voices from it. Reviews and result cells start from a recorded result
 * instead, which carries the question itself as its payload, so a payload of the wrong type has to
 * be refused. The helpers at the top supply the engine, the host and the title text the tests
 * compare against.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMastersExtras.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/System/NumberReading/NumberReadUtils.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberRead/Scripts/Controller/NumberReadControllers.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberRead/Scripts/ResultCell/NumberReadResultCells.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberRead/Scripts/ResultDialog/NumberReadResultDialog1.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/ComprehensionTest/Common/ChoiceLevelScreen.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"
#include "Tests/ComprehensionTest/Common/ResultCellScreen.h"
#include "Tests/ComprehensionTest/Common/ShippedFiles.h"
#include "Tests/ComprehensionTest/Pattern/1.Moji/CharacterFill/CharacterFillHost.h"
#include "Tests/ComprehensionTest/Support/HeldVoiceBoard.h"

namespace MyProject {
namespace {

using namespace NumberRead;
using L = ComprehensionTestLevelChoiceCountMaster;
using P = ComprehensionTestNumberRead1PatternMaster;
using R = ComprehensionTestAnswerResultType;

constexpr const char* kLevels = "Master/comprehension_test_number_read_level";
constexpr const char* kPatterns = "Master/comprehension_test_number_read_1_pattern";
constexpr const char* kSimilars = "Master/comprehension_test_character_similar";
constexpr const char* kFamily = "number_read_test_";

using ShippedFiles::IsSpoken;

// Narrows the shared lookup to this family of levels. The result may be null, so callers test it
// before using the level.
const ComprehensionTestMaster* LevelWithTemplate(const std::string& templateName) {
    return ComprehensionTestSupport::LevelWithTemplate(kFamily, templateName);
}

// The constructor body can already use the engine and owner although they are declared below it,
// because members are initialised before the body runs. Questions made here hold the address of
// this board's host, so the board has to outlive them.
struct Board {
    Board() { ComprehensionTestSupport::StartQuestionBundles(engine, owner); }
    // Without a review the creator draws a fresh question; with one it has to restore the recorded
    // question. The review is taken by value and moved on, so a caller may pass a temporary.
    ComprehensionTestWorkPatternSetupData Question(const std::string& levelId, int task, ComprehensionTestResultPtr review = nullptr) {
        return ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(levelId, WorkType::KAZU, task, false), &host, std::move(review));
    }
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    CharacterFillTests::Host host;
};

// A null result and a result of another type both end as -2, since the cast yields null for
// either. No button has that index, so a comparison with a real index then fails with a readable
// value instead of crashing.
int ChoiceIndexOf(const ComprehensionTestResultPtr& result) {
    const auto data = std::dynamic_pointer_cast<const IChoiceIndexResultData>(result);
    return data ? data->ChoiceIndex() : -2;
}

// The title the level of templateName's row gives, "{word}" as the screen fills it.
ChoiceQuestionFlow::Title ShownTitle(const std::string& templateName, std::string_view titleCase = {}, const std::string& word = {}) {
    const ComprehensionTestMaster* level = LevelWithTemplate(templateName);
    // A missing level and a missing row both end as a null row and the throw below, which names
    // the template instead of letting the title lookup dereference null.
    const WorkRow* row = level ? WorkRows::Shipped(WorkRows::Set::Levels).Find(level->ComprehensionTestId()) : nullptr;
    if (!row) throw std::runtime_error("no level row for " + templateName);
    ChoiceQuestionFlow::Title title{row->Title(titleCase).text, row->Title(titleCase).voices};
    // Replaces the first placeholder alone; 6 is the length of "{word}". A title without the
    // placeholder stays as it is. The voices are left untouched, so a "{word}" among them survives
    // and the level one test can check its position.
    if (const size_t at = title.m_text.find("{word}"); at != std::string::npos) title.m_text.replace(at, 6, "<style=em>" + word + "</style>");
    return title;
}

// Fits buttons with a single text. Level six buttons carry two, SubText and Text, so that test
// finds them by name instead.
std::string Label(const Platform::Component* button) { return std::string(button->GetNode()->GetComponentInChildren<Platform::TextMesh>()->text()); }

// --- rows -----------------------------------------------------------------------------------------------

TEST(NumberReadTestRows, EveryShippedLevelPassesTheLoadCheckAndEveryNumberAndTitleIsSpoken) {
    // Declared outside the assertion because the macro runs its statement in a block of its own;
    // the table has to stay reachable for the loops below.
    std::shared_ptr<const LevelTable> levels;
    ASSERT_NO_THROW(levels = LoadLevels(kLevels, kPatterns, kSimilars)) << "every kana a level may hide has a look-alike row";
    const std::shared_ptr<const PatternTable> patterns = LoadPatterns(kPatterns);
    int catalogued = 0;
    for (const ComprehensionTestMaster& level : ComprehensionTestMasterTable::All()) {
        // Searching backwards from position 0 can match at the start only, so this is a prefix
        // test: "number_read_test_5" gives 0 and stays, while an id with the prefix further in, or
        // without it, is skipped.
        if (level.ComprehensionTestId().rfind(kFamily, 0) != 0) continue;
        ++catalogued;
        SCOPED_TRACE(level.ComprehensionTestId());
        const L* row = nullptr;
        // The address outlives the loop, which relies on All() handing out the table's own rows;
        // levels keeps that table alive until the test ends.
        for (const L& r : levels->All())
            if (r.ComprehensionTestId() == level.ComprehensionTestId()) row = &r;
        ASSERT_NE(row, nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level.TemplatePath()), nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level.ResultCellTemplatePath()), nullptr);
        EXPECT_GE(row->PatternIds().size(), static_cast<size_t>(level.QuestionCount())) << "no pattern twice in a test";
        for (int id : row->PatternIds()) {
            // An id that matches no pattern row passes through this search without a failure. The
            // next test covers that fault through Validate.
            for (const P& p : patterns->All()) {
                if (p.PatternId() != id) continue;
                for (int n : p.Numbers()) EXPECT_TRUE(IsSpoken(VoiceUtils::GetVoiceFileName(n))) << n;
            }
        }
        EXPECT_NE(WorkRows::Shipped(WorkRows::Set::Levels).Find(level.ComprehensionTestId()), nullptr) << "every level is a row (its title voices: ShippedLevelRows)";
    }
    // Fails when the family gains or loses a level, and also when the prefix matches nothing and
    // the loop above has checked no row. Change the number together with the catalogue.
    EXPECT_EQ(catalogued, 4);
}

TEST(NumberReadTestRows, TheLoadCheckRefusesARowWhoseQuestionCouldNotBeMadeNamingTableRowAndFault) {
    // The fault is the expected start of the message, so it pins the table, the row and the reason
    // while the text after it may vary.
    struct Case {
        const char* what;
        L level;
        P pattern;
        std::string fault;
    };
    // Each case spoils one thing in an otherwise valid pair of rows, a level with 3 choices and
    // pattern 1 holding 1 and 2, so the reported fault can't come from anything else.
    const Case cases[] = {
        {"no choice", L("n_1", 0, {"1"}), P(1, {1, 2}, 2), "levels row n_1: no choice"},
        {"no patterns", L("n_1", 3, {}), P(1, {1, 2}, 2), "levels row n_1: no pattern ids"},
        {"a pattern id without row", L("n_1", 3, {"7"}), P(1, {1, 2}, 2), "levels row n_1: pattern id \"7\" has no row in patterns"},
        {"a pattern of no number", L("n_1", 3, {"1"}), P(1, {}, 2), "patterns row 1: no numbers"},
        {"a number no reading has", L("n_1", 3, {"1"}), P(1, {99, 101}, 2), "patterns row 1: number 101 is not from 1 to 100"},
        {"zero", L("n_1", 3, {"1"}), P(1, {0, 1}, 2), "patterns row 1: number 0 is not from 1 to 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Validate(LevelTable(std::vector<L>{c.level}), "levels", PatternTable(std::vector<P>{c.pattern}), "patterns");
            // Reached only when Validate returns normally. An exception of another type isn't
            // caught here either, so it ends the test as a failure too.
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.fault, 0), 0u) << e.what();
        }
    }
    // The upper bound is inclusive: 100 passes here where 101 was refused above.
    EXPECT_NO_THROW(Validate(LevelTable(std::vector<L>{L("n_1", 3, {"1"})}), "levels", PatternTable(std::vector<P>{P(1, {99, 100}, 2)}), "patterns"));
    // The asked number alone is a question too.
    EXPECT_NO_THROW(Validate(LevelTable(std::vector<L>{L("n_1", 1, {"1"})}), "levels", PatternTable(std::vector<P>{P(1, {1, 2}, 2)}), "patterns"));
    // Repeated numbers are valid. They count once when the choices are drawn, as the creator test
    // below shows with 5 and 5.
    EXPECT_NO_THROW(Validate(LevelTable(std::vector<L>{L("n_1", 3, {"1"})}), "levels", PatternTable(std::vector<P>{P(1, {5, 5}, 2)}), "patterns"));

    // The handwriting check: ご of 5 may be hidden; ゅ of 19 never is, so it needs no row.
    using S = ComprehensionTestCharacterSimilarMaster;
    // These rows cover just what the accepted pattern needs. 19 reads じゅうきゅう, whose kana of full
    // size are じ, う and き, and 6 reads ろく, which adds ろ and く. Swapping 6 for 5 brings in ご, which
    // has no row, so the same table is then refused.
    const SimilarTable some(std::vector<S>{S("じ", "しぐ"), S("う", "つら"), S("き", "さ"), S("ろ", "そる"), S("く", "しへ")});
    const LevelTable level(std::vector<L>{L("n_1", 3, {"1"})});
    EXPECT_NO_THROW(Validate(level, "levels", PatternTable(std::vector<P>{P(1, {19, 6}, 2)}), "patterns", &some, "similars"));
    try {
        Validate(level, "levels", PatternTable(std::vector<P>{P(1, {19, 5}, 2)}), "patterns", &some, "similars");
        ADD_FAILURE() << "accepted";
    } catch (const Platform::InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()).rfind("levels row n_1: \"ご\" of ご may be hidden but has no row in similars", 0), 0u) << e.what();
    }
}

// --- questions ------------------------------------------------------------------------------------------

TEST(NumberReadTestCreator, ChoicesComeFromOnePatternAndOnlyTheRightButtonPairsItsOwnNumber) {
    Board board;
    // The two patterns share no number and lie on either side of 10, so the asked number alone
    // tells which one was drawn. With 3 choices wanted, the first gives min(3, 4) = 3 buttons and
    // the second min(3, 2) = 2, which is where the expected sizes 2 and 3 come from.
    const PatternTable patterns(std::vector<P>{P(1, {1, 2, 3, 4}, 4), P(2, {47, 90}, 2)});
    const L level("n", 3, {"1", "2"});
    std::set<int> sizes;
    // Both patterns must turn up at least once for the size check after the loop. If they are
    // equally likely, 60 draws make a miss practically impossible; a much smaller count could fail
    // by chance.
    for (int k = 0; k < 60; ++k) {
        const SetupData1 q = DrawQuestion1(level, patterns);
        // The field holds the asked number itself, so it can be compared with 10 and with the
        // entries of the pool.
        const bool small = q.m_correctPatternMaster < 10;
        const std::vector<int> pool = small ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{47, 90};
        sizes.insert(static_cast<int>(q.m_choicePatternMasters.size()));
        EXPECT_EQ(q.m_choicePatternMasters.size(), std::min<size_t>(3, pool.size())) << "fewer choices when the pattern is short";
        EXPECT_EQ(q.m_choicePatternMasters.at(static_cast<size_t>(q.m_correctIndex)), q.m_correctPatternMaster);
        EXPECT_EQ(std::set<int>(q.m_choicePatternMasters.begin(), q.m_choicePatternMasters.end()).size(), q.m_choicePatternMasters.size());
        ASSERT_EQ(q.m_pairPatternMasters.size(), q.m_choicePatternMasters.size());
        for (size_t i = 0; i < q.m_choicePatternMasters.size(); ++i) {
            EXPECT_NE(std::find(pool.begin(), pool.end(), q.m_choicePatternMasters[i]), pool.end()) << "one pattern per question";
            EXPECT_NE(std::find(pool.begin(), pool.end(), q.m_pairPatternMasters[i]), pool.end());
            // Comparing the two conditions tests both directions at once: the right button must
            // pair its numeral with itself, and a wrong button must not. A wrong button with a
            // matching pair would be a second correct answer.
            EXPECT_EQ(q.m_pairPatternMasters[i] == q.m_choicePatternMasters[i], static_cast<int>(i) == q.m_correctIndex);
        }
        EXPECT_EQ(q.m_commonLayoutMaster, nullptr);
    }
    EXPECT_EQ(sizes, (std::set<int>{2, 3})) << "both patterns come up";
    // One different number: the asked number alone.
    const SetupData1 alone = DrawQuestion1(L("n", 3, {"3"}), PatternTable(std::vector<P>{P(3, {5, 5}, 1)}));
    EXPECT_EQ(alone.m_choicePatternMasters, std::vector<int>{5});
    EXPECT_EQ(alone.m_pairPatternMasters, std::vector<int>{5});
    EXPECT_EQ(alone.m_correctIndex, 0);
}

TEST(NumberReadTestCreator, AReviewRebuildsTheQuestionAndAReviewOfAnotherTypeIsRefused) {
    Board board;
    const ComprehensionTestMaster* level = LevelWithTemplate("NumberReadController1");
    ASSERT_NE(level, nullptr);
    Platform::Node* node = Platform::Node::Create("Creator");
    auto* creator = node->AddComponent<SetupDataCreator1>();
    // Sent after the component is added and before the first Create. Keep this order: a listener
    // on the component can hear the signal only if it already exists.
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    const SetupData1 first = creator->Create(board.Question(level->ComprehensionTestId(), 1));
    const ComprehensionTestWorkPatternStatus status(level->ComprehensionTestId(), WorkType::KAZU, 1, false);
    // The record is marked wrong with button 0 chosen, yet the question has to come back exactly
    // as it was, including button order and pairs. A fresh draw could differ in any of the three
    // fields compared below.
    const SetupData1 again = creator->Create(board.Question(level->ComprehensionTestId(), 1, ChoiceIndexResultDataCreator::Create(status, false, first, 0)));
    EXPECT_EQ(again.m_correctIndex, first.m_correctIndex);
    EXPECT_EQ(again.m_choicePatternMasters, first.m_choicePatternMasters);
    EXPECT_EQ(again.m_pairPatternMasters, first.m_pairPatternMasters);
    // The payload here is a plain string where the creator needs its own question type. Falling
    // back to a fresh draw would show the player a question that was never answered, so it has to
    // throw.
    EXPECT_THROW(creator->Create(board.Question(level->ComprehensionTestId(), 1, ChoiceIndexResultDataCreator::Create(status, true, std::string("x"), 0))),
                 std::exception);
    EXPECT_THROW(creator->Create(board.Question("number_read_test_none", 1)), Platform::InvalidOperationException);
    Platform::DestroyImmediate(node);
}

TEST(NumberReadTestCreator, TheHandwritingQuestionHidesOneKanaThatIsNeverSmallAmongItsLookAlikes) {
    struct Case {
        int number;
        std::vector<int> hideable;
    };
    // Indexes count kana from 0 and leave out the small ones. 19 is じ ゅ う き ゅ う, so 1 and 4 drop
    // out and 0, 2, 3, 5 remain. 100 is ひ ゃ く, which leaves 0 and 2; 4 is よ ん, where both may be
    // hidden.
    for (const Case& c : {Case{19, {0, 2, 3, 5}}, Case{100, {0, 2}}, Case{4, {0, 1}}, Case{10, {0, 2}}}) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(HideIndexes(c.number), c.hideable);
    }
    Board board;
    const std::shared_ptr<const SimilarTable> similars = ComprehensionTestCharacterSimilarMaster::LoadTableObject(kSimilars);
    ASSERT_NE(similars, nullptr);
    const PatternTable patterns(std::vector<P>{P(1, {19, 100, 47}, 3)});
    const L level("n", 3, {"1"});
    std::set<int> hidden19;
    // Enough draws for 19 to come up repeatedly, since the check after the loop needs two
    // different hidden places for that number.
    for (int k = 0; k < 80; ++k) {
        const SetupData5 q = DrawQuestion5(level, patterns, *similars);
        // Split into characters because the hidden index counts kana. In UTF-8 a kana takes
        // several bytes, so indexing the string directly would cut one apart.
        const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(NumberReadUtils::GetText(q.m_number).c_str());
        SCOPED_TRACE(NumberReadUtils::GetText(q.m_number));
        ASSERT_TRUE(q.m_number == 19 || q.m_number == 100 || q.m_number == 47);
        // The two bounds are hard assertions because the next step indexes with this value; going
        // on after a failure would read outside the vector.
        ASSERT_GE(q.m_hideIndex, 0);
        ASSERT_LT(static_cast<size_t>(q.m_hideIndex), characters.size());
        const std::string& kana = characters[static_cast<size_t>(q.m_hideIndex)];
        EXPECT_FALSE(MyProjectUtils::IsSmallCharacter(kana.c_str()));
        EXPECT_EQ(q.m_correctCharacter, kana);
        EXPECT_EQ(q.m_choiceCharacters.at(static_cast<size_t>(q.m_correctIndex)), kana);
        const auto* row = ComprehensionTestCharacterSimilarMasterExtensionMethods::FindByCharacter(similars->All(), kana);
        ASSERT_NE(row, nullptr);
        const std::vector<std::string> looks = Sorvel::StringExtensionMethods::SplitByOneCharacter(row->SimilarString().c_str());
        // The look-alikes come as one string with a kana each. Two of them give 1 + 2 = 3 choices,
        // a single one gives 2, and a longer row is still capped at 3.
        EXPECT_EQ(q.m_choiceCharacters.size(), std::min<size_t>(3, 1 + looks.size())) << "the kana and up to two look-alikes";
        for (const std::string& other : q.m_choiceCharacters)
            if (other != kana) {
                EXPECT_NE(std::find(looks.begin(), looks.end(), other), looks.end()) << other;
            }
        EXPECT_EQ(std::set<std::string>(q.m_choiceCharacters.begin(), q.m_choiceCharacters.end()).size(), q.m_choiceCharacters.size());
        if (q.m_number == 19) hidden19.insert(q.m_hideIndex);
    }
    EXPECT_GT(hidden19.size(), 1u) << "the hidden place is drawn";
}

TEST(NumberReadTestCreator, AHandwritingReviewRebuildsTheQuestionAndAReviewOfTheChoiceRecordIsRefused) {
    Board board;
    const ComprehensionTestMaster* level = LevelWithTemplate("NumberReadController5");
    ASSERT_NE(level, nullptr);
    Platform::Node* node = Platform::Node::Create("Creator");
    auto* creator = node->AddComponent<SetupDataCreator5>();
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    const SetupData5 first = creator->Create(board.Question(level->ComprehensionTestId(), 1));
    const ComprehensionTestWorkPatternStatus status(level->ComprehensionTestId(), WorkType::KAZU, 1, false);
    const SetupData5 again = creator->Create(board.Question(level->ComprehensionTestId(), 1, ChoiceIndexResultDataCreator::Create(status, false, first, 0)));
    EXPECT_EQ(again.m_number, first.m_number);
    EXPECT_EQ(again.m_hideIndex, first.m_hideIndex);
    EXPECT_EQ(again.m_choiceCharacters, first.m_choiceCharacters);
    EXPECT_EQ(again.m_correctIndex, first.m_correctIndex);
    // A valid question record, but of the numeral choice type. It travels in the same kind of
    // result as the written one, so the creator has to tell them apart by the payload.
    const SetupData1 choice(0, {1, 2}, {1, 1}, nullptr);
    EXPECT_THROW(creator->Create(board.Question(level->ComprehensionTestId(), 2, ChoiceIndexResultDataCreator::Create(status, true, choice, 0))), std::exception);
    Platform::DestroyImmediate(node);
}

// --- screens --------------------------------------------------------------------------------------------

template <class Controller>
struct Screen : ComprehensionTestSupport::ChoiceLevelScreen<Controller> {
    // Fixes the family so that a test names just the template. The controller type doesn't
    // identify the level by itself: NumberReadNumeralsController runs both NumberReadController1
    // and NumberReadController6.
    explicit Screen(const std::string& templateName) : ComprehensionTestSupport::ChoiceLevelScreen<Controller>(kFamily, templateName) {}
};

TEST(NumberReadTestLevels, LevelOneAsksAReadingOnNumeralButtonsAndLevelTwoShowsANumeralWithReadingButtons) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        {
            // Each level sits in its own block, so this screen is destroyed before the next one is
            // built. A new pass of the loop also starts with a new screen, and therefore with a
            // question not yet answered.
            Screen<NumberReadNumeralsController> screen("NumberReadController1");
            ASSERT_NE(screen.controller, nullptr);
            const SetupData1& asked = *screen.controller->Question();
            // A hard assertion, because the loop indexes the buttons by the positions of the
            // choices.
            ASSERT_EQ(screen.controller->Buttons().size(), asked.m_choicePatternMasters.size());
            for (size_t i = 0; i < asked.m_choicePatternMasters.size(); ++i)
                EXPECT_EQ(Label(screen.controller->Buttons()[i]), std::to_string(asked.m_choicePatternMasters[i]));
            // The level row has separate titles by number of buttons: the case "two" for exactly
            // two, "many" otherwise.
            const bool two = asked.m_choicePatternMasters.size() == 2;
            const ChoiceQuestionFlow::Title title = ShownTitle("NumberReadController1", two ? "two" : "many", NumberReadUtils::GetText(asked.m_correctPatternMaster));
            EXPECT_EQ(screen.host.titleText, title.m_text);
            ASSERT_EQ(title.m_voices.size(), 2u);
            EXPECT_EQ(title.m_voices[0], "{word}") << "the asked reading is read first";
            // The row's placeholder voice gives way to the voice file of the asked number, and the
            // second voice follows unchanged. ShownTitle fills the text alone, so the expected
            // list is put together here.
            EXPECT_EQ(screen.host.titleVoices, (std::vector<std::string>{VoiceUtils::GetVoiceFileName(asked.m_correctPatternMaster), title.m_voices[1]}));
            EXPECT_EQ(ChoiceIndexOf(screen.forced.ForceCorrectData()), asked.m_correctIndex);
            // Picks button 0 unless that is the right one, then button 1. This needs at least two
            // choices on the screen.
            const int wrong = asked.m_correctIndex == 0 ? 1 : 0;
            // The first argument is the button whose index must be reported back; the second is
            // the other one of the pair. The same call thus covers the right and the wrong answer.
            const auto [type, index] = screen.Answer(right ? asked.m_correctIndex : wrong, right ? wrong : asked.m_correctIndex);
            EXPECT_EQ(type, right ? R::CORRECT : R::INCORRECT);
            EXPECT_EQ(index, right ? asked.m_correctIndex : wrong);
        }
        {
            Screen<NumberReadController2> screen("NumberReadController2");
            ASSERT_NE(screen.controller, nullptr);
            const SetupData1& asked = *screen.controller->Question();
            EXPECT_EQ(std::string(screen.root->Find("Number")->GetComponent<Platform::TextMesh>()->text()), std::to_string(asked.m_correctPatternMaster));
            ASSERT_EQ(screen.controller->Buttons().size(), asked.m_choicePatternMasters.size());
            for (size_t i = 0; i < asked.m_choicePatternMasters.size(); ++i)
                EXPECT_EQ(Label(screen.controller->Buttons()[i]), NumberReadUtils::GetText(asked.m_choicePatternMasters[i]));
            // This title has no word to fill in, so its text and voices must reach the host just
            // as the row gives them.
            EXPECT_EQ(screen.host.titleText, ShownTitle("NumberReadController2").m_text);
            EXPECT_EQ(screen.host.titleVoices, ShownTitle("NumberReadController2").m_voices);
            const int wrong = asked.m_correctIndex == 0 ? 1 : 0;
            const auto [type, index] = screen.Answer(right ? asked.m_correctIndex : wrong, right ? wrong : asked.m_correctIndex);
            EXPECT_EQ(type, right ? R::CORRECT : R::INCORRECT);
            EXPECT_EQ(index, right ? asked.m_correctIndex : wrong);
        }
    }
}

TEST(NumberReadTestLevels, LevelFiveShowsTheNumeralAndItsReadingWithOneCircleInPlaceOfTheHiddenKana) {
    Screen<NumberReadController5> screen("NumberReadController5");
    ASSERT_NE(screen.controller, nullptr);
    const SetupData5& asked = *screen.controller->Question();
    EXPECT_EQ(std::string(screen.root->Find("Number")->GetComponent<Platform::TextMesh>()->text()), std::to_string(asked.m_number));
    const std::string shown = screen.root->Find("Core/Sentence")->GetComponent<Platform::TextMesh>()->text();
    const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(NumberReadUtils::GetText(asked.m_number).c_str());
    // Rebuilds the reading on either side of the hidden kana. For 19 with index 3 hidden, before
    // is じゅう and after is ゅう, so the sentence has to start with the one and end with the other.
    // When the first or last kana is hidden, one side is empty and its check passes trivially.
    std::string before, after;
    for (int i = 0; i < static_cast<int>(characters.size()); ++i)
        if (i != asked.m_hideIndex) (i < asked.m_hideIndex ? before : after) += characters[static_cast<size_t>(i)];
    EXPECT_EQ(shown.rfind(before, 0), 0u) << shown;
    EXPECT_TRUE(shown.ends_with(after)) << shown;
    EXPECT_NE(shown.find("○"), std::string::npos) << shown;
    // The title must offer every candidate kana, the right one and its look-alikes, because this
    // level has the answer written and not picked from labelled buttons.
    for (const std::string& candidate : asked.m_choiceCharacters) EXPECT_NE(screen.host.titleText.find(candidate), std::string::npos) << screen.host.titleText;
    EXPECT_EQ(ChoiceIndexOf(screen.forced.ForceCorrectData()), asked.m_correctIndex);
}

TEST(NumberReadTestLevels, LevelSixPairsEachNumeralWithAReadingThatIsItsOwnOnlyOnTheRightButton) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        Screen<NumberReadNumeralsController> screen("NumberReadController6");
        ASSERT_NE(screen.controller, nullptr);
        const SetupData1& asked = *screen.controller->Question();
        ASSERT_EQ(screen.controller->Buttons().size(), asked.m_choicePatternMasters.size());
        for (size_t i = 0; i < asked.m_choicePatternMasters.size(); ++i) {
            Platform::Node* button = screen.controller->Buttons()[i]->GetNode();
            EXPECT_EQ(std::string(button->Find("SubText")->GetComponent<Platform::TextMesh>()->text()), std::to_string(asked.m_choicePatternMasters[i]));
            // The reading comes from the paired number, not from the numeral above it. On a wrong
            // button the two differ, which is what makes it wrong.
            EXPECT_EQ(std::string(button->Find("Text")->GetComponent<Platform::TextMesh>()->text()), NumberReadUtils::GetText(asked.m_pairPatternMasters[i]));
            EXPECT_EQ(asked.m_pairPatternMasters[i] == asked.m_choicePatternMasters[i], static_cast<int>(i) == asked.m_correctIndex);
        }
        EXPECT_EQ(screen.host.titleText, ShownTitle("NumberReadController6").m_text);
        EXPECT_EQ(screen.host.titleVoices, ShownTitle("NumberReadController6").m_voices);
        const int wrong = asked.m_correctIndex == 0 ? 1 : 0;
        const auto [type, index] = screen.Answer(right ? asked.m_correctIndex : wrong, right ? wrong : asked.m_correctIndex);
        EXPECT_EQ(type, right ? R::CORRECT : R::INCORRECT);
        EXPECT_EQ(index, right ? asked.m_correctIndex : wrong);
    }
}

// The numeral row of levels 1 and 6 reads what its row's "read_tapped" says, whichever level's row it is
// given: the tapped numeral right or wrong, or a right one only.
TEST(NumberReadTestLevels, TheNumeralRowReadsATapAsItsRowSays) {
    for (const char* templateName : {"NumberReadController1", "NumberReadController6"}) {
        for (const char* reads : {"always", "right_only"}) {
            for (const bool right : {true, false}) {
                SCOPED_TRACE(std::string(templateName) + " " + reads + (right ? " right" : " wrong"));
                HeldVoiceBoard::Board board;
                // The last argument sets "read_tapped" for this screen, so both templates are
                // tried with both values regardless of what their own rows hold.
                HeldVoiceBoard::Screen screen(board, templateName, nlohmann::json::object(), nullptr, {{"read_tapped", std::string(reads)}});
                ASSERT_TRUE(screen.ready);
                auto* controller = screen.root->GetComponent<NumberReadNumeralsController>();
                ASSERT_NE(controller, nullptr);
                const SetupData1& asked = *controller->Question();
                // A wrong tap takes the button after the right one and wraps around: with 3
                // choices and the right one at 2, (2 + 1) % 3 gives 0. With one choice it would
                // land on the right button again.
                const int tapped = right ? asked.m_correctIndex : (asked.m_correctIndex + 1) % static_cast<int>(asked.m_choicePatternMasters.size());
                // Drops what was played before the tap, such as the title, so the list compared
                // below holds only what the tap caused.
                board.host.voices.played.clear();
                controller->Buttons().at(static_cast<size_t>(tapped))->GetNode()->GetComponent<ButtonEvent>()->Click();
                board.engine.Step(30);
                // Ends the voice that may be playing after the tap, then waits for the answer. The
                // wait has an upper limit, so an answer that never comes fails the assertion
                // instead of hanging the test.
                board.host.voices.End();
                ASSERT_TRUE(board.engine.RunUntil([&] { return !board.host.answers.empty(); }, 200'000));
                const bool reads_it = std::string(reads) == "always" || right;
                EXPECT_EQ(board.host.voices.played,
                          reads_it ? std::vector<std::string>{VoiceUtils::GetVoiceFileName(asked.m_choicePatternMasters.at(static_cast<size_t>(tapped)))}
                                   : std::vector<std::string>{});
                // The tapped index is recorded whether or not a voice was played; the setting
                // affects the sound alone.
                EXPECT_EQ(board.host.answers.at(0).result->ChoiceIndex(), tapped);
            }
        }
    }
}

// --- result cells and dialog ----------------------------------------------------------------------------

// The dialog a tap on the cell opens; null unless exactly one opens.
ResultDialog1* TapToDialog(ComprehensionTestSupport::ResultCellScreen& screen, Platform::Node* cell) {
    // The cell gets some frames before the tap, and the screen settles after it, so the children
    // are counted once the dialog has had time to appear.
    screen.screen.Step(10);
    screen.screen.Tap(cell->Find("Button"));
    screen.screen.Settle();
    Platform::Node* parent = screen.screen.dialogParent->GetNode();
    // Counts all children of the dialog parent, so a dialog left over from an earlier case would
    // make this 2 and return null. Callers must destroy the dialog before the next tap.
    return parent->ChildCount() == 1 ? parent->GetChild(0)->GetComponent<ResultDialog1>() : nullptr;
}

TEST(NumberReadTestResultCells, EachCellPairsItsNumeralWithItsReadingAndOpensTheDialogOfEveryChoiceWithItsTrueReading) {
    ComprehensionTestSupport::ResultCellScreen screen;
    // Button 2 is right and asks for 90. The wrong buttons swap readings, 14 with that of 47 and
    // 47 with that of 14, so a dialog that showed pairs instead of true readings would be caught.
    // The first cell keeps the asked reading and varies the numeral with the tap; the second keeps
    // the asked numeral and varies the reading.
    const SetupData1 question(2, {14, 47, 90}, {47, 14, 90}, nullptr);
    const ComprehensionTestWorkPatternStatus status("number_read_test_1", WorkType::KAZU, 2, false);
    struct Case {
        const char* cell;
        int chosen;
        std::string number, reading;
    };
    const Case cases[] = {
        {"NumberReadResultCell1", 0, "14", "きゅうじゅう"},  // the tapped numeral, the asked reading
        {"NumberReadResultCell1", 2, "90", "きゅうじゅう"},
        {"NumberReadResultCell2", 1, "90", "よんじゅうなな"},  // the shown numeral, the tapped reading
        {"NumberReadResultCell2", 2, "90", "きゅうじゅう"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + " " + std::to_string(c.chosen));
        // The correct flag follows from the chosen index, since 2 is the right button of this
        // question.
        Platform::Node* cell = screen.Cell<ResultCell>(c.cell, ChoiceIndexResultDataCreator::Create(status, c.chosen == 2, question, c.chosen));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Find("Number")->GetComponent<Platform::Text>()->text(), c.number);
        EXPECT_EQ(cell->Find("Name")->GetComponent<Platform::Text>()->text(), c.reading);
        ResultDialog1* dialog = TapToDialog(screen, cell);
        ASSERT_NE(dialog, nullptr) << "a tap opens one dialog";
        ASSERT_EQ(dialog->NumberTexts().size(), 3u);
        const std::vector<std::string> numbers{"14", "47", "90"}, readings{"じゅうよん", "よんじゅうなな", "きゅうじゅう"};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(dialog->NumberTexts()[i]->text(), numbers[i]);
            EXPECT_EQ(dialog->NameTexts()[i]->text(), readings[i]) << "each numeral with its own reading";
        }
        // Both nodes go before the next case: TapToDialog accepts exactly one dialog under the
        // shared parent.
        Platform::DestroyImmediate(dialog->GetNode());
        Platform::DestroyImmediate(cell);
    }
    EXPECT_ANY_THROW(screen.Cell<ResultCell>("NumberReadResultCell1", ChoiceIndexResultDataCreator::Create(status, true, std::string("x"), 0)));
}

TEST(NumberReadTestResultCells, TheWrittenCellMarksTheReadKanaAndTheTrueReadingCellShowsTheTappedButton) {
    ComprehensionTestSupport::ResultCellScreen screen;
    const ComprehensionTestWorkPatternStatus status("number_read_test_5", WorkType::KAZU, 2, false);
    const SetupData5 written(0, {"じ", "し", "ぐ"}, 19, 0);  // じゅうきゅう, its first kana hidden
    // Button 0 shows 14 with the reading of 90, so a cell that used the numeral's own reading,
    // じゅうよん, would differ from the expected きゅうじゅう.
    const SetupData1 choice(2, {14, 47, 90}, {90, 14, 90}, nullptr);
    struct Case {
        const char* cell;
        ComprehensionTestResultPtr result;
        std::string number, reading;
        std::vector<std::string> dialogNumbers;
    };
    // The written cell puts the chosen kana, marked red, in the hidden place. Choice 2 is ぐ, so a
    // wrong answer reads ぐゅうきゅう there, while its dialog still gives the true reading of 19. That
    // dialog has a single entry because the question is about one number; the choice question
    // lists all three.
    const Case cases[] = {
        {"NumberReadResultCell5", ChoiceIndexResultDataCreator::Create(status, true, written, 0), "19", ColorTagExtensionMethods::MarkAsRed("じ") + "ゅうきゅう", {"19"}},
        {"NumberReadResultCell5", ChoiceIndexResultDataCreator::Create(status, false, written, 2), "19", ColorTagExtensionMethods::MarkAsRed("ぐ") + "ゅうきゅう", {"19"}},
        // What the tapped button showed: its numeral and its pair's reading, not the numeral's own.
        {"NumberReadResultCell6", ChoiceIndexResultDataCreator::Create(status, false, choice, 0), "14", "きゅうじゅう", {"14", "47", "90"}},
        {"NumberReadResultCell6", ChoiceIndexResultDataCreator::Create(status, true, choice, 2), "90", "きゅうじゅう", {"14", "47", "90"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + " " + c.reading);
        // Both cell types are named because the table mixes them: the written results need
        // ResultCell5, the choice results ResultCell.
        Platform::Node* cell = screen.Cell<ResultCell5, ResultCell>(c.cell, c.result);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Find("Number")->GetComponent<Platform::Text>()->text(), c.number);
        EXPECT_EQ(cell->Find("Name")->GetComponent<Platform::Text>()->text(), c.reading);
        ResultDialog1* dialog = TapToDialog(screen, cell);
        ASSERT_NE(dialog, nullptr) << "a tap opens one dialog";
        ASSERT_EQ(dialog->NumberTexts().size(), c.dialogNumbers.size());
        for (size_t i = 0; i < c.dialogNumbers.size(); ++i) {
            EXPECT_EQ(dialog->NumberTexts()[i]->text(), c.dialogNumbers[i]);
            // The expected reading is worked out from the numeral text itself, so the check holds
            // for one entry or three and never depends on the pair.
            EXPECT_EQ(dialog->NameTexts()[i]->text(), NumberReadUtils::GetText(std::stoi(c.dialogNumbers[i]))) << "each numeral with its own reading";
        }
        Platform::DestroyImmediate(dialog->GetNode());
        Platform::DestroyImmediate(cell);
    }
    // The reverse mismatch of types: a choice question given to the written cell. It has no hidden
    // kana to mark, so building the cell has to fail.
    EXPECT_ANY_THROW(screen.Cell<ResultCell5>("NumberReadResultCell5", ChoiceIndexResultDataCreator::Create(status, true, choice, 0)));
}

}  // namespace
}  // namespace MyProject
