// The word problems: the sentence builder over the shipped counting words, the wrong formulas and
// numbers the works offer, the load checks of the pickers, and the formula- and number-choice cores on
// their shipped templates, set up as the host does and answered by taps.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/IHasName.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ExpectRefusal.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberSubtract/SubtractRowBoard.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/WordProblemSentence/IWorkNumberAdditionSubtractSentencePatternMasterExtensionMethods.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Master/Generated/WorkNumberAdditionSentenceTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionSentence/Common/NumberAdditionSentenceUtils.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/NumberChoice.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/Common/SentencePicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore1/NumberAdditionSubtractSentenceCore1Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore11/NumberAdditionSubtractSentenceCore11Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore3/NumberAdditionSubtractSentenceCore3Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAdditionSubtract/Scripts/NumberAdditionSubtractSentenceCore/NumberAdditionSubtractSentenceCore6/NumberAdditionSubtractSentenceCore6Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractSentence/Common/NumberSubtractSentenceUtils.h"

namespace {

using namespace MyProject;
using namespace MyProject::NumberAdditionSubtractSentenceCore;
namespace Sentences = IWorkNumberAdditionSubtractSentencePatternMasterExtensionMethods;
using AdditionCoreTest::Shown;
using Core1 = NumberAdditionSubtractSentenceCore1Controller;
using Core3 = NumberAdditionSubtractSentenceCore3Controller;
using Core6 = NumberAdditionSubtractSentenceCore6Controller;
using Core11 = NumberAdditionSubtractSentenceCore11Controller;

// CoreScreen::Make appends the core's number to this path, so core 11 loads the template ending in
// "SentenceCore11". It is a std::string so that the + there joins text.
const std::string kTemplates = "Work/Common/NumberSentence/NumberAdditionSubtractSentenceCore";

// A sentence row built by hand, so a test can choose the category, format, counter and voice
// pieces without the shipped sentence tables. The id is fixed at 7, which is why the refusals
// expected further down begin with "sentence pattern 7". The picture list stays empty, because the
// tests hand the pictured thing to the builder themselves. The getters return references to the
// members, so a Pattern has to outlive whatever reads it.
struct Pattern final : IWorkNumberAdditionSubtractSentencePatternMaster {
    Pattern(int category, std::string format, HowToCountType counter, std::vector<std::string> voices)
        : category(category), format(std::move(format)), counter(counter), voices(std::move(voices)) {}
    int PatternId() const override { return 7; }
    int Category() const override { return category; }
    const std::string& SentenceFormat() const override { return format; }
    HowToCountType GetHowToCountType() const override { return counter; }
    const std::vector<std::string>& CommonSpriteIds() const override { return pictures; }
    bool IsSubtract() const override { return false; }
    const std::vector<std::string>& VoiceFileNames() const override { return voices; }
    int category;
    std::string format;
    HowToCountType counter;
    std::vector<std::string> voices;
    std::vector<std::string> pictures;
};

// The pictured thing of a sentence: its name fills placeholder {0} and its voice file opens the
// list of voices. Fixed values let the expected texts and lists below be written out in full.
struct Thing final : IHasName, IHasVoiceFileName {
    const std::string& Name() const override { return name; }
    const std::string& VoiceFileName() const override { return voice; }
    std::string name = "りんご";
    std::string voice = "thing.ogg";
};

// Scans the counting-word table for the row that matches both the counter and the number. It
// returns a reference to the row in the table, not a copy. A missing pair throws instead of giving
// a default, so a test cannot go on to compare against an empty voice name.
const HowToCountTypeNumberMaster& Word(HowToCountType counter, int number) {
    for (const auto& row : HowToCountTypeNumberMasterTable::All())
        if (row.GetHowToCountType() == counter && row.Number() == number) return row;
    throw Platform::KeyNotFoundException("no counting word " + std::to_string(number));
}

// Turns a colour into the six lowercase hex digits that a color tag carries, leaving out alpha.
// Adding 0.5 before the cast rounds to the nearest step instead of cutting down: 0.5 becomes
// 127.5, then 128, shown as 80, while 1.0 becomes 255.5 and is cut to 255, shown as ff.
std::string Hex(CommonSpriteColorType type) {
    const Platform::Color c = CommonSpriteColorTypeExtensionMethods::GetColor(type);
    // Six digits and the closing zero take seven bytes, so eight are enough as long as each
    // channel stays within 0 to 1.
    char out[8];
    std::snprintf(out, sizeof out, "%02x%02x%02x", static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f),
                  static_cast<int>(c.b * 255.0f + 0.5f));
    return out;
}

