#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include "Base/Scripts/UserData/Cloud/CloudStore/TimeValue.h"
#include "Platform/Cloud/Value.h"

namespace Platform::Cloud {
class DocumentRef;
}

namespace MyProject {

// The fields shared by the selection and theme work records: per mission or stage N (1-based) a completion
// "completeN", a seal "sealN" and the play-log references "playLogsN" (document paths), then the two times.
template <int N>
class WorkRecordFields {
public:
    static constexpr int Count = N;

    std::array<bool, N> complete{};
    std::array<int32_t, N> seal{};
    std::array<std::vector<std::string>, N> playLogs{};
    TimeValue createdAt = TimeValue::ServerTimestamp();
    TimeValue updatedAt = TimeValue::ServerTimestamp();

    static bool InRange(int number) { return number >= 1 && number <= N; }

    // A stored time stays until the next save puts the placeholder in.
    void UpdateTimestamp() { updatedAt = TimeValue::ServerTimestamp(); }

protected:
    void WriteFields(Platform::Cloud::Map& m) const;
    void ReadFields(const Platform::Cloud::Map& m);
    void SetComplete(int number) {
        if (InRange(number)) complete[number - 1] = true;
    }
    void SetSealField(int number, int32_t value) {
        if (InRange(number)) seal[number - 1] = value;
    }
    void AppendPlayLog(int number, std::string path) {
        if (InRange(number)) playLogs[number - 1].push_back(std::move(path));
    }
};

// The document path of a reference, for the play-log lists.
std::string PlayLogPath(const Platform::Cloud::DocumentRef& logReference);

extern template class WorkRecordFields<10>;
extern template class WorkRecordFields<40>;

}  // namespace MyProject
