#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/MyProject.MojiDevTool/Data/StrokePoint.h"

namespace MyProject {

enum class PaintRecordType : int32_t { NONE = 0, STARTED = 1, MOVED = 2, ENDED = 3 };

// One touch sample of a drawing, in canvas coordinates (0..1 over the paint area, y upward).
class PaintRecord final {
public:
    PaintRecord() = default;
    PaintRecord(uint64_t frameCount, PaintRecordType recordType, uint64_t touchIndex, glm::vec2 screenPoint)
        : m_frameCount(frameCount),
          m_recordType(recordType),
          m_touchIndex(touchIndex),
          m_screenPointX(screenPoint.x),
          m_screenPointY(screenPoint.y) {}

    uint64_t FrameCount() const { return m_frameCount; }
    PaintRecordType RecordType() const { return m_recordType; }
    uint64_t TouchIndex() const { return m_touchIndex; }
    glm::vec2 ScreenPoint() const { return {m_screenPointX, m_screenPointY}; }

    // "frame,type,stroke,x,y"; the numbers read back bit for bit through FromCSV.
    std::string ToCSV() const;
    // FormatException naming the first field that does not parse.
    static PaintRecord FromCSV(std::string_view row);
    // Indented JSON of the fields.
    std::string ToString() const;
    // The recogniser's sample: stroke number and frame cut to 32 bits; the record type is not carried.
    MojiDevTool::StrokePoint ToStrokePoint() const {
        return {static_cast<int32_t>(m_touchIndex), static_cast<int32_t>(m_frameCount), {m_screenPointX, m_screenPointY}};
    }

    friend bool operator==(const PaintRecord&, const PaintRecord&) = default;

private:
    uint64_t m_frameCount = 0;
    PaintRecordType m_recordType = PaintRecordType::NONE;
    uint64_t m_touchIndex = 0;
    float m_screenPointX = 0.0f;
    float m_screenPointY = 0.0f;
};

// A whole drawing's records; its text is their lines joined with "\n" (empty for none).
class PaintRecords final {
public:
    PaintRecords() = default;
    explicit PaintRecords(std::vector<PaintRecord> records) : m_records(std::move(records)) {}

    const std::vector<PaintRecord>& Records() const { return m_records; }
    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.end(); }

    std::string ToCSV() const;
    // Every piece between "\n" is a record, empty pieces included (so they fail).
    static PaintRecords FromCSV(std::string_view csv);
    std::string ToString() const;

private:
    std::vector<PaintRecord> m_records;
};

}  // namespace MyProject
