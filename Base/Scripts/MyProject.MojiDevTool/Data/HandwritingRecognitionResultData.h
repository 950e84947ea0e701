#pragma once
#include <optional>
#include <string>
#include <utility>
#include "Base/Master/KanaWorkMaster/Master/Generated/Scripts/Runtime/HandwritingRecognitionResultType.h"

namespace MyProject::HandwritingRecognition {

// The recogniser's verdict and the character of the closest pattern: empty for a drawing without
// strokes, absent when there was no candidate at all.
class HandwritingRecognitionResultData final {
public:
    HandwritingRecognitionResultData(HandwritingRecognitionResultType resultType, std::optional<std::string> character)
        : m_resultType(resultType), m_character(std::move(character)) {}

    HandwritingRecognitionResultType ResultType() const { return m_resultType; }
    const std::optional<std::string>& Character() const { return m_character; }

private:
    HandwritingRecognitionResultType m_resultType;
    std::optional<std::string> m_character;
};

}  // namespace MyProject::HandwritingRecognition
