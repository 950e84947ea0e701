/*
 * Collects writes in call order and hands them to the store in one Commit. The adding methods run
 * Check first, so a document of another store throws before anything is queued.
 */
#include "Platform/Cloud/WriteBatch.h"

#include "Platform/Cloud/CloudError.h"

namespace Platform::Cloud {

void WriteBatch::Check(const DocumentRef& doc) const {
    if (doc.Store() != m_store) throw CloudException(ErrorKind::InvalidArgument, "A document of another database cannot join this batch.");
}

WriteBatch& WriteBatch::Set(const DocumentRef& doc, Map data, SetOptions options) {
    Check(doc);
    m_writes.push_back(Write{options == SetOptions::Merge ? Write::Kind::Merge : Write::Kind::Set, doc.Path(), std::move(data), {}});
    return *this;
}

WriteBatch& WriteBatch::Update(const DocumentRef& doc, Map fieldPathValues) {
    Check(doc);
    m_writes.push_back(Write{Write::Kind::Update, doc.Path(), {}, DocumentMutation::ParseUpdates(fieldPathValues)});
    return *this;
}

WriteBatch& WriteBatch::Delete(const DocumentRef& doc) {
    Check(doc);
    m_writes.push_back(Write{Write::Kind::Delete, doc.Path(), {}, {}});
    return *this;
}

// The list is emptied during this call, before the outcome is known, so a failed commit does not
// bring the writes back.
Task<void> WriteBatch::CommitAsync() { return m_store->Commit(std::exchange(m_writes, {}), {}); }

}  // namespace Platform::Cloud
