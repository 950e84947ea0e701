/*
 * Tests Japanese counter-word questions from the data up: first the shipped rows and the load
 * checks, then the drawing of questions, then whole level screens, and last the result cells and
 * their dialog. A question shows groups of pictured things with readings such as さんぼん, and asks
 * for a reading, a group or one hidden kana. The drawing functions turn a level row into question
 * data, which holds parallel lists joined by index. An answer wraps that same data with the tapped
 * index in a result record, from which the review tests rebuild the question and the cell tests
 * fill their cells. The draws are random, so the tests check rules over many draws or compare a
 * screen with the question it reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMastersExtras.h"
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "ComprehensionTest/Common/GroupChoice/GroupChoiceScreen.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberHowToCount/Scripts/Controller/NumberHowToCountControllers.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberHowToCount/Scripts/ResultCell/NumberHowToCountResultCells.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberHowToCount/Scripts/ResultDialog/NumberHowToCountResultDialog1.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Work/Scripts/Common/Core/HowToCount/NumberHowToCountUtils.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/Image.h"
#include "Tests/ComprehensionTest/Common/ChoiceLevelScreen.h"
#include "Tests/ComprehensionTest/Common/LevelRowTitle.h"
#include "Tests/ComprehensionTest/Common/QuestionBundles.h"
#include "Tests/ComprehensionTest/Common/ResultCellScreen.h"
#include "Tests/ComprehensionTest/Common/ShippedFiles.h"
#include "Tests/ComprehensionTest/Pattern/1.Moji/CharacterFill/CharacterFillHost.h"

namespace MyProject {
namespace {

using namespace NumberHowToCount;
using L = ComprehensionTestNumberHowToCount1Master;
using P = ComprehensionTestNumberHowToCount1PatternMaster;
using S = ComprehensionTestCharacterSimilarMaster;
using T = HowToCountType;
using R = ComprehensionTestAnswerResultType;

// These paths name the shipped tables. Tests that need a broken or narrow level build their rows
// in code instead.
constexpr const char* kLevels = "Master/comprehension_test_number_how_to_count_1";
constexpr const char* kPatterns = "Master/comprehension_test_number_how_to_count_1_pattern";
constexpr const char* kSimilars = "Master/comprehension_test_character_similar";
// Prefix of the level ids in this family. It picks the family's rows out of the whole catalogue,
// and together with a template name it picks one level.
constexpr const char* kFamily = "number_how_to_count_test_";

using ShippedFiles::IsSpoken;
using ShippedFiles::ReadJson;

// The controller's fields at the template's root (its class: the template's name, or the screen several levels share).
nlohmann::json TemplateRoot(const std::string& templateName, const std::string& className = {}) {
    // Reads the template's JSON text rather than a loaded object, so a test can compare what a
    // screen shows with the raw numbers in the shipped file.
    const nlohmann::json root = ReadJson(ShippedFiles::Resources() / "ComprehensionTest/Controller" / (templateName + ".template.json"));
    // The first component of the wanted class wins. A component without a type reads as an empty
    // string and is passed over without an error.
    for (const auto& component : root.at("components"))
        if (component.value("type", "") == (className.empty() ? templateName : className)) return component;
    // With no match the result is a null JSON value, and a caller's at() on it throws, so a wrong
    // class name fails the test instead of yielding a default.
    return {};
}

// Lets tests name a template and leave the level id to the catalogue. The review test checks the
// result for null before use; the screen tests dereference it directly, so their templates must
// stay in the catalogue.
const ComprehensionTestMaster* LevelWithTemplate(const std::string& templateName) {
    return ComprehensionTestSupport::LevelWithTemplate(kFamily, templateName);
}

// Throws when the counter and number have no row, so callers can use the reference without a
// check. In the shipped-row test this also proves that each listed pair of counter and number has
// a reading.
const HowToCountTypeNumberMaster& Reading(T type, int number) {
    const auto* row = HowToCountTypeMasterExtensionMethods::FindBy(std::span<const HowToCountTypeNumberMaster>(HowToCountTypeNumberMasterTable::All()), type, number);
    if (!row) throw Platform::InvalidOperationException("no reading");
    return *row;
}

// Holds the running engine and the host that questions need outside a full screen. Each question
// gets a pointer to this host, so the Board must outlive the setup data made from it.
struct Board {
    Board() { ComprehensionTestSupport::StartQuestionBundles(engine, owner); }
    // Without a review record the creator draws a new question for the task; with one it is asked
    // to rebuild the recorded question. The last argument is the one switch between the two.
    ComprehensionTestWorkPatternSetupData Question(const std::string& levelId, int task, ComprehensionTestResultPtr review = nullptr) {
        return ComprehensionTestWorkPatternSetupData(ComprehensionTestWorkPatternStatus(levelId, WorkType::KAZU, task, false), &host, std::move(review));
    }
    Platform::Engine engine;
    Platform::Node* owner = nullptr;
    CharacterFillTests::Host host;
};

// Gives -2 when the result is null or carries no choice index. No button has that index, so a
// comparison with the expected index fails plainly instead of matching by chance.
int ChoiceIndexOf(const ComprehensionTestResultPtr& result) {
    const auto data = std::dynamic_pointer_cast<const IChoiceIndexResultData>(result);
    return data ? data->ChoiceIndex() : -2;
}

// Counters for the broad draws. KAI is left out because the load check refuses a counter without
// pictures.
const std::vector<T> kCounters{T::NIN, T::KO, T::HON, T::MAI, T::SATU, T::HIKI, T::WA, T::TOU, T::DAI, T::TU};
// The full range the load check accepts; a level that lists 10 is refused.
const std::vector<int> kOneToNine{1, 2, 3, 4, 5, 6, 7, 8, 9};

// --- rows -----------------------------------------------------------------------------------------------

TEST(NumberHowToCountTestRows, EveryShippedLevelPassesTheLoadChecksAndSpeaksEveryReadingPictureAndTitle) {
    Board board;
    // Kept outside the loop because the row pointers found below point into this table.
    std::shared_ptr<const LevelTable> levels;
    // The two loads check the same levels against one side table each: first the counters allowed
    // as wrong answers, then the look-alike kana.
    ASSERT_NO_THROW(levels = LoadLevels(kLevels, kPatterns, ""));
    ASSERT_NO_THROW(LoadLevels(kLevels, "", kSimilars)) << "every kana a level may hide has a look-alike row";
    int catalogued = 0;
    for (const ComprehensionTestMaster& level : ComprehensionTestMasterTable::All()) {
        // Searching backwards from position 0 can match just at the start, so this is a prefix
        // test that does not scan the rest of the id.
        if (level.ComprehensionTestId().rfind(kFamily, 0) != 0) continue;
        ++catalogued;
        SCOPED_TRACE(level.ComprehensionTestId());
        const L* row = nullptr;
        for (const L& r : levels->All())
            if (r.ComprehensionTestId() == level.ComprehensionTestId()) row = &r;
        ASSERT_NE(row, nullptr) << "a catalogued level without a level row";
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level.TemplatePath()), nullptr);
        EXPECT_NE(Platform::Resources::Load<Platform::TemplateAsset>(level.ResultCellTemplatePath()), nullptr);
        // A test repeats neither counter nor number.
        EXPECT_GE(row->Numbers().size(), static_cast<size_t>(level.QuestionCount()));
        EXPECT_GE(row->HowToCountTypes().size(), static_cast<size_t>(level.QuestionCount()));
        for (T type : row->HowToCountTypes()) {
            // Nine is the largest group a level may ask for, so this requests the longest picture
            // list a question can need from each counter.
            for (const HowToCountSpriteMaster* picture : NumberHowToCountUtils::GetSpriteMasters(type, 9)) {
                EXPECT_TRUE(IsSpoken(picture->VoiceFileName())) << picture->Name();
                EXPECT_FALSE(picture->Name().empty());
            }
            for (int number : row->Numbers()) EXPECT_TRUE(IsSpoken(Reading(type, number).VoiceFileName())) << Reading(type, number).Text();
        }
        EXPECT_NE(WorkRows::Shipped(WorkRows::Set::Levels).Find(level.ComprehensionTestId()), nullptr) << "every level is a row (its title voices: ShippedLevelRows)";
    }
    // Guards the loop itself: if the prefix matched nothing, every check above would be skipped
    // and the test would still pass. Adding or removing a level of this family means changing this
    // number.
    EXPECT_EQ(catalogued, 3);
}

TEST(NumberHowToCountTestRows, TheLoadCheckRefusesARowWhoseQuestionCouldNotBeMadeNamingTableRowAndFault) {
    // The gaps are deliberate. SATU has no row, which the "counter 5" case relies on. KO and TU
    // allow HON alone as a wrong answer, so a level of just those two is left with the right
    // choice by itself.
    const PatternTable patterns(std::vector<P>{P(T::HON, {T::MAI, T::HIKI}), P(T::MAI, {T::HON}), P(T::HIKI, {T::HON}), P(T::KO, {T::HON}),
                                               P(T::TU, {T::HON})});
    // These rows cover the counter parts of にほん, さんぼん, にまい and さんまい, which the good row n_0 can
    // hide. ひ is missing, so に|ひき breaks the check in the last case while n_0 still passes.
    const SimilarTable similars(std::vector<S>{S("ほ", "はけ"), S("ぼ", "ほば"), S("ん", "えわ"), S("ま", "さよ"), S("い", "こり")});
    struct Case {
        const char* what;
        L row;
        bool withSimilars;
        std::string fault;
    };
    // Each row has one intended fault. The arguments are the id, the choice count, the counters,
    // the numbers, and whether the counter is asked (true) or the number (false). The messages
    // print a counter as its enum value, hence 5 for SATU and 11 for KAI.
    const Case cases[] = {
        {"no choice", L("n_1", 0, {T::HON}, {1, 2}, false), false, "no choice"},
        {"no counters", L("n_1", 3, {}, {1, 2}, false), false, "no counters"},
        {"no numbers", L("n_1", 3, {T::HON}, {}, false), false, "no numbers"},
        {"more things than a 3 by 3 group holds", L("n_1", 3, {T::HON}, {8, 9, 10}, false), false, "number 10 is not from 1 to 9"},
        {"a counter without pictures", L("n_1", 3, {T::KAI}, {1, 2}, false), false, "counter 11 has no pictures"},
        {"a type level's counter without pattern row", L("n_1", 3, {T::SATU, T::HON}, {2}, true), false, "counter 5 has no row in patterns"},
        {"a kana to hide without look-alike", L("n_1", 3, {T::HIKI, T::HON}, {2}, true), true, "\"ひ\" of にひき may be hidden but has no row in similars"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A good row comes before the faulty one, so the check has to go past the first row, and
        // the message must name n_1 and not simply the row it started with.
        const LevelTable levels(std::vector<L>{L("n_0", 2, {T::HON, T::MAI}, {2, 3}, true), c.row});
        try {
            // A null look-alike table leaves out the check on hidden kana. Cases that are not
            // about look-alikes pass null, so a missing kana row cannot hide the fault they are
            // after.
            Validate(levels, "levels", &patterns, "patterns", c.withSimilars ? &similars : nullptr, "similars");
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            // The message must begin with the table name and row id, so that someone who edits the
            // data can find the row from the text alone.
            EXPECT_EQ(message.rfind("levels row n_1: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message << " lacks " << c.fault;
        }
    }
    // The control for the cases above: the good row passes with both side tables, so their
    // refusals come from the added row and not from the fixture.
    EXPECT_NO_THROW(Validate(LevelTable(std::vector<L>{L("n_0", 2, {T::HON, T::MAI}, {2, 3}, true)}), "levels", &patterns, "patterns", &similars, "similars"))
        << "the unbroken fixture passes";
    // The right one alone is a question too: one choice asked, a number far from the others, a counter with no wrong one beside it.
    for (const L& alone : {L("n_1", 1, {T::HON}, {1, 2}, false), L("n_1", 2, {T::HON}, {1, 2, 7}, false), L("n_1", 3, {T::KO, T::TU}, {2}, true)}) {
        EXPECT_NO_THROW(Validate(LevelTable(std::vector<L>{alone}), "levels", &patterns, "patterns", nullptr, "similars")) << alone.ChoiceCount();
    }
}

// --- questions ------------------------------------------------------------------------------------------

TEST(NumberHowToCountTestCreator, ANumberQuestionSharesTheCounterAndDrawsWrongNumbersNearTheRightOne) {
    // Not used by name below. It is held for its constructor, which starts the question bundles,
    // and it stays alive through all the draws.
    Board board;
    struct Case {
        const char* what;
        L level;
    };
    const Case cases[] = {
        {"1 to 9", L("n", 3, kCounters, kOneToNine, false)},
        // Right number 1: only 2 lies within 3 of it, so two choices.
        {"a gap", L("n", 3, {T::HON, T::HIKI}, {1, 2, 8, 9}, false)},
        // 7 has no other number within 2 of it: the right one alone.
        {"a number alone", L("n", 2, {T::HON}, {1, 2, 7}, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<int> asked;
        // Draws are random, so the rules are checked on many of them, while the set of right
        // numbers is gathered for the check after the loop.
        for (int k = 0; k < 60; ++k) {
            // A null pattern table is accepted here because a number question keeps one counter
            // for all its choices and has no wrong counters to look up.
            const SetupData1 q = DrawQuestion1(c.level, nullptr);
            const int right = q.m_correctPatternMaster->Number();
            asked.insert(right);
            int near = 0;
            // Counts the numbers no further from the right one than the choice count, the right
            // one included. With three choices from 1, 2, 8, 9 and right number 8, the distances
            // are 7, 6, 0 and 1, so two are near and the question must have two choices. From 1 to
            // 9 with right number 1, four are near and the choice count caps them at three.
            for (int n : c.level.Numbers()) near += std::abs(n - right) <= c.level.ChoiceCount() ? 1 : 0;
            ASSERT_EQ(static_cast<int>(q.m_choicePatternMasters.size()), std::min(c.level.ChoiceCount(), near));
            // Readings, picture lists and layouts are parallel: entry i of each belongs to choice
            // i. These are ASSERTs because the loop below indexes all three with one counter.
            ASSERT_EQ(q.m_howToCountSpriteMastersArray.size(), q.m_choicePatternMasters.size());
            ASSERT_EQ(q.m_commonLayoutMasters.size(), q.m_choicePatternMasters.size());
            std::set<int> numbers;
            for (size_t i = 0; i < q.m_choicePatternMasters.size(); ++i) {
                const HowToCountTypeNumberMaster& choice = *q.m_choicePatternMasters[i];
                EXPECT_EQ(choice.GetHowToCountType(), q.m_correctPatternMaster->GetHowToCountType()) << "one counter for every choice";
                EXPECT_LE(std::abs(choice.Number() - right), c.level.ChoiceCount());
                numbers.insert(choice.Number());
                EXPECT_EQ(static_cast<int>(q.m_howToCountSpriteMastersArray[i].size()), choice.Number()) << "a picture per counted thing";
                EXPECT_EQ(q.m_commonLayoutMasters[i]->Number(), choice.Number());
                EXPECT_LE(q.m_commonLayoutMasters[i]->MaxSize(), 3);
            }
            EXPECT_EQ(numbers.size(), q.m_choicePatternMasters.size()) << "no number twice";
            if (std::string(c.what) == "a gap" && right == 1) {
                EXPECT_EQ(numbers, (std::set<int>{1, 2}));
            }
        }
        // Compares with the distinct numbers of the level, so a number that no draw picked as the
        // right answer shows up as a smaller set.
        EXPECT_EQ(asked.size(), std::set<int>(c.level.Numbers().begin(), c.level.Numbers().end()).size()) << "every number comes up";
    }
}

TEST(NumberHowToCountTestCreator, ATypeQuestionOffersOnlyAllowedCountersOfTheLevelWithOneNumberInOnePlacement) {
    Board board;
    const std::shared_ptr<const PatternTable> patterns = LoadPatterns(kPatterns);
    // Lists six counters, while the pattern table covers the shipped levels. A wrong choice must
    // therefore pass two filters, the right counter's pattern row and this list, and both are
    // checked below.
    const L level("n", 4, {T::KO, T::HON, T::HIKI, T::WA, T::TOU, T::TU}, {3, 5, 7}, true);
    for (int k = 0; k < 60; ++k) {
        const SetupData1 q = DrawQuestion1(level, patterns.get());
        const T right = q.m_correctPatternMaster->GetHowToCountType();
        // Stays on the first pattern row of the right counter; a later row for the same counter
        // would be ignored.
        const P* pattern = nullptr;
        for (const P& p : patterns->All())
            if (p.GetHowToCountType() == right && !pattern) pattern = &p;
        ASSERT_NE(pattern, nullptr);
        std::set<T> counters;
        // The number of choices is not fixed here, because it depends on how many allowed counters
        // the level also lists.
        for (size_t i = 0; i < q.m_choicePatternMasters.size(); ++i) {
            const T type = q.m_choicePatternMasters[i]->GetHowToCountType();
            counters.insert(type);
            EXPECT_EQ(q.m_choicePatternMasters[i]->Number(), q.m_correctPatternMaster->Number()) << "one number for every choice";
            // Compares pointers, so each choice must share the very same layout row. The groups
            // then differ in what is pictured and not in how it is placed.
            EXPECT_EQ(q.m_commonLayoutMasters[i], q.m_commonLayoutMasters[0]) << "every group in the same places";
            // The right counter is not among its own wrong answers, so the two lookups below apply
            // to the others.
            if (type == right) continue;
            const auto& allowed = pattern->IncorrectHowToCountTypes();
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), type), allowed.end()) << "a wrong counter the right one allows";
            EXPECT_NE(std::find(level.HowToCountTypes().begin(), level.HowToCountTypes().end(), type), level.HowToCountTypes().end());
        }
        EXPECT_EQ(counters.size(), q.m_choicePatternMasters.size()) << "no counter twice";
        // こ and つ count the same things, as do ひき and わ or とう: the one is never offered as wrong beside the other.
        const std::map<T, std::set<T>> same{{T::KO, {T::TU}}, {T::TU, {T::KO}}, {T::HIKI, {T::WA, T::TOU}}, {T::WA, {T::HIKI}}, {T::TOU, {T::HIKI}}};
        // Counters without an entry, such as HON, have nothing barred. The bar is set pair by
        // pair: with ひき right, neither わ nor とう may appear, but わ and とう are not barred from each
        // other.
        if (auto it = same.find(right); it != same.end()) {
            for (T other : it->second) EXPECT_EQ(counters.count(other), 0u) << static_cast<int>(other) << " beside " << static_cast<int>(right);
        }
    }
}

TEST(NumberHowToCountTestCreator, TheHiddenKanaIsNeverSmallAndLiesInTheAskedPartOrIsTheFirstCharacter) {
    struct Case {
        T type;
        int number;
        bool isType;
        std::vector<int> hideable;
    };
    // The indexes count characters from 0. いっぽん is い0 っ1 ぽ2 ん3: the number part is 0 and 1, less
    // the small っ, which leaves 0, and the counter part is 2 and 3. きゅうこ is き0 ゅ1 う2 こ3, so its
    // number part without the small ゅ leaves 0 and 2.
    const Case cases[] = {
        {T::HON, 1, false, {0}},     // いっぽん: not the small っ
        {T::HON, 1, true, {2, 3}},   // ぽ ん
        {T::NIN, 1, true, {2}},      // ひとり: り
        {T::KO, 6, true, {2}},       // ろっこ: こ
        {T::TU, 10, true, {0}},      // とお: no counter part left, the first character
        {T::KO, 9, false, {0, 2}},   // きゅうこ: き and う, not ゅ
    };
    for (const Case& c : cases) {
        const HowToCountTypeNumberMaster& reading = Reading(c.type, c.number);
        SCOPED_TRACE(reading.Text() + (c.isType ? " counter" : " number"));
        EXPECT_EQ(HideIndexes(reading, c.isType), c.hideable);
    }
    Board board;
    const std::shared_ptr<const SimilarTable> similars = LoadSimilars(kSimilars);
    for (const bool isType : {true, false}) {
        const L level("n", 3, kCounters, kOneToNine, isType);
        for (int k = 0; k < 60; ++k) {
            const SetupData5 q = DrawQuestion5(level, *similars);
            const auto& characters = q.m_patternMaster->TextCharacters();
            const std::string& hidden = characters.at(static_cast<size_t>(q.m_hideIndex));
            EXPECT_FALSE(MyProjectUtils::IsSmallCharacter(hidden.c_str())) << q.m_patternMaster->Text();
            const auto& part = isType ? q.m_patternMaster->TypeCharacterIndexes() : q.m_patternMaster->NumberCharacterIndexes();
            // Index 0 is accepted even outside the asked part, because a reading like とお has no
            // counter part and falls back to its first character. The exact lists are pinned by
            // the cases above.
            EXPECT_TRUE(q.m_hideIndex == 0 || std::find(part.begin(), part.end(), q.m_hideIndex) != part.end()) << q.m_patternMaster->Text();
            EXPECT_EQ(q.m_correctCharacter, hidden);
            // The correct index must point at the hidden kana within the candidates, since answers
            // are judged by index. The next check keeps a candidate from appearing twice, which
            // would give two buttons for one kana.
            EXPECT_EQ(q.m_choiceCharacters.at(static_cast<size_t>(q.m_correctIndex)), hidden);
            EXPECT_EQ(std::set<std::string>(q.m_choiceCharacters.begin(), q.m_choiceCharacters.end()).size(), q.m_choiceCharacters.size());
            EXPECT_EQ(static_cast<int>(q.m_howToCountSpriteMasters.size()), q.m_patternMaster->Number());
            EXPECT_EQ(q.m_commonLayoutMaster->Number(), q.m_patternMaster->Number());
        }
    }
}

TEST(NumberHowToCountTestCreator, AReviewRebuildsTheQuestionAndReviewDataOfAnotherTypeFailsButInTheWrittenLevel) {
    Board board;
    const ComprehensionTestMaster* choiceLevel = LevelWithTemplate("NumberHowToCountController1");
    const ComprehensionTestMaster* writtenLevel = LevelWithTemplate("NumberHowToCountController5");
    ASSERT_TRUE(choiceLevel && writtenLevel);
    Platform::Node* node = Platform::Node::Create("Creators");
    auto* creator1 = node->AddComponent<SetupDataCreator1>();
    auto* creator5 = node->AddComponent<SetupDataCreator5>();
    // Sent once both creators exist and before either is asked for a question; a component that
    // listens from its creation would miss an earlier signal.
    Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{});
    const ComprehensionTestWorkPatternStatus status1(choiceLevel->ComprehensionTestId(), WorkType::KAZU, 1, false);
    const ComprehensionTestWorkPatternStatus status5(writtenLevel->ComprehensionTestId(), WorkType::KAZU, 1, false);

    const SetupData1 first = creator1->Create(board.Question(choiceLevel->ComprehensionTestId(), 1));
    // The record holds the first question and a tap on index 0 marked as wrong. The rebuilt
    // question must match whatever was tapped, because the tap belongs to the answer and not to
    // the question.
    const SetupData1 again = creator1->Create(board.Question(choiceLevel->ComprehensionTestId(), 1, ChoiceIndexResultDataCreator::Create(status1, false, first, 0)));
    EXPECT_EQ(again.m_correctIndex, first.m_correctIndex);
    // These lists hold pointers to table rows, so equality means the same rows in the same order,
    // not merely similar content.
    EXPECT_EQ(again.m_choicePatternMasters, first.m_choicePatternMasters);
    EXPECT_EQ(again.m_howToCountSpriteMastersArray, first.m_howToCountSpriteMastersArray);
    EXPECT_EQ(again.m_commonLayoutMasters, first.m_commonLayoutMasters);

    const SetupData5 written = creator5->Create(board.Question(writtenLevel->ComprehensionTestId(), 1));
    const SetupData5 rewritten =
        creator5->Create(board.Question(writtenLevel->ComprehensionTestId(), 1, ChoiceIndexResultDataCreator::Create(status5, true, written, written.m_correctIndex)));
    EXPECT_EQ(rewritten.m_patternMaster, written.m_patternMaster);
    EXPECT_EQ(rewritten.m_hideIndex, written.m_hideIndex);
    EXPECT_EQ(rewritten.m_choiceCharacters, written.m_choiceCharacters);
    EXPECT_EQ(rewritten.m_howToCountSpriteMasters, written.m_howToCountSpriteMasters);

    // The written level passes over a record of another kind and draws its own question; the choice levels refuse one.
    SetupData5 drawn = written;
    // The record comes from the choice level, so it holds the other data type. What is drawn in
    // its place is random, and so the checks below test that the new question agrees with itself,
    // not that it equals a known one.
    ASSERT_NO_THROW(drawn = creator5->Create(board.Question(writtenLevel->ComprehensionTestId(), 2, ChoiceIndexResultDataCreator::Create(status5, true, first, 0))));
    ASSERT_NE(drawn.m_patternMaster, nullptr);
    EXPECT_EQ(drawn.m_choiceCharacters.at(static_cast<size_t>(drawn.m_correctIndex)), drawn.m_correctCharacter);
    EXPECT_EQ(drawn.m_patternMaster->TextCharacters().at(static_cast<size_t>(drawn.m_hideIndex)), drawn.m_correctCharacter);
    // The opposite mix-up must throw in the choice level. The check takes any standard exception,
    // so it does not tie the creator to one error type.
    EXPECT_THROW(creator1->Create(board.Question(choiceLevel->ComprehensionTestId(), 1, ChoiceIndexResultDataCreator::Create(status1, true, written, 0))),
                 std::exception);
    EXPECT_THROW(creator1->Create(board.Question("number_how_to_count_test_none", 1)), Platform::InvalidOperationException);
    // Removes the creators while the engine inside the Board is still running; the Board itself
    // goes at the end of the test.
    Platform::DestroyImmediate(node);
}

// --- screens --------------------------------------------------------------------------------------------

template <class Controller>
struct Screen : ComprehensionTestSupport::ChoiceLevelScreen<Controller> {
    explicit Screen(const std::string& templateName) : ComprehensionTestSupport::ChoiceLevelScreen<Controller>(kFamily, templateName) {}
};

TEST(NumberHowToCountTestLevels, LevelOneShowsTheRightReadingsThingsAndEveryReadingOnAButtonAndJudgesTheTap) {
    // Each round builds its own screen, and so draws its own question, because one answer takes a
    // question to its result.
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        Screen<NumberHowToCountController1> screen("NumberHowToCountController1");
        ASSERT_NE(screen.controller, nullptr);
        const SetupData1& asked = *screen.controller->Question();
        // The pictures belong to the right choice. The first of them supplies the name and the
        // voice that the title is checked against below.
        const auto& things = asked.m_howToCountSpriteMastersArray.at(static_cast<size_t>(asked.m_correctIndex));
        ASSERT_EQ(screen.controller->Pictures().size(), static_cast<size_t>(asked.m_correctPatternMaster->Number()));
        for (auto* copy : screen.controller->Pictures()) EXPECT_NE(copy->sprite(), nullptr);
        ASSERT_EQ(screen.controller->Buttons().size(), asked.m_choicePatternMasters.size());
        for (size_t i = 0; i < asked.m_choicePatternMasters.size(); ++i)
            EXPECT_EQ(std::string(screen.controller->Buttons()[i]->GetNode()->GetComponentInChildren<Platform::TextMesh>()->text()),
                      asked.m_choicePatternMasters[i]->Text());
        // The title text and voices come from the shipped row, and the test fills the {word} mark
        // itself. Rewording the title in the data does not break the test, but losing the mark or
        // the second voice does.
        const WorkRowTitle& title = ComprehensionTestSupport::ShippedLevelTitle(LevelWithTemplate("NumberHowToCountController1")->ComprehensionTestId());
        EXPECT_EQ(screen.host.titleText, ComprehensionTestSupport::FillTitleMark(title.text, "{word}", "<style=em>" + things.front()->Name() + "</style>"));
        ASSERT_EQ(title.voices.size(), 2u);
        EXPECT_EQ(title.voices[0], "{word}") << "the thing's name is read first";
        EXPECT_EQ(screen.host.titleVoices, (std::vector<std::string>{things.front()->VoiceFileName(), title.voices[1]}));
        EXPECT_EQ(ChoiceIndexOf(screen.forced.ForceCorrectData()), asked.m_correctIndex);
        // Picks a neighbour that is surely wrong: button 0, or button 1 when 0 is right. With
        // correct index 2 it is 0. It needs at least two choices on the screen.
        const int wrong = asked.m_correctIndex == 0 ? 1 : 0;
        // The two indexes passed are always different, and the result must carry the first. A
        // screen that reported the other button, or the correct index regardless of the tap, would
        // fail one of the two rounds.
        const auto [type, index] = screen.Answer(right ? asked.m_correctIndex : wrong, right ? wrong : asked.m_correctIndex);
        EXPECT_EQ(type, right ? R::CORRECT : R::INCORRECT);
        EXPECT_EQ(index, right ? asked.m_correctIndex : wrong) << "the tapped index is reported";
    }
}

TEST(NumberHowToCountTestLevels, LevelTwoShowsEachChoiceAsItsGroupScaledByTheLargestAndAsksTheRightReading) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right);
        // Level 2 runs the shared group screen; its record comes back through the result.
        Screen<GroupChoiceController> screen("NumberHowToCountController2");
        ASSERT_NE(screen.controller, nullptr);
        // The shared screen can hold several kinds of question, so the record is asked for by type
        // and checked for null before it is dereferenced.
        ASSERT_NE(screen.controller->Asked<SetupData1>(), nullptr);
        const SetupData1& asked = *screen.controller->Asked<SetupData1>();
        EXPECT_FALSE(screen.controller->Labelled()) << "the groups carry no labels";
        ASSERT_EQ(screen.controller->Buttons().size(), asked.m_choicePatternMasters.size());
        int largest = 0;
        for (const auto* layout : asked.m_commonLayoutMasters) largest = std::max(largest, layout->MaxSize());
        // One scale serves every group, chosen by the largest layout: sizes 1, 2 and 3 give a
        // largest of 3 and so entry 2 of the list. The class name is passed because the template's
        // root component is the shared screen and does not bear the template's name.
        const float scale = TemplateRoot("NumberHowToCountController2", "GroupChoiceController").at("m_scales").at(static_cast<size_t>(largest - 1));
        for (size_t i = 0; i < asked.m_choicePatternMasters.size(); ++i) {
            auto* button = screen.controller->Buttons()[i];
            EXPECT_EQ(static_cast<int>(button->SpriteRenderers().size()), asked.m_choicePatternMasters[i]->Number()) << "group i counts choice i";
            for (auto* picture : button->SpriteRenderers()) EXPECT_NE(picture->sprite(), nullptr);
            EXPECT_FLOAT_EQ(button->GetNode()->LocalScale().x, scale);
        }
        // The title has one wording for two groups and another for more. A draw can yield fewer
        // choices than the level asks for, so the variant follows the question actually drawn and
        // not the level row.
        const bool two = asked.m_choicePatternMasters.size() == 2;
        const WorkRowTitle& title = ComprehensionTestSupport::ShippedLevelTitle(LevelWithTemplate("NumberHowToCountController2")->ComprehensionTestId(), two ? "two" : "many");
        // Unlike level 1, the mark is filled with the asked reading and not with the name of the
        // thing, because here the groups are the answers.
        EXPECT_EQ(screen.host.titleText,
                  ComprehensionTestSupport::FillTitleMark(title.text, "{word}", "<style=em>" + asked.m_correctPatternMaster->Text() + "</style>"));
        ASSERT_EQ(title.voices.size(), 2u);
        EXPECT_EQ(title.voices[0], "{word}") << "the asked reading is read first";
        EXPECT_EQ(screen.host.titleVoices, (std::vector<std::string>{asked.m_correctPatternMaster->VoiceFileName(), title.voices[1]}));
        const int wrong = asked.m_correctIndex == 0 ? 1 : 0;
        const auto [type, index] = screen.Answer(right ? asked.m_correctIndex : wrong, right ? wrong : asked.m_correctIndex);
        EXPECT_EQ(type, right ? R::CORRECT : R::INCORRECT);
        EXPECT_EQ(index, right ? asked.m_correctIndex : wrong);
    }
}

TEST(NumberHowToCountTestLevels, LevelFiveShowsTheThingsAndTheReadingWithOneCircleInPlaceOfTheHiddenKana) {
    Screen<NumberHowToCountController5> screen("NumberHowToCountController5");
    ASSERT_NE(screen.controller, nullptr);
    const SetupData5& asked = *screen.controller->Question();
    EXPECT_EQ(screen.controller->Pictures().size(), static_cast<size_t>(asked.m_patternMaster->Number()));
    for (auto* copy : screen.controller->Pictures()) EXPECT_NE(copy->sprite(), nullptr);
    const auto* sentence = screen.root->Find("Core/Sentence")->GetComponent<Platform::TextMesh>();
    ASSERT_NE(sentence, nullptr);
    std::string shown = sentence->text();
    const std::vector<std::string> characters = asked.m_patternMaster->TextCharacters();
    std::string before, after;
    // Splits the reading around the hidden kana, which itself adds an empty string. For さんぼん with
    // index 2 hidden, before is さん and after is ん, so the sentence must start with さん, end with ん
    // and hold the circle.
    for (int i = 0; i < static_cast<int>(characters.size()); ++i) (i < asked.m_hideIndex ? before : after) += i == asked.m_hideIndex ? "" : characters[static_cast<size_t>(i)];
    EXPECT_EQ(shown.rfind(before, 0), 0u) << shown;
    EXPECT_TRUE(shown.ends_with(after)) << shown;
    EXPECT_NE(shown.find("○"), std::string::npos) << shown;
    for (const std::string& candidate : asked.m_choiceCharacters) EXPECT_NE(screen.host.titleText.find(candidate), std::string::npos) << "the title names the candidates: " << screen.host.titleText;
    EXPECT_EQ(ChoiceIndexOf(screen.forced.ForceCorrectData()), asked.m_correctIndex);
}

// --- result cells and dialog ----------------------------------------------------------------------------

TEST(NumberHowToCountTestResultCells, EachCellShowsItsGroupAndReadingAndOpensTheDialogOfItsReadings) {
    ComprehensionTestSupport::ResultCellScreen screen;
    // The numbers lie at most 2 apart and three choices are asked, so every draw uses all of 2, 3
    // and 4. The written question further down relies on this when it looks up the layout for
    // three things.
    const L level("number_how_to_count_test_1", 3, {T::HON, T::HIKI, T::MAI}, {2, 3, 4}, false);
    const SetupData1 question = DrawQuestion1(level, nullptr);
    const ComprehensionTestWorkPatternStatus status("number_how_to_count_test_1", WorkType::KAZU, 2, false);
    auto readingAt = [&](size_t i) { return question.m_choicePatternMasters.at(i); };
    for (const char* name : {"NumberHowToCountResultCell1", "NumberHowToCountResultCell2"}) {
        const bool chosenGroup = std::string(name) == "NumberHowToCountResultCell2";
        for (int chosen = 0; chosen < static_cast<int>(question.m_choicePatternMasters.size()); ++chosen) {
            SCOPED_TRACE(std::string(name) + " tapped " + std::to_string(chosen));
            Platform::Node* cell = screen.Cell<ResultCell>(name, ChoiceIndexResultDataCreator::Create(status, chosen == question.m_correctIndex, question, chosen));
            ASSERT_NE(cell, nullptr);
            // The two cells mirror each other. With correct index 1 and tap 2, the first cell
            // pictures group 1 and names reading 2, while the second pictures group 2 and names
            // reading 1. In both, the picture or name that was not tapped comes from the correct
            // index.
            const size_t group = chosenGroup ? static_cast<size_t>(chosen) : static_cast<size_t>(question.m_correctIndex);
            const size_t named = chosenGroup ? static_cast<size_t>(question.m_correctIndex) : static_cast<size_t>(chosen);
            const std::vector<Platform::UI::Image*> copies = cell->GetComponent<ResultCell>()->Pictures();
            EXPECT_EQ(static_cast<int>(copies.size()), readingAt(group)->Number());
            for (auto* copy : copies) EXPECT_NE(copy->sprite(), nullptr);
            EXPECT_EQ(cell->Find("Name")->GetComponent<Platform::Text>()->text(), readingAt(named)->Text());
            screen.screen.Step(10);
            screen.screen.Tap(cell->Find("Button"));
            screen.screen.Settle();
            Platform::Node* parent = screen.screen.dialogParent->GetNode();
            ASSERT_EQ(parent->ChildCount(), 1) << "a tap opens the dialog";
            auto* dialog = parent->GetChild(0)->GetComponent<ResultDialog1>();
            ASSERT_NE(dialog, nullptr);
            ASSERT_EQ(dialog->NameTexts().size(), question.m_choicePatternMasters.size());
            // The dialog lists every choice in question order, whichever one was tapped and
            // whichever cell opened it.
            for (size_t i = 0; i < question.m_choicePatternMasters.size(); ++i) {
                EXPECT_EQ(dialog->NameTexts()[i]->text(), readingAt(i)->Text());
                EXPECT_EQ(static_cast<int>(dialog->GroupPictures()[i].size()), readingAt(i)->Number());
                for (auto* picture : dialog->GroupPictures()[i]) EXPECT_NE(picture->sprite(), nullptr);
            }
            // The dialog must be gone before the next round, since each round asserts exactly one
            // child under the dialog parent.
            Platform::DestroyImmediate(parent->GetChild(0));
            Platform::DestroyImmediate(cell);
        }
    }

    const HowToCountTypeNumberMaster& reading = Reading(T::HON, 3);  // さんぼん
    // Built by hand so that the expected text is known. さんぼん is さ0 ん1 ぼ2 ん3: the last argument
    // hides index 2, and the first marks candidate 1, ぼ, as correct. The layout is borrowed from
    // the choice question's entry for number 3, to match the three pictures.
    const SetupData5 written(1, {"ほ", "ぼ", "ば"}, &reading, NumberHowToCountUtils::GetSpriteMasters(reading),
                             question.m_commonLayoutMasters.at(static_cast<size_t>(std::find_if(question.m_choicePatternMasters.begin(), question.m_choicePatternMasters.end(),
                                                                                                  [](const auto* r) { return r->Number() == 3; }) -
                                                                                     question.m_choicePatternMasters.begin())),
                             2);
    struct Case {
        int chosen;
        std::string text;
    };
    // Covers a wrong and a right answer: index 0 writes ほ, index 1 writes ぼ.
    for (const Case& c : {Case{0, "さん<color=#FF0000>ほ</color>ん"}, Case{1, "さん<color=#FF0000>ぼ</color>ん"}}) {
        SCOPED_TRACE(c.chosen);
        Platform::Node* cell = screen.Cell<ResultCell5>("NumberHowToCountResultCell5", ChoiceIndexResultDataCreator::Create(status, c.chosen == 1, written, c.chosen));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->GetComponent<ResultCell5>()->Pictures().size(), 3u);
        const std::string text = cell->Find("Name")->GetComponent<Platform::Text>()->text();
        EXPECT_EQ(text.rfind("さん", 0), 0u) << text;
        // The cell shows the kana that was written, even when it is wrong, so a wrong answer reads
        // さんほん with ほ marked.
        EXPECT_NE(text.find(c.chosen == 0 ? "ほ" : "ぼ"), std::string::npos) << text;
        EXPECT_NE(text.find("color"), std::string::npos) << "the written kana is marked: " << text;
        screen.screen.Step(10);
        screen.screen.Tap(cell->Find("Button"));
        screen.screen.Settle();
        Platform::Node* parent = screen.screen.dialogParent->GetNode();
        ASSERT_EQ(parent->ChildCount(), 1);
        auto* dialog = parent->GetChild(0)->GetComponent<ResultDialog1>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->NameTexts().size(), 1u) << "the reading alone";
        // The dialog gives the full correct reading without colour marks, also after the wrong
        // answer, so the learner sees what should have been written.
        EXPECT_EQ(dialog->NameTexts()[0]->text(), "さんぼん");
        Platform::DestroyImmediate(parent->GetChild(0));
        Platform::DestroyImmediate(cell);
    }
    // A result of another record type fails with the cast error.
    EXPECT_ANY_THROW(screen.Cell<ResultCell>("NumberHowToCountResultCell1", ChoiceIndexResultDataCreator::Create(status, true, written, 0)));
    // The same mix-up the other way round: a cell for written answers is handed a choice question.
    EXPECT_ANY_THROW(screen.Cell<ResultCell5>("NumberHowToCountResultCell5", ChoiceIndexResultDataCreator::Create(status, true, question, 0)));
}

}  // namespace
}  // namespace MyProject
