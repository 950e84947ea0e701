#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

namespace Platform {

// Copies the engine log stream into a file, one stamped line per message, flushed as written so the
// last lines before a crash are kept. Past maxBytes the file moves to "<file>.1" and a new one starts.
class LogFile {
public:
    explicit LogFile(std::filesystem::path file = DefaultFile(), uint64_t maxBytes = 1 << 20);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // logs/app.log in the data folder.
    static std::filesystem::path DefaultFile();
    const std::filesystem::path& File() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
    uint64_t m_subscription = 0;
};

}  // namespace Platform
