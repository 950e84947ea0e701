/*
 * Keeps accounts, mailed tokens and the one signed-in session in a SQLite database and answers
 * account operations from it. The public methods forward to coroutines that share the state object
 * through a shared_ptr, so a running operation keeps it alive. An operation checks reachability
 * and its other preconditions first, hashes or verifies a password if needed, then writes the
 * database and afterwards the in-memory account. Password work may suspend, so an operation checks
 * again afterwards what could have changed meanwhile. Tokens pass through issue, mail, lookup by
 * digest, and then use or removal.
 */
#include "Platform/Cloud/LocalAuthService.h"

#include <exception>
#include <functional>
#include <optional>

#include "Platform/Cloud/CloudError.h"
#include "Platform/Cloud/EmailAddress.h"
#include "Platform/Cloud/OutboxMailSender.h"
#include "Platform/Cloud/ResourcePath.h"
#include "Platform/Cloud/Secrets.h"
#include "Platform/Cloud/SqliteConnection.h"
#include "Platform/Cloud/StoreFiles.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/Log.h"
#include "Platform/Device/PrivateFiles.h"
#include "Platform/Tasks/Waits.h"

namespace Platform::Cloud {
namespace {

// An anonymous account has NULL in email and email_key. SQLite's UNIQUE lets many NULLs coexist,
// so it limits registered addresses but not the number of anonymous accounts. The primary key and
// the CHECK on slot together hold session to a single row.
constexpr const char* kSchema = R"sql(
CREATE TABLE users(
    uid TEXT PRIMARY KEY,
    email TEXT,
    email_key TEXT UNIQUE,
    email_verified INTEGER NOT NULL DEFAULT 0,
    password_hash TEXT,
    display_name TEXT NOT NULL DEFAULT '',
    created_at INTEGER NOT NULL) WITHOUT ROWID;
CREATE TABLE tokens(
    digest BLOB PRIMARY KEY,
    uid TEXT NOT NULL,
    purpose INTEGER NOT NULL,
    email TEXT NOT NULL,
    expires_at INTEGER NOT NULL,
    used INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID;
CREATE INDEX tokens_uid ON tokens(uid);
CREATE TABLE session(
    slot INTEGER PRIMARY KEY CHECK (slot = 0),
    uid TEXT NOT NULL,
    auth_time INTEGER NOT NULL);
)sql";

// These numbers are stored in tokens.purpose, so renumbering them would make links already mailed
// fail their purpose check.
enum class Purpose : int64_t { VerifyEmail = 1, ResetPassword = 2 };

// A password or token held by an operation; overwritten on every way out.
struct Secret {
    std::string value;
    explicit Secret(std::string v) : value(std::move(v)) {}
    // Copying is deleted, so a Secret cannot be duplicated by accident; pass its value by
    // reference and keep the Secret alive meanwhile.
    Secret(const Secret&) = delete;
    Secret& operator=(const Secret&) = delete;
    ~Secret() { Secrets::Wipe(value); }
};

// Does not return, so the code after a guard may rely on the condition just checked, for instance
// by dereferencing an optional.
[[noreturn]] void Fail(ErrorKind kind, const std::string& message) { throw CloudException(kind, message); }

// Counts the bytes that do not have the UTF-8 continuation form 10xxxxxx. For example, the bytes
// C3 A9 form one letter: C3 is counted, A9 is not, and the result is 1. The text is not validated
// here.
size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// The lower bound counts characters, so accented letters are not worth two; the upper bound counts
// bytes, so it limits the input given to the hasher. A password of exactly 1024 bytes passes and
// one of 1025 is refused.
void CheckPasswordStrength(std::string_view password) {
    if (CodePoints(password) < LocalAuthService::MinPasswordLength) {
        Fail(ErrorKind::WeakPassword, "The password needs at least " + std::to_string(LocalAuthService::MinPasswordLength) + " characters.");
    }
    if (password.size() > 1024) Fail(ErrorKind::WeakPassword, "The password is longer than 1024 bytes.");
}

std::string NormalizeEmail(std::string_view input) {
    auto email = EmailAddress::Normalize(input);
    if (!email) Fail(ErrorKind::EmailAddressIsBadlyFormatted, "The e-mail address is not well formed.");
    return *email;
}

// Runs CPU-heavy work (password hashing) on a worker while an engine runs, resuming on the main thread.
template <class R, class F>
Task<R> RunOffMainThread(bool allowWorker, F work) {
    // On this path the work runs inside the call itself, and its exception leaves through the task
    // without any thread switch.
    if (!allowWorker || !TaskScheduler::CurrentOrNull()) co_return work();
    auto main = SwitchToMainThread();
    co_await SwitchToThreadPool();
    std::optional<R> result;
    std::exception_ptr error;
    // The exception is carried over as a pointer because the coroutine must be back on the main
    // thread before the caller sees it, and co_await is not allowed inside a catch block.
    try {
        result.emplace(work());
    } catch (...) {
        error = std::current_exception();
    }
    co_await main;
    if (error) std::rethrow_exception(error);
    co_return std::move(*result);
}

}  // namespace

// Holds the state of the service. Its methods are synchronous; the coroutines below combine them
// and must take care of whatever changes while they are suspended.
struct LocalAuthService::Impl {
    Settings settings;
    std::unique_ptr<SqliteConnection> db;
    std::vector<StoreRecovery> recoveries;
    std::optional<AuthUser> current;
    // Unix seconds of the last sign-in or password confirmation, mirrored in session.auth_time; 0
    // when nobody is signed in.
    int64_t authTime = 0;
    Event<const std::optional<AuthUser>&> stateChanged;
    bool networkEnabled = true;

