/*
 * Opens the cloud stores and the preferences in folders whose paths run from below SQLite's path
 * limit to past the system's. FolderOfLength builds such a path under a temporary folder. The
 * first test writes through a document store, an auth service and a preferences file, reopens them
 * on the same folder and expects the data back with no warning logged. The second goes beyond the
 * system limit and checks the exception's text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Platform/Cloud/DocumentDatabase.h"
#include "Platform/Cloud/LocalAuthService.h"
#include "Platform/Cloud/LocalDocumentStore.h"
#include "Platform/Cloud/StoreFiles.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/Preferences.h"
#include "AuthTestSupport.h"
#include "CloudTestSupport.h"

using namespace Platform;
using namespace Platform::Cloud;
using CloudTest::Done;
namespace fs = std::filesystem;

namespace {

// A folder path of exactly `length` bytes below `base`, in names the system takes (255 bytes at most).
fs::path FolderOfLength(const fs::path& base, size_t length) {
    std::string path = base.string();
    for (char letter = 'a'; path.size() < length; ++letter) {
        // The slash takes one byte and the name gets the rest, 200 at most: from a 20-byte base,
        // 480 is reached with names of 200, 200 and 57 bytes. With a single byte left the name is
        // raised from 0 to 1, which overshoots by one, and the substr below cuts that back. `base`
        // must be shorter than `length`, or the cut would shorten the base itself.
        const size_t name = std::min<size_t>(200, length - path.size() - 1);
        path += "/" + std::string(std::max<size_t>(name, 1), letter);
    }
    return path.substr(0, length);
}

}  // namespace

// SQLite takes 512 bytes of a path; the system 4,095. A data folder between them holds the stores as any other.
TEST(LongDataPath, TheStoresOpenWriteAndReadBackInADeepFolder) {
    Log::SetEcho(false);
    std::vector<std::string> warnings;
    const uint64_t id = Log::Subscribe([&](const std::string& m, const std::string&, LogType t) {
        if (t == LogType::Warning || t == LogType::Error) warnings.push_back(m);
    });
    // The longest folder, 4000 bytes, leaves 95 of the system's 4,095 for a separator and the
    // names of the files inside.
    for (const size_t length : {size_t{480}, size_t{500}, size_t{512}, size_t{600}, size_t{4000}}) {
        CloudTest::TempFolder temp;
        const fs::path folder = FolderOfLength(temp.Path(), length);
        ASSERT_EQ(folder.string().size(), length);
        warnings.clear();
        LocalDocumentStore::Settings s;
        s.dataFolder = folder;
        // The first start writes, the second only reads. Store and database are locals of the loop
        // body, so the second start has to get its 50 documents from disk.
        for (int start = 0; start < 2; ++start) {
            auto store = LocalDocumentStore::Open(s);
            DocumentDatabase db(store);
            if (start == 0) {
                for (int i = 0; i < 50; ++i) Done(db.Document("play/v1/logs/" + std::to_string(i)).SetAsync({{"i", i}}));
            }
            int found = 0;
            for (int i = 0; i < 50; ++i) found += Done(db.Document("play/v1/logs/" + std::to_string(i)).GetAsync()).Exists();
            EXPECT_EQ(found, 50) << length << " bytes, start " << start;
            EXPECT_EQ(store->CheckIntegrity(), "") << length;
            EXPECT_TRUE(store->Recoveries().empty()) << length;
        }
        EXPECT_EQ(StoreCopies(LocalDocumentStore::DatabaseFile(s)).size(), 1u) << length << ": the daily copy is made there too";

        LocalAuthService::Settings a;
        a.dataFolder = folder;
        a.mailTemplates = std::make_shared<CloudTest::PlainMailTemplates>();
        a.hashCost = PasswordHashCost::Minimum();
        // Declared outside the two scopes so that the uid outlives the first service; the second
        // one must find the same user from the folder alone.
        std::string user;
        {
            LocalAuthService auth(a);
            user = Done(auth.SignInAnonymouslyAsync()).uid;
        }
        {
            LocalAuthService auth(a);
            ASSERT_TRUE(auth.CurrentUser().has_value()) << length;
            EXPECT_EQ(auth.CurrentUser()->uid, user) << length;
        }

        {
            Preferences preferences(folder / "preferences.db");
            preferences.SetString("volume", "7");
            preferences.Flush();
            EXPECT_TRUE(preferences.IsPersistent()) << length;
        }
        EXPECT_EQ(Preferences(folder / "preferences.db").GetString("volume"), "7") << length;
        EXPECT_TRUE(warnings.empty()) << length << ": " << (warnings.empty() ? "" : warnings.front());
    }
    Log::Unsubscribe(id);
    Log::SetEcho(true);
}

// Past what the system takes, the store fails with that reason, not with a missing file.
TEST(LongDataPath, APathBeyondTheSystemsLimitIsRefusedWithItsReason) {
    CloudTest::TempFolder temp;
    const fs::path folder = FolderOfLength(temp.Path(), 4100);
    LocalDocumentStore::Settings s;
    s.dataFolder = folder;
    try {
        LocalDocumentStore::Open(s);
        ADD_FAILURE() << "the store opened";
    } catch (const CloudException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("longer than the system takes (4095 bytes in a path"), std::string::npos) << message;
        EXPECT_EQ(message.find("No such file"), std::string::npos) << message;
    }
}
