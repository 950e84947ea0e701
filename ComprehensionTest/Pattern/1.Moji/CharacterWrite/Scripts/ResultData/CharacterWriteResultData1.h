#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkPatternResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternStatus.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintRecord.h"

namespace MyProject::CharacterWrite {

// One written character as judged: the model, the drawing's raw pixels (512 x 512 RGBA, the paint
// texture's own row order) and every touch sample, kept for the result screen's picture and replay.
// The forced results carry neither pixels nor samples.
class ResultData1 final : public IComprehensionTestWorkPatternResultData {
public:
    ResultData1(ComprehensionTestWorkPatternStatus status, ComprehensionTestAnswerResultType answerResultType, std::string character,
                std::vector<uint8_t> textureBytes, std::vector<PaintRecord> records)
        : m_status(std::move(status)),
          m_answerResultType(answerResultType),
          m_character(std::move(character)),
          m_textureBytes(std::move(textureBytes)),
          m_records(std::move(records)) {}

    const ComprehensionTestWorkPatternStatus& Status() const override { return m_status; }
    ComprehensionTestAnswerResultType AnswerResultType() const override { return m_answerResultType; }
    const std::string& Character() const { return m_character; }
    const std::vector<uint8_t>& TextureBytes() const { return m_textureBytes; }
    const std::vector<PaintRecord>& Records() const { return m_records; }
    const std::string& ComprehensionTestId() const { return m_status.ComprehensionTestId(); }
    int TaskNumber() const { return m_status.TaskNumber(); }
    bool IsLeftHanded() const { return m_status.IsLeftHanded(); }

private:
    ComprehensionTestWorkPatternStatus m_status;
    ComprehensionTestAnswerResultType m_answerResultType;
    std::string m_character;
    std::vector<uint8_t> m_textureBytes;
    std::vector<PaintRecord> m_records;
};

}  // namespace MyProject::CharacterWrite
