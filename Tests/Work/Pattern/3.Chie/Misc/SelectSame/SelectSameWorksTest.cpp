// The same-pair boards: the task and pattern rows refused before the first task, the colour, picture,
// outline and shadow works on their shipped templates (the drawn board, misses, the finds and the
// reveal), and the outline of every picture the outline work may draw.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteCategoryMasterTable.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Common/Common/Outline/OutlineSpline.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteCategoryMasterManager.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectSame/Scripts/SelectSame1/SelectSame1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectSame/Scripts/SelectSameLook1/SelectSameLook1Controller.h"

namespace MyProject {
namespace {

using SelectSame::SelectSame1Controller;

// --- the rows a board refuses ---------------------------------------------------------------------------

// A bad task 7 after the good task 6 in the task table the shipped row of `work` names, and the
// patterns in its pattern table, laid in a folder of their own over copies of the shipped tables
// named; the board's check must refuse them naming the work, the table and the task, and the fault.
template <class Controller>
void ExpectRefused(const char* work, const char* goodTask, const char* task, const char* patterns, const char* fault, const char* label,
                   std::initializer_list<const char*> shippedTables = {}) {
    // The table names come from the shipped row, so the fixture files written below land under the
    // same paths the board looks up through this row.
    const TestSupport::ShippedWorkRow row(work);
    TestSupport::TempFolder folder;
    // Neither copy_file nor an ofstream creates a missing folder, so Master has to exist before
    // the first table is laid in it.
    std::filesystem::create_directories(folder.Path() / "Master");
    // Callers give bare table names such as "color_sprite"; the folder and the ".json" are added
    // here. With the default empty list the fixture folder holds just the tasks and the patterns.
    for (const char* table : shippedTables)
        std::filesystem::copy_file(std::filesystem::path(MasterTest::ShippedRoot()) / "Master" / (std::string(table) + ".json"),
                                   folder.Path() / "Master" / (std::string(table) + ".json"));
    // Kept without ".json" because the path serves twice: as the file to write, and as the table
    // name expected in the message.
    const std::string tasks = row.Row().TablePath("tasks");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before the check reads it. Task 6 stands first, so a message naming task 7 shows
    // that the good row was not the one complained of.
    std::ofstream(folder.Path() / (tasks + ".json")) << R"({"m_all": [)" << goodTask << ", " << task << "]}";
    std::ofstream(folder.Path() / (row.Row().TablePath("patterns") + ".json")) << R"({"m_all": [)" << patterns << "]}";
    // From here to the end of the function tables are read from the fixture folder. The scope is
    // declared after the folder and so ends before it, since locals are destroyed in reverse
    // order.
    MasterTest::RootScope masters{folder.Path().string()};
    auto* controller = Platform::Node::Create("Board")->AddComponent<Controller>();
    WorkRowTables tables(row.Row());
    try {
        // CheckTables alone is called, without SetupAsync: the rows have to be refused before any
        // board is drawn.
        controller->CheckTables(tables);
        // Reached when nothing was thrown. ADD_FAILURE does not end the test, so the caller's
        // remaining cases still run and are reported too.
        ADD_FAILURE() << work << " " << label << ": not refused";
    } catch (const Platform::InvalidOperationException& e) {
        const std::string message = e.what();
        // rfind with start 0 can match at position 0 alone, which makes this a test for how the
        // message begins: the work, then ": ", the task table's path and " task 7".
        EXPECT_EQ(message.rfind(std::string(work) + ": " + tasks + " task 7", 0), 0u) << label << ": " << message;
        // The fault may stand anywhere in the message, so a case spells out just the words that
        // set it apart.
        EXPECT_NE(message.find(fault), std::string::npos) << label << ": " << message;
    }
}

// Each case breaks one rule and runs in a fixture folder of its own through ExpectRefused, so no
// case sees the rows of another.
TEST(SelectSameRows, ATaskOrPatternNoBoardCouldShowIsRefusedNamingWorkTaskAndPattern) {
    struct Case {
        const char* label;
        const char* work;
        const char* task;      // task 7, after a good task 6
        const char* patterns;  // pattern 1 is good for every task of the table
        const char* fault;     // the end of the message
    };
    // Four keys. One key is shown twice, so they fill five buttons at most: task 6 with three
    // buttons passes, while a task of six is refused with "4 keys for 6 buttons".
    const char* colors = R"({"a": 1, "b": [1, 3, 4, 2]})";
    // The shape table spells its keys out in the columns b to f where the colour table has one
    // list. Here 1, 2 and 3 count as keys, and the zeros in e and f do not.
    const char* shapes = R"({"a": 1, "b": 1, "c": 2, "d": 3, "e": 0, "f": 0})";
    // Where the fault lies in a pattern's keys, the bad one is pattern 2 and task 7 alone names
    // it. Pattern 1 stays good, so task 6 cannot be the row that is refused.
    const Case cases[] = {
        {"one button", "select_same_color_1", R"({"a": 7, "b": 1, "c": [1]})", colors, "1 buttons, where a board holds 2 to 8"},
        {"more buttons than the grid", "select_same_color_1", R"({"a": 7, "b": 9, "c": [1]})", colors, "9 buttons, where a board holds 2 to 8"},
        {"no pattern", "select_same_color_1", R"({"a": 7, "b": 3, "c": []})", colors, "no pattern"},
        {"a pattern the table lacks", "select_same_color_1", R"({"a": 7, "b": 3, "c": [1, 4]})", colors, "pattern 4: no such pattern"},
        {"too few colours", "select_same_color_1", R"({"a": 7, "b": 6, "c": [1]})", colors, "pattern 1: 4 keys for 6 buttons"},
        {"a colour twice", "select_same_color_1", R"({"a": 7, "b": 3, "c": [2]})", R"({"a": 1, "b": [1, 3, 4, 2]}, {"a": 2, "b": [1, 3, 1]})",
         "pattern 2: a key stands twice"},
        {"a colour without pictures", "select_same_color_1", R"({"a": 7, "b": 3, "c": [2]})",
         R"({"a": 1, "b": [1, 3, 4, 2]}, {"a": 2, "b": [1, 3, 0]})", "pattern 2: no picture of key 0"},
        // Empty columns are no shapes: three shapes serve four buttons at most.
        {"three shapes for five buttons", "select_same_shape_1", R"({"a": 7, "b": 5, "c": [1]})", shapes, "pattern 1: 3 keys for 5 buttons"},
    };
    Platform::Engine engine;
    // The picture and colour tables are copied beside the fixtures because the check also asks
    // whether a key has pictures, as the case with key 0 shows. The same three are laid down for
    // both works.
    for (const Case& c : cases)
        ExpectRefused<SelectSame1Controller>(c.work, R"({"a": 6, "b": 3, "c": [1]})", c.task, c.patterns, c.fault, c.label,
                                             {"color_sprite", "shape_sprite", "common_sprite_color"});
}

// The counterpart of the refusals above: a check that became too strict would still pass those,
// but would turn down shipped rows here.
TEST(SelectSameContent, TheShippedTablesOfBothWorksPassTheirCheck) {
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    for (const char* work : {"select_same_color_1", "select_same_shape_1"}) {
        const TestSupport::ShippedWorkRow row(work);
        // Each work gets a fresh node and controller, so nothing the first check leaves in a
        // controller can reach the second.
        auto* controller = Platform::Node::Create("Board")->AddComponent<SelectSame1Controller>();
        WorkRowTables tables(row.Row());
        EXPECT_NO_THROW(controller->CheckTables(tables)) << work;
    }
}

// --- the colour work on its template ---------------------------------------------------------------------

// A board of the shipped template of the colour, shape or picture work at a task.
struct PairBoard : KanaCoreTest::KanaCoreBoard {
    // lastCategory: the picture category some work drew last (0: as it stands).
    PairBoard(const char* work, int taskId, int lastCategory = 0) : row(work) {
        // This has to come before SetupAsync, which draws the category and avoids the one recorded
        // as last. Set afterwards, it would also overwrite the record of what this board drew.
        if (lastCategory) UsedCommonSpriteCategoryMasterManager::SetUsedMaster(CommonSpriteCategoryMasterTable::FindBy(lastCategory));
        board = Place<SelectSame1Controller>("Work/Common/SelectSame/SelectSame1");
        // Setup is awaited inside the constructor, so a test can read the keys and buttons as soon
        // as the object exists.
        Await(board->SetupAsync(row.Attach(SetupData(taskId))));
    }
    // at() throws on an index past the last button, so a wrong index ends in an exception and not
    // in a read beyond the vector.
    Platform::Node* Button(int i) const { return board->ChoiceButtons().at(static_cast<size_t>(i))->GetNode(); }
    // The picture work's key: the picture by its place in the catalogue.
    const CommonSpriteMaster& Shown(int i) const { return CommonSpriteMasterTable::All().at(static_cast<size_t>(board->Keys().at(static_cast<size_t>(i)))); }
    std::string Label(int i) const { return Button(i)->Find("Label")->GetComponent<Platform::TextMesh>()->text(); }
    bool Checked(int i) const { return Button(i)->Find("Checkmark")->ActiveSelf(); }
    // The pointer is meant for comparing: two buttons show the same picture when their pointers
    // are equal. The caller does not own it.
    const Platform::Sprite* Picture(int i) const { return Button(i)->Find("ScaleBase/Picture")->GetComponent<Platform::SpriteRenderer>()->sprite().get(); }
    // Gives the button indexes that hold the doubled key, in ascending order. With keys {3, 1, 3}
    // and 3 doubled the result is {0, 2}. The number of copies is not checked here; tests that
    // depend on two assert it themselves.
    std::vector<int> Copies() const {
        std::vector<int> out;
        for (size_t i = 0; i < board->Keys().size(); ++i)
            if (board->Keys()[i] == board->DoubledKey()) out.push_back(static_cast<int>(i));
        return out;
    }
    // Built in the initialiser list, so it is ready when the constructor body attaches it to the
    // setup data. It stays a member because tests compare the host's title with the one this row
    // gives.
    TestSupport::ShippedWorkRow row;
    SelectSame1Controller* board = nullptr;
};

TEST(SelectSameColor, TheBoardShowsOneColourTwiceInTwoPicturesAndEveryOtherOnceEachInItsFrameColourAndName) {
    // Tasks of the first and the last mission: three buttons, then eight.
    for (int taskId : {1, 46}) {
        PairBoard b("select_same_color_1", taskId);
        const std::vector<int>& keys = b.board->Keys();
        // A fatal assertion, because the sizes and indexes used below make sense only for a board
        // of the expected length.
        ASSERT_EQ(keys.size(), taskId == 1 ? 3u : 8u);
        const std::vector<int> copies = b.Copies();
        ASSERT_EQ(copies.size(), 2u);
        // One key fills two buttons, so the distinct keys are one fewer than the buttons: 2 for
        // three buttons, 7 for eight. A second doubled key would lower the count further.
        EXPECT_EQ(std::set<int>(keys.begin(), keys.end()).size(), keys.size() - 1) << "every other colour once";
        EXPECT_NE(b.Picture(copies[0]), b.Picture(copies[1])) << "the pair shows two different pictures of its colour";
        for (size_t i = 0; i < keys.size(); ++i) {
            // In this work the key is the number of the colour itself, so a cast is enough to look
            // up the expected name and frame colour.
            const auto color = static_cast<CommonSpriteColorType>(keys[i]);
            EXPECT_EQ(b.Label(static_cast<int>(i)), CommonSpriteColorTypeExtensionMethods::GetName(color));
            const Platform::Color frame = b.Button(static_cast<int>(i))->Find("Frame")->GetComponent<Platform::SpriteRenderer>()->color();
            EXPECT_EQ(frame, CommonSpriteColorTypeExtensionMethods::GetColor(color)) << "button " << i;
        }
        // The expected title and voices are taken from the shipped row and not written out, so
        // rewording the row needs no change here.
        EXPECT_EQ(b.host->title.text, b.row.Title({}).text);
        EXPECT_EQ(b.host->title.voiceFileNames, b.row.Title({}).voices);
    }
}

// The answers gather in one list through the whole test: a miss adds false at once, the first copy
// adds nothing, and the second copy adds true.
TEST(SelectSameColor, AnOtherColourIsOneMissEachTimeAndOnlyTheSecondCopyAnswers) {
    PairBoard b("select_same_color_1", 6);
    const std::vector<int> copies = b.Copies();
    // Finds the first button whose key stands once. The test relies on there being one: if none
    // were found, the index would equal the number of keys and at() in Button would throw.
    const auto other = std::find_if(b.board->Keys().begin(), b.board->Keys().end(), [&](int key) { return key != b.board->DoubledKey(); });
    const int wrong = static_cast<int>(other - b.board->Keys().begin());
    // The same wrong button is tapped twice, because a miss must neither use the button up nor be
    // counted just the first time.
    for (int miss = 0; miss < 2; ++miss) {
        // Taken anew before each tap, since what matters is that this tap raised the count, not
        // how high it already stood.
        const int stops = b.host->stops;
        b.TapNode(b.Button(wrong));
        ASSERT_TRUE(b.UntilFree());
        EXPECT_GT(b.host->stops, stops) << "the tapped colour's name is spoken";
    }
    // Comparing the whole list checks the number and the order of the answers together.
    EXPECT_EQ(b.host->answers, (std::vector<bool>{false, false}));
    EXPECT_FALSE(b.Checked(wrong));

    // The later copy is tapped first here, while the picture work's test below starts with the
    // earlier one, so both orders of finding are covered.
    b.TapNode(b.Button(copies[1]));
    ASSERT_TRUE(b.UntilFree());
    EXPECT_TRUE(b.Checked(copies[1]));
    EXPECT_EQ(b.host->answers.size(), 2u) << "one copy of two does not answer";
    b.TapNode(b.Button(copies[0]));
    // The number to wait for is the total since the board began: two misses and the final answer
    // make 3.
    ASSERT_TRUE(b.UntilAnswers(3, 2000));
    EXPECT_EQ(b.host->answers, (std::vector<bool>{false, false, true}));
}

}  // namespace
}  // namespace MyProject

