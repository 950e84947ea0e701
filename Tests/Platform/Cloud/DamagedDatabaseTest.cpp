#include <gtest/gtest.h>

#include <fstream>
#include <sqlite3.h>

#include "Platform/Cloud/DocumentDatabase.h"
#include "Platform/Cloud/LocalDocumentStore.h"
#include "Platform/Core/Log.h"
#include "CloudTestSupport.h"

using namespace Platform;
using namespace Platform::Cloud;
using CloudTest::Done;

namespace {

class DamagedDatabaseTest : public ::testing::Test {
protected:
    DamagedDatabaseTest() {
        m_settings.dataFolder = m_folder.Path();
        m_file = LocalDocumentStore::DatabaseFile(m_settings);
        m_logId = Log::Subscribe([this](const std::string& m, const std::string&, LogType t) {
            if (t == LogType::Error) m_errors.push_back(m);
        });
        Log::SetEcho(false);
    }
    ~DamagedDatabaseTest() override {
        Log::Unsubscribe(m_logId);
        Log::SetEcho(true);
    }

    void FillDatabase() {
        DocumentDatabase db(LocalDocumentStore::Open(m_settings));
        auto c = db.Collection("play/v1/users/u1/players/p1/selectionWorkPlayLogs");
        auto batch = db.Batch();
        for (int i = 0; i < 400; ++i) batch.Set(c.Document("log" + std::to_string(i)), {{"payload", std::string(900, 'a' + i % 26)}, {"e", i}});
        Done(batch.CommitAsync());
    }

    void Overwrite(size_t offset, size_t count, char byte) {
        std::fstream f(m_file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(offset));
        std::string junk(count, byte);
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }

    // The kind and message of the failed open.
    std::pair<ErrorKind, std::string> OpenFailure() {
        try {
            LocalDocumentStore::Open(m_settings);
        } catch (const CloudException& e) {
            return {e.Kind(), e.what()};
        }
        ADD_FAILURE() << "the damaged file opened";
        return {ErrorKind::Internal, ""};
    }

    CloudTest::TempFolder m_folder;
    LocalDocumentStore::Settings m_settings;
    std::filesystem::path m_file;
    std::vector<std::string> m_errors;
    uint64_t m_logId = 0;
};

}  // namespace

TEST_F(DamagedDatabaseTest, DamageIsReportedAtOpenNamingTheFile) {
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"not a database", [this] {
             std::ofstream(m_file, std::ios::binary) << std::string(5000, 'z');
         }},
        {"header overwritten", [this] { FillDatabase(); Overwrite(0, 100, '\x7f'); }},
        {"pages inside overwritten", [this] { FillDatabase(); Overwrite(4096 * 3, 4096 * 6, '\xA5'); }},
        {"cut short", [this] {
             FillDatabase();
             std::filesystem::resize_file(m_file, std::filesystem::file_size(m_file) / 3);
         }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(m_file);
        m_errors.clear();
        c.damage();
        auto [kind, message] = OpenFailure();
        EXPECT_EQ(kind, ErrorKind::DatabaseDamaged) << c.name << ": " << message;
        EXPECT_NE(message.find(m_file.string()), std::string::npos) << c.name;
        EXPECT_NE(message.find("damaged"), std::string::npos) << c.name;
        EXPECT_EQ(m_errors.size(), 1u) << c.name;
    }
}

TEST_F(DamagedDatabaseTest, AForeignSqliteFileIsNotTakenForTheStore) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(m_file.string().c_str(), &raw), SQLITE_OK);
    sqlite3_exec(raw, "CREATE TABLE other(x); INSERT INTO other VALUES(1);", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    auto [kind, message] = OpenFailure();
    EXPECT_EQ(kind, ErrorKind::DatabaseDamaged);
    EXPECT_NE(message.find("no document store"), std::string::npos) << message;
}

TEST_F(DamagedDatabaseTest, MovingTheDamagedFileAsideLetsTheAppStartEmpty) {
    std::ofstream(m_file, std::ios::binary) << std::string(5000, 'z');
    EXPECT_EQ(OpenFailure().first, ErrorKind::DatabaseDamaged);
    auto aside = LocalDocumentStore::MoveDamagedAside(m_settings);
    EXPECT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(CloudTest::ReadFile(aside), std::string(5000, 'z'));
    DocumentDatabase db(LocalDocumentStore::Open(m_settings));
    EXPECT_FALSE(Done(db.Document("play/v1").GetAsync()).Exists());
    Done(db.Document("play/v1").SetAsync({{"fresh", true}}));
    EXPECT_TRUE(Done(db.Document("play/v1").GetAsync()).Exists());
}
