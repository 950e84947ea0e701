/*
 * Tests LocalAuthService, which keeps accounts in an SQLite file and writes its mails to an outbox
 * folder. Tasks go through Run, which gives the result, or Fails, which gives the kind of error.
 * The tests follow an account from an anonymous sign-in to a registered address, through mailed
 * tokens, password changes and deletion. Time passes only when a test calls Advance, and Restart
 * replaces the service over the same stored data, so expiry and saved sessions are checked without
 * waiting. A refused call is usually followed by a check that it changed nothing.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "Platform/Cloud/LocalAuthService.h"
#include "AuthTestSupport.h"

using namespace Platform;
using namespace Platform::Cloud;
using namespace std::chrono_literals;

namespace {

class AuthServiceTest : public CloudTest::AuthFixture {
protected:
    // An anonymous account with a registered e-mail and password, signed in.
    AuthUser Registered(const std::string& email = "parent@example.com", const std::string& password = "correct horse") {
        // Linking needs a signed-in user and is refused with NoSignedInUser otherwise, so the
        // anonymous sign-in comes first. It also replaces whatever session was open.
        Run(m_auth->SignInAnonymouslyAsync());
        return Run(m_auth->LinkEmailAndPasswordAsync(email, password));
    }
    std::string StoredHash(const std::string& uid) {
        sqlite3* raw = nullptr;
        sqlite3_open((m_folder.Path() / "accounts.db").string().c_str(), &raw);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(raw, "SELECT password_hash FROM users WHERE uid = ?1", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, uid.c_str(), -1, SQLITE_TRANSIENT);
        // Reads the table over a connection of its own, as the service does not give out hashes.
        // The column's text belongs to the statement and must be copied before the finalize, and
        // the statement must be finalized before the close. No matching row gives an empty string.
        std::string hash = sqlite3_step(st) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) : "";
        sqlite3_finalize(st);
        sqlite3_close(raw);
        return hash;
    }
};

}  // namespace

TEST_F(AuthServiceTest, AnonymousAccountIsRestoredAfterARestartAndListenersHearChanges) {
    std::vector<std::optional<AuthUser>> heard;
    auto id = m_auth->AddStateListener([&](const std::optional<AuthUser>& u) { heard.push_back(u); });
    ASSERT_EQ(heard.size(), 1u);  // told the current state at once
    EXPECT_FALSE(heard[0].has_value());

    AuthUser user = Run(m_auth->SignInAnonymouslyAsync());
    EXPECT_EQ(user.uid.size(), 28u);
    EXPECT_TRUE(user.IsAnonymous());
    ASSERT_EQ(heard.size(), 2u);
    ASSERT_TRUE(heard[1].has_value());
    EXPECT_EQ(heard[1]->uid, user.uid);
    Run(m_auth->UpdateDisplayNameAsync("ぺりまろプラスユーザー"));
    EXPECT_EQ(heard.size(), 2u);  // a profile change is not a change of account
    m_auth->RemoveStateListener(id);

    Restart();
    // The session comes from the stored data: the new instance has the user, changed name
    // included, before any sign-in.
    ASSERT_TRUE(m_auth->CurrentUser().has_value());
    EXPECT_EQ(m_auth->CurrentUser()->uid, user.uid);
    EXPECT_EQ(m_auth->CurrentUser()->displayName, "ぺりまろプラスユーザー");
    std::optional<AuthUser> restored;
    m_auth->AddStateListener([&](const std::optional<AuthUser>& u) { restored = u; });
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(restored->uid, user.uid);

    m_auth->SignOut();
    EXPECT_FALSE(restored.has_value());
    // Signing out is saved too, so a restart must not bring the old session back.
    Restart();
    EXPECT_FALSE(m_auth->CurrentUser().has_value());
}

TEST_F(AuthServiceTest, RegisteringAMailKeepsTheIdAndSignsBackInByMail) {
    AuthUser anon = Run(m_auth->SignInAnonymouslyAsync());
    // The address is trimmed but keeps its capitals, while look-ups ignore case: the sign-in below
    // spells it differently and still finds the account. The id stays that of the anonymous
    // account, so whatever is stored under it remains reachable.
    AuthUser linked = Run(m_auth->LinkEmailAndPasswordAsync("  Parent@Example.com ", "correct horse"));
    EXPECT_EQ(linked.uid, anon.uid);
    EXPECT_EQ(linked.email, "Parent@Example.com");
    EXPECT_FALSE(linked.emailVerified);
    EXPECT_TRUE(Outbox().empty());  // the verification mail is the caller's call

    m_auth->SignOut();
    Run(m_auth->SignInAnonymouslyAsync());  // another device-like anonymous session
    AuthUser back = Run(m_auth->SignInWithEmailAndPasswordAsync("parent@example.COM", "correct horse"));
    EXPECT_EQ(back.uid, anon.uid);
    EXPECT_EQ(m_auth->CurrentUser()->uid, anon.uid);
}

TEST_F(AuthServiceTest, SignInAndRegistrationRefusals) {
    EXPECT_EQ(Fails(m_auth->LinkEmailAndPasswordAsync("a@example.com", "long enough")), ErrorKind::NoSignedInUser);
    // Leaves an account behind that owns the address, so that the last case below has something to
    // collide with.
    Registered("taken@example.com");
    m_auth->SignOut();
    Run(m_auth->SignInAnonymouslyAsync());
    struct Case {
        const char* email;
        const char* password;
        ErrorKind kind;
    };
    // The password length is counted in characters, not bytes: the seven-character Japanese one
    // takes 21 bytes in UTF-8 and is still too weak, while the nine-character one further down is
    // accepted. The address in capitals collides with the one registered in small letters.
    for (const Case& c : {Case{"not-an-address", "long enough", ErrorKind::EmailAddressIsBadlyFormatted},
                          Case{"a@b", "long enough", ErrorKind::EmailAddressIsBadlyFormatted},
                          Case{"a..b@example.com", "long enough", ErrorKind::EmailAddressIsBadlyFormatted},
                          Case{"new@example.com", "short", ErrorKind::WeakPassword},
                          Case{"new@example.com", "ひらがな七文字", ErrorKind::WeakPassword},
                          Case{"TAKEN@example.com", "long enough", ErrorKind::EmailAlreadyInUse}}) {
        EXPECT_EQ(Fails(m_auth->LinkEmailAndPasswordAsync(c.email, c.password)), c.kind) << c.email << " / " << c.password;
    }
    EXPECT_TRUE(m_auth->CurrentUser()->IsAnonymous());
    Run(m_auth->LinkEmailAndPasswordAsync("new@example.com", "ひらがな八文字です"));
    // A good address and password are refused here because the account already has an address;
    // changing it is the work of UpdateEmailAsync.
    EXPECT_EQ(Fails(m_auth->LinkEmailAndPasswordAsync("other@example.com", "long enough")), ErrorKind::AlreadyRegistered);

    EXPECT_EQ(Fails(m_auth->SignInWithEmailAndPasswordAsync("taken@example.com", "wrong password")), ErrorKind::WrongPassword);
    EXPECT_EQ(Fails(m_auth->SignInWithEmailAndPasswordAsync("nobody@example.com", "correct horse")), ErrorKind::NoUserRecord);
    EXPECT_EQ(Fails(m_auth->SignInWithEmailAndPasswordAsync("bad address", "correct horse")), ErrorKind::EmailAddressIsBadlyFormatted);
    EXPECT_EQ(m_auth->CurrentUser()->email, "new@example.com");  // refusals leave the session alone
}

TEST_F(AuthServiceTest, VerificationLinksAreSingleUseExpireAndFollowTheAddress) {
    Registered();
    Run(m_auth->SendEmailVerificationAsync());
    ASSERT_EQ(Outbox().size(), 1u);
    std::string mail = CloudTest::ReadFile(Outbox()[0]);
    EXPECT_NE(mail.find("To: parent@example.com"), std::string::npos);
    std::string token = LastToken("verify-email");
    ASSERT_GE(token.size(), 40u);

    // A wrong token must not use up the right one, which is applied straight after.
    EXPECT_EQ(Fails(m_auth->ApplyEmailVerificationAsync(token + "x")), ErrorKind::InvalidToken);
    Run(m_auth->ApplyEmailVerificationAsync(token));
    EXPECT_TRUE(m_auth->CurrentUser()->emailVerified);
    EXPECT_EQ(Fails(m_auth->ApplyEmailVerificationAsync(token)), ErrorKind::InvalidToken);

    // A new address starts unverified, even though the old one had been confirmed.
    Run(m_auth->UpdateEmailAsync("second@example.com"));
    EXPECT_FALSE(m_auth->CurrentUser()->emailVerified);
    Run(m_auth->SendEmailVerificationAsync());
    std::string late = LastToken("verify-email");
    Advance(24h + 1s);
    EXPECT_EQ(Fails(m_auth->ApplyEmailVerificationAsync(late)), ErrorKind::ExpiredToken);

    // The clock has moved on by a day, so the sign-in is no longer recent and the change of
    // address below would be refused without this.
    Run(m_auth->ReauthenticateAsync("correct horse"));
    Run(m_auth->SendEmailVerificationAsync());
    std::string stale = LastToken("verify-email");
    Run(m_auth->UpdateEmailAsync("third@example.com"));
    // The token is unused and not yet expired, but it was sent for the second address. Accepting
    // it would mark the third as verified without a mail ever having reached it.
    EXPECT_EQ(Fails(m_auth->ApplyEmailVerificationAsync(stale)), ErrorKind::InvalidToken);
    EXPECT_FALSE(m_auth->CurrentUser()->emailVerified);
}

TEST_F(AuthServiceTest, MailsTakeTheirWordsFromTheTemplatesAroundTheLink) {
    Registered();
    Run(m_auth->SendEmailVerificationAsync());
    m_auth->SignOut();
    Run(m_auth->SendPasswordResetEmailAsync("parent@example.com"));
    ASSERT_EQ(Outbox().size(), 2u);
    struct Case {
        const char* kind;
        const char* subject;
        const char* before;
        const char* after;
    } cases[] = {{"verify-email", "Check the address", "Check at ", " today."}, {"reset-password", "New password", "Reset at ", " soon."}};
    // The outbox lists the mails in the order they were sent, so the cases must stay in that order
    // as well.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const std::string mail = CloudTest::ReadFile(Outbox()[i]);
        EXPECT_NE(mail.find(std::string("\r\nX-Mail-Kind: ") + c.kind + "\r\n"), std::string::npos) << mail;
        EXPECT_NE(mail.find(std::string("\r\nSubject: ") + c.subject + "\r\n"), std::string::npos) << mail;
        // Begins with the blank line that ends the headers and is compared with the tail of the
        // mail, so the body must be this text and nothing more. The size is checked first because
        // the subtraction is unsigned and would wrap on a shorter mail.
        const std::string body = std::string("\r\n\r\n") + c.before + "myproject://account/" + c.kind + "?token=" + LastToken(c.kind) + c.after + "\r\n";
        ASSERT_GE(mail.size(), body.size()) << c.kind;
        EXPECT_EQ(mail.substr(mail.size() - body.size()), body) << c.kind;
    }
}

TEST_F(AuthServiceTest, AServiceWithoutMailTemplatesIsRefused) {
    LocalAuthService::Settings s = MakeSettings(PasswordHashCost::Minimum());
    s.mailTemplates = nullptr;
    // Caught by hand because the error's kind is checked too, not just its type.
    try {
        LocalAuthService refused(s);
        ADD_FAILURE() << "built without mail templates";
    } catch (const CloudException& e) {
        EXPECT_EQ(e.Kind(), ErrorKind::InvalidArgument);
    }
}

TEST_F(AuthServiceTest, PasswordResetReplacesThePasswordOnceAndExpires) {
    AuthUser user = Registered();
    m_auth->SignOut();
    EXPECT_EQ(Fails(m_auth->SendPasswordResetEmailAsync("nobody@example.com")), ErrorKind::NoUserRecord);
    EXPECT_EQ(Fails(m_auth->SendPasswordResetEmailAsync("parent@@example.com")), ErrorKind::EmailAddressIsBadlyFormatted);
    // Neither refused request may leave a mail behind.
    EXPECT_TRUE(Outbox().empty());

    Run(m_auth->SendPasswordResetEmailAsync("PARENT@example.com"));
    std::string first = LastToken("reset-password");
    Run(m_auth->SendPasswordResetEmailAsync("parent@example.com"));
    std::string second = LastToken("reset-password");
    ASSERT_NE(first, second);

    // The new password is checked before the token is spent, so a weak one costs the user nothing.
    // A reset that succeeds spends the other outstanding token as well: the first was never used
    // and is refused afterwards.
    EXPECT_EQ(Fails(m_auth->ConfirmPasswordResetAsync(second, "short")), ErrorKind::WeakPassword);
    Run(m_auth->ConfirmPasswordResetAsync(second, "brand new secret"));  // still usable after the refusal
    EXPECT_EQ(Fails(m_auth->ConfirmPasswordResetAsync(second, "another new one")), ErrorKind::InvalidToken);
    EXPECT_EQ(Fails(m_auth->ConfirmPasswordResetAsync(first, "another new one")), ErrorKind::InvalidToken);
    EXPECT_EQ(Fails(m_auth->SignInWithEmailAndPasswordAsync("parent@example.com", "correct horse")), ErrorKind::WrongPassword);
    EXPECT_EQ(Run(m_auth->SignInWithEmailAndPasswordAsync("parent@example.com", "brand new secret")).uid, user.uid);

    Run(m_auth->SendPasswordResetEmailAsync("parent@example.com"));
    std::string late = LastToken("reset-password");
    Advance(1h + 1s);
    EXPECT_EQ(Fails(m_auth->ConfirmPasswordResetAsync(late, "yet another one")), ErrorKind::ExpiredToken);
}

TEST_F(AuthServiceTest, CredentialChangesNeedARecentSignIn) {
    Registered();
    // Ten minutes are past the span in which a sign-in counts as recent. The failed confirmation
    // in between must not renew it, so the same password change is tried again and refused again.
    Advance(10min);
    EXPECT_EQ(Fails(m_auth->UpdatePasswordAsync("a newer password")), ErrorKind::RequiresRecentLogin);
    EXPECT_EQ(Fails(m_auth->UpdateEmailAsync("new@example.com")), ErrorKind::RequiresRecentLogin);
    EXPECT_EQ(Fails(m_auth->DeleteUserAsync()), ErrorKind::RequiresRecentLogin);
    EXPECT_EQ(Fails(m_auth->ReauthenticateAsync("not it at all")), ErrorKind::WrongPassword);
    EXPECT_EQ(Fails(m_auth->UpdatePasswordAsync("a newer password")), ErrorKind::RequiresRecentLogin);

    Run(m_auth->ReauthenticateAsync("correct horse"));
    Run(m_auth->UpdatePasswordAsync("a newer password"));
    Run(m_auth->UpdateEmailAsync("new@example.com"));
    EXPECT_EQ(m_auth->CurrentUser()->email, "new@example.com");

    // The recent sign-in is part of the saved session.
    Restart();
    // Works without signing in again because the clock has not moved since the confirmation and
    // its time was saved. Six minutes later the restart must not count as a new sign-in, so the
    // next change is refused.
    Run(m_auth->UpdatePasswordAsync("the newest password"));
    Advance(6min);
    Restart();
    EXPECT_EQ(Fails(m_auth->UpdatePasswordAsync("not accepted now")), ErrorKind::RequiresRecentLogin);
    // Signing in with the new address and the last accepted password shows that both changes were
    // stored and the refused one was not.
    Run(m_auth->SignInWithEmailAndPasswordAsync("new@example.com", "the newest password"));
}

TEST_F(AuthServiceTest, AnAnonymousAccountHasNoPasswordToConfirm) {
    Run(m_auth->SignInAnonymouslyAsync());
    EXPECT_EQ(Fails(m_auth->ReauthenticateAsync("anything at all")), ErrorKind::NotRegisteredMail);
    EXPECT_EQ(Fails(m_auth->UpdatePasswordAsync("anything at all")), ErrorKind::NotRegisteredMail);
    EXPECT_EQ(Fails(m_auth->SendEmailVerificationAsync()), ErrorKind::NotRegisteredMail);
    // An hour would rule out deleting a registered account, but an anonymous one has no password
    // to confirm and is exempt.
    Advance(1h);
    Run(m_auth->DeleteUserAsync());
    EXPECT_FALSE(m_auth->CurrentUser().has_value());
}

TEST_F(AuthServiceTest, ADeletedAccountIsGoneEverywhere) {
    AuthUser user = Registered();
    Run(m_auth->SendEmailVerificationAsync());
    std::string token = LastToken("verify-email");

    // A second instance (the app after a restart, say) still holds the account in memory.
    LocalAuthService stale(MakeSettings(PasswordHashCost::Minimum()));
    ASSERT_EQ(stale.CurrentUser()->uid, user.uid);

    // Starts out filled, so that the empty value at the end can only have come from the listener.
    std::optional<AuthUser> heard = user;
    m_auth->AddStateListener([&](const std::optional<AuthUser>& u) { heard = u; });
    Run(m_auth->DeleteUserAsync());
    EXPECT_FALSE(heard.has_value());
    EXPECT_FALSE(m_auth->CurrentUser().has_value());
    EXPECT_EQ(Fails(m_auth->SignInWithEmailAndPasswordAsync("parent@example.com", "correct horse")), ErrorKind::NoUserRecord);
    EXPECT_EQ(Fails(m_auth->SendPasswordResetEmailAsync("parent@example.com")), ErrorKind::NoUserRecord);
    EXPECT_EQ(Fails(m_auth->ApplyEmailVerificationAsync(token)), ErrorKind::InvalidToken);

    // The second instance learns of the deletion when it asks the store again. The reload fails
    // and must also end its session, or it would go on showing an account that is gone.
    EXPECT_EQ(Fails(stale.ReloadAsync()), ErrorKind::NoUserRecord);
    EXPECT_FALSE(stale.CurrentUser().has_value());
    Restart();
    EXPECT_FALSE(m_auth->CurrentUser().has_value());
    // The address is free again.
    Registered("parent@example.com", "a fresh password");
}

TEST_F(AuthServiceTest, NetworkFailuresAreTheirOwnKind) {
    m_auth->SetNetworkEnabled(false);
    EXPECT_EQ(Fails(m_auth->SignInAnonymouslyAsync()), ErrorKind::NetworkError);
    // Registering needs the network, so it is back on for that long and off again for the calls
    // that must fail.
    m_auth->SetNetworkEnabled(true);
    Registered();
    m_auth->SetNetworkEnabled(false);
    EXPECT_EQ(Fails(m_auth->ReloadAsync()), ErrorKind::NetworkError);
    EXPECT_EQ(Fails(m_auth->SendPasswordResetEmailAsync("parent@example.com")), ErrorKind::NetworkError);
    m_auth->SignOut();  // signing out needs no server
    EXPECT_FALSE(m_auth->CurrentUser().has_value());
}

TEST_F(AuthServiceTest, HashesAreArgon2idAndRenewedWhenTheCostChanges) {
    AuthUser user = Registered();
    std::string cheap = StoredHash(user.uid);
    EXPECT_EQ(cheap.rfind("$argon2id$", 0), 0u) << cheap;
    m_auth->SignOut();
    // One more operation than the stored hash was made with marks it as outdated. It can be
    // replaced only at a sign-in, the moment the plain password is at hand. The new hash must
    // still verify the same password and must not ask for another renewal at the same cost.
    Restart(PasswordHashCost{PasswordHashCost::Minimum().opsLimit + 1, PasswordHashCost::Minimum().memLimit});
    Run(m_auth->SignInWithEmailAndPasswordAsync("parent@example.com", "correct horse"));
    std::string renewed = StoredHash(user.uid);
    EXPECT_NE(renewed, cheap);
    EXPECT_TRUE(PasswordHasher::Verify(renewed, "correct horse"));
    EXPECT_FALSE(PasswordHasher::NeedsRehash(renewed, PasswordHashCost{PasswordHashCost::Minimum().opsLimit + 1, PasswordHashCost::Minimum().memLimit}));
}

TEST_F(AuthServiceTest, HashingInlineCompletesAtOnce) {
    LocalAuthService::Settings s = MakeSettings(PasswordHashCost::Minimum());
    // With no worker the hashing runs inside the call, so the tasks are finished when they are
    // returned and GetResult can be read without Run.
    s.hashOnWorker = false;
    LocalAuthService inline_(s);
    auto t = inline_.SignInAnonymouslyAsync();
    ASSERT_TRUE(t.IsCompleted());
    auto link = inline_.LinkEmailAndPasswordAsync("inline@example.com", "inline password");
    ASSERT_TRUE(link.IsCompleted());
    EXPECT_EQ(link.GetResult().email, "inline@example.com");
}
