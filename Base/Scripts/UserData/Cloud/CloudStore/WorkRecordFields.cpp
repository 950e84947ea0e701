/*
 * Copies a work record's numbered slots and its two times into a flat cloud map and back, using
 * the same key names in both directions.
 */
#include "Base/Scripts/UserData/Cloud/CloudStore/WorkRecordFields.h"
#include "Base/Scripts/UserData/Cloud/CloudStore/EntityFieldCodec.h"
#include "Platform/Cloud/DocumentRef.h"

namespace MyProject {

using namespace EntityFieldCodec;

template <int N>
void WorkRecordFields<N>::WriteFields(Map& m) const {
    for (int i = 0; i < N; ++i) {
        const std::string n = std::to_string(i + 1);
        m.emplace("complete" + n, complete[i]);
        m.emplace("seal" + n, seal[i]);
        m.emplace("playLogs" + n, FromReferences(playLogs[i]));
    }
    m.emplace("createdAt", createdAt.ToValue());
    m.emplace("updatedAt", updatedAt.ToValue());
}

template <int N>
void WorkRecordFields<N>::ReadFields(const Map& m) {
    for (int i = 0; i < N; ++i) {
        const std::string n = std::to_string(i + 1);
        Read(m, "complete" + n, complete[i]);
        Read(m, "seal" + n, seal[i]);
        // An absent or non-array entry leaves the list as it was, so reading into a used record
        // can keep old logs.
        if (auto v = Find(m, "playLogs" + n); v && v->Type() == Platform::Cloud::ValueType::Array) playLogs[i] = ToReferences(*v);
    }
    Read(m, "createdAt", createdAt);
    Read(m, "updatedAt", updatedAt);
}

std::string PlayLogPath(const Platform::Cloud::DocumentRef& logReference) { return logReference.Path().ToString(); }

// The template bodies live only in this .cpp, so a further size needs a line here and an extern
// line in the header, or it will not link.
template class WorkRecordFields<10>;
template class WorkRecordFields<40>;

}  // namespace MyProject
