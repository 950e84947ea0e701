/*
 * Turns calls on a document handle into store operations. Each change becomes a single Write and
 * goes through CommitOne, while reads go straight to the store. Set and Merge carry their data in
 * the Write's third member, Update its parsed field list in the fourth, and Delete leaves both
 * empty.
 */
#include "Platform/Cloud/DocumentRef.h"

#include "Platform/Cloud/Query.h"

namespace Platform::Cloud {
namespace {

// Free coroutines over copies: the handle a call was made on may be a temporary.
Task<void> CommitOne(std::shared_ptr<IDocumentStore> store, Write write) {
    std::vector<Write> writes;
    writes.push_back(std::move(write));
    // The empty second argument means no preconditions: unlike a transaction, a single write does
    // not depend on what was read before.
    co_await store->Commit(std::move(writes), {});
}

// Parsing happens inside the coroutine, so a malformed or overlapping path fails the task like any
// other refused write.
Task<void> UpdateFields(std::shared_ptr<IDocumentStore> store, DocumentPath path, Map fieldPathValues) {
    Write w{Write::Kind::Update, std::move(path), {}, DocumentMutation::ParseUpdates(fieldPathValues)};
    co_await CommitOne(std::move(store), std::move(w));
}

// Takes a single path literally from its argument, so no overlap check between paths is needed.
Task<void> UpdateField(std::shared_ptr<IDocumentStore> store, DocumentPath path, std::string fieldPath, Value value) {
    FieldUpdates fields;
    fields.emplace_back(FieldPath::Parse(fieldPath), std::move(value));
    Write w{Write::Kind::Update, std::move(path), {}, std::move(fields)};
    co_await CommitOne(std::move(store), std::move(w));
}

}  // namespace

DocumentRef::DocumentRef(std::shared_ptr<IDocumentStore> store, DocumentPath path) : m_store(std::move(store)), m_path(std::move(path)) {}

CollectionRef DocumentRef::Parent() const { return CollectionRef(m_store, m_path.Parent()); }

CollectionRef DocumentRef::Collection(std::string_view relativePath) const { return CollectionRef(m_store, m_path.Collection(relativePath)); }

Task<DocumentSnapshot> DocumentRef::GetAsync(ReadSource source) const { return m_store->GetDocument(m_path, source); }

Task<void> DocumentRef::SetAsync(Map data, SetOptions options) const {
    return CommitOne(m_store, Write{options == SetOptions::Merge ? Write::Kind::Merge : Write::Kind::Set, m_path, std::move(data), {}});
}

Task<void> DocumentRef::UpdateAsync(Map fieldPathValues) const { return UpdateFields(m_store, m_path, std::move(fieldPathValues)); }

Task<void> DocumentRef::UpdateAsync(std::string_view fieldPath, Value value) const {
    // The view is copied into a string before the coroutine starts, since the caller's text may be
    // gone when it resumes.
    return UpdateField(m_store, m_path, std::string(fieldPath), std::move(value));
}

Task<void> DocumentRef::DeleteAsync() const { return CommitOne(m_store, Write{Write::Kind::Delete, m_path, {}, {}}); }

}  // namespace Platform::Cloud
