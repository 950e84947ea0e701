/*
 * Turns path strings into references bound to the shared store, and runs transactions as a loop of
 * body, commit and retry on conflict.
 */
#include "Platform/Cloud/DocumentDatabase.h"

#include "Platform/Cloud/CloudError.h"

namespace Platform::Cloud {

namespace detail {
// The parameters are taken by value because the coroutine can outlive the caller's arguments. The
// body may run several times, so its side effects outside the transaction must bear repeating.
Task<void> RunTransaction(std::shared_ptr<IDocumentStore> store, std::function<Task<void>(Transaction&)> body, TransactionOptions options) {
    int attempts = std::max(1, options.maxAttempts);
    for (int attempt = 1;; ++attempt) {
        // A fresh transaction for each attempt drops the reads and writes of the one that
        // conflicted.
        Transaction tx(store);
        // Awaited outside the try: an Aborted thrown by the body itself ends the task and is not
        // retried.
        co_await body(tx);
        bool conflicted = false;
        try {
            co_await store->Commit(tx.TakeWrites(), tx.Preconditions());
        } catch (const CloudException& e) {
            if (e.Kind() != ErrorKind::Aborted) throw;
            conflicted = true;
        }
        if (!conflicted) co_return;
        if (attempt >= attempts) {
            throw CloudException(ErrorKind::Aborted, "The transaction gave up after " + std::to_string(attempts) +
                                                         " attempts: documents it read kept changing.");
        }
    }
}
}  // namespace detail

CollectionRef DocumentDatabase::Collection(std::string_view path) const { return CollectionRef(m_store, CollectionPath::Parse(path)); }

DocumentRef DocumentDatabase::Document(std::string_view path) const { return DocumentRef(m_store, DocumentPath::Parse(path)); }

}  // namespace Platform::Cloud
