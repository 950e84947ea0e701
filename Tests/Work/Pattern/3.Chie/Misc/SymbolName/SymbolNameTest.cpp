// The symbol-name picture work: the symbol code (one symbol a hint kana, shared and repeated where the
// kana is), the load check of its rows, the shipped rows, and a mission as a child plays it: the hidden
// name read back through the hints is the right picture's, a wrong picture is one miss.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterJson.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ExpectRefusal.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SymbolName/SymbolNameFinders.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Master/Generated/Scripts/Runtime/WorkSymbolName1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Master/Generated/Scripts/Runtime/WorkSymbolName1PatternMaster.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Scripts/Common/SymbolNameUtils.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Scripts/SymbolName1/SymbolName1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SymbolName/Scripts/SymbolName2/SymbolName2Controller.h"

namespace MyProject::SymbolName {
namespace {

using Pattern = WorkSymbolName1PatternMaster;
using Task = WorkSymbolName1Master;
using WorkPlayerSupport::WorkPlayer;

// The symbols of a written name, one coloured piece each.
std::vector<std::string> Pieces(const std::string& written) {
    // A piece runs from its opening colour tag up to the closing one, which is left out; text
    // between pieces is dropped. Were a closing tag missing, the last piece would be the rest of
    // the text and the search would end there.
    std::vector<std::string> pieces;
    size_t at = 0;
    while ((at = written.find("<color=", at)) != std::string::npos) {
        const size_t end = written.find("</color>", at);
        pieces.push_back(written.substr(at, end - at));
        at = end;
    }
    return pieces;
}

// Looks at the code from both ends: the kana and symbols it holds, and the text it writes for a
// name. Comparing the written pieces shows that a kana keeps its symbol from one name to another.
TEST(SymbolNameCode, AKanaIsOneSymbolWhereverItStandsAndEverySymbolIsItsOwn) {
    // Hints ねこ and こま: kana ね, こ, ま; こ in both.
    const std::vector<std::string> hints{"ねこ", "こま"};
    const SymbolCode code = MakeCode(hints);
    // The kana stand in the order in which they first appear: ねこ gives ね and こ, and こま then adds
    // only ま.
    EXPECT_EQ(code.kana, (std::vector<std::string>{"ね", "こ", "ま"}));
    ASSERT_EQ(code.symbols.size(), 3u);
    std::set<std::string> symbols, colours;
    for (const SymbolData& s : code.symbols) {
        const std::string& tagged = s.CharacterWithColorTag();
        symbols.insert(tagged);
        // The part before the first closing bracket holds just the colour. Three different tagged
        // texts with a single colour between them mean that the characters differ.
        colours.insert(tagged.substr(0, tagged.find('>')));
        EXPECT_EQ(tagged.rfind("<color=#", 0), 0u) << tagged;
        // The closing tag is 8 characters long.
        EXPECT_EQ(tagged.substr(tagged.size() - 8), "</color>") << tagged;
    }
    EXPECT_EQ(symbols.size(), 3u) << "one symbol a kana";
    EXPECT_EQ(colours.size(), 1u) << "every symbol in one colour";
    const std::vector<std::string> first = Pieces(code.Write("ねこ")), second = Pieces(code.Write("こま"));
    EXPECT_EQ(first[1], second[0]) << "こ is one symbol in both hints";
    // A repeated kana shows its symbol twice; a name is its kana's symbols in its order.
    const std::vector<std::string> repeated = Pieces(code.Write("ここね"));
    // The size is settled first, as the next two checks index the pieces.
    ASSERT_EQ(repeated.size(), 3u);
    EXPECT_EQ(repeated[0], repeated[1]);
    EXPECT_EQ(repeated[2], first[0]);
    // ね has a symbol, but one kana without any is enough to refuse the whole name.
    EXPECT_THROW(code.Write("ねずみ"), Platform::InvalidOperationException) << "ず is no hint's";
    // All 21 symbols can be asked for at once; one more is refused rather than met with a repeated
    // symbol.
    EXPECT_EQ(Get(21).size(), 21u);
    EXPECT_THROW(Get(22), Platform::ArgumentOutOfRangeException);
}

// The shipped catalogue and pictures of the names given, laid over the shipped one while this lives.
class CatalogueWith {
public:
    // Copies the shipped rows, adds one for each name, writes the lot to a temporary folder and
    // makes that the master root. The order matters: the shipped rows must be read before the root
    // changes, and the table reset after it.
    explicit CatalogueWith(const std::vector<std::string>& names) {
        std::vector<CommonSpriteMaster> rows = CommonSpriteMasterTable::All();
        // A copy and not a reference, because adding rows can move the vector's storage while the
        // loop still reads from this row.
        const CommonSpriteMaster first = rows.front();
        for (size_t i = 0; i < names.size(); ++i) {
            const std::string id = std::to_string(90001 + i);
            rows.emplace_back(id, id, names[i], "", "", "", "", first.SpriteCategoryId(), std::vector<int>{}, true, false, false, first.VoiceFileName(),
                              "common_sprite", Platform::Color(), false);
        }
        std::filesystem::create_directories(m_folder.Path() / "Master");
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement, before anything can read it.
        std::ofstream(m_folder.Path() / "Master" / "common_sprite.json") << MasterJson::ToTableText(rows, "test");
        m_root.emplace(m_folder.Path().string());
        // The temporary folder holds this one table only; whatever else is asked for is still
        // found in the shipped root.
        Platform::Resources::AddSearchRoot(MasterTest::ShippedRoot());
        // Drops rows loaded earlier, so that the next reading takes the file just written.
        CommonSpriteMasterTable::ResetForTests();
    }
    ~CatalogueWith() {
        // The root goes first and the table is reset after it, so that later tests load the
        // catalogue from the root in force before and keep none of the added names.
        m_root.reset();
        CommonSpriteMasterTable::ResetForTests();
    }

private:
    // Declared before m_root and so destroyed after it: the folder outlives the root that points
    // to it.
    TestSupport::TempFolder m_folder{"myproject-symbol-name"};
    // Optional because the root may be set only once the file is written, and has to be dropped
    // before the table is reset.
    std::optional<MasterTest::RootScope> m_root;
};

// Each case runs the check on tables built in memory and expects either no refusal or a message
// that names the table, the row and the fault. The added names are needed because the check looks
// up every name in the catalogue, and would otherwise stop there before it counted kana.
TEST(SymbolNameRows, ATaskOrPatternTheScreenCouldNotPlayIsRefusedNamingIt) {
    // Names of different kana, none in two of them: the first holds ね, the others こ. The first two
    // hold 22 kana, one more than there are symbols; the first and the last 21.
    const std::string manyNe = "あいうえおかきくけねさ", manyKo = "しすせそたちつてとこな", fewerKo = "しすせそたちつてとこ";
    // The names have 11, 11 and 10 different kana. The first two together make 22 and are refused
    // against 21 symbols; the first and the third make 21 and just fit.
    const CatalogueWith catalogue({manyNe, manyKo, fewerKo});
    // ねこ: ね in ねずみ and きつね, こ in ひよこ.
    const Pattern cat(1, "ねこ", {"ねずみ", "きつね"}, {"ひよこ"}, {});
    // After the id come the name's length, the number of choices and the number of columns.
    const Task two(1, 2, 3, 3);
    struct Case {
        const char* what;
        std::vector<Task> tasks;
        std::vector<Pattern> patterns;
        // Null for rows that must pass.
        const char* fault;
    };
    // A pattern lists the names that can be drawn for each hint, and a two-kana name leaves the
    // third list empty. One bad draw is enough to refuse the pattern: きつね with ひよこ would do, yet
    // きつね with ぱんだ leaves こ without a symbol.
    const Case cases[] = {
        {"good rows", {two}, {cat}, nullptr},
        {"a name length of 4", {Task(2, 4, 3, 3)}, {cat}, "tasks task 2: name length 4"},
        {"no pattern of the length", {Task(2, 3, 3, 3)}, {cat}, "tasks task 2: no pattern of 3 kana"},
        {"one choice", {Task(3, 2, 1, 3)}, {cat}, "tasks task 3: fewer than two choices"},
        {"a hidden name not in the catalogue", {two}, {Pattern(1, "のこ", {"ねずみ"}, {"ひよこ"}, {})}, "patterns pattern 1: no picture named のこ"},
        {"a hint name not in the catalogue", {two}, {Pattern(1, "ねこ", {"ねずみ", "ねねね"}, {"ひよこ"}, {})},
         "patterns pattern 1: no picture named ねねね"},
        {"a hint with no name", {two}, {Pattern(1, "ねこ", {"ねずみ"}, {}, {})}, "patterns pattern 1: hint 2 has no name"},
        {"the hidden name as a hint", {two}, {Pattern(1, "ねこ", {"ねずみ"}, {"ねこ"}, {})}, "patterns pattern 1: hint 2 is the hidden ねこ"},
        // Drawn with きつね, the first hint is fine; ぱんだ for こ leaves こ without a symbol.
        {"a draw of hints without a kana", {two}, {Pattern(1, "ねこ", {"きつね"}, {"ひよこ", "ぱんだ"}, {})},
         "patterns pattern 1: the hints きつね ぱんだ have no こ"},
        {"a hidden name of 4 kana", {two}, {cat, Pattern(2, "ねずみみ", {"ねずみ"}, {"ねずみ"}, {"ねずみ"})},
         "patterns pattern 2: \"ねずみみ\" is no name of 2 or 3 kana"},
        {"hints of as many kana as there are symbols", {two}, {Pattern(1, "ねこ", {manyNe}, {fewerKo}, {})}, nullptr},
        // Drawn with ねずみ the hints fit; with the long name they hold one kana too many.
        {"a draw of hints with more kana than symbols", {two}, {Pattern(1, "ねこ", {"ねずみ", manyNe}, {manyKo}, {})},
         "patterns pattern 1: 22 hint kana, 21 symbols"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built straight from the case's rows. The names tasks and patterns passed to the check
        // are what the messages begin with.
        const MasterTableObject<Task> tasks(c.tasks);
        const MasterTableObject<Pattern> patterns(c.patterns);
        TestSupport::ExpectRefusal([&] { CheckPictureRows(tasks, "tasks", patterns, "patterns"); }, c.fault);
    }
}

// For the kana screen the third number of a task counts the kana buttons and the fourth their
// columns.
TEST(SymbolNameRows, AKanaTaskTheButtonsCouldNotShowIsRefused) {
    // The one pattern has two kana, so a task that asks for three finds none.
    const Pattern cat(1, "ねこ", {"ねずみ", "きつね"}, {"ひよこ"}, {});
    struct Case {
        const char* what;
        Task task;
        const char* fault;
    };
    // The limits on buttons are tried from both sides: as many as the name has kana passes, while
    // 80 is more than the 71 kana there are to show. The failing tasks have ids of their own, so
    // the message is seen to name the right one.
    const Case cases[] = {
        {"good rows", Task(1, 2, 6, 3), nullptr},
        // No distractor: the buttons show the name's kana alone.
        {"no more buttons than kana", Task(1, 2, 2, 2), nullptr},
        {"no column", Task(4, 2, 6, 0), "tasks task 4: fewer than one column of kana"},
        {"more buttons than kana", Task(5, 2, 80, 8), "tasks task 5: 80 kana buttons, 71 kana at most"},
        {"no pattern of the length", Task(6, 3, 6, 3), "tasks task 6: no pattern of 3 kana"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MasterTableObject<Task> tasks(std::vector<Task>{c.task});
        const MasterTableObject<Pattern> patterns(std::vector<Pattern>{cat});
        TestSupport::ExpectRefusal([&] { CheckKanaRows(tasks, "tasks", patterns, "patterns"); }, c.fault);
    }
}

// The count is that of all buttons, the name's kana included. Six buttons for ここ hold two こ and
// four others, while a count of 1 for うさぎ still gives three buttons, because the name must always
// be possible to spell.
TEST(SymbolNameCode, TheKanaChoicesHoldTheNameAsOftenAsItHoldsEachKana) {
    struct Case {
        std::vector<std::string> name;
        int count;
        size_t buttons;
    };
    for (const Case& c : {Case{{"こ", "こ"}, 6, 6u}, Case{{"ね", "こ"}, 2, 2u}, Case{{"う", "さ", "ぎ"}, 1, 3u}}) {
        const std::vector<std::string> choices = DrawKanaChoices(c.name, c.count);
        EXPECT_EQ(choices.size(), c.buttons) << c.count;
        for (const std::string& k : c.name)
            EXPECT_EQ(std::count(choices.begin(), choices.end(), k), std::count(c.name.begin(), c.name.end(), k)) << k;
        // Whatever is drawn must come from the list of kana choices, the name's own kana included.
        for (const std::string& k : choices) EXPECT_NE(std::find(KanaChoices().begin(), KanaChoices().end(), k), KanaChoices().end()) << k;
    }
}

// Throws with the work's key when the row is missing, so a test fails with a clear reason and does
// not follow a null pointer.
const WorkRow& ShippedRow(const char* work = "symbol_name_1") {
    const WorkRow* row = WorkRows::FindShipped(work);
    if (!row) throw Platform::KeyNotFoundException(std::string("no shipped row ") + work);
    return *row;
}

// The shipped tables go through the same checks that the made-up rows above are refused by, each
// under the table path of its own row.
TEST(SymbolNameRows, TheShippedRowsLoadAndTheTitleIsShownWithoutAVoice) {
    const WorkRow& kanaRow = ShippedRow("symbol_name_2");
    WorkRowTables kanaTables(kanaRow);
    EXPECT_NO_THROW(CheckKanaRows(kanaTables.Get<Task>("tasks"), kanaRow.TablePath("tasks"), kanaTables.Get<Pattern>("patterns"),
                                  kanaRow.TablePath("patterns")));
    EXPECT_TRUE(kanaRow.Title().voices.empty());
    const WorkRow& row = ShippedRow();
    WorkRowTables tables(row);
    const auto& tasks = tables.Get<Task>("tasks");
    const auto& patterns = tables.Get<Pattern>("patterns");
    EXPECT_NO_THROW(CheckPictureRows(tasks, row.TablePath("tasks"), patterns, row.TablePath("patterns")));
    // Guards against a table cut short, which the check by itself might accept.
    EXPECT_EQ(tasks.All().size(), 50u);
    // A mission asks five hidden names of its length, each once.
    std::map<int, std::set<std::string>> byLength;
    // Sets hold each hidden name once, so two patterns for the same name count as one towards the
    // five.
    for (const Pattern& p : patterns) byLength[static_cast<int>(Sorvel::StringExtensionMethods::SplitByOneCharacter(p.CorrectCommonSpriteName()).size())].insert(p.CorrectCommonSpriteName());
    // A length without any pattern gives an empty set here and fails with 0, naming the task.
    for (const Task& task : tasks) EXPECT_GE(byLength[task.NameLength()].size(), 5u) << "task " << task.TaskId();
    EXPECT_TRUE(row.Title().voices.empty());
    EXPECT_FALSE(row.Title().text.empty());
}

// Waits until the numbered task takes input and returns false if the limit is reached first. Given
// the number of the current task, it waits until that task is ready again after a miss.
bool NextTask(WorkPlayer& player, int task) {
    return player.WaitUntil([&] { return player.IsTaskReady(task); }, 200000, "task " + std::to_string(task));
}

std::string TextAt(Platform::Node* root, const std::string& path) { return root->Find(path)->GetComponent<Platform::TextMesh>()->text(); }

// The hidden name read through the hints: each symbol of the question is the kana its symbol stands for
// in the hint names, which the hint buttons say by their pictures' catalogue rows.
std::string Decode(Platform::Node* root, const std::vector<const CommonSpriteMaster*>& hints) {
    // Keyed by the whole tagged piece, as the code gives each kana one symbol.
    std::map<std::string, std::string> kanaOf;
    Platform::Node* parent = root->Find("ScaleBase");
    // Moves on only for a panel that is really a hint, so the first active hint panel is paired
    // with the first hint, the second with the second, and so on. The panels must stand in the
    // order of the hints.
    size_t hint = 0;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        Platform::Node* panel = parent->GetChild(i);
        if (panel->Name() == "QuestionPanel" || !panel->ActiveSelf()) continue;
        const std::vector<std::string> pieces = Pieces(panel->Find("Name")->GetComponent<Platform::TextMesh>()->text());
        const std::vector<std::string> kana = Sorvel::StringExtensionMethods::SplitByOneCharacter(hints[hint++]->Name());
        EXPECT_EQ(pieces.size(), kana.size());
        for (size_t k = 0; k < pieces.size() && k < kana.size(); ++k) {
            // The first kana met for a symbol is kept. A later panel that shows the same symbol
            // for another kana fails the check below.
            auto [it, added] = kanaOf.emplace(pieces[k], kana[k]);
            EXPECT_EQ(it->second, kana[k]) << "one symbol for two kana";
        }
    }
    std::string name;
    // A symbol that no hint explains turns into a question mark, so the name read back cannot
    // match the hidden one.
    for (const std::string& piece : Pieces(TextAt(root, "ScaleBase/QuestionPanel/Name"))) name += kanaOf.count(piece) ? kanaOf[piece] : "?";
    return name;
}

// Solves the puzzle from the written symbols, then plays one wrong and one right tap in each of
// the five tasks. Mission 1 asks names of two kana and mission 6 names of three, so both lengths
// are covered.
TEST(SymbolNamePlay, TheHiddenNameReadThroughTheHintsIsTheRightPictureAndAnotherIsAMiss) {
    for (int mission : {1, 6}) {
        SCOPED_TRACE(mission);
        WorkPlayer player(TestWork::AllContents());
        ASSERT_TRUE(player.Open(WorkId("symbol_name_1"), MissionNumber(mission))) << player.Failure();
        std::set<std::string> asked;
        for (int task = 1; task <= 5; ++task) {
            ASSERT_TRUE(NextTask(player, task)) << player.Failure();
            Platform::Node* root = player.TaskRoot();
            const auto* controller = root->GetComponent<SymbolName1::SymbolName1Controller>();
            ASSERT_NE(controller, nullptr);
            const Problem& problem = controller->CurrentProblem();
            const std::string decoded = Decode(root, problem.hints);
            EXPECT_EQ(decoded, problem.hidden->Name());
            EXPECT_EQ(Sorvel::StringExtensionMethods::SplitByOneCharacter(decoded).size(), mission == 1 ? 2u : 3u);
            // The insert reports false for a name that was already asked in this mission.
            EXPECT_TRUE(asked.insert(decoded).second) << decoded << " asked twice";
            // Both buttons are found before the first tap, on the untouched screen; the right one
            // is tapped only after the miss is over.
            Platform::Node* right = SymbolNameFinders::ChoiceButton(root, true);
            Platform::Node* wrong = SymbolNameFinders::ChoiceButton(root, false);
            ASSERT_TRUE(right && wrong);
            const int before = player.MissCount();
            Platform::UITestInput::Tap(wrong);
            // Without these steps the wait below could be met at once by the state before the tap,
            // and the miss would be counted too early.
            player.Step(20);
            ASSERT_TRUE(NextTask(player, task)) << player.Failure();
            EXPECT_EQ(player.MissCount(), before + 1);
            Platform::Node* question = root->Find("ScaleBase/QuestionPanel/Question");
            EXPECT_TRUE(question->GetComponent<Platform::TextMesh>()->Enabled()) << "a wrong picture leaves the ?";
            Platform::UITestInput::Tap(right);
            Platform::Node* picture = SymbolNameFinders::HiddenPicture(root);
            // The picture starts at scale 0, so a scale near 1 shows that it has popped up.
            ASSERT_TRUE(player.WaitUntil([&] { return picture->LocalScale().x > 0.99f; }, 200000, "the hidden picture pops up")) << player.Failure();
            EXPECT_FALSE(question->GetComponent<Platform::TextMesh>()->Enabled());
            // The fifth task is the last of the mission, so there is no next one to wait for.
            if (task < 5) {
                ASSERT_TRUE(NextTask(player, task + 1)) << player.Failure();
            }
            // Checked again after the right answer, which must not have added a miss.
            EXPECT_EQ(player.MissCount(), before + 1);
        }
        player.Finish();
    }
}

// The kana are taken in the name's order: a later kana of the name first, or a kana not of it, is one
// miss and fills nothing; each right kana fills the next slot, the last one shows the hidden picture.
TEST(SymbolNamePlay, TheKanaScreenTakesTheNamesKanaInTheirOrder) {
    // Follows the controller's index and the filled slots tap by tap through two tasks, starting
    // each with wrong taps to show that they change neither.
    WorkPlayer player(TestWork::AllContents());
    ASSERT_TRUE(player.Open(WorkId("symbol_name_2"), MissionNumber(6))) << player.Failure();
    for (int task = 1; task <= 2; ++task) {
        ASSERT_TRUE(NextTask(player, task)) << player.Failure();
        Platform::Node* root = player.TaskRoot();
        const auto* controller = root->GetComponent<SymbolName2::SymbolName2Controller>();
        ASSERT_NE(controller, nullptr);
        const Problem& problem = controller->CurrentProblem();
        EXPECT_EQ(Decode(root, problem.hints), problem.hidden->Name());
        const std::vector<std::string> name = Sorvel::StringExtensionMethods::SplitByOneCharacter(problem.hidden->Name());
        // Worked out once, before any tap; the same buttons are used until the name is complete.
        const std::vector<Platform::Node*> right = SymbolNameFinders::KanaTaps(root, true);
        ASSERT_EQ(right.size(), name.size());
        // The expected number of misses, raised by one within the check after each wrong tap. At
        // the end of the task it must still hold, so the right taps have added none.
        int misses = player.MissCount();
        // Waits for the same task to be ready again, so it suits a wrong kana or one in the middle
        // of the name, but not the last, which ends the task.
        auto tap = [&](Platform::Node* button) {
            Platform::UITestInput::Tap(button);
            player.Step(20);
            EXPECT_TRUE(NextTask(player, task)) << player.Failure();
        };
        // The last kana first, unless the name starts with it too.
        if (name.back() != name.front()) {
            tap(right.back());
            EXPECT_EQ(player.MissCount(), ++misses) << "a kana out of its turn";
            EXPECT_EQ(controller->CurrentIndex(), 0);
        }
        // Always a button whose kana is not the first of the name, and so wrong as long as nothing
        // has been filled.
        tap(SymbolNameFinders::KanaTaps(root, false).front());
        EXPECT_EQ(player.MissCount(), ++misses);
        EXPECT_EQ(controller->CurrentIndex(), 0);
        Platform::Node* slots = root->Find("Slots");
        // Stops one short of the end. A name of three kana gets two taps here, after which the
        // index is 1 and then 2.
        for (size_t k = 0; k + 1 < right.size(); ++k) {
            tap(right[k]);
            EXPECT_EQ(controller->CurrentIndex(), static_cast<int>(k) + 1);
            // The slot for kana k is child k + 1 of the slots, so the first kana appears in child
            // 1.
            EXPECT_EQ(slots->GetChild(static_cast<int>(k) + 1)->GetComponent<Platform::TextMesh>()->text(), name[k]) << "slot " << k;
        }
        // Tapped directly, because the name is now complete and the hidden picture is what has to
        // be waited for.
        Platform::UITestInput::Tap(right.back());
        Platform::Node* picture = SymbolNameFinders::HiddenPicture(root);
        ASSERT_TRUE(player.WaitUntil([&] { return picture->LocalScale().x > 0.99f; }, 200000, "the hidden picture pops up")) << player.Failure();
        if (task < 2) {
            ASSERT_TRUE(NextTask(player, task + 1)) << player.Failure();
        }
        EXPECT_EQ(player.MissCount(), misses);
    }
}

}  // namespace
}  // namespace MyProject::SymbolName