    // Whole seconds since the epoch, from the injected clock if there is one. Token expiry and the
    // age of a sign-in both use it, so a test clock moves them together.
    int64_t Now() const {
        auto t = settings.clock ? settings.clock() : std::chrono::system_clock::now();
        return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
    }

    static void Prepare(SqliteConnection& c) {
        {
            auto& st = c.Prepare("PRAGMA journal_mode=WAL");
            StatementScope scope(st);
            st.Step();
        }
        // Account changes are rare and must not roll back: sync every commit.
        c.Exec("PRAGMA synchronous=FULL");
        CheckStructure(c);
        EnsureSchema(c, kSchema, 1, "account store");
    }

    // Opens the database, restores the session and then purges old tokens. The purge happens only
    // here, so a service that runs for long keeps its used and expired rows until the next
    // opening.
    void Open() {
        StoreOpening opening;
        opening.file = settings.dataFolder / settings.fileName;
        opening.label = "account database";
        opening.prepare = &Prepare;
        opening.now = settings.clock ? settings.clock() : std::chrono::system_clock::now();
        db = OpenStoreWithCare(opening, recoveries);
        RestoreSession();
        // Used tokens go at once, expired ones a week (604800 seconds) after their expiry. Until
        // then a late click still finds its row and is told that the link has expired, not that it
        // is invalid.
        auto& st = db->Prepare("DELETE FROM tokens WHERE expires_at < ?1 OR used = 1");
        StatementScope scope(st);
        st.Bind(1, Now() - 7 * 24 * 60 * 60);
        st.Run();
    }

    std::optional<AuthUser> LoadUser(const std::string& uid) {
        auto& st = db->Prepare("SELECT email, email_verified, display_name FROM users WHERE uid = ?1");
        StatementScope scope(st);
        st.Bind(1, std::string_view(uid));
        if (!st.Step()) return std::nullopt;
        AuthUser u;
        u.uid = uid;
        // A NULL address leaves the optional empty, which is what makes AuthUser::IsAnonymous
        // true.
        if (!st.ColumnIsNull(0)) u.email = std::string(st.ColumnText(0));
        u.emailVerified = st.ColumnInt64(1) != 0;
        u.displayName = std::string(st.ColumnText(2));
        return u;
    }

    // Brings back the account and the time of its sign-in, so a restart does not renew the
    // recent-login window. A session whose account row is missing is deleted. No listener is
    // called, since this runs during construction.
    void RestoreSession() {
        std::string uid;
        int64_t time = 0;
        {
            // The block ends the SELECT before the code below reads users or deletes from session.
            auto& st = db->Prepare("SELECT uid, auth_time FROM session WHERE slot = 0");
            StatementScope scope(st);
            if (!st.Step()) return;
            uid = std::string(st.ColumnText(0));
            time = st.ColumnInt64(1);
        }
        if (auto u = LoadUser(uid)) {
            current = std::move(u);
            authTime = time;
        } else {
            ClearSession();
        }
    }

