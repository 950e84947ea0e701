#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>
#include "Platform/Cloud/IAccountMailTemplates.h"
#include "Platform/Cloud/IAuthService.h"
#include "Platform/Cloud/IMailSender.h"
#include "Platform/Cloud/PasswordHasher.h"

namespace Platform::Cloud {

struct StoreRecovery;

// The account service on a local SQLite file in the data folder. Passwords are kept only as argon2id hashes;
// mail tokens only as digests, single use, with an expiry. The signed-in account survives restarts.
// Password hashing runs on a worker thread while an engine runs (tasks then finish on a later frame).
class LocalAuthService final : public IAuthService {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    struct Settings {
        std::filesystem::path dataFolder;
        std::string fileName = "accounts.db";
        std::shared_ptr<IMailSender> mailSender;  // empty: an outbox in dataFolder/"outbox"
        std::shared_ptr<const IAccountMailTemplates> mailTemplates;  // required: the app's words
        PasswordHashCost hashCost = PasswordHashCost::Interactive();
        Clock clock;                              // wall clock when empty
        std::chrono::seconds recentLoginWindow{5 * 60};
        std::chrono::seconds verificationLifetime{24 * 60 * 60};
        std::chrono::seconds resetLifetime{60 * 60};
        std::string appId = "myproject-local";
        std::string linkBase = "myproject://account";
        bool hashOnWorker = true;
    };

    // A damaged database is kept aside and repaired from the last daily copy (see Recoveries); other
    // failures throw CloudException naming the file and the reason.
    explicit LocalAuthService(Settings settings);
    ~LocalAuthService() override;

    // What was damaged at open and how it was repaired; empty when the files were sound.
    std::vector<StoreRecovery> Recoveries() const;

    std::string AppId() const override;
    std::optional<AuthUser> CurrentUser() const override;
    uint64_t AddStateListener(StateListener listener) override;
    void RemoveStateListener(uint64_t id) override;

    Task<AuthUser> SignInAnonymouslyAsync() override;
    Task<AuthUser> SignInWithEmailAndPasswordAsync(std::string email, std::string password) override;
    void SignOut() override;
    Task<AuthUser> LinkEmailAndPasswordAsync(std::string email, std::string password) override;
    Task<void> ReauthenticateAsync(std::string password) override;
    Task<void> UpdateEmailAsync(std::string newEmail) override;
    Task<void> UpdatePasswordAsync(std::string newPassword) override;
    Task<void> UpdateDisplayNameAsync(std::string displayName) override;
    Task<void> SendEmailVerificationAsync() override;
    Task<void> ApplyEmailVerificationAsync(std::string token) override;
    Task<void> SendPasswordResetEmailAsync(std::string email) override;
    Task<void> ConfirmPasswordResetAsync(std::string token, std::string newPassword) override;
    Task<AuthUser> ReloadAsync() override;
    Task<void> DeleteUserAsync() override;
    void SetNetworkEnabled(bool enabled) override;

    // The shortest password accepted, in characters.
    static constexpr size_t MinPasswordLength = 8;

    struct Impl;  // named by the operations' coroutines in the source file

private:
    std::shared_ptr<Impl> m_impl;  // shared with running operations, which may outlive a frame
};

}  // namespace Platform::Cloud
