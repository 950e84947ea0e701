#pragma once
#include <string>
#include "Platform/Tasks/Task.h"

namespace Platform::Cloud {

// One outgoing mail of the account service.
struct Mail {
    std::string kind;  // "verify-email", "reset-password"
    std::string to;
    std::string subject;
    std::string body;
};

// Delivers the account service's mails; an SMTP sender can stand in for the outbox.
class IMailSender {
public:
    virtual ~IMailSender() = default;
    virtual Task<void> SendAsync(Mail mail) = 0;
};

}  // namespace Platform::Cloud
