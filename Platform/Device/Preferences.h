#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <variant>

struct sqlite3;

namespace Platform {

// A small key-value store (strings, integers, floats) in an SQLite file. Reads come from memory; each
// change is written through at once. A damaged file is reported, set aside as "<file>.damaged" and
// replaced by an empty store; when no file can be written at all the store keeps working in memory.
// Safe to use from any thread. The file is plain: no secrets here.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The running engine's store: preferences.db in the data folder (opened again if that folder moves).
    // Throws InvalidOperationException with no engine.
    static Preferences& Default();
    static std::filesystem::path DefaultFile();

    void SetString(const std::string& key, const std::string& value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    // A key holding another kind of value reads as the default.
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Folds the write-ahead log into the file (at pause and quit).
    void Flush();

    const std::filesystem::path& File() const { return m_file; }
    // The file was damaged when opened and has been replaced.
    bool WasRecreated() const { return m_recreated; }
    // Changes reach the file (false: memory only, after the file could not be opened or made).
    bool IsPersistent() const;

private:
    using Value = std::variant<std::string, int64_t, double>;
    void Open();
    bool TryOpen(std::string& error);
    void Close();
    void SetAside();
    void Store(const std::string& key, const Value& value);
    int WriteRow(const std::string& key, const Value& value);
    void Remove(const std::string* key);
    void WriteFailed(int rc, const std::string& what);

    std::filesystem::path m_file;
    sqlite3* m_db = nullptr;
    std::map<std::string, Value> m_values;
    bool m_recreated = false;
    mutable std::mutex m_mutex;
};

}  // namespace Platform
