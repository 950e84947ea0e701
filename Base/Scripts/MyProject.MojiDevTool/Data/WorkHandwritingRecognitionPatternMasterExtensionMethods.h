#pragma once
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternData.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
}

namespace MyProject::DrawNumber {

// Loads the reference patterns named by pattern-table rows (gzip JSON feature points in the asset
// bundles). Every load is bound to the calling component; the file is given back once read. A missing
// file, bytes that are not gzip or text that is not a feature-point object fail the load, and with it
// every combined wait.
namespace WorkHandwritingRecognitionPatternMasterExtensionMethods {

using Row = WorkHandwritingRecognitionPatternMaster;

Platform::Task<MojiDevTool::JsonFeaturePoints> LoadJsonFeaturePoints(const Row& row, const Platform::Component* component);
// All loads start at once; element i belongs to row i.
Platform::Task<std::vector<MojiDevTool::JsonFeaturePoints>> LoadJsonFeaturePoints(std::span<const Row> rows, const Platform::Component* component);

// The rows of the character (ordinal comparison), in table order.
std::vector<Row> FindAllByCharacter(std::span<const Row> rows, const std::string& character);

// The candidates of one character, in table order; empty when it has no rows.
Platform::Task<std::vector<WorkHandwritingRecognitionPatternData>> CreateDatas(std::span<const Row> rows, const Platform::Component* component,
                                                                               std::string character);
Platform::Task<std::vector<WorkHandwritingRecognitionPatternData>> CreateDatas(std::span<const Row> rows, const Platform::Component* component, int number);
// The candidates of several characters, loaded together, concatenated in ascending character order.
Platform::Task<std::vector<WorkHandwritingRecognitionPatternData>> CreateDatas(std::span<const Row> rows, const Platform::Component* component,
                                                                               std::vector<std::string> characters);

}  // namespace WorkHandwritingRecognitionPatternMasterExtensionMethods

}  // namespace MyProject::DrawNumber
