#pragma once
#include <map>
#include <memory>
#include <vector>
#include "Platform/Cloud/DocumentRef.h"

namespace Platform::Cloud {

// The reads and writes of one attempt of a transaction body. Reads come first; the writes are held back and
// committed together only if no document read has changed in the meantime.
class Transaction {
public:
    explicit Transaction(std::shared_ptr<IDocumentStore> store) : m_store(std::move(store)) {}
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    Task<DocumentSnapshot> GetAsync(const DocumentRef& doc);
    Transaction& Set(const DocumentRef& doc, Map data, SetOptions options = SetOptions::Overwrite);
    Transaction& Update(const DocumentRef& doc, Map fieldPathValues);
    Transaction& Delete(const DocumentRef& doc);

    // For the runner.
    std::vector<Write> TakeWrites() { return std::exchange(m_writes, {}); }
    std::vector<Precondition> Preconditions() const;

private:
    void CheckStore(const DocumentRef& doc) const;
    std::shared_ptr<IDocumentStore> m_store;
    std::map<DocumentPath, uint64_t> m_reads;
    std::vector<Write> m_writes;
};

}  // namespace Platform::Cloud
