#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "Platform/Cloud/DocumentMutation.h"
#include "Platform/Cloud/DocumentSnapshot.h"
#include "Platform/Cloud/ResourcePath.h"
#include "Platform/Cloud/Value.h"
#include "Platform/Tasks/Task.h"

namespace Platform::Cloud {

// Where a read is answered from. The local store is authoritative, so all three read the same data; they
// differ when the server is unreachable (network off): Default and Cache still answer from the local copy,
// Server fails with FailedToGetDocumentsFromServer.
enum class ReadSource { Default, Server, Cache };

enum class Direction { Ascending, Descending };

// A read of one collection: equality filters, at most one order field, and a limit.
struct QuerySpec {
    CollectionPath collection;
    std::vector<std::pair<FieldPath, Value>> equalTo;
    std::optional<FieldPath> orderBy;
    Direction direction = Direction::Ascending;
    std::optional<int64_t> limit;
};

// One change of a commit.
struct Write {
    enum class Kind { Set, Merge, Update, Delete };
    Kind kind;
    DocumentPath path;
    Map data;             // Set and Merge
    FieldUpdates fields;  // Update
};

// A transaction's read, checked at commit: the document still has this version (0: still missing).
struct Precondition {
    DocumentPath path;
    uint64_t version;
};

// The document store behind DocumentDatabase. The local implementation completes every task at once;
// a server-backed one may suspend, which is why arguments are taken by value.
class IDocumentStore {
public:
    virtual ~IDocumentStore() = default;

    virtual Task<DocumentSnapshot> GetDocument(DocumentPath path, ReadSource source) = 0;
    virtual Task<QueryResult> RunQuery(QuerySpec query, ReadSource source) = 0;
    // Counted by the server: fails with FailedToGetDocumentsFromServer while it cannot be reached.
    virtual Task<int64_t> RunCount(QuerySpec query) = 0;
    // All writes apply together or none does. A failed precondition throws Aborted; an update of a missing
    // document throws NotFound.
    virtual Task<void> Commit(std::vector<Write> writes, std::vector<Precondition> preconditions) = 0;
    // A new random document id.
    virtual std::string CreateId() = 0;

    // Simulated or real reachability of the server.
    virtual void SetNetworkEnabled(bool enabled) = 0;
    virtual bool IsNetworkEnabled() const = 0;
};

}  // namespace Platform::Cloud
