/*
 * Runs an account through its life, with failures on purpose, and then searches all that was
 * written for passwords and mailed tokens. The fixture gathers log messages, stack texts and
 * exception texts in one string; the data folder is read as raw bytes. The test takes these bytes
 * twice, with the service open and after it is closed, and looks for each secret in all three
 * texts.
 */
#include <gtest/gtest.h>

#include "Platform/Cloud/LocalAuthService.h"
#include "Platform/Core/Log.h"
#include "AuthTestSupport.h"

using namespace Platform;
using namespace Platform::Cloud;
using namespace std::chrono_literals;

namespace {

class SecretLeakTest : public CloudTest::AuthFixture {
protected:
    SecretLeakTest() {
        m_logId = Log::Subscribe([this](const std::string& m, const std::string& stack, LogType) { m_written += m + "\n" + stack + "\n"; });
    }
    // The service belongs to the base fixture, which is torn down after this class's members.
    // Unsubscribing here keeps late log lines from being appended to a string that is gone.
    ~SecretLeakTest() override { Log::Unsubscribe(m_logId); }

    // Runs the task and keeps its failure text with everything else that was written.
    template <class T>
    void Attempt(Task<T>&& task) {
        // GetResult throws a failed task's error, so the task has to be complete first. Success
        // and failure both return normally from here, which is why the test checks afterwards that
        // the flow got through.
        m_engine.RunUntil([&] { return task.IsCompleted(); }, 50'000'000);
        try {
            task.GetResult();
        } catch (const std::exception& e) {
            m_written += std::string(e.what()) + "\n";
        }
    }

    std::string DataFolderBytes() const {
        std::string all;
        for (const auto& e : std::filesystem::recursive_directory_iterator(m_folder.Path())) {
            // Mails in "outbox" carry the tokens by design, so searching them would always find
            // one.
            if (e.is_regular_file() && e.path().parent_path().filename() != "outbox") all += CloudTest::ReadFile(e.path());
        }
        return all;
    }

    std::string m_written;
    uint64_t m_logId = 0;
};

}  // namespace

TEST_F(SecretLeakTest, NoPasswordOrTokenReachesTheLogTheErrorsOrTheDatabase) {
    // The first three become the account's password in turn, the fourth is always wrong and the
    // fifth is too short to be accepted. The refused ones are searched for as well, since an error
    // text could quote them.
    const std::vector<std::string> passwords = {"Kx7-first-Passw0rd", "Qz9-second-Passw0rd", "Wv3-third-Passw0rd", "Yy5-wrong-Passw0rd",
                                                "tiny7"};
    Attempt(m_auth->SignInAnonymouslyAsync());
    Attempt(m_auth->LinkEmailAndPasswordAsync("parent@example.com", passwords[4]));  // refused: too short
    Attempt(m_auth->LinkEmailAndPasswordAsync("parent@example.com", passwords[0]));
    Attempt(m_auth->SignInWithEmailAndPasswordAsync("parent@example.com", passwords[3]));
    Attempt(m_auth->ReauthenticateAsync(passwords[3]));
    Attempt(m_auth->SendEmailVerificationAsync());
    std::string verify = LastToken("verify-email");
    Attempt(m_auth->ApplyEmailVerificationAsync(verify));
    Attempt(m_auth->ApplyEmailVerificationAsync(verify));  // refused: used
    Attempt(m_auth->UpdatePasswordAsync(passwords[1]));
    Attempt(m_auth->SendPasswordResetEmailAsync("parent@example.com"));
    std::string reset = LastToken("reset-password");
    Attempt(m_auth->ConfirmPasswordResetAsync(reset, passwords[4]));  // refused: too short
    Attempt(m_auth->ConfirmPasswordResetAsync(reset, passwords[2]));
    Attempt(m_auth->ConfirmPasswordResetAsync(reset, passwords[2]));  // refused: used
    Advance(1h);
    Attempt(m_auth->SendPasswordResetEmailAsync("parent@example.com"));
    std::string expired = LastToken("reset-password");
    Advance(2h);
    Attempt(m_auth->ConfirmPasswordResetAsync(expired, passwords[1]));  // refused: expired
    Attempt(m_auth->SignInWithEmailAndPasswordAsync("parent@example.com", passwords[2]));
    // An empty token would be found at the start of any text, so the searches below would fail for
    // the wrong reason.
    ASSERT_FALSE(verify.empty());
    ASSERT_FALSE(reset.empty());
    ASSERT_TRUE(m_auth->CurrentUser().has_value()) << "the flow did not run through";
    // Something was written, so the check below is not vacuous.
    EXPECT_NE(m_written.find("WrongPassword"), std::string::npos);

    // Hashes, addresses and mailed links are readable by the user alone.
    namespace fs = std::filesystem;
    // Owner bits are left out of the mask, so 0600 for a file and 0700 for a folder both pass,
    // while a single group or other bit fails.
    const auto others = fs::perms::group_all | fs::perms::others_all;
    EXPECT_EQ(fs::status(m_folder.Path() / "accounts.db").permissions() & others, fs::perms::none);
    EXPECT_EQ(fs::status(m_folder.Path() / "outbox").permissions() & others, fs::perms::none);
    for (const auto& mail : Outbox()) EXPECT_EQ(fs::status(mail).permissions() & others, fs::perms::none) << mail;

    std::string whileOpen = DataFolderBytes();  // database and its write-ahead log
    // When its last connection closes, SQLite normally merges the write-ahead log into the
    // database and removes it. The bytes before and after can differ, so both are searched.
    m_auth.reset();
    std::string afterClose = DataFolderBytes();
    EXPECT_NE(afterClose.find("$argon2id$"), std::string::npos);  // the hashes are there, in the file we read

    for (const std::string& secret : passwords) {
        EXPECT_EQ(m_written.find(secret), std::string::npos) << secret;
        EXPECT_EQ(whileOpen.find(secret), std::string::npos) << secret;
        EXPECT_EQ(afterClose.find(secret), std::string::npos) << secret;
    }
    // The stores may keep what they need to recognise a token, but not its plain text, whether the
    // token was used or expired.
    for (const std::string& token : {verify, reset, expired}) {
        EXPECT_EQ(m_written.find(token), std::string::npos) << token;
        EXPECT_EQ(whileOpen.find(token), std::string::npos) << token;
        EXPECT_EQ(afterClose.find(token), std::string::npos) << token;
    }
}
