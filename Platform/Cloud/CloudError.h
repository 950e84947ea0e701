#pragma once
#include <string>
#include <string_view>
#include "Platform/Core/Exceptions.h"

namespace Platform::Cloud {

// Why a cloud service refused or failed an operation. A server-backed service maps its own failures onto the
// same kinds, so callers decide by kind, never by message text.
enum class ErrorKind {
    // Document store.
    InvalidArgument,         // malformed path, field path, value or query
    NotFound,                // field update of a document that does not exist
    Aborted,                 // transaction kept conflicting with other writes
    FailedToGetDocumentsFromServer,  // a server read while the server cannot be reached
    MissingOrInsufficientPermissions,
    DatabaseDamaged,         // the database file is not a sound database
    ResourceExhausted,       // disk full
    StorageReadOnly,         // the data folder or file cannot be written
    MalformedData,           // a stored or configured value could not be read
    Internal,
    // Accounts.
    EmailAddressIsBadlyFormatted,
    NoUserRecord,            // no account for that address (or the account was deleted)
    WrongPassword,
    EmailAlreadyInUse,
    WeakPassword,
    RequiresRecentLogin,
    NoSignedInUser,
    AlreadyRegistered,       // the account already has an e-mail and password
    NotRegisteredMail,       // the account has no e-mail and password (anonymous)
    InvalidToken,            // unknown or already used mail token
    ExpiredToken,
    NetworkError,
};

std::string_view ErrorKindName(ErrorKind kind);

// The failure of a cloud operation; the message is for logs and never holds a secret.
class CloudException : public Platform::Exception {
public:
    CloudException(ErrorKind kind, const std::string& message);
    ErrorKind Kind() const { return m_kind; }

private:
    ErrorKind m_kind;
};

// The words a server-backed client puts into its failures where it gives no kind; the error manager's
// lists hold the same texts.
namespace ClientText {
inline constexpr std::string_view PermissionDenied = "Missing or insufficient permissions";
inline constexpr std::string_view PermissionDeniedCode = "PERMISSION_DENIED";
inline constexpr std::string_view ServerUnreachable = "Failed to get documents from server";
inline constexpr std::string_view NetworkError = "Network error";
inline constexpr std::string_view BadlyFormattedEmail = "The email address is badly formatted";
inline constexpr std::string_view NoUserRecord = "There is no user record corresponding to this identifier";
}  // namespace ClientText

// One test per failure, by kind or by the client's words: every caller that tells failures apart asks these.
bool IsPermissionDenied(const CloudException& e);
// Only the client's status code; some loads accept it as a refused permission, others do not.
bool HasPermissionDeniedCode(const CloudException& e);
bool IsServerUnreachable(const CloudException& e);
bool IsNetworkFailure(const CloudException& e);
bool IsDiskFull(const CloudException& e);
bool IsBadlyFormattedEmail(const CloudException& e);
bool IsNoUserRecord(const CloudException& e);

}  // namespace Platform::Cloud
