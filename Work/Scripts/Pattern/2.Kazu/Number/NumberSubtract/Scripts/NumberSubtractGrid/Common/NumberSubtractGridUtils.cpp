#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractGrid/Common/NumberSubtractGridUtils.h"
#include <algorithm>
#include <nlohmann/json.hpp>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMastersExtras.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Master/Generated/WorkNumberSubtractTaskMasters.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Resources/AssetLoaders.h"
#include "Platform/Resources/TextDecoding.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/Common/NumberAdditionTableNames.h"

namespace MyProject::NumberSubtractGrid {

namespace {
constexpr int kTries = 10;

bool IsAllowed(const WorkNumberSubtract1PatternMaster& row, const std::vector<int>& leftNumbers) {
    return std::find(leftNumbers.begin(), leftNumbers.end(), row.LeftNumber()) != leftNumbers.end();
}

PatternRows Allowed(const PatternRows& rows, const std::vector<int>& leftNumbers) {
    PatternRows out;
    for (const WorkNumberSubtract1PatternMaster* row : rows)
        if (IsAllowed(*row, leftNumbers)) out.push_back(row);
    return out;
}
}  // namespace

std::vector<WorkNumberSubtract1PatternMaster> PickPair(const PatternRows& pool, const std::vector<int>& leftNumbers, bool isBothDifferent,
                                                       const PatternRows& fallback) {
    const PatternRows firsts = Allowed(pool, leftNumbers);
    for (int k = 0; k < kTries && !firsts.empty(); ++k) {
        const WorkNumberSubtract1PatternMaster* first = Sorvel::EnumerableExtensionMethods::ElementAtRandom(firsts);
        PatternRows seconds;
        for (const WorkNumberSubtract1PatternMaster* row : firsts) {
            const bool leftDiffers = row->LeftNumber() != first->LeftNumber();
            const bool rightDiffers = row->RightNumber() != first->RightNumber();
            // The crossed cells of the 2 x 2 table stay at least 1.
            if (row != first && (isBothDifferent ? leftDiffers && rightDiffers : leftDiffers || rightDiffers) &&
                row->LeftNumber() - first->RightNumber() >= 1 && first->LeftNumber() - row->RightNumber() >= 1)
                seconds.push_back(row);
        }
        if (const WorkNumberSubtract1PatternMaster* second = Sorvel::EnumerableExtensionMethods::ElementAtRandom(seconds)) {
            std::vector<WorkNumberSubtract1PatternMaster> pair{*first, *second};
            Sorvel::EnumerableExtensionMethods::Shuffle(pair);
            return pair;
        }
    }
    const WorkNumberSubtract1PatternMaster* only = Sorvel::EnumerableExtensionMethods::ElementAtRandom(Allowed(fallback, leftNumbers));
    if (!only) throw Platform::InvalidOperationException("subtraction grid: no pattern with an allowed left number");
    return {*only, *only};
}

const WorkNumberSubtractGrid1Master& FindTaskRow(const std::vector<WorkNumberSubtractGrid1Master>& rows, int taskId) {
    const WorkNumberSubtractGrid1Master* row = IHasTaskIdMasterExtensionMethods::FindByTaskId(rows, taskId);
    if (!row) throw Platform::InvalidOperationException("subtraction grid: no task row for task id " + std::to_string(taskId));
    return *row;
}

NumberSubtractGridUtils::NumberSubtractGridUtils(std::string masterTable, std::string patternMasterTable)
    : m_masterTable(std::move(masterTable)), m_patternMasterTable(std::move(patternMasterTable)) {}

std::shared_ptr<NumberSubtractGridUtils> NumberSubtractGridUtils::Parse(const std::string& text, const std::string& sourceName) {
    NumberAdditionProblemPicker::TableNames names = NumberAdditionProblemPicker::ParseTableNames(text, sourceName);
    return std::make_shared<NumberSubtractGridUtils>(std::move(names.masterTable), std::move(names.patternMasterTable));
}

const std::vector<WorkNumberSubtractGrid1Master>& NumberSubtractGridUtils::Tasks() const {
    if (!m_tasks) m_tasks = WorkNumberSubtractGrid1Master::LoadTableObject(m_masterTable);
    return m_tasks->All();
}

GridProblem NumberSubtractGridUtils::GetPatternMasters(const WorkMixPatternSetupData& setupData) const {
    if (!m_patterns) m_patterns = WorkNumberSubtract1PatternMasterTableObject::Load(m_patternMasterTable);
    GridProblem problem;
    problem.master = &FindTaskRow(Tasks(), setupData.TaskId());
    PatternRows all;
    for (const WorkNumberSubtract1PatternMaster& row : m_patterns->All()) all.push_back(&row);
    problem.patternMasters = PickPair(all, problem.master->LeftNumbers(), false, all);
    return problem;
}

namespace {
struct GridUtilsLoader {
    GridUtilsLoader() {
        Platform::AssetTypeLoader loader;
        loader.typeName = "NumberSubtractGridUtils";
        loader.extensions = {".subtractgrid.json"};
        loader.decode = [](const Platform::AssetSource& source) -> std::shared_ptr<Platform::Object> {
            auto utils = NumberSubtractGridUtils::Parse(Platform::DecodeTextWithBom(source.bytes), source.sourceName);
            utils->SetName(source.assetName);
            return utils;
        };
        Platform::AssetLoaders::Register<NumberSubtractGridUtils>(std::move(loader));
    }
};
const GridUtilsLoader s_loader;
}  // namespace

}  // namespace MyProject::NumberSubtractGrid
