/*
 * Turns a task id into an addition problem through two tables: the task's row yields a drawn
 * total, and the problem table yields a row with that total. The asset holds only the table names
 * at first and loads each table when it is first asked for. Work controllers enter through
 * PickPatternMaster, which chooses the rule and turns an empty result into an exception. A static
 * loader object registers the asset type, so that templates can refer to such a picker.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionUpToTwenty/Common/NumberAdditionUpToTwentyUtils.h"
#include <vector>
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/AssetLoaders.h"
#include "Platform/Resources/TextDecoding.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionTableNames.h"

namespace MyProject::NumberAdditionUpToTwenty {

namespace Picker = NumberAdditionProblemPicker;

NumberAdditionUpToTwentyUtils::NumberAdditionUpToTwentyUtils(std::string masterTable, std::string patternMasterTable)
    : m_masterTable(std::move(masterTable)), m_patternMasterTable(std::move(patternMasterTable)) {}

// Only the names are read here, so a table that cannot be loaded shows up at the first pick and
// not while the asset is decoded.
std::shared_ptr<NumberAdditionUpToTwentyUtils> NumberAdditionUpToTwentyUtils::Parse(const std::string& text, const std::string& sourceName) {
    Picker::TableNames names = Picker::ParseTableNames(text, sourceName);
    return std::make_shared<NumberAdditionUpToTwentyUtils>(std::move(names.masterTable), std::move(names.patternMasterTable));
}

// Loads once and then returns the cached table. The member is mutable so that the const picks can
// fill it.
const WorkTaskPatternMasterTableObject& NumberAdditionUpToTwentyUtils::Tasks() const {
    if (!m_tasks) m_tasks = WorkTaskPatternMaster::LoadTableObject(m_masterTable);
    return *m_tasks;
}

// Cached in the same way, which also keeps the problem rows handed out by the picks alive as long
// as this asset.
const WorkNumberAddition1PatternMasterTableObject& NumberAdditionUpToTwentyUtils::Problems() const {
    if (!m_problems) m_problems = WorkNumberAddition1PatternMasterTableObject::Load(m_patternMasterTable);
    return *m_problems;
}

const WorkNumberAddition1PatternMaster* NumberAdditionUpToTwentyUtils::GetPatternMaster(const WorkMixPatternSetupData& setupData) const {
    const WorkTaskPatternMaster& row = Picker::FindTaskRow(Tasks().All(), setupData.TaskId());
    // The drawn id is used directly as the total: an id of 13 can give 9 + 4 or 8 + 5.
    return Picker::FindByTotal(Problems(), Picker::DrawPatternId(row.PatternIds()));
}

const WorkNumberAddition1PatternMaster* NumberAdditionUpToTwentyUtils::GetPatternMaster2(const WorkMixPatternSetupData& setupData) const {
    const WorkTaskPatternMaster& row = Picker::FindTaskRow(Tasks().All(), setupData.TaskId());
    const int total = Picker::DrawPatternId(row.PatternIds());
    std::vector<const WorkNumberAddition1PatternMaster*> rows;
    // The bound is strict: for a total of 13, 11 + 2 and 12 + 1 qualify but 10 + 3 does not. The
    // stored pointers lead into the cached table, not to copies.
    for (const WorkNumberAddition1PatternMaster& problem : Problems().All())
        if (problem.TotalNumber() == total && problem.LeftNumber() > 10) rows.push_back(&problem);
    return Sorvel::EnumerableExtensionMethods::ElementAtRandom(rows);
}

// The returned reference points into the picker's cached table, so the asset must outlive its use.
const WorkNumberAddition1PatternMaster& PickPatternMaster(const Platform::AssetRef<NumberAdditionUpToTwentyUtils>& utils,
                                                          const WorkMixPatternSetupData& setupData, PickRule rule) {
    if (!utils) throw Platform::InvalidOperationException("addition work up to twenty: the template names no problem picker");
    const WorkNumberAddition1PatternMaster* problem =
        rule == PickRule::LeftAboveTen ? utils->GetPatternMaster2(setupData) : utils->GetPatternMaster(setupData);
    // Callers get a reference and need no null check, because an empty pick ends here.
    if (!problem)
        throw Platform::InvalidOperationException("addition work up to twenty: no problem for task id " + std::to_string(setupData.TaskId()));
    return *problem;
}

namespace {

struct UpToTwentyUtilsLoader {
    UpToTwentyUtilsLoader() {
        Platform::AssetTypeLoader loader;
        loader.typeName = "NumberAdditionUpToTwentyUtils";
        loader.extensions = {".uptotwenty.json"};
        loader.decode = [](const Platform::AssetSource& source) -> std::shared_ptr<Platform::Object> {
            auto utils = NumberAdditionUpToTwentyUtils::Parse(Platform::DecodeTextWithBom(source.bytes), source.sourceName);
            // The name comes from the asset source, as the JSON supplies only the table names.
            utils->SetName(source.assetName);
            return utils;
        };
        Platform::AssetLoaders::Register<NumberAdditionUpToTwentyUtils>(std::move(loader));
    }
};
// Nothing reads this object; constructing it during static initialization is what registers the
// loader.
const UpToTwentyUtilsLoader s_loader;

}  // namespace

}  // namespace MyProject::NumberAdditionUpToTwenty
