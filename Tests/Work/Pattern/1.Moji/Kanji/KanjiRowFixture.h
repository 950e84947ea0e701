#pragma once
// Work rows of the shipped kanji kinds over task tables written to a fixture folder, played on a core
// board: a test gives the rows and the tables' rows, the board searches the folder after the shipped
// tables and hands each setup the row and its tables as the host does.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Resources/Resources.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/WorkPlayer/WorkTestResources.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"

namespace MyProject::KanjiRowFixtureTest {

struct KanjiRowFixture {
    // rowsJson: {"rows": [...]} over the kinds of the shipped kind files named; tables: resource path
    // ("Master/x") to its rows as a JSON array.
    KanjiRowFixture(const std::vector<std::string>& kindFiles, const std::string& rowsJson, const std::map<std::string, std::string>& tables) {
        std::vector<WorkRows::File> files;
        for (const std::string& file : kindFiles) {
            std::ifstream in(WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources/Work/Rows" / file);
            files.push_back({file, {std::istreambuf_iterator<char>(in), {}}});
        }
        files.push_back({"fixture_rows.json", rowsJson});
        for (const auto& [path, rows] : tables) {
            const std::filesystem::path file = folder.Path() / (path + ".json");
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << R"({"m_all": )" << rows << "}";
        }
        parsed = std::make_unique<WorkRows>(WorkRows::Parse(files, [](const std::string&) { return true; }));
    }
    const WorkRow& Row(const std::string& id) const { return *parsed->Find(id); }

    TestSupport::TempFolder folder;
    std::unique_ptr<WorkRows> parsed;
};

struct RowBoard : KanaCoreTest::KanaCoreBoard {
    // The board points the resources at the shipped tables; the fixture's folder is searched after them.
    RowBoard(const KanjiRowFixture& fixture, const std::string& id) : tables(fixture.Row(id)) {
        Platform::Resources::AddSearchRoot(fixture.folder.Path().string());
    }
    WorkMixPatternSetupData Data(int taskId) {
        WorkMixPatternSetupData data = SetupData(taskId);
        data.SetRow(&tables.Row(), &tables);
        return data;
    }
    WorkRowTables tables;
};

// A finished setup over a fixture row: taken when fault is empty, else refused with the
// MasterDataException "<table>: task 1: <fault>".
template <class Setup>
void ExpectTakenOrRefused(Setup& setup, const std::string& table, const std::string& fault) {
    if (fault.empty()) {
        EXPECT_NO_THROW(setup.GetResult());
        return;
    }
    try {
        setup.GetResult();
        ADD_FAILURE() << "the row was taken";
    } catch (const MasterDataException& e) {
        EXPECT_EQ(std::string(e.what()), table + ": task 1: " + fault);
    }
}

}  // namespace MyProject::KanjiRowFixtureTest
