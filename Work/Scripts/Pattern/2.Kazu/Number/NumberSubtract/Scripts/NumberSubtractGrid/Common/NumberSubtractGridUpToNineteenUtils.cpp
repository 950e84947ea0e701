/*
 * Loads a picker from a JSON asset and draws subtraction problems with it. Parse only stores the
 * four table paths; each table is loaded when first needed and then kept in a mutable member, so
 * later calls reuse it. GetPatternMasters finds the task row, picks a pool by mission and hands it
 * to PickPair. A static object registers the asset loader that calls Parse.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridUpToNineteenUtils.h"
#include <nlohmann/json.hpp>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Master/Generated/WorkNumberSubtractTaskMasters.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/AssetLoaders.h"
#include "Platform/Resources/TextDecoding.h"

namespace MyProject::NumberSubtractGrid {

namespace {
constexpr int kLastFirstHalfMission = 5;
constexpr int kResultAboveTen = 10;

// Returns pointers into the table. With isAboveTenOnly the test is strict: 17 - 6 = 11 stays, 15 -
// 5 = 10 is dropped.
PatternRows RowsOf(const WorkNumberSubtract1PatternMasterTableObject& table, bool isAboveTenOnly) {
    PatternRows out;
    for (const WorkNumberSubtract1PatternMaster& row : table.All())
        if (!isAboveTenOnly || row.ResultNumber() > kResultAboveTen) out.push_back(&row);
    return out;
}
}  // namespace

NumberSubtractGridUpToNineteenUtils::NumberSubtractGridUpToNineteenUtils(TableNames names) : m_names(std::move(names)) {}

std::shared_ptr<NumberSubtractGridUpToNineteenUtils> NumberSubtractGridUpToNineteenUtils::Parse(const std::string& text, const std::string& sourceName) {
    // The last two arguments turn exceptions off and allow comments. Broken text then gives a
    // discarded value that is no object, so the first field call throws with the source name.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false, true);
    auto field = [&](const char* key) -> std::string {
        // The order matters: contains must come before the const json[key], which may not be used
        // with a missing key.
        if (!json.is_object() || !json.contains(key) || !json[key].is_string() || json[key].get<std::string>().empty())
            throw Platform::InvalidOperationException(sourceName + ": \"" + key + "\" must name a table by resource path");
        return json[key].get<std::string>();
    };
    TableNames names;
    names.masterTable = field("m_masterTable");
    names.carryDownPatternMasterTable = field("m_carryDownPatternMasterTable");
    names.patternMasterTable = field("m_patternMasterTable");
    names.patternMasterTable2 = field("m_patternMasterTable2");
    return std::make_shared<NumberSubtractGridUpToNineteenUtils>(std::move(names));
}

const std::vector<WorkNumberSubtractGrid1Master>& NumberSubtractGridUpToNineteenUtils::Tasks() const {
    // Loading here rather than in the constructor means a wrong path shows only at the first use
    // of the table.
    if (!m_tasks) m_tasks = WorkNumberSubtractGrid1Master::LoadTableObject(m_names.masterTable);
    return m_tasks->All();
}

// All three pattern tables are loaded on the first call, whichever half the mission belongs to.
GridProblem NumberSubtractGridUpToNineteenUtils::GetPatternMasters(const WorkMixPatternSetupData& setupData) const {
    if (!m_carryDown) m_carryDown = WorkNumberSubtract1PatternMasterTableObject::Load(m_names.carryDownPatternMasterTable);
    if (!m_patterns) m_patterns = WorkNumberSubtract1PatternMasterTableObject::Load(m_names.patternMasterTable);
    if (!m_patterns2) m_patterns2 = WorkNumberSubtract1PatternMasterTableObject::Load(m_names.patternMasterTable2);
    GridProblem problem;
    // The address leads into the table kept by m_tasks, so problem.master is valid only while this
    // picker holds that table.
    problem.master = &FindTaskRow(Tasks(), setupData.TaskId());
    const bool isFirstHalf = setupData.MissionNumber().Value() <= kLastFirstHalfMission;
    // Mission 5 still uses the results above ten; mission 6 is the first to use the whole
    // carry-down table.
    const PatternRows pool = isFirstHalf ? RowsOf(*m_patterns, true) : RowsOf(*m_carryDown, false);
    problem.patternMasters = PickPair(pool, problem.master->LeftNumbers(), true, RowsOf(*m_patterns2, false));
    return problem;
}

namespace {
struct GridUpToNineteenUtilsLoader {
    GridUpToNineteenUtilsLoader() {
        Platform::AssetTypeLoader loader;
        loader.typeName = "NumberSubtractGridUpToNineteenUtils";
        loader.extensions = {".subtractgridnineteen.json"};
        loader.decode = [](const Platform::AssetSource& source) -> std::shared_ptr<Platform::Object> {
            auto utils = NumberSubtractGridUpToNineteenUtils::Parse(Platform::DecodeTextWithBom(source.bytes), source.sourceName);
            // Parse uses the source name only in its error messages, so the asset name is set
            // separately.
            utils->SetName(source.assetName);
            return utils;
        };
        Platform::AssetLoaders::Register<NumberSubtractGridUpToNineteenUtils>(std::move(loader));
    }
};
// Its constructor does the registering during static initialisation; nothing else refers to the
// object.
const GridUpToNineteenUtilsLoader s_loader;
}  // namespace

}  // namespace MyProject::NumberSubtractGrid