namespace MyProject {
namespace {

using SelectSame::SelectSameLook1Controller;

// --- the outline and shadow boards -------------------------------------------------------------------------

TEST(SelectSameLookRows, ATaskOrPatternNoBoardCouldShowIsRefusedNamingWorkTaskAndPattern) {
    // There is no work column, since both look works run through the same cases against the same
    // pattern rows.
    struct Case {
        const char* label;
        const char* task;      // task 7, after a good task 6
        const char* patterns;  // pattern 1 is good for every task of the table
        const char* fault;
    };
    // The stored join of the four ids (a1) as the content build writes it.
    const char* good = R"({"a": 1, "b": "1", "c": "2", "d": "18", "e": "37", "a1": ["1", "2", "18", "37"]})";
    // In the last case pattern 2 differs from the good one in its fourth id alone, changed both in
    // column e and in the join a1, so the two forms of the row agree and the unknown picture is
    // its one fault.
    const Case cases[] = {
        {"one button", R"({"a": 7, "b": 1, "c": [1]})", good, "1 buttons, where a board holds 2 to 8"},
        // Four pictures and the copy: five buttons at most.
        {"more buttons than the pattern's pictures and the copy", R"({"a": 7, "b": 6, "c": [1]})", good, "pattern 1: 4 pictures for 6 buttons"},
        {"no pattern", R"({"a": 7, "b": 3, "c": []})", good, "no pattern"},
        {"a pattern the table lacks", R"({"a": 7, "b": 3, "c": [1, 9]})", good, "pattern 9: no such pattern"},
        {"a picture the catalogue lacks", R"({"a": 7, "b": 3, "c": [2]})",
         R"({"a": 1, "b": "1", "c": "2", "d": "18", "e": "37", "a1": ["1", "2", "18", "37"]},
            {"a": 2, "b": "1", "c": "2", "d": "18", "e": "no_such_picture", "a1": ["1", "2", "18", "no_such_picture"]})",
         "pattern 2: no picture no_such_picture"},
    };
    Platform::Engine engine;
    {
        // The shipped catalogue, read before the fixture folder stands in for the tables.
        MasterTest::RootScope masters{MasterTest::ShippedRoot()};
        // The call to All() is what makes the table load. The catalogue stays loaded after the
        // scope ends, which is why the cases below pass no shipped tables to ExpectRefused.
        ASSERT_FALSE(CommonSpriteMasterTable::All().empty());
    }
    // Task 6 asks for five buttons, exactly what four pictures and one copy fill. The largest
    // allowed board is thus accepted in the same runs that refuse six.
    for (const char* work : {"select_same_outline_1", "select_same_shadow_1"})
        for (const Case& c : cases)
            ExpectRefused<SelectSameLook1Controller>(work, R"({"a": 6, "b": 5, "c": [1]})", c.task, c.patterns, c.fault, c.label);
}

// Plays the part PairBoard plays for the other boards, but goes by pointers to catalogue pictures
// where that one goes by integer keys.
struct LookBoard : KanaCoreTest::KanaCoreBoard {
    LookBoard(const char* work, const char* look, int taskId) : row(work) {
        // One controller class runs both templates, and the look picks the path: "Outline" gives
        // "Work/Common/SelectSame/SelectSameOutline1".
        board = Place<SelectSameLook1Controller>(std::string("Work/Common/SelectSame/SelectSame") + look + "1");
        Await(board->SetupAsync(row.Attach(SetupData(taskId))));
    }
    Platform::Node* Button(int i) const { return board->ChoiceButtons().at(static_cast<size_t>(i))->GetNode(); }
    // Returns the renderer and not the sprite, because hiding and revealing show in its colour.
    Platform::SpriteRenderer* Picture(int i) const { return Button(i)->Find("ScaleBase/Picture")->GetComponent<Platform::SpriteRenderer>(); }
    // Compares pointers, so the two copies count as such when they are the same catalogue row. The
    // indexes come out in ascending order.
    std::vector<int> Copies() const {
        std::vector<int> out;
        for (size_t i = 0; i < board->Pictures().size(); ++i)
            if (board->Pictures()[i] == board->Doubled()) out.push_back(static_cast<int>(i));
        return out;
    }
    // The first button that does not show the doubled picture. If every button showed it, the
    // result would be the number of pictures, which is no valid index.
    int Other() const {
        const auto& pictures = board->Pictures();
        return static_cast<int>(std::find_if(pictures.begin(), pictures.end(), [&](auto* p) { return p != board->Doubled(); }) - pictures.begin());
    }
    TestSupport::ShippedWorkRow row;
    SelectSameLook1Controller* board = nullptr;
};

// Both looks go through the same steps: check the hidden start, make one miss and one find, check
// that all is still hidden, then find the second copy and check the reveal.
TEST(SelectSameLook, TheFormsHideThePicturesUntilBothCopiesAreFoundAndAMissRevealsNothing) {
    struct Case { const char* work; const char* look; };
    for (const Case& c : {Case{"select_same_outline_1", "Outline"}, Case{"select_same_shadow_1", "Shadow"}}) {
        SCOPED_TRACE(c.work);
        LookBoard b(c.work, c.look, 36);
        const bool outline = std::string(c.look) == "Outline";
        // The loops below count to 5, so the test stops here if the task gives another size. Five
        // buttons also means that all four pictures of a pattern are in use.
        ASSERT_EQ(b.board->Pictures().size(), 5u);
        const std::vector<int> copies = b.Copies();
        ASSERT_EQ(copies.size(), 2u);
        std::set<const CommonSpriteMaster*> others;
        for (const CommonSpriteMaster* picture : b.board->Pictures())
            if (picture != b.board->Doubled()) {
                // insert reports false when the picture is already in the set, so a second picture
                // standing twice would be caught here.
                EXPECT_TRUE(others.insert(picture).second) << "the pattern's other pictures once each";
            }
        // Hidden: an outline's picture is see-through under its line, a shadow's black.
        const auto hidden = [&](int i) {
            // The colour is read on each call, so the same lambda serves before and after the
            // taps. The limit of 0.01 leaves room for rounding, where a comparison with exactly
            // zero would not.
            const Platform::Color color = b.Picture(i)->color();
            return outline ? color.a < 0.01f : color.r < 0.01f && color.g < 0.01f && color.b < 0.01f;
        };
        for (int i = 0; i < 5; ++i) {
            EXPECT_TRUE(hidden(i)) << "button " << i;
            const auto* line = b.Button(i)->GetComponentInChildren<Platform::LineRenderer>(true);
            // Comparing the two truth values covers both looks: an outline button must have a line
            // with points, and a shadow button must have no line or an empty one. The null test
            // comes first so that positionCount is not called without a line.
            EXPECT_EQ(line != nullptr && line->positionCount() > 0, outline) << "button " << i;
        }
        b.TapNode(b.Button(b.Other()));
        ASSERT_TRUE(b.UntilFree());
        b.TapNode(b.Button(copies[0]));
        ASSERT_TRUE(b.UntilFree());
        // The extra steps give a late answer or reveal time to appear; checked straight after the
        // tap, one could slip by unnoticed.
        b.engine.Step(60);
        EXPECT_EQ(b.host->answers, std::vector<bool>{false});
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(hidden(i)) << "still hidden after a miss and one find: " << i;

        b.TapNode(b.Button(copies[1]));
        ASSERT_TRUE(b.UntilAnswers(2, 2000));
        EXPECT_EQ(b.host->answers, (std::vector<bool>{false, true}));
        // White at full alpha leaves the picture in its own colours. All five buttons must show
        // it, not just the pair, and the exact comparison means the change is complete when the
        // answer comes.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(b.Picture(i)->color(), (Platform::Color{1, 1, 1, 1})) << "revealed: " << i;
    }
}

// Every picture the outline work may draw has an outline to draw: one without fails its task.
TEST(SelectSameLookContent, EveryPictureOfThePatternsHasAnOutline) {
    // No controller is placed. The bare board is there to own the picture loads and to run them to
    // their end.
    KanaCoreTest::KanaCoreBoard b;
    const TestSupport::ShippedWorkRow row("select_same_outline_1");
    WorkRowTables tables(row.Row());
    // A set, so a picture that several patterns name is loaded and measured once.
    std::set<std::string> ids;
    // The row type has Shadow1 in its name, but the rows read here are those of the outline work's
    // pattern table.
    for (const WorkSelectSameShadow1PatternMaster& pattern : tables.Get<WorkSelectSameShadow1PatternMaster>("patterns"))
        ids.insert(pattern.CommonSpriteIds().begin(), pattern.CommonSpriteIds().end());
    // Without this an empty table would leave the loop nothing to do, and the test would pass
    // without having looked at a picture.
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) {
        auto load = ILoadableSpriteExtensionMethods::LoadSpriteAsync(*KanaCoreTest::KanaCoreBoard::Picture(id.c_str()), b.owner);
        // The result may be read only after the load has finished, so a failed load ends the test.
        // A missing outline below does not, and one run can list every picture that lacks one.
        ASSERT_TRUE(b.Finish(load)) << id;
        EXPECT_GE(OutlineSpline::Corners(*load.GetResult()).size(), static_cast<size_t>(OutlineSpline::MIN_OUTLINE_POINTS)) << "picture " << id;
    }
}

}  // namespace
}  // namespace MyProject

