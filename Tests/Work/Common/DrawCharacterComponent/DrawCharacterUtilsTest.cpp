// The debug saves of a drawing: only in a development run, named to the second, a second save in
// the same second replacing the first.
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterUtils.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/ValueObject/Runtime/MissionNumber.h"
#include "Base/Scripts/System/ValueObject/Runtime/WorkId.h"
#include "Platform/Core/Log.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Work/Common/DrawCharacterComponent/PaintBoard.h"

namespace MyProject {
namespace {

// Binary mode keeps the bytes as written. A file that cannot be opened also reads as an empty
// string.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class DrawCharacterUtilsTest : public ::testing::Test {
protected:
    DrawCharacterUtilsTest() {
        // The hook reads `now` at each call. Month 11 is December and single digits are padded, so
        // the saves are named 2026-12-27_090507.
        DrawCharacterUtils::OnGetLocalTime = [this] { return now; };
        now.tm_year = 2026 - 1900;
        now.tm_mon = 11;
        now.tm_mday = 27;
        now.tm_hour = 9;
        now.tm_min = 5;
        now.tm_sec = 7;
        Platform::Log::SetEcho(false);
    }
    ~DrawCharacterUtilsTest() override { Platform::Log::SetEcho(true); }
    // The entries work on the board's live manager, so a click saves the records of that moment,
    // not those present when the list was built. The 4 becomes the JSON's task.
    std::vector<DebugPanelData> Entries() {
        return DrawCharacterUtils::CreateDebugPanelDatas(dir.string(), "あ", *board.manager, WorkId("W_DRAW_TEST"), MissionNumber(2), 4);
    }

    PaintTest::PaintBoard board;
    TestSupport::TempFolder folder;
    // A subfolder that is not created here, so its existence shows whether a save took place.
    std::filesystem::path dir = folder.Path() / "strokes";
    std::tm now{};
};

TEST_F(DrawCharacterUtilsTest, ADevelopmentRunSavesTheUploadRecordAndTheRecordText) {
    AssetLoader::IsEditor = true;
    board.Down(PaintTest::Texel(100, 100));
    board.Move(PaintTest::Texel(200, 100));
    board.Up(PaintTest::Texel(200, 100));
    auto entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Text(), "JSON\n出力");
    EXPECT_EQ(entries[1].Text(), "CSV\n出力");
    // OnClick() returns the handler and the second pair of parentheses runs it.
    entries[0].OnClick()();
    entries[1].OnClick()();
    // Gives the JSON save some frames to finish; the next test reads its CSV straight after the
    // click.
    board.engine.Step(5);
    const auto json = nlohmann::json::parse(Read(dir / "2026-12-27_090507.json"));
    EXPECT_EQ(json["stroke_data"], board.manager->GetCSV());
    EXPECT_EQ(json["task"], "4");
    EXPECT_EQ(Read(dir / "2026-12-27_090507.csv"), board.manager->GetCSV());
}

TEST_F(DrawCharacterUtilsTest, ASecondSaveInTheSameSecondReplacesTheFirst) {
    AssetLoader::IsEditor = true;
    // Built once, before any stroke, and used for both saves.
    auto entries = Entries();
    entries[1].OnClick()();
    EXPECT_EQ(Read(dir / "2026-12-27_090507.csv"), "") << "no records: an empty record text";
    board.Down(PaintTest::Texel(100, 100));
    entries[1].OnClick()();
    EXPECT_EQ(Read(dir / "2026-12-27_090507.csv"), board.manager->GetCSV());
    // One file left means the second save neither took another name nor left a copy behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

TEST_F(DrawCharacterUtilsTest, OnADeviceTheEntriesDoNothing) {
    AssetLoader::IsEditor = false;
    for (auto& entry : Entries()) entry.OnClick()();
    // The same frames as in the saving test, so a save that was merely late would still be
    // noticed.
    board.engine.Step(5);
    EXPECT_FALSE(std::filesystem::exists(dir));
}

}  // namespace
}  // namespace MyProject