class SentenceBuilder : public ::testing::Test {
protected:
    // The shipped master tables are in place for as long as the fixture lives. Being declared
    // first, this scope is set up before the other members and released after them; googletest
    // builds a new fixture for each test.
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    Thing thing;
    // Four pieces are what category 3 needs. Categories 1 and 2 use the first three, so the same
    // list serves both kinds.
    const std::vector<std::string> four{"p0.ogg", "p1.ogg", "p2.ogg", "p3.ogg"};
};

// The voices run name, piece, left, piece, right, piece whatever the format shows; the result and the
// fourth piece only for category 3.
TEST_F(SentenceBuilder, TheVoicesFollowTheFixedOrderAndOnlyCategoryThreeSpeaksTheResult) {
    // The numbers are those of 8-3=5. The voice names are looked up in the shipped table instead
    // of written here, so the test checks their order and not their spelling.
    const std::string left = Word(HowToCountType::KO, 8).VoiceFileName(), right = Word(HowToCountType::KO, 3).VoiceFileName(),
                      result = Word(HowToCountType::KO, 5).VoiceFileName();
    // The list for categories 1 and 2. "p3.ogg" is absent although the pattern has it, so a
    // builder that spoke every piece it was given would fail here.
    const std::vector<std::string> six{"thing.ogg", "p0.ogg", left, "p1.ogg", right, "p2.ogg"};
    std::vector<std::string> eight = six;
    eight.insert(eight.end(), {result, "p3.ogg"});
    struct Case {
        int category;
        std::vector<std::string> voices;
    };
    for (const Case& c : {Case{3, eight}, Case{1, six}, Case{2, six}}) {
        // The format names its placeholders backwards, which sets the text order against the voice
        // order: the text begins with the result, "5 こ", and ends with the name, while the voices
        // still begin with the name. A builder that took the voice order from the format would be
        // caught.
        const Pattern pattern(c.category, "{3}  {2}  {1}  {0}", HowToCountType::KO, four);
        EXPECT_EQ(Sentences::GetVoiceFileNames(pattern, thing, 8, 3, 5), c.voices) << "category " << c.category;
        EXPECT_EQ(Sentences::GetSentence(pattern, thing, 8, 3, 5), "5 こ  3 こ  8 こ  りんご") << "the text follows its format";
    }
    // Equal operands read the same counting word twice.
    const Pattern pattern(1, "{1}{2}", HowToCountType::HON, four);
    // In the order name, piece, left, piece, right, piece, the left word sits at index 2 and the
    // right word at index 4. With 4 and 4 both must be present and the same, so a repeated word
    // may not be merged away.
    const std::vector<std::string> twice = Sentences::GetVoiceFileNames(pattern, thing, 4, 4, 8);
    EXPECT_EQ(twice[2], Word(HowToCountType::HON, 4).VoiceFileName());
    EXPECT_EQ(twice[4], twice[2]);
    EXPECT_EQ(Sentences::GetSentence(pattern, thing, 4, 4, 8), "4 ほん4 ほん") << "only the pattern's own counter is read";
}

TEST_F(SentenceBuilder, OnlyTheDigitsAreColouredAndTheColourlessTextIsThePlainSentence) {
    // This counter changes its reading with the number: 3 びき, 1 ぴき, 4 ひき. The counting word
    // therefore has to be looked up for each number and cannot be a fixed suffix. The format also
    // holds double spaces and a comma, which have to come through unchanged.
    const Pattern pattern(3, "{0}が  {1}、{2}で  {3}", HowToCountType::HIKI, four);
    const std::string em = Sentences::GetSentenceEm(pattern, thing, 3, 1, 4, CommonSpriteColorType::RED, CommonSpriteColorType::BLUE,
                                                    CommonSpriteColorType::GREEN);
    // The colours go to left, right and result in the order they are passed: red 3, blue 1, green
    // 4. The closing tag comes straight after the digit, so the counter word and the space before
    // it keep the text's own colour.
    EXPECT_EQ(em, "りんごが  <color=#" + Hex(CommonSpriteColorType::RED) + ">3</color> びき、<color=#" + Hex(CommonSpriteColorType::BLUE) +
                      ">1</color> ぴきで  <color=#" + Hex(CommonSpriteColorType::GREEN) + ">4</color> ひき");
    // Removing whatever stands between angle brackets must leave exactly the plain sentence. This
    // ties the two builders together: a change to spacing or counter words in one of them alone
    // fails here.
    EXPECT_EQ(std::regex_replace(em, std::regex("<[^>]*>"), ""), Sentences::GetSentence(pattern, thing, 3, 1, 4));
}

