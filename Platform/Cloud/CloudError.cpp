#include "Platform/Cloud/CloudError.h"

namespace Platform::Cloud {

std::string_view ErrorKindName(ErrorKind kind) {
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

CloudException::CloudException(ErrorKind kind, const std::string& message)
    : Platform::Exception(std::string(ErrorKindName(kind)) + ": " + message), m_kind(kind) {}

}  // namespace Platform::Cloud
