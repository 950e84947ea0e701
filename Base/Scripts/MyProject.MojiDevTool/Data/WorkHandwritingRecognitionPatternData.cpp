/*
 * Parses each part's own text back into a JSON value, so both nest as structures instead of quoted
 * strings; text that is not JSON throws.
 */
#include "Base/Scripts/MyProject.MojiDevTool/Data/WorkHandwritingRecognitionPatternData.h"

#include <nlohmann/json.hpp>

namespace MyProject::DrawNumber {

std::string WorkHandwritingRecognitionPatternData::ToString() const {
    nlohmann::json json{{"Master", nlohmann::json::parse(m_master.ToString())}, {"JsonFeaturePoints", nlohmann::json::parse(m_jsonFeaturePoints.ToJson())}};
    return json.dump(2);
}

}  // namespace MyProject::DrawNumber