    void SaveSession(const std::string& uid, int64_t time) {
        // Slot is always 0, so REPLACE overwrites the previous session instead of adding a second
        // one.
        auto& st = db->Prepare("INSERT OR REPLACE INTO session(slot, uid, auth_time) VALUES(0, ?1, ?2)");
        StatementScope scope(st);
        st.Bind(1, std::string_view(uid)).Bind(2, time);
        st.Run();
    }

    void ClearSession() { db->Exec("DELETE FROM session"); }

    // Records the signed-in account; listeners hear of it when it is another account (or none).
    void SetCurrent(std::optional<AuthUser> user) {
        // Only presence and uid count. From nobody to A or from A to B is a change; A with a new
        // name or address is not, and listeners stay silent.
        bool changed = (current.has_value() != user.has_value()) || (current && user && current->uid != user->uid);
        // Assigned before the listeners run, so one that asks for CurrentUser gets the new state.
        current = std::move(user);
        if (changed) stateChanged.Invoke(current);
    }

    // The clock is read once, so the stored and the in-memory time agree. The session is written
    // before listeners hear of the account; if the write throws, the account in memory stays as it
    // was.
    void SignIn(const std::string& uid) {
        int64_t now = Now();
        SaveSession(uid, now);
        authTime = now;
        SetCurrent(LoadUser(uid));
    }

    void SignOut() {
        ClearSession();
        authTime = 0;
        SetCurrent(std::nullopt);
    }

    void RequireNetwork() const {
        if (!networkEnabled) Fail(ErrorKind::NetworkError, "Network error: the account service cannot be reached.");
    }

    // The reference points into current and ends its usefulness when current is replaced. Callers
    // that suspend or change the account copy the uid first.
    const AuthUser& RequireUser() const {
        if (!current) Fail(ErrorKind::NoSignedInUser, "Nobody is signed in.");
        return *current;
    }

    const AuthUser& RequireMailUser() const {
        const AuthUser& u = RequireUser();
        if (!u.email) Fail(ErrorKind::NotRegisteredMail, "The account has no e-mail address and password.");
        return u;
    }

    // The limit itself still passes: with a window of 300 seconds, a sign-in 300 seconds old is
    // accepted and one 301 seconds old is refused. SignIn, DoLink and DoReauthenticate restart the
    // window.
    void RequireRecentLogin() const {
        if (Now() - authTime > settings.recentLoginWindow.count()) {
            Fail(ErrorKind::RequiresRecentLogin, "This change needs a recent sign-in; confirm the password first.");
        }
    }

    // The account under that address key, if any.
    std::optional<std::string> UidForEmail(const std::string& email) {
        auto& st = db->Prepare("SELECT uid FROM users WHERE email_key = ?1");
        StatementScope scope(st);
        st.Bind(1, std::string_view(EmailAddress::Key(email)));
        if (!st.Step()) return std::nullopt;
        return std::string(st.ColumnText(0));
    }

    // Empty both for a missing account and for one without a password; the caller decides which
    // error that means.
    std::optional<std::string> PasswordHashOf(const std::string& uid) {
        auto& st = db->Prepare("SELECT password_hash FROM users WHERE uid = ?1");
        StatementScope scope(st);
        st.Bind(1, std::string_view(uid));
        if (!st.Step() || st.ColumnIsNull(0)) return std::nullopt;
        return std::string(st.ColumnText(0));
    }

    void SetPasswordHash(const std::string& uid, const std::string& hash) {
        auto& st = db->Prepare("UPDATE users SET password_hash = ?2 WHERE uid = ?1");
        StatementScope scope(st);
        st.Bind(1, std::string_view(uid)).Bind(2, std::string_view(hash));
        st.Run();
    }

    void DropTokens(const std::string& uid, Purpose purpose) {
        auto& st = db->Prepare("DELETE FROM tokens WHERE uid = ?1 AND purpose = ?2");
        StatementScope scope(st);
        st.Bind(1, std::string_view(uid)).Bind(2, static_cast<int64_t>(purpose));
        st.Run();
    }

    // Reloads the signed-in account after its row was changed. It bypasses SetCurrent because the
    // uid is the same and listeners are told only of another account.
    void RefreshCurrent() {
        if (current) current = LoadUser(current->uid);
    }

    struct TokenRow {
        std::string uid;
        std::string email;
    };

