#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include "Platform/Cloud/DocumentRef.h"
#include "Platform/Cloud/Query.h"
#include "Platform/Cloud/Transaction.h"
#include "Platform/Cloud/WriteBatch.h"

namespace Platform::Cloud {

struct TransactionOptions {
    // Attempts before a transaction whose reads keep changing fails with Aborted.
    int maxAttempts = 5;
};

namespace detail {
template <class T>
struct TaskValue;
template <class T>
struct TaskValue<Task<T>> {
    using type = T;
};
Task<void> RunTransaction(std::shared_ptr<IDocumentStore> store, std::function<Task<void>(Transaction&)> body, TransactionOptions options);
template <class T>
Task<T> RunTransactionFor(std::shared_ptr<IDocumentStore> store, std::function<Task<T>(Transaction&)> body, TransactionOptions options) {
    std::optional<T> result;
    co_await RunTransaction(
        std::move(store), [&result, &body](Transaction& t) -> Task<void> { result.emplace(co_await body(t)); }, options);
    co_return std::move(*result);
}
}  // namespace detail

// The document database the app talks to: paths in, references, batches and transactions out.
class DocumentDatabase {
public:
    explicit DocumentDatabase(std::shared_ptr<IDocumentStore> store) : m_store(std::move(store)) {}

    // Invalid paths throw CloudException(InvalidArgument) here.
    CollectionRef Collection(std::string_view path) const;
    DocumentRef Document(std::string_view path) const;
    DocumentRef Document(const DocumentPath& path) const { return DocumentRef(m_store, path); }
    WriteBatch Batch() const { return WriteBatch(m_store); }

    // Runs the body, then commits its writes if nothing it read has changed; otherwise runs it again, up to
    // the attempt bound. A body that throws writes nothing and its failure ends the task.
    Task<void> RunTransactionAsync(std::function<Task<void>(Transaction&)> body, TransactionOptions options = {}) const {
        return detail::RunTransaction(m_store, std::move(body), options);
    }
    template <class F, class T = typename detail::TaskValue<std::invoke_result_t<F&, Transaction&>>::type>
        requires(!std::is_void_v<T>)
    Task<T> RunTransactionAsync(F body, TransactionOptions options = {}) const {
        return detail::RunTransactionFor<T>(m_store, std::function<Task<T>(Transaction&)>(std::move(body)), options);
    }

    void SetNetworkEnabled(bool enabled) { m_store->SetNetworkEnabled(enabled); }
    bool IsNetworkEnabled() const { return m_store->IsNetworkEnabled(); }
    IDocumentStore& Store() const { return *m_store; }

private:
    std::shared_ptr<IDocumentStore> m_store;
};

}  // namespace Platform::Cloud
