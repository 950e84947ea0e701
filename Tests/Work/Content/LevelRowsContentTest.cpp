// The shipped level rows: each file holds up under the rows' checks, every row agrees with its catalogue
// row and every catalogue level has one (stored best scores and badges find a level by its id, the
// screens by its templates), every kind names the classes at the roots of its templates, and every title
// voice is spoken. The class checks run here, where the levels' component types are registered.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>
#include "Base/Master/ComprehensionTestMaster/Master/Generated/Scripts/Runtime/ComprehensionTestMaster.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Base/Scripts/Work/Rows/WorkKindClasses.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TextAsset.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/ComprehensionTest/Common/ShippedFiles.h"
#include "Tests/Work/PlayableLevels.h"

using namespace MyProject;

namespace {

// The shipped level files read strictly: the first fault throws, naming file and row.
WorkRows ReadStrictly() {
    std::vector<WorkRows::File> files;
    const std::filesystem::path folder = ShippedFiles::Resources() / WorkRows::FolderOf(WorkRows::Set::Levels);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        files.push_back({std::string(WorkRows::FolderOf(WorkRows::Set::Levels)) + "/" + entry.path().filename().string(), text.str()});
    }
    const auto exists = [](const std::string& path) { return Platform::Resources::Exists<Platform::TextAsset>(path); };
    return WorkRows::Parse(files, exists, nullptr, WorkRows::Set::Levels);
}

bool IsResultCell(const std::string& type) {
    const Platform::TypeInfo* info = Platform::TypeRegistry::Find(type);
    if (!info || !info->create) return false;
    const std::unique_ptr<Platform::Component> made = info->create();
    return dynamic_cast<IComprehensionTestResultCell*>(made.get()) != nullptr;
}

}  // namespace

TEST(ShippedLevelRows, EveryRowHoldsUpAndAgreesWithItsCatalogueRowAndEveryLevelIsARow) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    WorkRows levels;
    ASSERT_NO_THROW(levels = ReadStrictly());
    ASSERT_FALSE(levels.Rows().empty());
    for (const WorkRow& row : levels.Rows()) {
        SCOPED_TRACE(row.Source() + " row " + row.Id());
        const ComprehensionTestMaster* catalogued = ComprehensionTestMasterTable::FindByComprehensionTestId(row.Id());
        ASSERT_NE(catalogued, nullptr) << "a level row without a catalogue row";
        const WorkRows::LevelRow* level = levels.FindLevelRow(row.Id());
        const WorkRows::LevelKind* kind = levels.FindLevelKind(row.Kind().name);
        ASSERT_NE(level, nullptr);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(row.Name(), catalogued->TemplateName());
        EXPECT_EQ(level->cellName, catalogued->ResultCellTemplateName());
        EXPECT_EQ(level->questionCount, catalogued->QuestionCount());
        EXPECT_EQ(WorkPatternTemplate::PathOf(row), catalogued->TemplatePath());
        EXPECT_EQ(kind->cellTemplatePath, catalogued->ResultCellTemplatePath());
    }
    // And the other way: every shipped level plays from its row (a level played from its catalogue
    // template alone is one written for the tests).
    for (const ComprehensionTestMaster& catalogued : ComprehensionTestMasterTable::All())
        EXPECT_NE(levels.Find(catalogued.ComprehensionTestId()), nullptr) << catalogued.ComprehensionTestId() << " has no level row";
}

TEST(ShippedLevelRows, EveryKindNamesTheClassesAtItsTemplatesRoots) {
    Platform::Engine engine;
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const WorkRows levels = ReadStrictly();
    for (const WorkKindClassFault& fault : CheckClassesAgainstTemplates(levels, RootComponentsOf, IsLevelController)) ADD_FAILURE() << fault.what;
    for (const WorkKindClassFault& fault : CheckCellsAgainstTemplates(levels, RootComponentsOf, IsResultCell)) ADD_FAILURE() << fault.what;
    // The dialog a kind names is the one its cell opens.
    for (const WorkKind& kind : levels.Kinds()) {
        const WorkRows::LevelKind* level = levels.FindLevelKind(kind.name);
        if (!level || level->dialogClass.empty()) continue;
        SCOPED_TRACE(kind.source + " kind " + kind.name);
        const nlohmann::json cell = ShippedFiles::ReadJson(ShippedFiles::Resources() / (level->cellTemplatePath + ".template.json"));
        std::string dialog;
        for (const nlohmann::json& component : cell.value("components", nlohmann::json::array()))
            if (component.value("type", "") == level->cellClass)
                // m_resultDialog, or a field of that stem where the cell names it so (the number-order's m_resultDialog2).
                for (const auto& [field, value] : component.items())
                    if (field.rfind("m_resultDialog", 0) == 0 && value.is_string()) dialog = value.get<std::string>();
        // A cell that hands its result to a shared cell core: the core beside it names the dialog.
        for (const nlohmann::json& component : cell.value("components", nlohmann::json::array()))
            if (dialog.empty()) dialog = component.value("m_resultDialog", "");
        ASSERT_FALSE(dialog.empty()) << "its cell opens no dialog";
        const std::optional<std::vector<std::string>> dialogRoot = RootComponentsOf(dialog);
        ASSERT_TRUE(dialogRoot.has_value()) << dialog;
        EXPECT_NE(std::find(dialogRoot->begin(), dialogRoot->end(), level->dialogClass), dialogRoot->end()) << dialog;
    }
}

TEST(ShippedLevelRows, EveryTitleVoiceIsSpoken) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    const WorkRows levels = ReadStrictly();
    for (const WorkRow& row : levels.Rows()) {
        const std::vector<std::string>& cases = row.Kind().titleVariants.empty() ? std::vector<std::string>{""} : row.Kind().titleVariants;
        if (!row.HasTitle()) continue;
        for (const std::string& titleCase : cases)
            for (const std::string& voice : row.Title(titleCase).voices)
                if (!voice.starts_with("{")) {
                    EXPECT_TRUE(ShippedFiles::IsSpoken(voice)) << row.Id() << " " << titleCase << ": " << voice;
                }
    }
}