    // The account a token was issued for; refuses unknown, used, expired and wrong-purpose tokens.
    TokenRow FindToken(const std::string& digest, Purpose purpose) {
        auto& st = db->Prepare("SELECT uid, email, expires_at, used, purpose FROM tokens WHERE digest = ?1");
        StatementScope scope(st);
        st.BindBlob(1, digest.data(), digest.size());
        // The Step test must come first, because the columns can be read only when there is a row.
        // Unknown, used and wrong-purpose tokens share one message.
        if (!st.Step() || st.ColumnInt64(3) != 0 || st.ColumnInt64(4) != static_cast<int64_t>(purpose)) {
            Fail(ErrorKind::InvalidToken, "The link is not valid or has already been used.");
        }
        // A token is still good in its last second: with expires_at 1000 it passes at 1000 and
        // fails at 1001.
        if (st.ColumnInt64(2) < Now()) Fail(ErrorKind::ExpiredToken, "The link has expired.");
        return TokenRow{std::string(st.ColumnText(0)), std::string(st.ColumnText(1))};
    }

    // Keeps the row and only flags it; FindToken refuses it from then on.
    void MarkUsed(const std::string& digest) {
        auto& st = db->Prepare("UPDATE tokens SET used = 1 WHERE digest = ?1");
        StatementScope scope(st);
        st.BindBlob(1, digest.data(), digest.size());
        st.Run();
    }

    // Stores the digest of a new token and gives the token itself, for the mail only.
    std::string IssueToken(const std::string& uid, const std::string& email, Purpose purpose, std::chrono::seconds lifetime) {
        // Only the digest reaches the database, so the link cannot be rebuilt from the stored row.
        // The address is stored too, so that a verification can be matched against the address the
        // account has later. Earlier tokens of the account are left in place.
        std::string token = Secrets::RandomToken();
        std::string digest = Secrets::TokenDigest(token);
        auto& st = db->Prepare("INSERT INTO tokens(digest, uid, purpose, email, expires_at) VALUES(?1, ?2, ?3, ?4, ?5)");
        StatementScope scope(st);
        st.BindBlob(1, digest.data(), digest.size())
            .Bind(2, std::string_view(uid))
            .Bind(3, static_cast<int64_t>(purpose))
            .Bind(4, std::string_view(email))
            .Bind(5, Now() + lifetime.count());
        st.Run();
        return token;
    }

