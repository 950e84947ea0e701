/*
 * Builds queries as values and hands them to the document store to run. Each building step checks
 * its input, copies the query and changes the copy, so a query can be kept and extended in several
 * ways; the copies share one store. A collection is a query without filters, order or limit, and
 * also makes references to its documents.
 */
#include "Platform/Cloud/Query.h"

#include "Platform/Cloud/CloudError.h"

namespace Platform::Cloud {
namespace {
// Takes both arguments by value so they live in the coroutine while the write is pending. The
// reference is given back only after the write succeeds.
Task<DocumentRef> AddDocument(DocumentRef ref, Map data) {
    co_await ref.SetAsync(std::move(data));
    co_return ref;
}
}  // namespace

Query::Query(std::shared_ptr<IDocumentStore> store, QuerySpec spec) : m_store(std::move(store)), m_spec(std::move(spec)) {}

Query Query::WhereEqualTo(std::string_view fieldPath, Value value) const {
    auto t = value.Type();
    if (t == ValueType::Array || t == ValueType::Map || t == ValueType::ServerTimestamp || t == ValueType::Delete) {
        throw CloudException(ErrorKind::InvalidArgument, "An equality filter on " + std::string(fieldPath) + " needs a scalar value.");
    }
    Query q = *this;
    // Filters add up: a second call joins the first instead of replacing it.
    q.m_spec.equalTo.emplace_back(FieldPath::Parse(fieldPath), std::move(value));
    return q;
}

Query Query::OrderBy(std::string_view fieldPath, Direction direction) const {
    // A second order is refused, not swapped in, unlike Limit, where Limit(10).Limit(5) leaves 5.
    if (m_spec.orderBy) throw CloudException(ErrorKind::InvalidArgument, "A query orders by one field only.");
    Query q = *this;
    q.m_spec.orderBy = FieldPath::Parse(fieldPath);
    q.m_spec.direction = direction;
    return q;
}

Query Query::Limit(int64_t count) const {
    if (count <= 0) throw CloudException(ErrorKind::InvalidArgument, "A query limit must be positive.");
    Query q = *this;
    q.m_spec.limit = count;
    return q;
}

Task<QueryResult> Query::GetAsync(ReadSource source) const { return m_store->RunQuery(m_spec, source); }

Task<int64_t> Query::CountAsync() const { return m_store->RunCount(m_spec); }

CollectionRef::CollectionRef(std::shared_ptr<IDocumentStore> store, CollectionPath path)
    : Query(std::move(store), QuerySpec{std::move(path), {}, std::nullopt, Direction::Ascending, std::nullopt}) {}

std::optional<DocumentRef> CollectionRef::Parent() const {
    // Tested first because CollectionPath::Parent throws for a top-level collection.
    if (!m_spec.collection.HasParent()) return std::nullopt;
    return DocumentRef(m_store, m_spec.collection.Parent());
}

DocumentRef CollectionRef::Document(std::string_view id) const { return DocumentRef(m_store, m_spec.collection.Document(id)); }

// Asks the store for an id on each call, so two calls are meant for two documents; keep the result
// to refer to the same one again.
DocumentRef CollectionRef::Document() const { return Document(m_store->CreateId()); }

Task<DocumentRef> CollectionRef::AddAsync(Map data) const { return AddDocument(Document(), std::move(data)); }

}  // namespace Platform::Cloud