// Every failure names the pattern; the result's counting word is needed even where nothing shows it.
TEST_F(SentenceBuilder, MissingCountingWordsFewPiecesAndBadPlaceholdersFailNamingThePattern) {
    struct Case {
        Pattern pattern;
        int left, right, result;
        // Null marks a row that must go through without a refusal.
        const char* message;
    };
    // Enough for category 1, which needs three, and one short for category 3, which needs four.
    const std::vector<std::string> three{"p0.ogg", "p1.ogg", "p2.ogg"};
    // The first two rows differ only in their counter. Both give 5, 5 and 0 to a format without
    // {3}, in a category that does not speak the result; KO has a word for 0 and passes, NIN has
    // none and is refused. The third row goes past the counting words with 21. The rest cover too
    // few pieces and broken formats; an unclosed "{1" is reported with empty braces, because no
    // complete placeholder was read.
    const Case cases[] = {
        {Pattern(1, "{0}{1}{2}", HowToCountType::KO, three), 5, 5, 0, nullptr},
        {Pattern(1, "{0}{1}{2}", HowToCountType::NIN, three), 5, 5, 0, "sentence pattern 7: no counting word for counter 1 and number 0"},
        {Pattern(1, "{0}{1}{2}", HowToCountType::KO, three), 21, 1, 20, "sentence pattern 7: no counting word for counter 2 and number 21"},
        {Pattern(3, "{0}{1}{2}{3}", HowToCountType::KO, three), 2, 1, 3, "sentence pattern 7: 3 voice pieces, 4 needed"},
        {Pattern(1, "{0}{1}{2}", HowToCountType::KO, {"p0.ogg", "p1.ogg"}), 2, 1, 3, "sentence pattern 7: 2 voice pieces, 3 needed"},
        {Pattern(1, "{0}{4}", HowToCountType::KO, three), 2, 1, 3, "sentence pattern 7: placeholder {4} in \"{0}{4}\" is not one of {0} to {3}"},
        {Pattern(1, "{0}{1", HowToCountType::KO, three), 2, 1, 3, "sentence pattern 7: placeholder {} in \"{0}{1\" is not one of {0} to {3}"},
        {Pattern(1, "{0}}", HowToCountType::KO, three), 2, 1, 3, "sentence pattern 7: a lone } in \"{0}}\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.format);
        TestSupport::ExpectRefusal(
            [&] {
                // Both builders run in the same attempt and their results are dropped, so a row
                // passes as valid only if neither the text nor the voices are refused.
                Sentences::GetSentence(c.pattern, thing, c.left, c.right, c.result);
                Sentences::GetVoiceFileNames(c.pattern, thing, c.left, c.right, c.result);
            },
            c.message);
    }
}

// Writes candidates as a button would show them, so the numbers 3 and 8 with "-" become "3-8" and
// 3, 8 and 5 with "+" become "3+8=5". Sorting makes the comparison independent of the order in
// which the candidates were built.
std::vector<std::string> Texts(const std::vector<WrongNumbers>& wrongs, const std::string& symbol) {
    std::vector<std::string> out;
    for (const WrongNumbers& w : wrongs) out.push_back(ChoiceText(w, symbol));
    std::sort(out.begin(), out.end());
    return out;
}

// The wrong formula of the choice cores: never the swapped addition (also right), for a subtraction
// the swapped one, and with a result the mixed-up formulas, a subtraction's true 8-5=3 among them:
// it does not tell the sentence's story.
TEST(SentenceWrongFormulas, TheFamiliesOfferFormulasThatDoNotFitTheStory) {
    // The formulas 3+5=8 and 8-3=5 use the same three numbers, so the lists below show how the two
    // families differ. The addition row takes only its operands and works out the total, while the
    // subtraction row is given its result as well.
    const WorkNumberAddition1PatternMaster add(3, 5);
    const WorkNumberSubtract1PatternMaster sub(8, 3, 5);
    // The wrong additions put the total 8 in an operand's place. 5+3 must not appear, since it
    // would be a second right answer.
    EXPECT_EQ(Texts(NumberAdditionSentenceUtils::WrongPairs(add), "+"), (std::vector<std::string>{"3+8", "5+8", "8+3", "8+5"}));
    EXPECT_EQ(Texts(NumberSubtractSentenceUtils::WrongPairs(sub), "-"), (std::vector<std::string>{"3-8"}));
    // With a result shown, the wrong additions have 8 as an operand and end in one of the real
    // operands. 5+3=8 stays out for the same reason as above.
    EXPECT_EQ(Texts(NumberAdditionSentenceUtils::WrongTriples(add), "+"), (std::vector<std::string>{"3+8=5", "5+8=3", "8+3=5", "8+5=3"}));
    EXPECT_EQ(Texts(NumberSubtractSentenceUtils::WrongTriples(sub), "-"), (std::vector<std::string>{"3-5=8", "5-3=8", "5-8=3", "8-5=3"}));
    // 8 - 0 = 8: one triple shows as the row itself and is dropped when the wrong one is chosen.
    const auto text = [](const WrongNumbers& w) { return ChoiceText(w, "-"); };
    std::set<std::string> chosen;
    // The numbers 8, 0 and 8 give the mixed-up formulas 0-8=8, 8-0=8 and 8-8=0, and the middle one
    // reads like the right answer. The choice is random, so sixty draws make it very unlikely that
    // one of the two remaining texts never turns up; the comparison of sets demands both and
    // allows no third.
    for (int k = 0; k < 60; ++k) chosen.insert(text(ChooseWrong(NumberSubtractSentenceUtils::WrongTriples(WorkNumberSubtract1PatternMaster(8, 0, 8)), text, "8-0=8", "t")));
    EXPECT_EQ(chosen, (std::set<std::string>{"0-8=8", "8-8=0"}));
}

// A wrong formula that shows as the right one is dropped; with none left the task fails.
TEST(SentenceWrongFormulas, CandidatesShowingAsTheRightFormulaAreDroppedAndNoneLeftFails) {
    const auto text = [](const WrongNumbers& w) { return ChoiceText(w, "-"); };
    // One draw could pick 4 and 8 by luck even if 8 and 4 had been kept, so the draw is repeated.
    // The comparison is on the text shown, which is why the caller passes in the function that
    // writes it.
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(ChooseWrong({{4, 8}, {8, 4}}, text, "8-4", "t"), (WrongNumbers{4, 8})) << "8-4 shown twice would make both buttons right";
    // Swapping 5-5 gives 5-5 again, so the only candidate is dropped. The refusal starts with the
    // name passed as the last argument, which tells a maintainer which row to look at.
    const WorkNumberSubtract1PatternMaster same(5, 5, 0);
    TestSupport::ExpectRefusal([&] { ChooseWrong(NumberSubtractSentenceUtils::WrongPairs(same), text, "5-5", "row r"); },
                               "row r: every wrong formula shows as 5-5");
}

// The number buttons: the two neighbours either side that are single digits from 1, so 0 and 10
// keep two wrong numbers without showing 0 or 11; past ten the neighbours run up to 20, so a later
// mission's sum still gets three buttons.
TEST(SentenceNumberChoice, CandidatesAreTheNeighboursFromOneToNine) {
    struct Case {
        int correct;
        std::vector<int> candidates;
        size_t buttons;
    };
    // For 1 the lower neighbours 0 and -1 fall away, leaving 2 and 3. For 9 and 10 the upper ones
    // fall away, since up to a correct answer of 10 the wrong numbers stop at 9. From 11 the limit
    // is 20, so 11 offers 9, 10, 12 and 13, and 19 loses only 21. At least two candidates always
    // remain in these rows, which is what three buttons need.
    for (const Case& c : {Case{0, {1, 2}, 3}, Case{1, {2, 3}, 3}, Case{5, {3, 4, 6, 7}, 3}, Case{9, {7, 8}, 3}, Case{10, {8, 9}, 3},
                          Case{11, {9, 10, 12, 13}, 3}, Case{12, {10, 11, 13, 14}, 3}, Case{19, {17, 18, 20}, 3}, Case{20, {18, 19}, 3}}) {
        EXPECT_EQ(NumberChoice::Candidates(c.correct), c.candidates) << c.correct;
        // The wrong numbers are drawn from the candidates, so repeated draws check rules instead
        // of one fixed list: three buttons, the correct number exactly once, no duplicates, and no
        // wrong number from outside the candidates.
        for (int k = 0; k < 10; ++k) {
            std::vector<int> choices = NumberChoice::Choices(c.correct);
            EXPECT_EQ(choices.size(), c.buttons) << c.correct;
            EXPECT_EQ(std::count(choices.begin(), choices.end(), c.correct), 1) << c.correct;
            EXPECT_EQ(std::set<int>(choices.begin(), choices.end()).size(), choices.size()) << "no two buttons alike";
            for (int n : choices) {
                if (n != c.correct) {
                    EXPECT_TRUE(std::count(c.candidates.begin(), c.candidates.end(), n)) << n;
                }
            }
        }
    }
}

using AdditionRows = SentenceFamilyRows<WorkNumberAdditionSentence1Master, WorkNumberAdditionSentence1PatternMaster, WorkNumberAddition1PatternMasterTableObject>;

// The load checks: every fault that would draw without end, fail mid-mission or show what the core
// cannot is refused on the first task, naming the row.
TEST(SentencePicker, TablesACoreCannotPlayAreRefusedNamingTheRow) {
    // The task, sentence and formula rows below are made by hand, but the counting words still
    // come from the shipped tables; the last case depends on NIN having no word for 0.
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    // The label opens the task-row messages, and the two functions tell the shared check where
    // this family keeps its numbers: the totals a task may draw, and the total of a formula row.
    // The check matches one against the other.
    const AdditionRows rows{"addition word problem", [](const WorkNumberAdditionSentence1Master& t) -> const std::vector<int>& { return t.TotalNumbers(); },
                            [](const WorkNumberAddition1PatternMaster& f) { return f.TotalNumber(); }};
    const std::vector<std::string> pieces{"p0.ogg", "p1.ogg", "p2.ogg"};
    // Category 1 has a row with two pictures, category 2 a row with none, and category 3 a row
    // whose counter cannot say 0. No row has category 4. The cases below rely on these gaps.
    const PerPictureRows<WorkNumberAdditionSentence1PatternMaster> patterns(
        {WorkNumberAdditionSentence1PatternMaster(1, 1, "{0}{1}{2}", HowToCountType::KO, {"101", "102"}, pieces),
         WorkNumberAdditionSentence1PatternMaster(2, 2, "{0}{1}{2}", HowToCountType::KO, {}, pieces),
         WorkNumberAdditionSentence1PatternMaster(3, 3, "{0}{1}{2}", HowToCountType::NIN, {"1"}, pieces)});
    // These rows are 2+3=5 and 0+4=4, so totals 5 and 4 can be drawn, and 9 has no formula.
    const WorkNumberAddition1PatternMasterTableObject formulas({WorkNumberAddition1PatternMaster(2, 3), WorkNumberAddition1PatternMaster(0, 4)});
    Limits noZero;
    // A formula check answers with the text of the fault, or with an empty string when the formula
    // is fine. The text ends up after the formula in the message, as in "formula 0+4=4: an operand
    // 0".
    noZero.formulaFault = [](const IWorkNumberAdditionSubtractPatternMaster& f, const std::vector<int>&) {
        return f.FirstNumber() == 0 ? std::string("an operand 0") : std::string();
    };
    struct Case {
        WorkNumberAdditionSentence1Master task;
        Limits limits;
        const char* message;
    };
    using Task = WorkNumberAdditionSentence1Master;
    // The task's arguments are its id, its category, the totals it may draw and the operands it
    // may hide. An empty list of totals is refused, but an empty list of hide indexes is accepted.
    // Categories 2 and 4 get the same refusal, one for a row without pictures and one for having
    // no row. In the last case the fault lies between sentence and formula, so the message names
    // the sentence pattern and not the task.
    const Case cases[] = {
        {Task(1, 1, {5}, {0, 1}), {}, nullptr},
        {Task(1, 1, {}, {0}), {}, "addition word problem task row 1: no numbers to draw from"},
        {Task(2, 2, {5}, {0}), {}, "addition word problem task row 2: no sentence row with a picture of category 2"},
        {Task(3, 4, {5}, {0}), {}, "addition word problem task row 3: no sentence row with a picture of category 4"},
        {Task(4, 1, {5}, {}), {}, nullptr},
        {Task(5, 1, {5}, {0, 2}), {}, "addition word problem task row 5: hide index 2 is neither the left (0) nor the right (1) number"},
        {Task(6, 1, {9}, {0}), {}, "addition word problem task row 6: no formula row for 9"},
        {Task(7, 1, {4}, {0}), noZero, "addition word problem task row 7, formula 0+4=4: an operand 0"},
        {Task(8, 3, {4}, {0}), {}, "sentence pattern 3: no counting word for counter 1 and number 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task.TaskId());
        // The check is given a single task at a time, so a refusal can only come from the row
        // under test.
        TestSupport::ExpectRefusal([&] { rows.Check({c.task}, patterns, formulas, c.limits); }, c.message);
    }
    EXPECT_EQ(patterns.OfCategory(1).size(), 2u) << "a row with two pictures tells two stories";
    EXPECT_TRUE(patterns.OfCategory(2).empty()) << "a row without pictures tells none";
}

// Every shipped row of the choice cores, on the first and last task: the kind draws its problem from
// its own tables, shows the sentence of the drawn formula and distinct buttons, and sets the row's title.
TEST(SentenceCores, EveryShippedRowDrawsATaskItsScreenShows) {
    SubtractRowBoard::ForEachRowTask<AdditionCoreTest::Board>(
        {"NumberAdditionSubtractSentenceCore1", "NumberAdditionSubtractSentenceCore11", "NumberAdditionSubtractSentenceCore3",
         "NumberAdditionSubtractSentenceCore6"},
        {1, 2, 26, 50}, [](AdditionCoreTest::Board& board, const WorkRow& row, int) {
            // The row is loaded a second time, apart from the board, to give the title text and
            // voices that the host should have received.
            const TestSupport::ShippedWorkRow shipped(row.Id());
            EXPECT_EQ(board.host.title.text, shipped.Title({}).text);
            EXPECT_EQ(board.host.title.voiceFileNames, shipped.Title({}).voices);
            auto* sentence = board.root->Find("Sentence")->GetComponent<Platform::TextMesh>();
            EXPECT_FALSE(sentence->text().empty());
            // A set drops repeated texts while the counter does not, so the two sizes differ as
            // soon as two buttons read the same.
            std::set<std::string> shown;
            size_t count = 0;
            // Only the nodes under "Buttons" are searched, so matching components elsewhere on the
            // screen are not counted. Both button types feed the same set, and a type the core
            // does not use adds nothing.
            for (auto* button : Shown<ClickableCharacterText>(board.root->Find("Buttons"))) shown.insert(button->Text()->text()), ++count;
            for (auto* button : Shown<NumberButton>(board.root->Find("Buttons"))) shown.insert(button->NumberText()->text()), ++count;
            EXPECT_EQ(shown.size(), count) << "two buttons alike";
            // Formula cores show two buttons and number cores three. Both endings have to be
            // tested, because a name ending in "Core11" does not end in "Core1".
            EXPECT_EQ(count, row.Kind().name.ends_with("Core1") || row.Kind().name.ends_with("Core11") ? 2u : 3u);
            const std::string symbol = row.String("sign") == "minus" ? "-" : "+";
            // Plain numbers carry no sign and are skipped. A formula must contain the sign of its
            // own row, so an addition shown on a "minus" row fails.
            for (const std::string& text : shown)
                if (text.find_first_of("+-") != std::string::npos) { EXPECT_NE(text.find(symbol), std::string::npos) << text; }
        });
}

// A core set up on its shipped template with the row the host hands it and a shipped sentence row.
struct CoreScreen {
    // Creates the core from its template, loads the named row and attaches it to the board's setup
    // data. It has to come first: FirstSentence reads the row kept in work, and the cores are set
    // up with data.
    template <class Core>
    Core* Make(int core, const std::string& patternId) {
        Core* made = board.Make<Core>(kTemplates + std::to_string(core));
        work = std::make_unique<TestSupport::ShippedWorkRow>(patternId);
        data = work->Attach(board.Setup());
        return made;
    }
    // Loads the sentence table named by the current row and returns its first row of the category,
    // throwing when there is none. The template parameter hides the Pattern struct above.
    template <class Pattern>
    const Pattern& FirstSentence(int category) {
        // Keeps the table alive after the function returns, since the result is a reference into
        // it. There is one such table for each row type, shared by all CoreScreens, and the next
        // call for the same type replaces it; do not count on an earlier reference after that.
        static std::shared_ptr<MasterTableObject<Pattern>> table;
        table = Pattern::LoadTableObject(work->Row().TablePath("sentences"));
        for (const Pattern& row : table->All())
            if (row.Category() == category) return row;
        throw Platform::KeyNotFoundException("no sentence row of category " + std::to_string(category));
    }
    // Collected anew on each call, so the result reflects what is shown at that moment.
    std::vector<ClickableCharacterText*> FormulaButtons() { return Shown<ClickableCharacterText>(board.root->Find("Buttons")); }
    // Finds a button by its text, since its place on the screen is not fixed for the tests. The
    // result is null when no button shows that text.
    ClickableCharacterText* FormulaButton(const std::string& text) {
        for (auto* b : FormulaButtons())
            if (b->Text()->text() == text) return b;
        return nullptr;
    }

    // Declared first so that it is destroyed last, after the row and the setup data that was
    // attached to its host.
    AdditionCoreTest::Board board;
    std::unique_ptr<TestSupport::ShippedWorkRow> work;
    // Has a null host until Make replaces it.
    WorkMixPatternSetupData data{nullptr, WorkId("none"), MissionNumber(1), 1, 1, false, false};
};

// 8 - 3 in the subtraction work of core 1: its own formula and the swapped one; the sentence tells
// the story of the drawn picture and its button's voices read it in the fixed order; a wrong tap is
// one miss, the right one turns red with its checkmark and ends the task after a second.
TEST(SentenceCores, SubtractionEightMinusThreeOffersThreeMinusEightAndIsJudgedByItsText) {
    CoreScreen screen;
    auto* core = screen.Make<Core1>(1, "number_subtract_sentence_1_1");
    const auto& pattern = screen.FirstSentence<WorkNumberSubtractSentence1PatternMaster>(1);
    const WorkNumberSubtract1PatternMaster formula(8, 3, 5);
    // For 8-3 the only wrong pair is 3-8, so this random choice has a single outcome and the
    // button texts can be written out below.
    const WrongNumbers wrong = ChooseWrong(NumberSubtractSentenceUtils::WrongPairs(formula), [](const WrongNumbers& w) { return ChoiceText(w, "-"); },
                                           "8-3", "t");
    auto setup = core->SetupAsync(screen.data, formula, pattern, wrong[0], wrong[1]);
    // Setup runs as a task; the screen may be inspected only once it has finished.
    screen.board.Await(setup);

    std::vector<std::string> texts;
    for (auto* b : screen.FormulaButtons()) texts.push_back(b->Text()->text());
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"3-8", "8-3"}));
    const SentenceScreen& sentence = core->Choice().Screen();
    // An assertion that ends the test, because the picture is dereferenced just below. The picture
    // is drawn by the core, so its name and voice are read back from the screen instead of being
    // fixed here.
    ASSERT_NE(sentence.Picture(), nullptr);
    EXPECT_EQ(screen.board.root->Find("Sentence")->GetComponent<Platform::TextMesh>()->text(), Sentences::GetSentence(pattern, *sentence.Picture(), formula));
    // A category 1 sentence speaks six files: the name, then the pieces around the words for 8 and
    // 3. The result 5 is not spoken.
    EXPECT_EQ(sentence.VoiceFileNames(),
              (std::vector<std::string>{sentence.Picture()->VoiceFileName(), pattern.VoiceFileNames()[0], Word(pattern.GetHowToCountType(), 8).VoiceFileName(),
                                        pattern.VoiceFileNames()[1], Word(pattern.GetHowToCountType(), 3).VoiceFileName(), pattern.VoiceFileNames()[2]}));
    EXPECT_EQ(screen.board.host.title.text, screen.work->Title({}).text) << "the subtraction title";

    screen.board.Tap(screen.FormulaButton("3-8")->GetNode());
    EXPECT_EQ(screen.board.host.Misses(), 1);
    EXPECT_EQ(screen.board.host.Rights(), 0);
    EXPECT_EQ(screen.FormulaButtons().size(), 2u) << "the buttons stay";
    ClickableCharacterText* right = screen.FormulaButton("8-3");
    Platform::UITestInput::Tap(right->GetNode());
    // Time moves in two steps around the one-second wait: after 0.5 s the checkmark is already
    // showing but nothing has been counted, and after another 0.7 s, 1.2 s in all, the answer has
    // been.
    screen.board.Seconds(0.5f);
    EXPECT_EQ(screen.board.host.Rights(), 0) << "the task ends a second after the right tap";
    EXPECT_TRUE(right->Checkmark()->GetNode()->ActiveSelf());
    screen.board.Seconds(0.7f);
    EXPECT_EQ(screen.board.host.Rights(), 1);
    EXPECT_TRUE(screen.board.host.blockedAtRightAnswer) << "the answer holds the tap block until it is judged";
}

