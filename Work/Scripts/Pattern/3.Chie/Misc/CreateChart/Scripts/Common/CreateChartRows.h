#pragma once
#include <string>
#include <vector>

namespace MyProject {
class WorkCreateChart1Master;
class WorkCreateChart1PatternMaster;
class WorkCreateChart1ChartMaster;
}

// The load check of the chart rows: every task names patterns that exist, every pattern a chart that
// exists, one sample value per slider, values from lowestValue to its MaxValue and not all at
// lowestValue (where the sliders start, so the copy would be done before a move), and charts of at
// least minSliderCount sliders.
namespace MyProject::CreateChartRows {

struct Tables {
    std::string taskTable, patternTable, chartTable;
    const std::vector<WorkCreateChart1Master>& tasks;
    const std::vector<WorkCreateChart1PatternMaster>& patterns;
    const std::vector<WorkCreateChart1ChartMaster>& charts;
};

// MasterDataException naming the table and the row.
void Check(const Tables& tables, int lowestValue, int minSliderCount);

}  // namespace MyProject::CreateChartRows
