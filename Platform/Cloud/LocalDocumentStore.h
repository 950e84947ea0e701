#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Platform/Cloud/IDocumentStore.h"

namespace Platform::Cloud {

struct StoreRecovery;

// How far a completed write is safe. Both keep the file sound through any crash (WAL); Normal may lose the
// last commits on power loss or an OS crash, never on an app crash or kill. Full syncs the disk per commit.
enum class Durability { Normal, Full };

// The document store on a local SQLite file (WAL). It is the authoritative copy: every task completes before
// the call returns, and a completed write is in the database. Main thread only (the log is copied into the
// file on a thread of the store's own).
class LocalDocumentStore final : public IDocumentStore {
public:
    struct Settings {
        std::filesystem::path dataFolder;            // the file lives here; created when missing
        std::string fileName = "documents.db";
        bool persistenceEnabled = true;              // false: an in-memory database, gone when closed
        Durability durability = Durability::Normal;
        bool verifyOnOpen = true;                    // full structural check of the file at open
        std::function<Timestamp()> clock;            // commit time of server timestamps; wall clock when empty
    };

    // Opens or creates the database. A damaged log or database is kept aside and repaired from what is left
    // or the last daily copy (see Recoveries); other failures throw CloudException naming the file and reason.
    static std::shared_ptr<LocalDocumentStore> Open(Settings settings);
    // Renames a damaged database (and its journal files) out of the way so the next Open starts empty;
    // returns the new name of the main file.
    static std::filesystem::path MoveDamagedAside(const Settings& settings);
    static std::filesystem::path DatabaseFile(const Settings& settings);

    ~LocalDocumentStore() override;

    Task<DocumentSnapshot> GetDocument(DocumentPath path, ReadSource source) override;
    Task<QueryResult> RunQuery(QuerySpec query, ReadSource source) override;
    Task<int64_t> RunCount(QuerySpec query) override;
    Task<void> Commit(std::vector<Write> writes, std::vector<Precondition> preconditions) override;
    std::string CreateId() override;
    void SetNetworkEnabled(bool enabled) override { m_networkEnabled = enabled; }
    bool IsNetworkEnabled() const override { return m_networkEnabled; }

    // What was damaged at open and how it was repaired; empty when the files were sound.
    std::vector<StoreRecovery> Recoveries() const;

    // Runs SQLite's full integrity check; the first problem found, or empty when sound.
    std::string CheckIntegrity();

private:
    struct Impl;
    explicit LocalDocumentStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
    bool m_networkEnabled = true;
};

}  // namespace Platform::Cloud
