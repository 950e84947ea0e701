/*
 * Collects what one run of a transaction body reads and writes, without sending a write itself.
 * Reads go to the store at once and leave the version seen in a map by path; writes queue up in
 * call order. The runner then takes the queue through TakeWrites and the versions through
 * Preconditions. A document from another store is refused before anything is recorded.
 */
#include "Platform/Cloud/Transaction.h"

#include "Platform/Cloud/CloudError.h"

namespace Platform::Cloud {

void Transaction::CheckStore(const DocumentRef& doc) const {
    if (doc.Store() != m_store) throw CloudException(ErrorKind::InvalidArgument, "A document of another database cannot join this transaction.");
}

Task<DocumentSnapshot> Transaction::GetAsync(const DocumentRef& doc) {
    CheckStore(doc);
    if (!m_writes.empty()) throw CloudException(ErrorKind::InvalidArgument, "A transaction reads all its documents before it writes.");
    // The path is copied before the suspension because doc is a reference, and nothing after
    // co_await may rely on it still being alive.
    DocumentPath path = doc.Path();
    DocumentSnapshot snap = co_await m_store->GetDocument(path, ReadSource::Default);
    // The first read of a document is the one the commit is checked against.
    m_reads.emplace(std::move(path), snap.Version());
    co_return snap;
}

Transaction& Transaction::Set(const DocumentRef& doc, Map data, SetOptions options) {
    CheckStore(doc);
    m_writes.push_back(Write{options == SetOptions::Merge ? Write::Kind::Merge : Write::Kind::Set, doc.Path(), std::move(data), {}});
    return *this;
}

Transaction& Transaction::Update(const DocumentRef& doc, Map fieldPathValues) {
    CheckStore(doc);
    // ParseUpdates runs before push_back, so if it throws, nothing is queued.
    m_writes.push_back(Write{Write::Kind::Update, doc.Path(), {}, DocumentMutation::ParseUpdates(fieldPathValues)});
    return *this;
}

Transaction& Transaction::Delete(const DocumentRef& doc) {
    CheckStore(doc);
    m_writes.push_back(Write{Write::Kind::Delete, doc.Path(), {}, {}});
    return *this;
}

// Yields one entry per distinct document read, in path order; documents that were only written get
// none.
std::vector<Precondition> Transaction::Preconditions() const {
    std::vector<Precondition> out;
    out.reserve(m_reads.size());
    for (const auto& [path, version] : m_reads) out.push_back(Precondition{path, version});
    return out;
}

}  // namespace Platform::Cloud
