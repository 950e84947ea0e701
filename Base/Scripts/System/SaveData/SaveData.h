#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/Task.h"

namespace MyProject {

// A save file whose text is not the record it should hold (bad JSON, a value of the wrong type).
class SaveDataFormatException : public Platform::FormatException {
public:
    using Platform::FormatException::FormatException;
};

// Reads, writes and deletes one small save file of the data folder: "<file name>.dat", compact
// JSON, UTF-8 with a byte-order mark. A record type T has a constructor with its defaults,
// `std::string ToJson() const`, and `static std::optional<T> FromJson(std::string_view)` that
// gives nullopt for JSON that is no object and throws SaveDataFormatException for a damaged text.
class SaveData final {
public:
    static constexpr std::string_view ENCODING = "UTF-8";

    SaveData(std::string name, const std::string& fileNameWithoutExtension);

    const std::string& Name() const { return m_name; }
    const std::string& Path() const { return m_path; }

    // The file's text, byte-order mark skipped; empty when there is no file. A file that cannot be
    // read is logged and read as empty.
    std::string LoadJson() const;

    // The record of the file; its defaults when the file is missing, blank or no JSON object, and
    // when it is damaged (logged, so that one bad file never keeps the app from starting).
    template <class T>
    T Load() const {
        const std::string text = LoadJson();
        if (IsBlank(text)) return T{};
        try {
            if (std::optional<T> record = T::FromJson(text)) return std::move(*record);
        } catch (const SaveDataFormatException& e) {
            ReportDamaged(e.what());
        }
        return T{};
    }

    // Turns the record into text here, then writes it on a worker thread and resumes on the main
    // thread. Of overlapping saves the latest asked for is the one the file keeps. An I/O failure
    // is logged as a warning and the task still completes.
    template <class T>
    Platform::Task<> SaveAsync(const T& data) {
        return WriteAsync(data.ToJson());
    }

    // Deletes the file if it exists; saves still in flight are dropped.
    void Delete();

    struct WriteState;

private:
    static bool IsBlank(std::string_view text);
    void ReportDamaged(const char* what) const;
    Platform::Task<> WriteAsync(std::string json);

    std::string m_name;
    std::string m_path;
    std::shared_ptr<WriteState> m_writeState;
};

}  // namespace MyProject
