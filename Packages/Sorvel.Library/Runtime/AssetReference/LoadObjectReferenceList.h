#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>
#include "Packages/Sorvel.Library/Runtime/AssetReference/LoadObjectReferenceData.h"

namespace Sorvel {

// The entries of assets that are loaded or loading, one per path (compared byte for byte).
template <class T>
class LoadObjectReferenceList final {
public:
    using Data = LoadObjectReferenceData<T>;

    int Count() const { return static_cast<int>(m_dictionary.size()); }

    // Replaces an entry already stored under the path.
    void Add(const std::string& path, std::shared_ptr<Data> entry) { m_dictionary[path] = std::move(entry); }

    std::shared_ptr<Data> Get(const std::string& path) const {
        auto it = m_dictionary.find(path);
        return it == m_dictionary.end() ? nullptr : it->second;
    }

    bool TryGet(const std::string& path, std::shared_ptr<Data>& entry) const {
        entry = Get(path);
        return entry != nullptr;
    }

    void Remove(const std::string& path) { m_dictionary.erase(path); }

    // The entries in the table's own order.
    std::vector<std::shared_ptr<const IReadOnlyLoadObjectReferenceData>> Entries() const {
        std::vector<std::shared_ptr<const IReadOnlyLoadObjectReferenceData>> out;
        out.reserve(m_dictionary.size());
        for (const auto& [path, entry] : m_dictionary) out.push_back(entry);
        return out;
    }

private:
    std::unordered_map<std::string, std::shared_ptr<Data>> m_dictionary;
};

}  // namespace Sorvel
