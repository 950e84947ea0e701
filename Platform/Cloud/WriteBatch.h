#pragma once
#include <memory>
#include <vector>
#include "Platform/Cloud/DocumentRef.h"

namespace Platform::Cloud {

// Writes that commit together: all of them or none (an update of a missing document fails the whole batch).
class WriteBatch {
public:
    explicit WriteBatch(std::shared_ptr<IDocumentStore> store) : m_store(std::move(store)) {}

    WriteBatch& Set(const DocumentRef& doc, Map data, SetOptions options = SetOptions::Overwrite);
    WriteBatch& Update(const DocumentRef& doc, Map fieldPathValues);
    WriteBatch& Delete(const DocumentRef& doc);
    size_t Size() const { return m_writes.size(); }

    // Commits once; the batch is empty afterwards.
    Task<void> CommitAsync();

private:
    void Check(const DocumentRef& doc) const;
    std::shared_ptr<IDocumentStore> m_store;
    std::vector<Write> m_writes;
};

}  // namespace Platform::Cloud
