#pragma once
#include <memory>
#include <string>
#include <string_view>
#include "Platform/Cloud/IDocumentStore.h"

namespace Platform::Cloud {

class CollectionRef;

enum class SetOptions { Overwrite, Merge };

// A handle on one document (which need not exist). Cheap to copy; keeps its store alive.
// Every operation returns a task; its failures (a refused write included) end the task, never vanish.
class DocumentRef {
public:
    DocumentRef(std::shared_ptr<IDocumentStore> store, DocumentPath path);

    const DocumentPath& Path() const { return m_path; }
    const std::string& Id() const { return m_path.Id(); }
    CollectionRef Parent() const;
    CollectionRef Collection(std::string_view relativePath) const;

    Task<DocumentSnapshot> GetAsync(ReadSource source = ReadSource::Default) const;
    // Replaces the document (or merges into it), creating it when missing.
    Task<void> SetAsync(Map data, SetOptions options = SetOptions::Overwrite) const;
    // Changes the named fields (dotted paths reach into maps); fails with NotFound when the document is missing.
    Task<void> UpdateAsync(Map fieldPathValues) const;
    Task<void> UpdateAsync(std::string_view fieldPath, Value value) const;
    Task<void> DeleteAsync() const;

    // This document as a reference value for a field.
    Value ToValue() const { return Value::Reference(m_path.ToString()); }
    const std::shared_ptr<IDocumentStore>& Store() const { return m_store; }

    bool operator==(const DocumentRef& o) const { return m_store == o.m_store && m_path == o.m_path; }

private:
    std::shared_ptr<IDocumentStore> m_store;
    DocumentPath m_path;
};

}  // namespace Platform::Cloud
