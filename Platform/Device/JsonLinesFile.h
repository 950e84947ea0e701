#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace Platform {

// A file of one JSON text per line. Each append is one write() on an O_APPEND descriptor, so lines from
// several threads or processes never interleave and a crash leaves at most a missing last line.
class JsonLinesFile {
public:
    // A file of that name in the data folder, looked up again at each write (tests move the folder).
    static JsonLinesFile InDataFolder(std::string fileName);
    static JsonLinesFile At(std::filesystem::path file);
    // Takes every line and keeps none: a bare engine's records stay out of the user's folder.
    static JsonLinesFile Nowhere() { return JsonLinesFile({}, false); }

    // Empty for Nowhere().
    std::filesystem::path Path() const;
    // Appends the text and a line break; false (after a warning) when the file cannot be written.
    // The text must hold no line break of its own.
    bool Append(const std::string& jsonLine) const;
    // Narrows the file, when it is there, to its owner alone: one an earlier build left readable by
    // others waits for no write to be narrowed.
    void MakeOwnerOnly() const;
    // The lines of the file as they stand (empty when it is missing).
    std::vector<std::string> ReadLines() const;

    // UTC time as 2024-05-01T12:00:00.123Z, the stamp every line carries.
    static std::string UtcTimestamp();

private:
    JsonLinesFile(std::filesystem::path file, bool inDataFolder) : m_file(std::move(file)), m_inDataFolder(inDataFolder) {}
    std::filesystem::path m_file;
    bool m_inDataFolder;
};

}  // namespace Platform
