#pragma once
#include <string>

namespace Platform::Cloud {

// The words of the account service's mails. The app writes them in its own language; the service only
// adds the link that carries the token.
class IAccountMailTemplates {
public:
    struct Text {
        std::string subject;
        std::string body;
    };
    virtual ~IAccountMailTemplates() = default;
    // The link confirms the address; it works once and only for the verification lifetime.
    virtual Text VerifyEmail(const std::string& link) const = 0;
    // The link opens the setting of a new password; it works once and only for the reset lifetime.
    virtual Text ResetPassword(const std::string& link) const = 0;
};

}  // namespace Platform::Cloud
