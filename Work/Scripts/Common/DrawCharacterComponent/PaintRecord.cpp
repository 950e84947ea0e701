/*
 * Turns touch samples into comma-separated text and back, and into indented JSON. A drawing's text
 * is split at newlines and each piece goes to the single-record parser. The first bad field throws
 * out of the whole parse, so a partly read drawing is not returned.
 */
#include "Work/Scripts/Common/DrawCharacterComponent/PaintRecord.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include "Platform/Core/Exceptions.h"

namespace MyProject {

namespace {

std::string FloatText(float v) {
    // Shortest text that reads back to the same float.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    // to_chars writes no terminating zero, so the end of the text comes from result.ptr. The
    // shortest form of a float fits easily in 32 characters.
    return std::string(buffer, result.ptr);
}

template <class T>
T ParseField(std::string_view text, const char* name) {
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so success alone is not enough: "12a"
    // yields 12 with ptr left at the "a" and is rejected here. Leading spaces, a plus sign and
    // values too large for T fail too.
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty())
        throw Platform::FormatException(std::string("paint record: ") + name + " is not a number: \"" + std::string(text) + "\"");
    return value;
}

nlohmann::ordered_json ToJson(const PaintRecord& r) {
    // The ordered type keeps the keys as added; the default json type would sort them by name.
    nlohmann::ordered_json j;
    j["m_frameCount"] = r.FrameCount();
    j["m_recordType"] = static_cast<int32_t>(r.RecordType());
    j["m_touchIndex"] = r.TouchIndex();
    j["m_screenPointX"] = r.ScreenPoint().x;
    j["m_screenPointY"] = r.ScreenPoint().y;
    return j;
}

}  // namespace

std::string PaintRecord::ToCSV() const {
    return std::to_string(m_frameCount) + "," + std::to_string(static_cast<int32_t>(m_recordType)) + "," + std::to_string(m_touchIndex) +
           "," + FloatText(m_screenPointX) + "," + FloatText(m_screenPointY);
}

PaintRecord PaintRecord::FromCSV(std::string_view row) {
    std::string_view fields[5];
    size_t count = 0, start = 0;
    for (;;) {
        const size_t comma = row.find(',', start);
        // Only five pieces are stored, though counting goes on to the end of the row. "7,1" ends
        // with count 2, so names[2], the touch index, is reported missing; a sixth piece is
        // counted but not read.
        if (count < 5) fields[count] = row.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        ++count;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    static const char* names[5] = {"frame count", "record type", "touch index", "x", "y"};
    if (count < 5) throw Platform::FormatException(std::string("paint record: ") + names[count] + " is missing");
    PaintRecord r;
    r.m_frameCount = ParseField<uint64_t>(fields[0], names[0]);
    r.m_recordType = static_cast<PaintRecordType>(ParseField<int32_t>(fields[1], names[1]));
    r.m_touchIndex = ParseField<uint64_t>(fields[2], names[2]);
    r.m_screenPointX = ParseField<float>(fields[3], names[3]);
    r.m_screenPointY = ParseField<float>(fields[4], names[4]);
    return r;
}

std::string PaintRecord::ToString() const { return ToJson(*this).dump(4); }

std::string PaintRecords::ToCSV() const {
    std::string text;
    for (size_t i = 0; i < m_records.size(); ++i) {
        // The separator goes before each record but the first, because FromCSV would read a
        // trailing newline as one more, empty record and throw.
        if (i) text += '\n';
        text += m_records[i].ToCSV();
    }
    return text;
}

PaintRecords PaintRecords::FromCSV(std::string_view csv) {
    std::vector<PaintRecord> records;
    size_t start = 0;
    for (;;) {
        const size_t line = csv.find('\n', start);
        records.push_back(PaintRecord::FromCSV(csv.substr(start, line == std::string_view::npos ? std::string_view::npos : line - start)));
        if (line == std::string_view::npos) break;
        start = line + 1;
    }
    return PaintRecords(std::move(records));
}

std::string PaintRecords::ToString() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& r : m_records) list.push_back(ToJson(r));
    nlohmann::ordered_json j;
    j["m_records"] = list;
    return j.dump(4);
}

}  // namespace MyProject
