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

}  // namespace Platform::Cloud
