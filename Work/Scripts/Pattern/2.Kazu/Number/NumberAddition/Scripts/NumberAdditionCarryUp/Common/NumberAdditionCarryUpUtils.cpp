/*
 * Gives the carrying works a problem for their current task, and registers the loader that turns a
 * ".carryup.json" asset into the picker. Loading an asset only parses the two table names; the
 * tables are read when a problem is first asked for. PickPatternMaster is the checked way in: it
 * calls GetPatternMaster and turns a missing picker or problem into an exception.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCarryUp/Common/NumberAdditionCarryUpUtils.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/AssetLoaders.h"
#include "Platform/Resources/TextDecoding.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionProblemPicker.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionTableNames.h"

namespace MyProject::NumberAdditionCarryUp {

NumberAdditionCarryUpUtils::NumberAdditionCarryUpUtils(std::string masterTable, std::string patternMasterTable)
    : m_masterTable(std::move(masterTable)), m_patternMasterTable(std::move(patternMasterTable)) {}

std::shared_ptr<NumberAdditionCarryUpUtils> NumberAdditionCarryUpUtils::Parse(const std::string& text, const std::string& sourceName) {
    // The names are moved out into the new object, so the parsed struct is not used afterwards.
    NumberAdditionProblemPicker::TableNames names = NumberAdditionProblemPicker::ParseTableNames(text, sourceName);
    return std::make_shared<NumberAdditionCarryUpUtils>(std::move(names.masterTable), std::move(names.patternMasterTable));
}

// Loads on the first call and returns the cached table later; the member is mutable so that this
// can happen in a const method. If loading throws, nothing is cached and the next call tries
// again.
const WorkTaskPatternMasterTableObject& NumberAdditionCarryUpUtils::Tasks() const {
    if (!m_tasks) m_tasks = WorkTaskPatternMaster::LoadTableObject(m_masterTable);
    return *m_tasks;
}

// Cached in the same way as Tasks(), and independent of it, so either table can be asked for
// first.
const WorkNumberAddition1PatternMasterTableObject& NumberAdditionCarryUpUtils::Problems() const {
    if (!m_problems) m_problems = WorkNumberAddition1PatternMasterTableObject::Load(m_patternMasterTable);
    return *m_problems;
}

// The row is looked up before an id is drawn, so a task id without a row throws without using one
// up. The drawn id then goes to FindByTotal directly as the total.
const WorkNumberAddition1PatternMaster* NumberAdditionCarryUpUtils::GetPatternMaster(const WorkMixPatternSetupData& setupData) const {
    const WorkTaskPatternMaster& row = NumberAdditionProblemPicker::FindTaskRow(Tasks().All(), setupData.TaskId());
    return NumberAdditionProblemPicker::FindByTotal(Problems(), NumberAdditionProblemPicker::DrawPatternId(row.PatternIds()));
}

// The two failures have separate messages: a template without a picker, and a task whose drawn
// total has no problem. The result is a reference, not a copy, so the picker should outlive its
// use.
const WorkNumberAddition1PatternMaster& PickPatternMaster(const Platform::AssetRef<NumberAdditionCarryUpUtils>& utils,
                                                          const WorkMixPatternSetupData& setupData) {
    if (!utils) throw Platform::InvalidOperationException("carrying work: the template names no problem picker");
    const WorkNumberAddition1PatternMaster* problem = utils->GetPatternMaster(setupData);
    if (!problem) throw Platform::InvalidOperationException("carrying work: no problem for task id " + std::to_string(setupData.TaskId()));
    return *problem;
}

namespace {

struct CarryUpUtilsLoader {
    // Registration happens in the constructor, so creating one object of this type is enough.
    CarryUpUtilsLoader() {
        Platform::AssetTypeLoader loader;
        loader.typeName = "NumberAdditionCarryUpUtils";
        loader.extensions = {".carryup.json"};
        loader.decode = [](const Platform::AssetSource& source) -> std::shared_ptr<Platform::Object> {
            // The byte order mark is dealt with while decoding, before the JSON is parsed;
            // sourceName is passed along so that a parse error can name the asset.
            auto utils = NumberAdditionCarryUpUtils::Parse(Platform::DecodeTextWithBom(source.bytes), source.sourceName);
            utils->SetName(source.assetName);
            return utils;
        };
        Platform::AssetLoaders::Register<NumberAdditionCarryUpUtils>(std::move(loader));
    }
};
// Exists for its constructor alone, which runs during static initialization; without this object
// the ".carryup.json" loader would not be registered here.
const CarryUpUtilsLoader s_loader;

}  // namespace

}  // namespace MyProject::NumberAdditionCarryUp
