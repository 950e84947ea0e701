/*
 * Tests the subject sentence levels at three depths: the wording of a row, the level screens, and
 * the result cells with their dialog. The wording test uses a hand-made row, while the cell test
 * takes the first shipped row and builds the expected text from that row's own fields. The screen
 * test puts a host with failing voices between the level and the recording host, so a lost answer
 * shows up as an empty answer list. The sentence opens with the subject, followed by the particle
 * and the verb.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/UI/CharTween/IWorkVoicePlayer.h"
#include "ComprehensionTest/Common/SentenceWord/SentenceWordLevels.h"
#include "ComprehensionTest/Pattern/1.Moji/SentenceSubject/Scripts/SetupData/SentenceSubjectSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Text/Text.h"
#include "Tests/ComprehensionTest/SentenceWord/SentenceWordFinder.h"
#include "Tests/ComprehensionTest/SentenceWord/SentenceWordTesting.h"

namespace MyProject {
namespace {

using namespace SentenceSubject;
using SentenceWord::Form;
using SentenceWord::Row;
using SentenceWord::RowPtr;
using R = ComprehensionTestAnswerResultType;
using ComprehensionTestSupport::Board;
using ComprehensionTestSupport::CellScreen;
using SentenceWordTesting::Screen;

constexpr const char* kSource = "subject";
constexpr const char* kLevels = "Master/comprehension_test_sentence_subject_level";
constexpr const char* kPatterns = "Master/work_sentence_subject_1_pattern";

std::string Red(const std::string& text) { return ColorTagExtensionMethods::MarkAsRed(text); }

// m_source has to be set by hand, since the tests reach the wording and the choices through it.
// The single wrong word keeps the set of choices predictable.
Row Fixture() {
    Row row;
    row.m_patternId = 1;
    row.m_word = "いぬ";
    row.m_wrongs = {"ねこ"};
    row.m_parts = {"が", "はしる"};
    row.m_source = &SentenceWord::FindSource(kSource);
    return row;
}

TEST(SentenceSubjectRows, TheShippedRowsPassTheLoadCheckAndEveryVoiceALevelPlaysIsSpoken) {
    Board board;
    SentenceWordTesting::ExpectShipped({kSource, kLevels, kPatterns, "sentence_subject", "SentenceSubject", {138, 139, 158}});
}

TEST(SentenceSubjectRows, EachPlaceShowsTheSentenceInItsOwnShape) {
    const Row row = Fixture();
    struct Case {
        Form form;
        std::string word, sentence;
    };
    // The word is passed in already coloured, so the source adds the spacing and breaks: Choice
    // keeps one line with two spaces before the verb, while Card, Cell and Dialog break the line
    // there.
    const Case cases[] = {
        {Form::Choice, Red("いぬ"), Red("いぬ") + "が  はしる"},
        {Form::Card, Red("ねこ"), Red("ねこ") + "が\nはしる"},
        {Form::Cell, Red("ねこ"), Red("ねこ") + "が\nはしる"},
        {Form::Dialog, Red("いぬ"), Red("いぬ") + "が\nはしる"},
        // The written subject stands two spaces before its particle in the cell only.
        {Form::CellWrite, Red("ね") + "ぬ", Red("ね") + "ぬ  が\nはしる"},
    };
    for (const Case& c : cases) EXPECT_EQ(row.m_source->sentence(row, c.form, c.word), c.sentence);
    // Index 1 counts characters, not bytes: いぬ keeps い and loses ぬ to X. This text has no red tag
    // and no spaces before the particle.
    EXPECT_EQ(SentenceWord::WrittenSentence(row, 1, "X"), "いXが\nはしる");
    EXPECT_EQ(SentenceWord::CircleIndex(row, 1), 1) << "the subject opens the sentence";
    for (const int count : {2, 3, 5}) {
        std::set<std::string> choices;
        // The set drops order and repeats, so this checks which words are offered, not how many
        // entries come back.
        for (const std::string& word : row.m_source->choices(row, count)) choices.insert(word);
        EXPECT_EQ(choices, (std::set<std::string>{"いぬ", "ねこ"})) << "always the two subjects, whatever the choice count " << count;
    }
}

// A voice player whose every voice fails, as a missing file would.
class BrokenVoices final : public IWorkVoicePlayer {
public:
    Platform::Task<> Task() override { co_return; }
    float Length() const override { return 0; }
    // The unreachable co_return makes this a coroutine, so the exception is raised inside the
    // coroutine body and goes to its promise, instead of leaving the call as from a plain
    // function.
    Platform::Task<float> PlayAsync(std::vector<std::string>, bool) override {
        throw Platform::InvalidOperationException("no voice");
        co_return 0;
    }
    Platform::Task<float> PlayAsync(std::string, bool) override {
        throw Platform::InvalidOperationException("no voice");
        co_return 0;
    }
    void Stop() override {}
};

// The board's host with the broken voices.
class BrokenVoiceHost final : public IComprehensionTestWorkScene {
public:
    explicit BrokenVoiceHost(ComprehensionTestSupport::Host& host) : m_host(host) {}
    bool IsPreview() const override { return false; }
    Platform::Camera* Camera() const override { return nullptr; }
    bool IsOpenDialog() const override { return false; }
    // The getter is const but hands out a non-const pointer, which is why m_voices is mutable.
    IWorkVoicePlayer* WorkVoicePlayer() const override { return &m_voices; }
    using IComprehensionTestWorkScene::Answer;
    // Answers pass through to the wrapped host, where the test reads them back from host.answers.
    Platform::Task<> Answer(ComprehensionTestAnswerResultType type, ComprehensionTestResultPtr result, std::function<Platform::Task<>()> fade) override {
        return m_host.Answer(type, std::move(result), std::move(fade));
    }
    void SetTitleText(const std::string& title, const std::vector<std::string>& voices) override { m_host.SetTitleText(title, voices); }
    Platform::Task<> OpenChildCloseDialogAsync(const std::string& message) override { return m_host.OpenChildCloseDialogAsync(message); }

private:
    // Not owned: the wrapped host has to outlive this object, as it does in the test by being
    // declared first.
    ComprehensionTestSupport::Host& m_host;
    mutable BrokenVoices m_voices;
};

TEST(SentenceSubjectLevels, ARightAnswerReachesTheSceneEvenWhenItsVoiceFails) {
    // Controller5 is absent because it is answered by writing a character, not by tapping a
    // choice.
    for (const char* templateName : {"SentenceSubjectController1", "SentenceSubjectController2", "SentenceSubjectController4"}) {
        SCOPED_TRACE(templateName);
        ComprehensionTestSupport::Host host;
        BrokenVoiceHost broken(host);
        Screen screen(templateName, &broken);
        ASSERT_TRUE(screen.ready);
        Platform::Node* right = SentenceWordFinders::Choice(screen.root, true);
        ASSERT_NE(right, nullptr);
        right->GetComponent<ButtonEvent>()->Click();
        // A screen that let the voice's exception end its sequence would record nothing. The limit
        // turns that into a failure instead of an endless wait.
        ASSERT_TRUE(screen.board.engine.RunUntil([&] { return !host.answers.empty(); }, 200'000)) << "the test would never end";
        EXPECT_EQ(host.answers[0].type, R::CORRECT);
        screen.board.engine.Step(10);
        EXPECT_FALSE(TapBlocker::IsBlock());
    }
}

TEST(SentenceSubjectResultCells, TheCellsShowTheChosenSubjectAndTheDialogTheRightOne) {
    Board board;
    const SentenceWord::Tables tables = SentenceWord::LoadTables(kSource, kLevels, kPatterns);
    // The row lives inside the table, so the pointer is built from the table and the address of
    // its first row. The lines below need that row to have at least one wrong word and two parts.
    const RowPtr asked(tables.rows, &(*tables.rows)[0]);
    const ComprehensionTestWorkPatternStatus status("sentence_subject_1", WorkType::MOJI, 1, false);
    const std::string& wrong = asked->m_wrongs[0];
    const std::string ending = asked->m_parts[0] + "\n" + asked->m_parts[1];
    const std::string first = Sorvel::StringExtensionMethods::SplitByOneCharacter(wrong).front();
    // substr counts bytes, so the byte length of the first character is the offset: in UTF-8 い
    // takes three bytes, and いぬ leaves ぬ.
    const std::string rest = asked->m_word.substr(Sorvel::StringExtensionMethods::SplitByOneCharacter(asked->m_word).front().size());
    const SetupData1 one(0, {asked->m_word, wrong}, asked);
    // The written question holds single characters, the right one at index 0 and the wrong word's
    // first at index 1, with place 0 hidden.
    const SetupData5 five(0, {Sorvel::StringExtensionMethods::SplitByOneCharacter(asked->m_word).front(), first}, asked, 0);
    struct Case {
        const char* cell;
        ComprehensionTestResultPtr result;
        std::string sentence;
    };
    // Both results choose index 1, the wrong entry. With いぬ asked and ねこ wrong, the first cell
    // would open with a red ねこ, the second with a red ね followed by ぬ and two spaces.
    const Case cases[] = {
        {"SentenceSubjectResultCell1", ChoiceIndexResultDataCreator::Create(status, false, one, 1), Red(wrong) + ending},
        {"SentenceSubjectResultCell5", ChoiceIndexResultDataCreator::Create(status, false, five, 1), Red(first) + rest + "  " + ending},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        // A new screen for each case, so the single child counted below is this case's dialog and
        // not one left from the last.
        CellScreen screen;
        Platform::Node* cell = screen.Cell(c.cell, c.result);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Find("Name")->GetComponent<Platform::Text>()->text(), c.sentence);
        screen.screen.Step(10);
        screen.screen.Tap(cell);
        screen.screen.Settle();
        Platform::Node* parent = screen.screen.dialogParent->GetNode();
        ASSERT_EQ(parent->ChildCount(), 1);
        auto* dialog = parent->GetChild(0)->GetComponent<SentenceWord::ResultDialog1>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->NameTexts().size(), 1u);
        // Both cases expect the same dialog text: the right subject in red, whatever was chosen,
        // without the written cell's two spaces before the particle.
        EXPECT_EQ(dialog->NameTexts()[0]->text(), Red(asked->m_word) + ending);
    }
}

}  // namespace
}  // namespace MyProject