// The formula with its result: both buttons carry a result, only the formula row's text is right.
TEST(SentenceCores, TheFormulaWithItsResultIsRightOnlyAsTheRowsOwn) {
    CoreScreen screen;
    auto* core = screen.Make<Core11>(11, "number_subtract_sentence_11_1");
    const auto& pattern = screen.FirstSentence<WorkNumberSubtractSentence1PatternMaster>(3);
    // The last three numbers are the wrong formula, 2-5=3. It shares the result 3 with the right
    // one, 5-2=3, so only the order of the operands tells the buttons apart.
    auto setup = core->SetupAsync(screen.data, WorkNumberSubtract1PatternMaster(5, 2, 3), pattern, 2, 5, 3);
    screen.board.Await(setup);
    // Six files as in the other categories, then the word for the result and the fourth piece.
    EXPECT_EQ(core->Choice().Screen().VoiceFileNames().size(), 8u) << "category 3 speaks the result";
    ASSERT_NE(screen.FormulaButton("2-5=3"), nullptr);
    screen.board.Tap(screen.FormulaButton("2-5=3")->GetNode());
    EXPECT_EQ(screen.board.host.Misses(), 1);
    screen.board.Tap(screen.FormulaButton("5-2=3")->GetNode());
    screen.board.Seconds(1.2f);
    EXPECT_EQ(screen.board.host.Rights(), 1);
}

