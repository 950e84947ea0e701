// The same-pair boards of colours and shapes: the task and pattern rows refused before the first
// task, and the colour work on its shipped template (the drawn board, a miss and the two finds).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectSame/Scripts/SelectSame1/SelectSame1Controller.h"

namespace MyProject {
namespace {

using SelectSame::SelectSame1Controller;

// --- the rows a board refuses ---------------------------------------------------------------------------

// Each bad task or pattern beside a good task, in the tables the shipped row names, laid in a folder of
// their own over copies of the shipped picture tables.
TEST(SelectSameRows, ATaskOrPatternNoBoardCouldShowIsRefusedNamingWorkTaskAndPattern) {
    struct Case {
        const char* label;
        const char* work;
        const char* task;      // task 7, after a good task 6
        const char* patterns;  // pattern 1 is good for every task of the table
        const char* fault;     // the end of the message
    };
    const char* colors = R"({"a": 1, "b": [1, 3, 4, 2]})";
    const char* shapes = R"({"a": 1, "b": 1, "c": 2, "d": 3, "e": 0, "f": 0})";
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
    const std::filesystem::path shipped = MasterTest::ShippedRoot();
    for (const Case& c : cases) {
        const TestSupport::ShippedWorkRow row(c.work);
        TestSupport::TempFolder folder;
        std::filesystem::create_directories(folder.Path() / "Master");
        for (const char* table : {"color_sprite", "shape_sprite", "common_sprite_color"})
            std::filesystem::copy_file(shipped / "Master" / (std::string(table) + ".json"), folder.Path() / "Master" / (std::string(table) + ".json"));
        const std::string tasks = row.Row().TablePath("tasks"), patterns = row.Row().TablePath("patterns");
        std::ofstream(folder.Path() / (tasks + ".json")) << R"({"m_all": [{"a": 6, "b": 3, "c": [1]}, )" << c.task << "]}";
        std::ofstream(folder.Path() / (patterns + ".json")) << R"({"m_all": [)" << c.patterns << "]}";
        MasterTest::RootScope masters{folder.Path().string()};
        auto* controller = Platform::Node::Create("Board")->AddComponent<SelectSame1Controller>();
        WorkRowTables tables(row.Row());
        try {
            controller->CheckTables(tables);
            ADD_FAILURE() << c.label << ": not refused";
        } catch (const Platform::InvalidOperationException& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.rfind(std::string(c.work) + ": " + tasks + " task 7", 0), 0u) << c.label << ": " << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << c.label << ": " << message;
        }
    }
}

TEST(SelectSameContent, TheShippedTablesOfBothWorksPassTheirCheck) {
    Platform::Engine engine;
    MasterTest::RootScope masters{MasterTest::ShippedRoot()};
    for (const char* work : {"select_same_color_1", "select_same_shape_1"}) {
        const TestSupport::ShippedWorkRow row(work);
        auto* controller = Platform::Node::Create("Board")->AddComponent<SelectSame1Controller>();
        WorkRowTables tables(row.Row());
        EXPECT_NO_THROW(controller->CheckTables(tables)) << work;
    }
}

// --- the colour work on its template ---------------------------------------------------------------------

struct ColorBoard : KanaCoreTest::KanaCoreBoard {
    explicit ColorBoard(int taskId) : row("select_same_color_1") {
        board = Place<SelectSame1Controller>("Work/Common/SelectSame/SelectSame1");
        Await(board->SetupAsync(row.Attach(SetupData(taskId))));
    }
    Platform::Node* Button(int i) const { return board->ChoiceButtons().at(static_cast<size_t>(i))->GetNode(); }
    std::string Label(int i) const { return Button(i)->Find("Label")->GetComponent<Platform::TextMesh>()->text(); }
    bool Checked(int i) const { return Button(i)->Find("Checkmark")->ActiveSelf(); }
    const Platform::Sprite* Picture(int i) const { return Button(i)->Find("ScaleBase/Picture")->GetComponent<Platform::SpriteRenderer>()->sprite().get(); }
    std::vector<int> Copies() const {
        std::vector<int> out;
        for (size_t i = 0; i < board->Keys().size(); ++i)
            if (board->Keys()[i] == board->DoubledKey()) out.push_back(static_cast<int>(i));
        return out;
    }
    TestSupport::ShippedWorkRow row;
    SelectSame1Controller* board = nullptr;
};

TEST(SelectSameColor, TheBoardShowsOneColourTwiceInTwoPicturesAndEveryOtherOnceEachInItsFrameColourAndName) {
    // Tasks of the first and the last mission: three buttons, then eight.
    for (int taskId : {1, 46}) {
        ColorBoard b(taskId);
        const std::vector<int>& keys = b.board->Keys();
        ASSERT_EQ(keys.size(), taskId == 1 ? 3u : 8u);
        const std::vector<int> copies = b.Copies();
        ASSERT_EQ(copies.size(), 2u);
        EXPECT_EQ(std::set<int>(keys.begin(), keys.end()).size(), keys.size() - 1) << "every other colour once";
        EXPECT_NE(b.Picture(copies[0]), b.Picture(copies[1])) << "the pair shows two different pictures of its colour";
        for (size_t i = 0; i < keys.size(); ++i) {
            const auto color = static_cast<CommonSpriteColorType>(keys[i]);
            EXPECT_EQ(b.Label(static_cast<int>(i)), CommonSpriteColorTypeExtensionMethods::GetName(color));
            const Platform::Color frame = b.Button(static_cast<int>(i))->Find("Frame")->GetComponent<Platform::SpriteRenderer>()->color();
            EXPECT_EQ(frame, CommonSpriteColorTypeExtensionMethods::GetColor(color)) << "button " << i;
        }
        EXPECT_EQ(b.host->title.text, b.row.Title({}).text);
        EXPECT_EQ(b.host->title.voiceFileNames, b.row.Title({}).voices);
    }
}

TEST(SelectSameColor, AnOtherColourIsOneMissEachTimeAndOnlyTheSecondCopyAnswers) {
    ColorBoard b(6);
    const std::vector<int> copies = b.Copies();
    const auto other = std::find_if(b.board->Keys().begin(), b.board->Keys().end(), [&](int key) { return key != b.board->DoubledKey(); });
    const int wrong = static_cast<int>(other - b.board->Keys().begin());
    for (int miss = 0; miss < 2; ++miss) {
        const int stops = b.host->stops;
        b.TapNode(b.Button(wrong));
        ASSERT_TRUE(b.UntilFree());
        EXPECT_GT(b.host->stops, stops) << "the tapped colour's name is spoken";
    }
    EXPECT_EQ(b.host->answers, (std::vector<bool>{false, false}));
    EXPECT_FALSE(b.Checked(wrong));

    b.TapNode(b.Button(copies[1]));
    ASSERT_TRUE(b.UntilFree());
    EXPECT_TRUE(b.Checked(copies[1]));
    EXPECT_EQ(b.host->answers.size(), 2u) << "one copy of two does not answer";
    b.TapNode(b.Button(copies[0]));
    ASSERT_TRUE(b.UntilAnswers(3, 2000));
    EXPECT_EQ(b.host->answers, (std::vector<bool>{false, false, true}));
}

}  // namespace
}  // namespace MyProject
