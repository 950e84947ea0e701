#pragma once
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"

namespace MyProject {

namespace MasterTableDetail {
// Reads "Master/<name>" as text through the logging resource loader; nullptr after the failure hook.
std::shared_ptr<std::string> LoadTableText(const std::string& resourceName);
void LogError(const std::string& message);
// "<table> マスタの <key> に重複があります": what a keyed table with a repeated key logs.
std::string DuplicateKeyLine(const std::string& tableName, const std::string& keyName);

template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (std::is_convertible_v<const Key&, std::string>) return std::string(key);
    else return std::to_string(static_cast<long long>(key));
}
}  // namespace MasterTableDetail

// A resource table: loads "Master/<name>" on first use and keeps it. A missing or unreadable file
// fails the access (after one log line) and is tried again on the next access.
template <class Row>
class ResourceMasterTable {
public:
    using Parser = std::vector<Row> (*)(const std::string& text, const std::string& tableName);

    ResourceMasterTable(std::string tableName, Parser parser) : m_tableName(std::move(tableName)), m_parser(parser) {}

    const std::string& TableName() const { return m_tableName; }
    std::string ResourceName() const { return "Master/" + m_tableName; }

    const std::vector<Row>& All() {
        LoadFromResources();
        return m_instance->All();
    }
    // The held asset, or nullptr before the first load.
    const std::shared_ptr<MasterTableObject<Row>>& Instance() const { return m_instance; }
    // How many times a file was read and parsed.
    int LoadCount() const { return m_loadCount; }
    // Drops the held rows: the next access reads the file again (a test that lays rows over a table).
    void ResetForTests() { m_instance.reset(); }

private:
    void LoadFromResources() {
        if (m_instance && m_instance->IsAlive()) return;
        m_instance.reset();
        const std::string resourceName = ResourceName();
        std::shared_ptr<std::string> text = MasterTableDetail::LoadTableText(resourceName);
        if (!text) throw MasterTableMissingException(resourceName + " のマスタが見つかりません");
        ++m_loadCount;
        try {
            m_instance = std::make_shared<MasterTableObject<Row>>(m_parser(*text, m_tableName));
        } catch (const MasterDataException& e) {
            // The row's own message names the table; the file is named in front of it.
            const std::string message = resourceName + ".json: " + e.what();
            MasterTableDetail::LogError(message);
            throw MasterDataException(message);
        }
        m_instance->SetName(resourceName);
    }

    std::string m_tableName;
    Parser m_parser;
    std::shared_ptr<MasterTableObject<Row>> m_instance;
    int m_loadCount = 0;
};

// A resource table with one unique key. The key index is built on the first keyed access and never
// rebuilt; a duplicate key logs "<table> マスタの <key> に重複があります" and fails every keyed access.
template <class Row, class Key>
class KeyedResourceMasterTable : public ResourceMasterTable<Row> {
public:
    using Parser = typename ResourceMasterTable<Row>::Parser;
    using KeyOf = Key (*)(const Row&);

    KeyedResourceMasterTable(std::string tableName, std::string keyName, Parser parser, KeyOf keyOf)
        : ResourceMasterTable<Row>(std::move(tableName), parser), m_keyName(std::move(keyName)), m_keyOf(keyOf) {}

    // The keys in row order.
    const std::vector<Key>& Keys() {
        InitializeDictionary();
        return m_keys;
    }
    const Row* FindBy(const Key& key) {
        InitializeDictionary();
        auto it = m_dictionary->find(key);
        return it == m_dictionary->end() ? nullptr : it->second;
    }
    void ResetForTests() {
        m_dictionary.reset();
        m_keys.clear();
        m_indexed.reset();
        ResourceMasterTable<Row>::ResetForTests();
    }
    std::vector<const Row*> FindAllBy(std::span<const Key> keys) {
        std::vector<const Row*> out;
        out.reserve(keys.size());
        for (const Key& key : keys) out.push_back(FindBy(key));
        return out;
    }

private:
    void InitializeDictionary() {
        if (m_dictionary) return;
        const std::vector<Row>& rows = this->All();
        auto dictionary = std::make_unique<std::unordered_map<Key, const Row*>>();
        dictionary->reserve(rows.size());
        std::unordered_map<Key, size_t> rowIndex;
        std::vector<Key> keys;
        keys.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            Key key = m_keyOf(rows[i]);
            auto [it, inserted] = rowIndex.emplace(key, i);
            if (!inserted) {
                const std::string line = MasterTableDetail::DuplicateKeyLine(this->TableName(), m_keyName);
                MasterTableDetail::LogError(line);
                throw MasterDuplicateKeyException(line + " (" + m_keyName + " = " + MasterTableDetail::KeyText(key) + ": rows " +
                                                  std::to_string(it->second) + " and " + std::to_string(i) + ")");
            }
            dictionary->emplace(key, &rows[i]);
            keys.push_back(std::move(key));
        }
        m_keys = std::move(keys);
        m_dictionary = std::move(dictionary);
        // The index points into these rows; a reload later must not free them under it.
        m_indexed = this->Instance();
    }

    std::string m_keyName;
    KeyOf m_keyOf;
    std::unique_ptr<std::unordered_map<Key, const Row*>> m_dictionary;
    std::vector<Key> m_keys;
    std::shared_ptr<MasterTableObject<Row>> m_indexed;
};

}  // namespace MyProject
