// The shipped work rows: they load, each is played through a template that is there, each fixed voice
// of a title and each voice parameter is spoken, and no pattern id is both a row and a template of its
// own (the host would play the row and the pattern table's template would be dead).
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkPatternMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceTextTable.h"
#include "Base/Scripts/Master/MasterTestSupport.h"
#include "Base/Scripts/Work/Rows/WorkPatternTemplate.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"

using namespace MyProject;

namespace {

struct ShippedWorkRows : ::testing::Test {
    ShippedWorkRows() { VoiceTextTable::Reload(); }
    ~ShippedWorkRows() override { VoiceTextTable::Reload(); }
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
};

bool IsPlaceholder(const std::string& voice) { return voice.size() > 2 && voice.front() == '{' && voice.back() == '}'; }

}  // namespace

TEST_F(ShippedWorkRows, EveryRowLoadsAndResolves) {
    Platform::Engine engine;
    const WorkRows& rows = WorkRows::Shipped();
    // There, not loaded: the base's tests know no work's component types; the work tests play every kind.
    for (const WorkKind& kind : rows.Kinds())
        if (kind.templatePath.find('{') == std::string::npos) {
            EXPECT_TRUE(Platform::Resources::Exists<Platform::TemplateAsset>(kind.templatePath)) << "kind " << kind.name << ": " << kind.templatePath;
        }
    for (const WorkRow& row : rows.Rows()) {
        EXPECT_TRUE(Platform::Resources::Exists<Platform::TemplateAsset>(WorkPatternTemplate::PathOf(row))) << row.Id() << ": " << WorkPatternTemplate::PathOf(row);
        // A row of another work's kind has no class of its own: the kind's class is the one it is known by.
        EXPECT_TRUE(!row.Name().empty() || !row.Kind().className.empty()) << row.Id() << ": neither the row nor its kind names the class it is known by";
        EXPECT_EQ(WorkPatternMasterTable::FindByWorkPatternIdCanBeNull(row.Id()), nullptr) << row.Id() << " is also in work_pattern";
        std::vector<std::string> cases = row.Kind().titleVariants;
        if (cases.empty() && row.HasTitle()) cases.push_back("");
        for (const std::string& titleCase : cases)
            for (const std::string& voice : row.Title(titleCase).voices)
                if (!IsPlaceholder(voice)) {
                    EXPECT_TRUE(VoiceTextTable::Find(voice).has_value()) << row.Id() << ": no voice text for " << voice;
                }
        // A voice the core speaks beyond the title comes as a string parameter named "..._voice".
        for (const WorkParamSpec& param : row.Kind().params)
            if (param.type == WorkParamSpec::Type::String && param.name.ends_with("_voice")) {
                EXPECT_TRUE(VoiceTextTable::Find(row.String(param.name)).has_value()) << row.Id() << ": no voice text for " << param.name;
            }
    }
}

// A row nobody plays is content that was left behind.
TEST_F(ShippedWorkRows, EveryRowIsAPatternOfAMission) {
    std::set<std::string> played;
    for (const WorkMissionMaster& mission : WorkMissionMasterTable::All()) played.insert(mission.PatternId());
    for (const WorkRow& row : WorkRows::Shipped().Rows()) EXPECT_TRUE(played.contains(row.Id())) << row.Id() << " is in no mission";
}
