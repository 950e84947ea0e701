/*
 * Subscribes to the log stream and copies each message to a file that is rotated by size. The open
 * file and its byte count live in a State shared by the LogFile and its listener. Writing,
 * rotating and the final close all happen under the State's mutex.
 */
#include "Platform/Device/LogFile.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <system_error>
#include "Platform/Core/Log.h"
#include "Platform/Device/AppPaths.h"
#include "Platform/Device/JsonLinesFile.h"

namespace Platform {

// Shared with the listener: the log stream may still call it just after the file object is gone.
struct LogFile::State {
    std::filesystem::path file;
    uint64_t maxBytes;
    std::mutex mutex;
    std::FILE* out = nullptr;
    uint64_t size = 0;

    // Opens for appending, so lines of an earlier run stay and count towards the limit.
    void OpenFile() {
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        out = std::fopen(file.c_str(), "a");
        size = out ? std::filesystem::file_size(file, ec) : 0;
        // On an error file_size returns the largest possible value, which would upset the size
        // check in Write.
        if (ec) size = 0;
    }
    void Rotate() {
        if (out) std::fclose(out);
        out = nullptr;
        std::filesystem::path old = file;
        old += ".1";
        std::error_code ec;
        // The rename replaces an earlier ".1", so at most one old file is kept. If it fails,
        // OpenFile carries on appending to the same file.
        std::filesystem::rename(file, old, ec);
        OpenFile();
    }
    // No logging in here: it would come straight back.
    void Write(const std::string& message, const std::string& trace, LogType type) {
        std::string line = JsonLinesFile::UtcTimestamp() + " [" + Log::TypeName(type) + "] " + message + "\n";
        if (!trace.empty()) line += trace + (trace.back() == '\n' ? "" : "\n");
        std::lock_guard lock(mutex);
        if (!out) return;
        // With maxBytes 100 and size 80, a 30-byte line makes 110 and goes into a new file. A
        // 150-byte line in an empty file is written whole, as rotating would gain nothing.
        if (size > 0 && size + line.size() > maxBytes) Rotate();
        // Checked again because Rotate may have failed to reopen the file.
        if (!out) return;
        std::fwrite(line.data(), 1, line.size(), out);
        std::fflush(out);
        size += line.size();
    }
    ~State() {
        if (out) std::fclose(out);
    }
};

LogFile::LogFile(std::filesystem::path file, uint64_t maxBytes) : m_state(std::make_shared<State>()) {
    m_state->file = std::move(file);
    m_state->maxBytes = maxBytes;
    m_state->OpenFile();
    if (!m_state->out) {
        Log::Warning("Could not open the log file " + m_state->file.string());
        return;
    }
    // The listener holds its own share of the State and not this, so the State lives as long as
    // either needs it.
    m_subscription = Log::Subscribe([state = m_state](const std::string& message, const std::string& trace, LogType type) {
        state->Write(message, trace, type);
    });
}

LogFile::~LogFile() {
    // The subscription is still 0 when the file could not be opened. Unsubscribing comes before
    // the lock is taken; a message still on its way then finds out null and returns.
    if (m_subscription) Log::Unsubscribe(m_subscription);
    std::lock_guard lock(m_state->mutex);
    if (m_state->out) std::fclose(m_state->out);
    m_state->out = nullptr;
}

std::filesystem::path LogFile::DefaultFile() { return AppPaths::PersistentDataPath() / "logs" / "app.log"; }
const std::filesystem::path& LogFile::File() const { return m_state->file; }

}  // namespace Platform
