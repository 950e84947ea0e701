#pragma once
#include <map>
#include <string>
#include <string_view>

namespace MyProject {

// A text a part shared by works shows, and the voice that speaks it (empty when none does).
struct WorkText {
    std::string text;
    std::string voice;
};

// The texts and voices of the parts that many works share (the handwriting warning, the direction
// words, the debug export's labels), read from the "Work/Texts/work_texts" resource on first use and
// kept for the process, one set per resource root. A work's own texts are in its row instead.
class WorkTexts {
public:
    // {"texts": [{"key": ..., "text": ..., "voice": ...}, ...]}, "//" comment lines allowed, "voice"
    // optional. MasterDataException naming the file and the row for a row that does not hold up or a
    // key given twice.
    static WorkTexts Parse(std::string_view name, std::string_view text);

    // MasterDataException naming the key when there is no such text.
    const WorkText& Get(std::string_view key) const;
    bool Contains(std::string_view key) const { return m_texts.find(key) != m_texts.end(); }
    const std::map<std::string, WorkText, std::less<>>& All() const { return m_texts; }

    static const WorkTexts& Shipped();
    static const WorkText& Shipped(std::string_view key) { return Shipped().Get(key); }

private:
    std::string m_name;
    std::map<std::string, WorkText, std::less<>> m_texts;
};

}  // namespace MyProject