    void RemoveToken(const std::string& token) {
        std::string digest = Secrets::TokenDigest(token);
        auto& st = db->Prepare("DELETE FROM tokens WHERE digest = ?1");
        StatementScope scope(st);
        st.BindBlob(1, digest.data(), digest.size());
        st.Run();
    }
};

namespace {
using Impl = LocalAuthService::Impl;

// The password is taken by reference and read on the worker, so the caller must await this task
// while its Secret is alive. The cost is copied beforehand, which spares the worker any access to
// the settings.
Task<std::string> HashPassword(std::shared_ptr<Impl> self, const std::string& password) {
    PasswordHashCost cost = self->settings.hashCost;
    std::function<std::string()> hash = [&password, cost] { return PasswordHasher::Hash(password, cost); };
    co_return co_await RunOffMainThread<std::string>(self->settings.hashOnWorker, std::move(hash));
}

// The hash is taken by value and lives in this coroutine's frame, so the lambda's reference to it
// holds until the check is done. The password belongs to the caller, as in HashPassword.
Task<bool> CheckPassword(std::shared_ptr<Impl> self, std::string hash, const std::string& password) {
    co_return co_await RunOffMainThread<bool>(self->settings.hashOnWorker, [&hash, &password] { return PasswordHasher::Verify(hash, password); });
}

std::string Link(const Impl& self, const char* action, const std::string& token) {
    return self.settings.linkBase + "/" + action + "?token=" + token;
}

// Stores the token before the mail goes out, so the link works as soon as it arrives. Purpose
// selects the lifetime, the template and the action part of the link.
Task<void> SendTokenMail(std::shared_ptr<Impl> self, std::string uid, std::string email, Purpose purpose) {
    bool verify = purpose == Purpose::VerifyEmail;
    Secret token(self->IssueToken(uid, email, purpose, verify ? self->settings.verificationLifetime : self->settings.resetLifetime));
    const char* kind = verify ? "verify-email" : "reset-password";
    try {
        Secret link(Link(*self, kind, token.value));
        const IAccountMailTemplates& templates = *self->settings.mailTemplates;
        IAccountMailTemplates::Text text = verify ? templates.VerifyEmail(link.value) : templates.ResetPassword(link.value);
        Mail mail;
        mail.kind = kind;
        mail.to = email;
        mail.subject = std::move(text.subject);
        mail.body = std::move(text.body);
        co_await self->settings.mailSender->SendAsync(std::move(mail));
    } catch (...) {
        // An undelivered token is useless; drop it.
        self->RemoveToken(token.value);
        // Passes on the original failure of the template or the sender, so the caller learns that
        // no mail went out.
        throw;
    }
}

// Inserts a row with just an id and a creation time; the column defaults leave it without address,
// password or name. A previously signed-in account keeps its row and loses only the session.
Task<AuthUser> DoSignInAnonymously(std::shared_ptr<Impl> self) {
    self->RequireNetwork();
    std::string uid = Secrets::RandomId(28);
    {
        auto& st = self->db->Prepare("INSERT INTO users(uid, created_at) VALUES(?1, ?2)");
        StatementScope scope(st);
        st.Bind(1, std::string_view(uid)).Bind(2, self->Now());
        st.Run();
    }
    self->SignIn(uid);
    co_return *self->current;
}

// Finds the account by address key, verifies the password, renews an outdated hash and then signs
// in. Until SignIn runs, the previous account stays current, so a failed attempt does not sign
// anyone out.
Task<AuthUser> DoSignIn(std::shared_ptr<Impl> self, std::string emailInput, std::string passwordInput) {
    Secret password(std::move(passwordInput));
    self->RequireNetwork();
    std::string email = NormalizeEmail(emailInput);
    auto uid = self->UidForEmail(email);
    if (!uid) Fail(ErrorKind::NoUserRecord, "There is no account for that e-mail address.");
    auto hash = self->PasswordHashOf(*uid);
    if (!hash) Fail(ErrorKind::WrongPassword, "The password is wrong.");
    bool ok = co_await CheckPassword(self, *hash, password.value);
    if (!ok) Fail(ErrorKind::WrongPassword, "The password is wrong.");
    // The plain password is at hand only during an operation like this one, so a hash made with
    // other cost settings is replaced here, after the password has proved right.
    if (PasswordHasher::NeedsRehash(*hash, self->settings.hashCost)) {
        std::string fresh = co_await HashPassword(self, password.value);
        self->SetPasswordHash(*uid, fresh);
    }
    // The account may have gone while the hash was checked.
    if (!self->LoadUser(*uid)) Fail(ErrorKind::NoUserRecord, "There is no account for that e-mail address.");
    self->SignIn(*uid);
    co_return *self->current;
}

// Turns the signed-in anonymous account into a registered one under the same uid. The cheap checks
// come before hashing, and those that another operation could upset are repeated after it.
Task<AuthUser> DoLink(std::shared_ptr<Impl> self, std::string emailInput, std::string passwordInput) {
    Secret password(std::move(passwordInput));
    self->RequireNetwork();
    std::string uid = self->RequireUser().uid;
    if (self->current->email) Fail(ErrorKind::AlreadyRegistered, "The account already has an e-mail address and password.");
    std::string email = NormalizeEmail(emailInput);
    CheckPasswordStrength(password.value);
    if (self->UidForEmail(email)) Fail(ErrorKind::EmailAlreadyInUse, "Another account uses that e-mail address.");
    std::string hash = co_await HashPassword(self, password.value);
    // State may have moved on while hashing.
    if (!self->current || self->current->uid != uid) Fail(ErrorKind::NoSignedInUser, "The account signed out during the change.");
    if (self->UidForEmail(email)) Fail(ErrorKind::EmailAlreadyInUse, "Another account uses that e-mail address.");
    {
        // The condition on email guards against two links of the same account running at once:
        // both may pass the first check, but the second to arrive finds an address set and updates
        // no row.
        auto& st = self->db->Prepare(
            "UPDATE users SET email = ?2, email_key = ?3, password_hash = ?4, email_verified = 0 WHERE uid = ?1 AND email IS NULL");
        StatementScope scope(st);
        st.Bind(1, std::string_view(uid)).Bind(2, std::string_view(email)).Bind(3, std::string_view(EmailAddress::Key(email))).Bind(4, std::string_view(hash));
        st.Run();
    }
    if (self->db->Changes() == 0) Fail(ErrorKind::AlreadyRegistered, "The account already has an e-mail address and password.");
    // Registering the password counts as signing in with it.
    int64_t now = self->Now();
    // The uid has not changed, so this renews the session time and reloads the account instead of
    // calling SignIn. A credential change right afterwards passes RequireRecentLogin.
    self->SaveSession(uid, now);
    self->authTime = now;
    self->RefreshCurrent();
    co_return *self->current;
}

// Changes nothing but the sign-in time, in the session row and in memory, which reopens the window
// for RequireRecentLogin. The account checked must still be the current one after the wait, or the
// time would be credited to another.
Task<void> DoReauthenticate(std::shared_ptr<Impl> self, std::string passwordInput) {
    Secret password(std::move(passwordInput));
    self->RequireNetwork();
    std::string uid = self->RequireMailUser().uid;
    auto hash = self->PasswordHashOf(uid);
    if (!hash) Fail(ErrorKind::NoUserRecord, "The account no longer exists.");
    bool ok = co_await CheckPassword(self, *hash, password.value);
    if (!ok) Fail(ErrorKind::WrongPassword, "The password is wrong.");
    if (!self->current || self->current->uid != uid) Fail(ErrorKind::NoSignedInUser, "The account signed out during the check.");
    int64_t now = self->Now();
    self->SaveSession(uid, now);
    self->authTime = now;
}

Task<void> DoUpdateEmail(std::shared_ptr<Impl> self, std::string emailInput) {
    self->RequireNetwork();
    std::string uid = self->RequireMailUser().uid;
    self->RequireRecentLogin();
    std::string email = NormalizeEmail(emailInput);
    auto owner = self->UidForEmail(email);
    // Finding the account itself is allowed, so the owner can change just the letter case of the
    // address. The verified flag is cleared even then.
    if (owner && *owner != uid) Fail(ErrorKind::EmailAlreadyInUse, "Another account uses that e-mail address.");
    {
        // The new address and the removal of the old verification links are committed as one step;
        // the in-memory account is reloaded only after that.
        SqliteTransaction tx(*self->db);
        auto& st = self->db->Prepare("UPDATE users SET email = ?2, email_key = ?3, email_verified = 0 WHERE uid = ?1");
        StatementScope scope(st);
        st.Bind(1, std::string_view(uid)).Bind(2, std::string_view(email)).Bind(3, std::string_view(EmailAddress::Key(email)));
        st.Run();
        // Links mailed to the old address must not verify the new one.
        self->DropTokens(uid, Purpose::VerifyEmail);
        tx.Commit();
    }
    self->RefreshCurrent();
    co_return;
}

// Needs a recent sign-in before the costly hash is computed. The new hash and the removal of
// pending reset links share one transaction, so a reset mail sent earlier cannot replace the new
// password.
Task<void> DoUpdatePassword(std::shared_ptr<Impl> self, std::string passwordInput) {
    Secret password(std::move(passwordInput));
    self->RequireNetwork();
    std::string uid = self->RequireMailUser().uid;
    self->RequireRecentLogin();
    CheckPasswordStrength(password.value);
    std::string hash = co_await HashPassword(self, password.value);
    if (!self->current || self->current->uid != uid) Fail(ErrorKind::NoSignedInUser, "The account signed out during the change.");
    SqliteTransaction tx(*self->db);
    self->SetPasswordHash(uid, hash);
    self->DropTokens(uid, Purpose::ResetPassword);
    tx.Commit();
}

Task<void> DoUpdateDisplayName(std::shared_ptr<Impl> self, std::string name) {
    self->RequireNetwork();
    std::string uid = self->RequireUser().uid;
    // The limit is in bytes, not characters: 256 bytes hold 256 ASCII letters but only 64
    // characters of four bytes each.
    if (name.size() > 256 || !IsValidUtf8(name, false)) Fail(ErrorKind::InvalidArgument, "The display name is not clean text of at most 256 bytes.");
    {
        auto& st = self->db->Prepare("UPDATE users SET display_name = ?2 WHERE uid = ?1");
        StatementScope scope(st);
        st.Bind(1, std::string_view(uid)).Bind(2, std::string_view(name));
        st.Run();
    }
    self->RefreshCurrent();
    co_return;
}

Task<void> DoSendVerification(std::shared_ptr<Impl> self) {
    self->RequireNetwork();
    const AuthUser& u = self->RequireMailUser();
    // The uid and address are copied into the callee's by-value parameters, so the reference u is
    // not needed once the sending suspends.
    co_await SendTokenMail(self, u.uid, *u.email, Purpose::VerifyEmail);
}

// Works from the token alone, so nobody has to be signed in and the account may differ from the
// current one.
Task<void> DoApplyVerification(std::shared_ptr<Impl> self, std::string tokenInput) {
    Secret token(std::move(tokenInput));
    self->RequireNetwork();
    std::string digest = Secrets::TokenDigest(token.value);
    auto row = self->FindToken(digest, Purpose::VerifyEmail);
    auto user = self->LoadUser(row.uid);
    // Compares keys rather than spellings, so a change of letter case does not spoil the link,
    // while a really different address does.
    if (!user || !user->email || EmailAddress::Key(*user->email) != EmailAddress::Key(row.email)) {
        Fail(ErrorKind::InvalidToken, "The link is for an address the account no longer has.");
    }
    {
        // Using up the token and setting the flag are committed together, so a link is not spent
        // without verifying the address.
        SqliteTransaction tx(*self->db);
        self->MarkUsed(digest);
        auto& st = self->db->Prepare("UPDATE users SET email_verified = 1 WHERE uid = ?1");
        StatementScope scope(st);
        st.Bind(1, std::string_view(row.uid));
        st.Run();
        tx.Commit();
    }
    // Matters when the verified account is the signed-in one: its emailVerified flag then shows at
    // once.
    self->RefreshCurrent();
    co_return;
}

Task<void> DoSendReset(std::shared_ptr<Impl> self, std::string emailInput) {
    self->RequireNetwork();
    std::string email = NormalizeEmail(emailInput);
    auto uid = self->UidForEmail(email);
    if (!uid) Fail(ErrorKind::NoUserRecord, "There is no account for that e-mail address.");
    auto user = self->LoadUser(*uid);
    // The mail goes to the address as registered, not as typed in the request; the two may differ
    // in letter case.
    co_await SendTokenMail(self, *uid, *user->email, Purpose::ResetPassword);
}

// Sets a new password on the strength of a mailed token, without a sign-in or the old password.
Task<void> DoConfirmReset(std::shared_ptr<Impl> self, std::string tokenInput, std::string passwordInput) {
    Secret token(std::move(tokenInput));
    Secret password(std::move(passwordInput));
    self->RequireNetwork();
    std::string digest = Secrets::TokenDigest(token.value);
    // Checked here only to refuse a bad link before the work of hashing; the row itself is read
    // again later.
    self->FindToken(digest, Purpose::ResetPassword);
    // A refused password leaves the link usable.
    CheckPasswordStrength(password.value);
    std::string hash = co_await HashPassword(self, password.value);
    // While the hash was computed, the token may have expired or another confirmation may have
    // used it, so the second lookup decides.
    auto row = self->FindToken(digest, Purpose::ResetPassword);
    SqliteTransaction tx(*self->db);
    self->MarkUsed(digest);
    self->SetPasswordHash(row.uid, hash);
    // Removes every reset link of the account, this one included, so an older mail cannot set the
    // password again.
    self->DropTokens(row.uid, Purpose::ResetPassword);
    tx.Commit();
}

Task<AuthUser> DoReload(std::shared_ptr<Impl> self) {
    self->RequireNetwork();
    std::string uid = self->RequireUser().uid;
    auto user = self->LoadUser(uid);
    if (!user) {
        // Goes through SignOut so that the session row is cleared and listeners are told before
        // the error is thrown.
        self->SignOut();
        Fail(ErrorKind::NoUserRecord, "The account no longer exists.");
    }
    // Same uid, so the fresh data is put in place directly and listeners are not called.
    self->current = user;
    co_return *user;
}

Task<void> DoDelete(std::shared_ptr<Impl> self) {
    self->RequireNetwork();
    const AuthUser& u = self->RequireUser();
    // An anonymous account has no credential to confirm, so it needs no recent sign-in.
    if (u.email) self->RequireRecentLogin();
    // Copied because u refers to current, which SetCurrent empties below.
    std::string uid = u.uid;
    {
        SqliteTransaction tx(*self->db);
        // The tokens table has no foreign key to users, so its rows are deleted explicitly.
        for (const char* sql : {"DELETE FROM tokens WHERE uid = ?1", "DELETE FROM users WHERE uid = ?1"}) {
            auto& st = self->db->Prepare(sql);
            StatementScope scope(st);
            st.Bind(1, std::string_view(uid));
            st.Run();
        }
        // Inside the transaction, so the session and the account disappear together. Memory and
        // listeners follow only after the commit; if it fails, the account stays signed in.
        self->ClearSession();
        tx.Commit();
    }
    self->authTime = 0;
    self->SetCurrent(std::nullopt);
    co_return;
}

}  // namespace

// Validates the settings and fills in the outbox sender before opening the database. SendTokenMail
// uses the templates and the sender without checking them, so both must be set here. A failure
// leaves no service behind.
LocalAuthService::LocalAuthService(Settings settings) : m_impl(std::make_shared<Impl>()) {
    if (settings.dataFolder.empty()) Fail(ErrorKind::InvalidArgument, "No data folder was given for the account service.");
    if (auto ec = PrivateFiles::CreateFolders(settings.dataFolder)) ThrowFileFailure("create the data folder", settings.dataFolder, ec);
    if (!settings.mailTemplates) Fail(ErrorKind::InvalidArgument, "No mail templates were given for the account service.");
    if (!settings.mailSender) settings.mailSender = std::make_shared<OutboxMailSender>(settings.dataFolder / "outbox");
    m_impl->settings = std::move(settings);
    m_impl->Open();
}

// Releases only the service's share of the state; operations still running hold their own until
// they finish.
LocalAuthService::~LocalAuthService() = default;

std::string LocalAuthService::AppId() const { return m_impl->settings.appId; }
std::optional<AuthUser> LocalAuthService::CurrentUser() const { return m_impl->current; }
std::vector<StoreRecovery> LocalAuthService::Recoveries() const { return m_impl->recoveries; }

uint64_t LocalAuthService::AddStateListener(StateListener listener) {
    // Called before subscribing: if the listener throws on this first call, it is not registered.
    listener(m_impl->current);
    return m_impl->stateChanged.Subscribe(std::move(listener));
}

void LocalAuthService::RemoveStateListener(uint64_t id) { m_impl->stateChanged.Unsubscribe(id); }

Task<AuthUser> LocalAuthService::SignInAnonymouslyAsync() { return DoSignInAnonymously(m_impl); }

Task<AuthUser> LocalAuthService::SignInWithEmailAndPasswordAsync(std::string email, std::string password) {
    return DoSignIn(m_impl, std::move(email), std::move(password));
}

// Immediate and without a network check, so signing out also works while the service is
// unreachable.
void LocalAuthService::SignOut() { m_impl->SignOut(); }

Task<AuthUser> LocalAuthService::LinkEmailAndPasswordAsync(std::string email, std::string password) {
    return DoLink(m_impl, std::move(email), std::move(password));
}

Task<void> LocalAuthService::ReauthenticateAsync(std::string password) { return DoReauthenticate(m_impl, std::move(password)); }
Task<void> LocalAuthService::UpdateEmailAsync(std::string newEmail) { return DoUpdateEmail(m_impl, std::move(newEmail)); }
Task<void> LocalAuthService::UpdatePasswordAsync(std::string newPassword) { return DoUpdatePassword(m_impl, std::move(newPassword)); }
Task<void> LocalAuthService::UpdateDisplayNameAsync(std::string displayName) { return DoUpdateDisplayName(m_impl, std::move(displayName)); }
Task<void> LocalAuthService::SendEmailVerificationAsync() { return DoSendVerification(m_impl); }
Task<void> LocalAuthService::ApplyEmailVerificationAsync(std::string token) { return DoApplyVerification(m_impl, std::move(token)); }
Task<void> LocalAuthService::SendPasswordResetEmailAsync(std::string email) { return DoSendReset(m_impl, std::move(email)); }

Task<void> LocalAuthService::ConfirmPasswordResetAsync(std::string token, std::string newPassword) {
    return DoConfirmReset(m_impl, std::move(token), std::move(newPassword));
}

Task<AuthUser> LocalAuthService::ReloadAsync() { return DoReload(m_impl); }
Task<void> LocalAuthService::DeleteUserAsync() { return DoDelete(m_impl); }
// Operations look at this once, near their start, so switching it off does not stop one that is
// already waiting for a hash or a mail.
void LocalAuthService::SetNetworkEnabled(bool enabled) { m_impl->networkEnabled = enabled; }

}  // namespace Platform::Cloud
