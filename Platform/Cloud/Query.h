#pragma once
#include <memory>
#include <optional>
#include <string_view>
#include "Platform/Cloud/DocumentRef.h"
#include "Platform/Cloud/IDocumentStore.h"

namespace Platform::Cloud {

// A read of one collection, built step by step; each step gives a new query. Malformed steps throw at once.
class Query {
public:
    Query(std::shared_ptr<IDocumentStore> store, QuerySpec spec);

    Query WhereEqualTo(std::string_view fieldPath, Value value) const;
    // One order field; documents without it are left out. Ties go by document id in the same direction.
    Query OrderBy(std::string_view fieldPath, Direction direction = Direction::Ascending) const;
    Query Limit(int64_t count) const;

    Task<QueryResult> GetAsync(ReadSource source = ReadSource::Default) const;
    // Counted by the server; fails with FailedToGetDocumentsFromServer while it cannot be reached.
    Task<int64_t> CountAsync() const;

    const QuerySpec& Spec() const { return m_spec; }

protected:
    std::shared_ptr<IDocumentStore> m_store;
    QuerySpec m_spec;
};

// A handle on a collection: a query over all of it, and the place to make documents.
class CollectionRef : public Query {
public:
    CollectionRef(std::shared_ptr<IDocumentStore> store, CollectionPath path);

    const CollectionPath& Path() const { return m_spec.collection; }
    const std::string& Id() const { return m_spec.collection.Id(); }
    std::optional<DocumentRef> Parent() const;
    DocumentRef Document(std::string_view id) const;
    // A new document with an automatic id (nothing is written yet).
    DocumentRef Document() const;
    // Writes a new document with an automatic id; gives its reference.
    Task<DocumentRef> AddAsync(Map data) const;
};

}  // namespace Platform::Cloud