// Core 3 hides the operand of the allowed index under the box; core 6 asks the result. A wrong number
// is one miss; the right one fills the "?" in red and ends the task after the read-out.
TEST(SentenceCores, TheNumberChoiceHidesTheAllowedNumberAndFillsTheQuestionWhenRight) {
    struct Case {
        int core;
        const char* row;
        std::vector<int> hide;
        int correct;
    };
    // The formula is 3+2=5 throughout. Hiding index 1 asks for 2, hiding index 0 asks for 3, and
    // an empty list also asks for 3; core 6 hides no operand and asks for the total, 5.
    for (const Case& c : {Case{3, "number_addition_sentence_3_1", {1}, 2}, Case{3, "number_addition_sentence_3_1", {0}, 3},
                          Case{3, "number_addition_sentence_3_1", {}, 3}, Case{6, "number_addition_sentence_6_1", {}, 5}}) {
        SCOPED_TRACE(std::string(c.row) + " hides " + std::to_string(c.correct));
        // A new screen for each case, so the host's counts of misses and right answers start again
        // from zero.
        CoreScreen screen;
        const WorkNumberAddition1PatternMaster formula(3, 2);
        // The two cores have different types, so the branches keep only what the shared steps
        // need: the running setup and the number choice. The choice pointer leads into the core,
        // so it is valid only while this screen exists.
        Platform::Task<> setup;
        const NumberChoice* choice = nullptr;
        if (c.core == 3) {
            auto* core = screen.Make<Core3>(3, c.row);
            setup = core->SetupAsync(screen.data, formula, screen.FirstSentence<WorkNumberAdditionSentence1PatternMaster>(1), c.hide);
            choice = &core->Choice();
        } else {
            auto* core = screen.Make<Core6>(6, c.row);
            setup = core->SetupAsync(screen.data, formula, screen.FirstSentence<WorkNumberAdditionSentence1PatternMaster>(1));
            choice = &core->Choice();
        }
        screen.board.Await(setup);
        Platform::Node* formulaNode = screen.board.root->Find("Formula");
        if (c.core == 3) {
            // No hide index hides the left operand.
            const char* hidden = c.hide.empty() || c.hide[0] == 0 ? "Left" : "Right";
            // The question box has to stand at the same x as the operand it covers.
            EXPECT_FLOAT_EQ(formulaNode->Find("QuestionBase")->LocalPosition().x, formulaNode->Find(hidden)->LocalPosition().x);
        }
        EXPECT_EQ(choice->Correct(), c.correct);
        // The loop runs on without a break and ends with the last wrong button shown; any of them
        // would do.
        NumberButton* wrong = nullptr;
        for (NumberButton* b : Shown<NumberButton>(screen.board.root))
            if (b->NumberText()->text() != std::to_string(c.correct)) wrong = b;
        ASSERT_NE(wrong, nullptr);
        screen.board.Tap(wrong->GetNode());
        EXPECT_EQ(screen.board.host.Misses(), 1);
        NumberButton* right = AdditionCoreTest::ButtonShowing(screen.board.root, c.correct);
        ASSERT_NE(right, nullptr);
        Platform::UITestInput::Tap(right->GetNode());
        // The task ends after the read-out, so the test waits for the answer to be counted instead
        // of for a fixed time. The limit of 1200 keeps it from waiting forever.
        ASSERT_TRUE(screen.board.engine.RunUntil([&] { return screen.board.host.Rights() == 1; }, 1200));
        // The question mark sits in a different box for each core: over the hidden operand in core
        // 3, in the result's place in core 6. After the right tap it must show the number itself.
        Platform::Node* box = formulaNode->Find(c.core == 3 ? "QuestionBase" : "Result");
        EXPECT_EQ(box->Find("Question")->GetComponent<Platform::TextMesh>()->text(), std::to_string(c.correct));
    }
}

}  // namespace
