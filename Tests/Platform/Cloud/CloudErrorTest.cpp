/*
 * Pins down how a CloudException is sorted into failure classes from its kind and its message. A
 * table-driven test runs the classifiers that accept either one, crossing each row with the others
 * to show that they don't overlap. A second test covers two classifiers that look at one source
 * only: the message for the permission status code, the kind for a full disk.
 */
#include "Platform/Cloud/CloudError.h"
#include <gtest/gtest.h>
#include <cctype>
#include <string>

namespace Platform::Cloud {
namespace {

// Each failure is recognised by its kind or by the client's words for it, and by nothing else.
TEST(CloudErrorClassification, EachTestKnowsItsKindAndItsWordsOnly) {
    using Test = bool (*)(const CloudException&);
    struct Case {
        const char* name;
        Test test;
        ErrorKind kind;
        const char* words;
    };
    // Words need at least one capital letter, or the lower-case check below would compare them
    // with themselves and fail.
    const Case cases[] = {
        {"permission", &IsPermissionDenied, ErrorKind::MissingOrInsufficientPermissions, "CloudStoreException: Missing or insufficient permissions."},
        {"server", &IsServerUnreachable, ErrorKind::FailedToGetDocumentsFromServer, "CloudStoreException: Failed to get documents from server."},
        {"network", &IsNetworkFailure, ErrorKind::NetworkError, "Network error (such as timeout, interrupted connection or unreachable host) has occurred."},
        {"address", &IsBadlyFormattedEmail, ErrorKind::EmailAddressIsBadlyFormatted, "The email address is badly formatted."},
        {"no account", &IsNoUserRecord, ErrorKind::NoUserRecord, "There is no user record corresponding to this identifier. The user may have been deleted."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The neutral message leaves only the kind to match on.
        EXPECT_TRUE(c.test(CloudException(c.kind, "plain")));
        // Internal is no row's kind, so a match here must come from the words.
        EXPECT_TRUE(c.test(CloudException(ErrorKind::Internal, c.words)));
        EXPECT_FALSE(c.test(CloudException(ErrorKind::Internal, "plain")));
        // Another test's kind or words are not this one's.
        for (const Case& other : cases) {
            // Compares addresses, which works because both loops refer to elements of the same
            // array. Each of the 5 rows is thus checked against the other 4.
            if (&other == &c) continue;
            EXPECT_FALSE(c.test(CloudException(other.kind, "plain"))) << other.name;
            EXPECT_FALSE(c.test(CloudException(ErrorKind::Internal, other.words))) << other.name;
        }
        // The words are matched as written.
        std::string lower = c.words;
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values other than EOF.
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_FALSE(c.test(CloudException(ErrorKind::Internal, lower)));
    }
}

TEST(CloudErrorClassification, TheStatusCodeAndAFullDiskStandApart) {
    EXPECT_TRUE(HasPermissionDeniedCode(CloudException(ErrorKind::Internal, "PERMISSION_DENIED: refused")));
    EXPECT_FALSE(HasPermissionDeniedCode(CloudException(ErrorKind::MissingOrInsufficientPermissions, "refused")))
        << "the kind alone is not the client's code";
    // The status code and the client's sentence are separate signals: the code in a message
    // doesn't satisfy the test for the sentence.
    EXPECT_FALSE(IsPermissionDenied(CloudException(ErrorKind::Internal, "PERMISSION_DENIED")));
    EXPECT_TRUE(IsDiskFull(CloudException(ErrorKind::ResourceExhausted, "full")));
    // Unlike the table's classifiers, this one goes by kind, so a message about a full disk isn't
    // enough.
    EXPECT_FALSE(IsDiskFull(CloudException(ErrorKind::Internal, "database or disk is full")));
}

}  // namespace
}  // namespace Platform::Cloud
