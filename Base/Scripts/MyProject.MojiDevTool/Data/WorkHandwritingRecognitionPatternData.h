#pragma once
#include <string>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/KanaCharacterMasters.h"
#include "Base/Scripts/MyProject.MojiDevTool/Data/JsonFeaturePoints.h"

namespace MyProject::DrawNumber {

// One candidate of the recogniser: a pattern-table row and the feature points its file holds.
class WorkHandwritingRecognitionPatternData final {
public:
    WorkHandwritingRecognitionPatternData(WorkHandwritingRecognitionPatternMaster master, MojiDevTool::JsonFeaturePoints jsonFeaturePoints)
        : m_master(std::move(master)), m_jsonFeaturePoints(std::move(jsonFeaturePoints)) {}

    const WorkHandwritingRecognitionPatternMaster& Master() const { return m_master; }
    const MojiDevTool::JsonFeaturePoints& JsonFeaturePoints() const { return m_jsonFeaturePoints; }

    // The row and the points as JSON.
    std::string ToString() const;

private:
    WorkHandwritingRecognitionPatternMaster m_master;
    MojiDevTool::JsonFeaturePoints m_jsonFeaturePoints;
};

}  // namespace MyProject::DrawNumber
