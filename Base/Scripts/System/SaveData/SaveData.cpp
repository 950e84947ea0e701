#include "Base/Scripts/System/SaveData/SaveData.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <system_error>
#include "Base/Scripts/System/Loggers/Loggers.h"
#include "Base/Scripts/System/SaveData/AtomicFile.h"
#include "Packages/Sorvel.Library/Runtime/DebugLogger/IDebugLoggerExt.h"
#include "Packages/Sorvel.Library/Runtime/DebugLogger/TaggedDebugLogger.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/AppPaths.h"
#include "Platform/Device/PrivateFiles.h"
#include "Platform/Tasks/TaskScheduler.h"
#include "Platform/Tasks/Waits.h"

namespace MyProject {

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}

// Shared with writes still in flight, which may outlive the SaveData that started them.
struct SaveData::WriteState {
    std::mutex mutex;
    std::atomic<uint64_t> requested{0};  // raised on the main thread
    uint64_t written = 0;                // under mutex
};

SaveData::SaveData(std::string name, const std::string& fileNameWithoutExtension)
    : m_name(std::move(name)),
      m_path((Platform::AppPaths::PersistentDataPath() / (fileNameWithoutExtension + ".dat")).string()),
      m_writeState(std::make_shared<WriteState>()) {
    AtomicFile::RemoveStaleTemporaries(m_path);
}

std::string SaveData::LoadJson() const {
    std::error_code ec;
    const auto status = std::filesystem::status(m_path, ec);
    if (!std::filesystem::exists(status)) return {};
    std::string text;
    bool read = false;
    // A folder or anything else that is no file in its place reads as no file.
    if (std::filesystem::is_regular_file(status)) {
        // A save an earlier build left readable by others.
        Platform::PrivateFiles::MakeOwnerOnly(m_path);
        try {
            std::ifstream in(m_path, std::ios::binary);
            if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            read = in || in.eof();
        } catch (const std::exception&) {
            read = false;
        }
    }
    if (!read) {
        Platform::Log::Warning("「" + m_name + "」を読み込めませんでした: " + m_path);
        return {};
    }
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

bool SaveData::IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}

// A warning, not an error: the error manager turns errors into a dialog, and a lost setting is not
// worth stopping the child for.
void SaveData::ReportDamaged(const char* what) const {
    // The damaged text is moved aside, so the next start finds no file instead of copying and warning
    // again; where it cannot be moved it is copied, and the next save replaces it.
    std::string kept = m_path + ".damaged";
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(kept, ec); ++n) kept = m_path + ".damaged-" + std::to_string(n);
    std::filesystem::rename(m_path, kept, ec);
    if (ec) std::filesystem::copy_file(m_path, kept, ec);
    if (!ec) Platform::PrivateFiles::MakeOwnerOnly(kept);
    Platform::Log::Warning("「" + m_name + "」が壊れているため初期値を使います: " + m_path + ": " + what +
                           (ec ? "（写しを残せませんでした: " + ec.message() + "）" : "（元のファイルは " + kept + "）"));
}

namespace {

Platform::Task<> WriteOnWorker(std::shared_ptr<SaveData::WriteState> state, uint64_t generation, std::string path,
                               std::string name, std::string bytes) {
    auto write = [&] {
        std::lock_guard lock(state->mutex);
        // A later save has landed, or is queued and will write the newer record itself.
        if (generation <= state->written || generation < state->requested.load()) return;
        try {
            AtomicFile::Write(path, bytes);
            state->written = generation;
        } catch (const std::system_error& e) {
            Platform::Log::Warning("「" + name + "」の保存に失敗しました: " + e.what());
        }
    };
    if (!Platform::TaskScheduler::CurrentOrNull()) {
        write();  // no engine running: nothing to hop back to
        co_return;
    }
    auto main = Platform::SwitchToMainThread();
    co_await Platform::SwitchToThreadPool();
    write();
    co_await main;
}

}  // namespace

Platform::Task<> SaveData::WriteAsync(std::string json) {
    std::string bytes;
    bytes.reserve(kByteOrderMark.size() + json.size());
    bytes.append(kByteOrderMark).append(json);
    return WriteOnWorker(m_writeState, ++m_writeState->requested, m_path, m_name, std::move(bytes));
}

void SaveData::Delete() {
    Sorvel::IDebugLoggerExt::Log(std::shared_ptr<Sorvel::IDebugLogger>(Loggers::SaveData()), "「" + m_name + "」削除");
    // Writes still in flight are older than the deletion and must not bring the file back.
    const uint64_t generation = ++m_writeState->requested;
    std::lock_guard lock(m_writeState->mutex);
    m_writeState->written = std::max(m_writeState->written, generation);
    std::error_code ec;
    std::filesystem::remove(m_path, ec);
    if (ec) Platform::Log::Warning("「" + m_name + "」を削除できませんでした: " + ec.message());
}

}  // namespace MyProject
