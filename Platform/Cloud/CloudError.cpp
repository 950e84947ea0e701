/*
 * Builds cloud failures and tells them apart. The constructor puts the kind's name in front of the
 * message, and the tests then look at the kind, at the text, or at both. The text matters for
 * failures that reach the caller with a general kind but carry the client's own wording.
 */
#include "Platform/Cloud/CloudError.h"

namespace Platform::Cloud {

std::string_view ErrorKindName(ErrorKind kind) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a kind added without a name. The return after the switch catches values outside the enum.
    switch (kind) {
        case ErrorKind::InvalidArgument: return "InvalidArgument";
        case ErrorKind::NotFound: return "NotFound";
        case ErrorKind::Aborted: return "Aborted";
        case ErrorKind::FailedToGetDocumentsFromServer: return "FailedToGetDocumentsFromServer";
        case ErrorKind::MissingOrInsufficientPermissions: return "MissingOrInsufficientPermissions";
        case ErrorKind::DatabaseDamaged: return "DatabaseDamaged";
        case ErrorKind::ResourceExhausted: return "ResourceExhausted";
        case ErrorKind::StorageReadOnly: return "StorageReadOnly";
        case ErrorKind::MalformedData: return "MalformedData";
        case ErrorKind::Internal: return "Internal";
        case ErrorKind::EmailAddressIsBadlyFormatted: return "EmailAddressIsBadlyFormatted";
        case ErrorKind::NoUserRecord: return "NoUserRecord";
        case ErrorKind::WrongPassword: return "WrongPassword";
        case ErrorKind::EmailAlreadyInUse: return "EmailAlreadyInUse";
        case ErrorKind::WeakPassword: return "WeakPassword";
        case ErrorKind::RequiresRecentLogin: return "RequiresRecentLogin";
        case ErrorKind::NoSignedInUser: return "NoSignedInUser";
        case ErrorKind::AlreadyRegistered: return "AlreadyRegistered";
        case ErrorKind::NotRegisteredMail: return "NotRegisteredMail";
        case ErrorKind::InvalidToken: return "InvalidToken";
        case ErrorKind::ExpiredToken: return "ExpiredToken";
        case ErrorKind::NetworkError: return "NetworkError";
    }
    return "Unknown";
}

namespace {

// A case-sensitive search anywhere in the message, so words before or after the client's text do
// no harm.
bool Says(const CloudException& e, std::string_view text) { return std::string_view(e.what()).find(text) != std::string_view::npos; }

}  // namespace

bool IsPermissionDenied(const CloudException& e) {
    return e.Kind() == ErrorKind::MissingOrInsufficientPermissions || Says(e, ClientText::PermissionDenied);
}
// Looks at the text alone. An exception of kind MissingOrInsufficientPermissions whose message
// lacks the code gives false here but true from IsPermissionDenied.
bool HasPermissionDeniedCode(const CloudException& e) { return Says(e, ClientText::PermissionDeniedCode); }
bool IsServerUnreachable(const CloudException& e) {
    return e.Kind() == ErrorKind::FailedToGetDocumentsFromServer || Says(e, ClientText::ServerUnreachable);
}
bool IsNetworkFailure(const CloudException& e) { return e.Kind() == ErrorKind::NetworkError || Says(e, ClientText::NetworkError); }
// Decided by kind alone, as ClientText has no wording for a full disk.
bool IsDiskFull(const CloudException& e) { return e.Kind() == ErrorKind::ResourceExhausted; }
bool IsBadlyFormattedEmail(const CloudException& e) {
    return e.Kind() == ErrorKind::EmailAddressIsBadlyFormatted || Says(e, ClientText::BadlyFormattedEmail);
}
bool IsNoUserRecord(const CloudException& e) { return e.Kind() == ErrorKind::NoUserRecord || Says(e, ClientText::NoUserRecord); }

// The name goes into the text, so kind NotFound with message "no such path" is passed on as
// "NotFound: no such path".
CloudException::CloudException(ErrorKind kind, const std::string& message)
    : Platform::Exception(std::string(ErrorKindName(kind)) + ": " + message), m_kind(kind) {}

}  // namespace Platform::Cloud
