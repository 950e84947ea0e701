#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <nlohmann/json.hpp>
#include "Packages/Sorvel.GZipCompressor/Runtime/GZipCompressor.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/WorkPlayer/FileText.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"

namespace MyProject {
namespace {

namespace fs = std::filesystem;
using WorkPlayerSupport::WorkTestResources;

void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

nlohmann::json ReadJson(const fs::path& path) { return nlohmann::json::parse(WorkPlayerSupport::ReadFileText(path)); }

// A shipped folder whose tables are shaped to trip a text scanner: a member before the rows whose
// string holds brackets, braces, an escaped quote and a backslash, rows with nested arrays and
// escapes, an empty table, and text after the rows.
struct Shipped {
    TestSupport::TempFolder folder{"myproject-shipped"};
    Shipped() {
        const fs::path master = folder.Path() / "Master";
        Write(master / "work.json", R"({ "source": "a [ b { \" c \\", "m_all": [ {"a": "w1", "b": "x]}\"", "list": [[1], {"k": "]"}]},
  {"a": "w2", "b": "y"} ], "after": {"m_all": []} })");
        Write(master / "work_pattern.json", R"({"source": "s", "m_all": [ ]})");
        Write(master / "work_mission.gz",
              WorkTestResources::Gzip(R"({"a":[{"a":"w1","b":1,"c":1,"e":"p1","f":1}]})"));
        Write(master / "comprehension_test.json", R"({"m_all": [{"a": "l1", "d": 3}]})");
        Write(master / "comprehension_test_folder.json", R"({"m_all": [{"a": "f1", "f": ["l1"], "i": true}]})");
        Write(master / "other.json", R"({"m_all": []})");
        Write(folder.Path() / "Work" / "Shipped.template.json", "shipped");
        Write(folder.Path() / "Work" / "Both.template.json", "shipped");
        Write(folder.Path() / "Audio" / "a.ogg", "sound");
    }
};

// The rows a test brings are appended to the shipped tables, every shipped row kept as it was; the
// files the test brings lie over the shipped ones, a folder both hold showing the files of each.
TEST(WorkTestResources, TheTestsRowsFollowTheShippedOnesAndItsFilesLieOverTheShippedFiles) {
    Shipped shipped;
    TestSupport::TempFolder own{"myproject-own"};
    Write(own.Path() / "Work" / "Own.template.json", "own");
    Write(own.Path() / "Work" / "Both.template.json", "own");
    WorkPlayerSupport::TestWorkContent content;
    content.works = {{"test_work", "テスト"}};
    content.patterns = {{"test_pattern", "Own.template.json"}};
    content.missions = {{"test_work", 1, 1, "test_pattern", 7}};
    content.levels = {{"test_level", "Level/Q", "Level/Cell", 2, false}};
    content.folder = own.Path();
    const std::string oldRoot = Platform::Resources::Root();
    {
        WorkTestResources resources({content}, shipped.folder.Path());
        const fs::path root = Platform::Resources::Root();
        ASSERT_NE(root.string(), oldRoot);

        const nlohmann::json works = ReadJson(root / "Master" / "work.json");
        EXPECT_EQ(works["source"], "a [ b { \" c \\");
        EXPECT_EQ(works["after"], nlohmann::json::parse(R"({"m_all": []})"));
        ASSERT_EQ(works["m_all"].size(), 3u);
        EXPECT_EQ(works["m_all"][0], ReadJson(shipped.folder.Path() / "Master" / "work.json")["m_all"][0]);
        EXPECT_EQ(works["m_all"][1]["a"], "w2");
        // The new row is the first shipped row under the test's id and name.
        EXPECT_EQ(works["m_all"][2]["a"], "test_work");
        EXPECT_EQ(works["m_all"][2]["b"], "テスト");
        EXPECT_EQ(works["m_all"][2]["list"], works["m_all"][0]["list"]);

        const nlohmann::json patterns = ReadJson(root / "Master" / "work_pattern.json");
        ASSERT_EQ(patterns["m_all"].size(), 1u);
        EXPECT_EQ(patterns["m_all"][0]["a"], "test_pattern");
        EXPECT_EQ(patterns["m_all"][0]["a1"], "Work/Own");

        const std::string stored = WorkPlayerSupport::ReadFileText(root / "Master" / "work_mission.gz");
        const nlohmann::json missions = nlohmann::json::parse(Sorvel::GZipCompressor::Decompress(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(stored.data()), stored.size()), "work_mission"));
        ASSERT_EQ(missions["a"].size(), 2u);
        EXPECT_EQ(missions["a"][0]["e"], "p1");
        EXPECT_EQ(missions["a"][1], nlohmann::json::parse(R"({"a":"test_work","b":1,"c":1,"e":"test_pattern","f":7})"));

        const nlohmann::json levels = ReadJson(root / "Master" / "comprehension_test.json");
        ASSERT_EQ(levels["m_all"].size(), 2u);
        EXPECT_EQ(levels["m_all"][1]["a"], "test_level");
        EXPECT_EQ(levels["m_all"][1]["a3"], nlohmann::json::parse("[1, 2]"));
        EXPECT_EQ(levels["m_all"][1]["k"], false);
        const nlohmann::json folders = ReadJson(root / "Master" / "comprehension_test_folder.json");
        ASSERT_EQ(folders["m_all"].size(), 2u);
        EXPECT_EQ(folders["m_all"][1]["f"], nlohmann::json::parse(R"(["test_level"])"));
        EXPECT_EQ(folders["m_all"][1]["i"], false);

        // Tables nobody rewrote, and files of either folder, are there through links.
        EXPECT_EQ(WorkPlayerSupport::ReadFileText(root / "Master" / "other.json"), R"({"m_all": []})");
        EXPECT_EQ(WorkPlayerSupport::ReadFileText(root / "Work" / "Shipped.template.json"), "shipped");
        EXPECT_EQ(WorkPlayerSupport::ReadFileText(root / "Work" / "Own.template.json"), "own");
        EXPECT_EQ(WorkPlayerSupport::ReadFileText(root / "Work" / "Both.template.json"), "own");
        EXPECT_EQ(WorkPlayerSupport::ReadFileText(root / "Audio" / "a.ogg"), "sound");
        EXPECT_TRUE(fs::is_symlink(root / "Audio"));
        EXPECT_FALSE(fs::is_symlink(root / "Work"));
    }
    EXPECT_EQ(Platform::Resources::Root(), oldRoot);
}

}  // namespace
}  // namespace MyProject