namespace MyProject {
namespace {

using SelectSame::SelectSame1Controller;

// --- the picture work -------------------------------------------------------------------------------------

// The shipped catalogue with the work-number flag of category `category` kept on only for its first
// `keep` groups (0: none), written to the folder.
void WriteThinCatalogue(const std::filesystem::path& folder, int category, int keep) {
    std::ifstream in(std::filesystem::path(MasterTest::ShippedRoot()) / "Master" / "common_sprite.json");
    // The arguments after the stream are no callback, exceptions on and comments ignored: a broken
    // catalogue throws here, and comments inside the file are accepted.
    nlohmann::json catalogue = nlohmann::json::parse(in, nullptr, true, true);
    std::set<std::string> kept;
    // Taken by reference, so the change to the flag lands in the catalogue that is written out at
    // the end.
    for (nlohmann::json& row : catalogue["m_all"]) {
        if (row["h"] != category) continue;
        const std::string group = row["b"];
        // Groups are taken in the order of the file. With keep 1 and rows of groups A, A, B, the
        // first A fills the quota, the second stays because its group is already kept, and B is
        // switched off.
        if (static_cast<int>(kept.size()) < keep) kept.insert(group);
        // Flags are only ever switched off. A row of a kept group retains its shipped value, even
        // if that is already false.
        if (!kept.count(group)) row["j"] = false;
    }
    // The Master folder must exist by now; the caller creates it.
    std::ofstream(folder / "Master" / "common_sprite.json") << catalogue.dump();
}

TEST(SelectSameSpriteRows, ATaskSomeCategoryCouldNotFillIsRefusedNamingWorkTaskAndCategory) {
    struct Case {
        const char* label;
        const char* task;  // task 7, after a good task 6 of four buttons
        int keep;          // groups of category 2 left to the work; -1 the shipped catalogue
        int refused;       // the task refused first
        std::string fault;
    };
    // The message gives the category by name, so the name is looked up and not spelled out. This
    // happens before any fixture folder stands in for the tables.
    const std::string animals = CommonSpriteCategoryMasterTable::FindBy(2)->Name();
    // Five buttons need the doubled picture and three others; three groups leave 2 others, hence
    // that message. Its fault stops at "beside " because only the beginning is compared, so the
    // picture named after it is left open.
    const Case cases[] = {
        {"one button", R"({"a": 7, "b": 1})", -1, 7, ": 1 buttons, where a board holds 2 to 8"},
        {"more buttons than the grid", R"({"a": 7, "b": 9})", -1, 7, ": 9 buttons, where a board holds 2 to 8"},
        // Three groups: the doubled picture and two others fill four buttons, not five.
        {"a category one picture short", R"({"a": 7, "b": 5})", 3, 7, ": category " + animals + ": 2 other pictures beside "},
        // No board at all: the first task is refused.
        {"a category with no picture to double", R"({"a": 7, "b": 2})", 0, 6, ": category " + animals + ": no picture to stand twice"},
    };
    Platform::Engine engine;
    const TestSupport::ShippedWorkRow row("select_same_sprite_1");
    const std::string tasks = row.Row().TablePath("tasks");
    for (const Case& c : cases) {
        TestSupport::TempFolder folder;
        std::filesystem::create_directories(folder.Path() / "Master");
        // Four buttons are the most that three groups can fill, so task 6 still passes in the case
        // that keeps three. With no group left even this task fails, and the message names 6.
        std::ofstream(folder.Path() / (tasks + ".json")) << R"({"m_all": [{"a": 6, "b": 4}, )" << c.task << "]}";
        if (c.keep >= 0) WriteThinCatalogue(folder.Path(), 2, c.keep);
        else std::filesystem::copy_file(std::filesystem::path(MasterTest::ShippedRoot()) / "Master" / "common_sprite.json",
                                        folder.Path() / "Master" / "common_sprite.json");
        // Declared outside the inner block so that it outlives the fixture scope. If nothing is
        // thrown no text is stored, the expected beginning is not found, and the case fails.
        std::string message;
        {
            MasterTest::RootScope masters{folder.Path().string()};
            // Drops a catalogue loaded earlier so that the next use reads the fixture's. It has to
            // follow the change of root, or the table could be filled from the former one again.
            CommonSpriteMasterTable::ResetForTests();
            auto* controller = Platform::Node::Create("Board")->AddComponent<SelectSame1Controller>();
            WorkRowTables tables(row.Row());
            try {
                controller->CheckTables(tables);
            } catch (const Platform::InvalidOperationException& e) {
                message = e.what();
            }
        }
        // Done once the fixture root is gone, so that the thinned catalogue does not carry over
        // into the next case or a later test.
        CommonSpriteMasterTable::ResetForTests();
        EXPECT_EQ(message.rfind("select_same_sprite_1: " + tasks + " task " + std::to_string(c.refused) + c.fault, 0), 0u) << c.label << ": " << message;
    }
}

TEST(SelectSameSpriteContent, TheShippedTasksPassTheirCheck) {
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    const TestSupport::ShippedWorkRow row("select_same_sprite_1");
    auto* controller = Platform::Node::Create("Board")->AddComponent<SelectSame1Controller>();
    WorkRowTables tables(row.Row());
    EXPECT_NO_THROW(controller->CheckTables(tables));
}

TEST(SelectSameSprite, OnePictureStandsTwiceAmongOtherGroupsOfItsCategoryNamedAndTheCategoryDiffersFromTheLast) {
    // A board of three and one of eight, each after a category some work drew last.
    for (auto [taskId, last] : {std::pair{1, 1}, std::pair{46, 9}}) {
        SCOPED_TRACE(taskId);
        // The board starts with `last` recorded as the category drawn before, which is what the
        // checks on the category below measure against.
        PairBoard b("select_same_sprite_1", taskId, last);
        const size_t n = taskId == 1 ? 3u : 8u;
        ASSERT_EQ(b.board->Keys().size(), n);
        const std::vector<int> copies = b.Copies();
        ASSERT_EQ(copies.size(), 2u);
        // A reference into the catalogue and not a copy, so that comparing addresses further down
        // tells whether a button shows this very row.
        const CommonSpriteMaster& doubled = b.Shown(copies[0]);
        const CommonSpriteCategoryMaster* category = doubled.CategoryMaster();
        ASSERT_NE(category, nullptr);
        EXPECT_NE(category->CommonSpriteCategoryId(), last) << "the category drawn last is not drawn again";
        EXPECT_EQ(UsedCommonSpriteCategoryMasterManager::UsedMaster(), category) << "the drawn category is the last now";
        // The colour work demands the opposite, two different pictures for its pair; here the key
        // is the picture itself.
        EXPECT_EQ(b.Picture(copies[0]), b.Picture(copies[1])) << "both copies show the one picture";
        std::set<std::string> groups;
        // The first button's frame is the measure for all the others: equal frames give no hint
        // which two belong together.
        const Platform::Color frame = b.Button(0)->Find("Frame")->GetComponent<Platform::SpriteRenderer>()->color();
        for (int i = 0; i < static_cast<int>(n); ++i) {
            const CommonSpriteMaster& shown = b.Shown(i);
            EXPECT_EQ(shown.CategoryMaster(), category) << "button " << i;
            EXPECT_TRUE(shown.IsUseWorkNumber()) << "button " << i;
            EXPECT_EQ(b.Label(i), shown.Name()) << "button " << i;
            EXPECT_EQ(b.Button(i)->Find("Frame")->GetComponent<Platform::SpriteRenderer>()->color(), frame) << "no key colour: " << i;
            // The two copies are passed over, since their shared group would fail the once-only
            // test. What remains in the set is the groups of the other pictures, and the doubled
            // one's group must not be among them.
            if (&shown != &doubled) {
                EXPECT_TRUE(groups.insert(shown.CommonSpriteGroupId()).second) << "another group once each: " << i;
            }
        }
        EXPECT_FALSE(groups.count(doubled.CommonSpriteGroupId())) << "no other picture of the doubled one's group";
        EXPECT_EQ(b.host->title.text, b.row.Title({}).text);
        EXPECT_EQ(b.host->title.voiceFileNames, b.row.Title({}).voices);
    }
}

TEST(SelectSameSprite, AnotherPictureIsOneMissAFoundCopyAgainCountsNothingAndTheSecondCopyAnswers) {
    PairBoard b("select_same_sprite_1", 11);
    const std::vector<int> copies = b.Copies();
    ASSERT_EQ(copies.size(), 2u);
    // Steps to the first index that is no copy. Two copies rule out two indexes at most, so with
    // copies {0, 1} it stops at 2; the board needs at least three buttons for this.
    int wrong = 0;
    while (wrong == copies[0] || wrong == copies[1]) ++wrong;
    b.TapNode(b.Button(wrong));
    ASSERT_TRUE(b.UntilFree());
    // The second tap on the found copy must count neither as a miss nor as the second find, either
    // of which would add an answer.
    for (int again = 0; again < 2; ++again) {
        b.TapNode(b.Button(copies[0]));
        ASSERT_TRUE(b.UntilFree());
    }
    // Leaves time for an answer that comes late, so the single false below is the settled state.
    b.engine.Step(90);
    EXPECT_EQ(b.host->answers, std::vector<bool>{false}) << "a miss, then one copy found twice";
    EXPECT_TRUE(b.Checked(copies[0]));
    EXPECT_FALSE(b.Checked(wrong));
    b.TapNode(b.Button(copies[1]));
    ASSERT_TRUE(b.UntilAnswers(2, 2000));
    EXPECT_EQ(b.host->answers, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace MyProject
