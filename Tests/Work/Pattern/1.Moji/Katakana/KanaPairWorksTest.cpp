// The same-reading kana works on their shipped templates and rows: what each draws from its task row,
// what it hands its core, the rows it refuses, the line work's two forms and the writing work's texts.
#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaTaskMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/WorkMojiExcludeCommonSpriteIds.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringHiraganaKatakanaExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectKatakana/SelectKatakanaController.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectPairHiragana/SelectPairHiragana4/SelectPairHiragana4Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectPairHiragana/SelectPairHiragana5/SelectPairHiragana5Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectPairKatakana/SelectPairCardsController.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectPairKatakana/SelectPairChoiceController.h"
#include "Work/Scripts/Pattern/1.Moji/Katakana/SelectPairKatakana/SelectPairDragController.h"

namespace MyProject {
namespace {

using KanaCoreTest::KanaCoreBoard;
using TestSupport::ShippedWorkRow;
namespace Kana = Sorvel::StringHiraganaKatakanaExtensionMethods;

struct Board : KanaCoreBoard {
    // The signal starts a new work scene with each board. Tests that want several draws without a
    // repeat must therefore keep one board for all of them, as a board made inside the loop would
    // start a scene each time.
    Board() { Sorvel::MessageBroker::Send(InitializeWorkSceneSignal{}); }
    // The setup data of a work of the shipped catalogue (its missions decide the rows it owns), or of
    // a work without missions, which owns the whole task table.
    WorkMixPatternSetupData Data(const ShippedWorkRow& row, int taskId, int mission = 1, const char* workId = "W_KANA_PAIR_TEST") const {
        // The mission number counts as well as the task id: together with the work id it decides
        // which rows the work owns, and SelectKatakana shows its hint by it.
        return row.Attach(WorkMixPatternSetupData(host.get(), WorkId(workId), MissionNumber(mission), taskId, 1, false, true));
    }
    template <class T>
    T* Run(const char* templatePath, const WorkMixPatternSetupData& data) {
        // The setup is awaited before the work is returned, so a test can read texts, cards and
        // the host's title at once.
        T* work = Place<T>(templatePath);
        Await(work->SetupAsync(data));
        return work;
    }
};

// Keeps the order of the cards on the screen, which tests must not rely on: they count, search or
// sort the result.
std::vector<std::string> TextsOf(const std::vector<DraggableTextCard*>& cards) {
    std::vector<std::string> out;
    for (DraggableTextCard* card : cards) out.push_back(card->CharacterText()->text());
    return out;
}

TEST(SelectKatakana, TheTaskIdNumbersTheRightCardAndTheHintRunsInTheFirstTaskOfTheFirstMissionOnly) {
    struct Case { int taskId; int mission; const char* correct; const char* sample; bool hint; };
    // The first three cases change one thing at a time: the second differs from the first in the
    // mission only, the third in the task only, and both lose the hint. Task 46 is the upper end
    // of the numbering.
    for (const Case& c : {Case{1, 1, "ア", "あ", true}, Case{1, 2, "ア", "あ", false}, Case{2, 1, "イ", "い", false}, Case{46, 10, "ン", "ん", false}}) {
        Board board;
        const ShippedWorkRow row("select_katakana_1");
        auto* work = board.Run<SelectKatakana::SelectKatakanaController>("Work/SelectKatakana", board.Data(row, c.taskId, c.mission));
        const auto* core = work->m_coreController.Get();
        EXPECT_EQ(core->Sample(), c.sample) << "task " << c.taskId;
        const std::vector<std::string> cards = TextsOf(core->Cards());
        ASSERT_EQ(cards.size(), 3u);
        EXPECT_EQ(std::count(cards.begin(), cards.end(), c.correct), 1);
        // Three different texts, one of them the right one, leave two distinct wrong cards.
        EXPECT_EQ(std::set<std::string>(cards.begin(), cards.end()).size(), 3u) << "two other katakana";
        for (const std::string& kana : cards) EXPECT_TRUE(KatakanaUtils::IsKatakana(kana)) << kana;
        EXPECT_EQ(core->m_dragTutorial->IsPlaying(), c.hint) << "task " << c.taskId << " mission " << c.mission;
    }
}

TEST(SelectKatakana, AMissionTaskThatNumbersNoKatakanaIsRefused) {
    // The shipped missions hold 1 to 46 only; a work that played 47 would ask for a katakana that is not there.
    Board board;
    const ShippedWorkRow row("select_katakana_1");
    auto* work = board.Place<SelectKatakana::SelectKatakanaController>("Work/SelectKatakana");
    // GetResult throws the failure held by the setup's task, so it reaches the expectation here.
    // 47 and 0 are the first numbers outside 1 to 46 on either side.
    EXPECT_THROW(work->SetupAsync(board.Data(row, 47)).GetResult(), MasterDataException);
    EXPECT_THROW(work->SetupAsync(board.Data(row, 0)).GetResult(), MasterDataException);
}

TEST(SelectPairDrag, TheCardsAreKanaOfTheRowInTheAnswersScriptAndTheSampleIsTheRightOnesPair) {
    struct Case { const char* patternId; const char* workId; bool isKatakana; };
    // One controller and one template serve both directions; the pattern's row alone decides the
    // script of the cards.
    for (const Case& c : {Case{"select_pair_katakana_1_1", "select_pair_katakana_1", true}, Case{"select_pair_hiragana_1_1", "select_pair_hiragana_1", false}}) {
        Board board;
        const ShippedWorkRow row(c.patternId);
        auto* work = board.Run<SelectPairKatakana::SelectPairDragController>("Work/SelectPairDrag", board.Data(row, 2, 2, c.workId));
        const auto* core = work->m_coreController.Get();
        const std::vector<std::string> line{"カ", "キ", "ク", "ケ", "コ"};
        // The line is written once in katakana and converted for the hiragana work, so both cases
        // are held to the same five kana of task 2.
        const std::vector<std::string> script = c.isKatakana ? line : Kana::ToHiragana(line);
        const std::vector<std::string> cards = TextsOf(core->Cards());
        ASSERT_EQ(cards.size(), 3u);
        for (const std::string& kana : cards) EXPECT_NE(std::find(script.begin(), script.end(), kana), script.end()) << c.patternId << " " << kana;
        // The sample is turned into the script of the cards before it is counted: for the hiragana
        // work a sample "カ" needs exactly one card "か".
        const std::string right = c.isKatakana ? Kana::ToKatakana(core->Sample()) : Kana::ToHiragana(core->Sample());
        EXPECT_EQ(std::count(cards.begin(), cards.end(), right), 1) << c.patternId;
        EXPECT_FALSE(core->m_dragTutorial->IsPlaying()) << "the hint belongs to task 1";
    }
}

TEST(SelectPairCards, TheLineAIsFiveKatakanaCardsOverItsHiraganaPanelsInRowOrder) {
    Board board;
    const ShippedWorkRow row("select_pair_katakana_2_1");
    auto* work = board.Run<SelectPairKatakana::SelectPairCardsController>("Work/SelectPairCards", board.Data(row, 1, 1, "select_pair_katakana_2"));
    const auto* core = work->m_coreController.Get();
    std::vector<std::string> panels;
    for (const auto* panel : core->Panels()) panels.push_back(panel->Character());
    // The panels are compared unsorted, because their row order is part of what is tested.
    EXPECT_EQ(panels, (std::vector<std::string>{"あ", "い", "う", "え", "お"}));
    std::vector<std::string> cards = TextsOf(core->Cards());
    // The order of the cards is left open, so they are sorted first. Byte order of UTF-8 puts
    // these five katakana in their usual order.
    std::sort(cards.begin(), cards.end());
    EXPECT_EQ(cards, (std::vector<std::string>{"ア", "イ", "ウ", "エ", "オ"}));
}

TEST(SelectPairCards, ATaskRowWithMoreKanaThanColoursIsRefusedNamingIt) {
    // A work without missions owns the whole table, the row of all 46 katakana with it.
    Board board;
    const ShippedWorkRow row("select_pair_hiragana_2_1");
    auto* work = board.Place<SelectPairKatakana::SelectPairCardsController>("Work/SelectPairCards");
    try {
        // Task 1 is the one asked for, yet the error must name task 11: the setup checks all the
        // rows the work owns, not just the one it is about to play. The default work id is kept
        // here because it has no missions.
        work->SetupAsync(board.Data(row, 1)).GetResult();
        // Reached only if nothing was thrown. An exception of another type is not caught below and
        // fails the test too.
        FAIL() << "the all-katakana row was taken";
    } catch (const MasterDataException& error) {
        EXPECT_NE(std::string(error.what()).find("task 11"), std::string::npos) << error.what();
    }
}

TEST(SelectPairChoice, OverOneMissionTheSamplesOfAFiveKanaRowAreAllDifferent) {
    Board board;
    const ShippedWorkRow row("select_pair_hiragana_3_1");
    std::set<std::string> samples;
    // Five setups on one board are five draws of one scene. The row has five kana, so draws
    // without a repeat must use up the whole row, which the set after the loop shows.
    for (int task = 0; task < 5; ++task) {
        auto* work = board.Run<SelectPairKatakana::SelectPairChoiceController>("Work/SelectPairChoice",
                                                                               board.Data(row, 3, 3, "select_pair_hiragana_3"));
        const auto* core = work->m_coreController.Get();
        const std::string sample = core->m_sampleText->text();
        EXPECT_TRUE(KatakanaUtils::IsKatakana(sample)) << sample;
        // Sample and answer are in opposite scripts: a sample "サ" asks for "さ", and the other
        // choices come from the same hiragana line.
        EXPECT_EQ(core->CorrectCharacter(), Kana::ToHiragana(sample));
        for (const std::string& kana : core->Characters()) {
            const std::vector<std::string> line{"さ", "し", "す", "せ", "そ"};
            EXPECT_NE(std::find(line.begin(), line.end(), kana), line.end()) << kana;
        }
        samples.insert(sample);
    }
    EXPECT_EQ(samples, (std::set<std::string>{"サ", "シ", "ス", "セ", "ソ"}));
}

// The katakana is turned into its reading and only the first place of that reading is replaced. In
// "ばなな" ナ gives な, the second character becomes ま and the third stays, so the result is "ばまな". In
// "あんぱん" the last ん stays likewise.
TEST(SelectPairHiragana4, TheWrongFormChangesOnlyTheFirstKanaOfTheReadingAndKeepsTheLongVowelMark) {
    struct Case { const char* correct; const char* katakana; const char* replacement; const char* wrong; };
    for (const Case& c : {Case{"ばなな", "ナ", "ま", "ばまな"}, Case{"らーめん", "メ", "か", "らーかん"}, Case{"こあら", "コ", "そ", "そあら"},
                          Case{"あんぱん", "ン", "い", "あいぱん"}})
        EXPECT_EQ(SelectPairHiragana4::SelectPairHiragana4Controller::WrongForm(c.correct, c.katakana, c.replacement), c.wrong) << c.correct;
    // き does not occur in "ばなな". Returning the word unchanged would put the correct form on the
    // screen twice, so this must throw.
    EXPECT_THROW(SelectPairHiragana4::SelectPairHiragana4Controller::WrongForm("ばなな", "キ", "ま"), std::exception);
}

TEST(SelectPairHiragana4, ThePicturesOfAKanaHoldItInTheirKatakanaNameAndHaveShortHiraganaNames) {
    for (const char* katakana : {"ア", "ン", "ヌ"}) {
        // The second argument is the greatest length of the hiragana name, counted in characters.
        const auto candidates = SelectPairHiragana4::SelectPairHiragana4Controller::Candidates(katakana, 4);
        EXPECT_FALSE(candidates.empty()) << katakana;
        for (const CommonSpriteMaster* picture : candidates) {
            EXPECT_NE(picture->KatakanaName().find(katakana), std::string::npos) << picture->KatakanaName();
            // The name is split before it is counted, because size() of the string would give
            // bytes: four hiragana are twelve bytes in UTF-8.
            EXPECT_LE(Sorvel::StringExtensionMethods::SplitByOneCharacter(picture->Name()).size(), 4u) << picture->Name();
            EXPECT_TRUE(WorkMojiExcludeCommonSpriteIds::IsUse(*picture)) << picture->Name();
        }
    }
    // A kana without a picture gives an empty list, not an exception, even with the wider limit of
    // 6.
    EXPECT_TRUE(SelectPairHiragana4::SelectPairHiragana4Controller::Candidates("ヲ", 6).empty()) << "no name holds ヲ";
}

struct LineBoard : Board {
    void Setup(int taskId = 1) {
        // The task id is passed as the mission number too, so task 6 is played in mission 6. A
        // mission that does not hold the task would not own its row.
        work = Run<SelectPairHiragana4::SelectPairHiragana4Controller>("Work/SelectPairHiragana4", Data(row, taskId, taskId, "select_pair_hiragana_4"));
    }
    // Finds a dot by the text beside it, since the side on which the correct form stands is not
    // assumed. A text shown by no panel fails the test.
    Platform::Node* DotOf(const std::string& text) const {
        for (const char* panel : {"LeftPanel", "RightPanel1", "RightPanel2"})
            if (task->Find(std::string(panel) + "/Body/Text")->GetComponent<Platform::TextMesh>()->text() == text)
                return task->Find(std::string(panel) + "/Dot");
        // ADD_FAILURE is used because the fatal assertions of GoogleTest return without a value
        // and do not compile in a function that returns a pointer.
        ADD_FAILURE() << "no panel " << text;
        return nullptr;
    }
    void Line(const std::string& from, const std::string& to) {
        const glm::vec2 start = At(DotOf(from)), end = At(DotOf(to));
        std::vector<glm::vec2> path;
        // The stroke moves in six even steps and ends exactly on the target dot: from x 0 to x 60
        // the path is 10, 20, 30, 40, 50, 60. The start is passed separately, so it is not
        // repeated in the path.
        for (int k = 1; k <= 6; ++k) path.push_back(start + (end - start) * (static_cast<float>(k) / 6.0f));
        Stroke(start, path);
    }
    // Members are built after the base, so the row is read once the board stands, the same order
    // as in the tests that hold both as locals.
    const ShippedWorkRow row{"select_pair_hiragana_4_1"};
    // Null until Setup has run, which a test must call before Line or any check on the work.
    SelectPairHiragana4::SelectPairHiragana4Controller* work = nullptr;
};

TEST(SelectPairHiragana4, TheNameIsShownWithItsHiraganaFormAndOneFormWithAKanaChanged) {
    for (int taskId : {1, 6, 10}) {
        LineBoard board;
        board.Setup(taskId);
        const std::string& name = board.work->OriginalText();
        ASSERT_FALSE(name.empty());
        for (const std::string& character : Sorvel::StringExtensionMethods::SplitByOneCharacter(name))
            EXPECT_TRUE(character == "ー" || KatakanaUtils::IsKatakana(character)) << name;
        EXPECT_EQ(board.work->CorrectText(), Kana::ToHiragana(name));
        const auto right = Sorvel::StringExtensionMethods::SplitByOneCharacter(board.work->CorrectText());
        const auto wrong = Sorvel::StringExtensionMethods::SplitByOneCharacter(board.work->IncorrectText());
        // Must be fatal: the loop below reads both lists by the same index.
        ASSERT_EQ(right.size(), wrong.size());
        int changed = 0;
        // Each comparison adds 0 or 1. "ばなな" against "ばまな" gives 1, the single change that is
        // wanted.
        for (size_t i = 0; i < right.size(); ++i) changed += right[i] != wrong[i];
        EXPECT_EQ(changed, 1) << board.work->IncorrectText();
        EXPECT_NE(board.task->Find("LeftPanel/Body/Text")->GetComponent<Platform::TextMesh>()->text(), "");
        // The lookup also proves that the form is on the screen, because a text missing from all
        // three panels is a failure.
        EXPECT_NE(board.DotOf(board.work->CorrectText()), nullptr);
        EXPECT_NE(board.DotOf(board.work->IncorrectText()), nullptr);
        const WorkTitle title = board.row.Title({});
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
    }
}

TEST(SelectPairHiragana4, AWrongLineIsOneMissAndALineFromTheHiraganaFormToTheNameIsRight) {
    LineBoard board;
    board.Setup();
    board.Line(board.work->OriginalText(), board.work->IncorrectText());
    // The next stroke has to wait until input is free again after the miss, or it could be
    // swallowed.
    EXPECT_TRUE(board.UntilFree());
    EXPECT_EQ(board.host->answers, std::vector<bool>{false});
    // Drawn from the form on the right back to the name, so the direction of a line must not
    // matter to the judging.
    board.Line(board.work->CorrectText(), board.work->OriginalText());
    // The count includes the miss before it, so two answers mean one right line.
    ASSERT_TRUE(board.UntilAnswers(2));
    EXPECT_EQ(board.host->answers, (std::vector<bool>{false, true}));
}

TEST(SelectPairHiragana5, TheSampleComesFromTheRowAndItsHiraganaIsWrittenAmongTheRowsHiragana) {
    Board board;
    const ShippedWorkRow row("select_pair_hiragana_5_1");
    std::set<std::string> samples;
    // The same task is set up five times within one scene, so the five draws come from one row and
    // must differ.
    for (int task = 0; task < 5; ++task) {
        auto* work = board.Run<SelectPairHiragana5::SelectPairHiragana5Controller>("Work/SelectPairHiragana5",
                                                                                  board.Data(row, 1, 1, "select_pair_hiragana_5"));
        const std::string sample = work->Sample();
        samples.insert(sample);
        EXPECT_EQ(work->Answer(), Kana::ToHiragana(sample));
        // The candidates include the answer itself and keep the order of the row, whichever kana
        // was drawn as the sample.
        EXPECT_EQ(work->Candidates(), (std::vector<std::string>{"あ", "い", "う", "え", "お"})) << "every hiragana of the row rivals the answer";
        EXPECT_EQ(work->m_beforeCharacterText->text(), sample);
        // The answer's text is already set at this point; the question mark, checked below, is
        // what still stands for it.
        EXPECT_EQ(work->m_afterCharacterText->text(), work->Answer());
        EXPECT_EQ(work->m_sampleText->text(), "あいうえお");
        EXPECT_EQ(work->m_beforeHeaderText->text(), row.Row().String("katakana_name"));
        EXPECT_EQ(work->m_afterHeaderText->text(), row.Row().String("hiragana_name"));
        EXPECT_TRUE(work->m_questionText->GetNode()->ActiveSelf()) << "the question mark stays until the writing is taken";
        const WorkTitle title = row.Title({}, "hiragana");
        EXPECT_EQ(board.host->title.text, title.text);
        EXPECT_EQ(board.host->title.voiceFileNames, title.voices);
    }
    EXPECT_EQ(samples.size(), 5u) << "no sample twice in one mission";
}

}  // namespace
}  // namespace MyProject
