#pragma once
#include "Platform/Cloud/IAccountMailTemplates.h"

namespace MyProject {

// The parent's account mails (address check, password reset) in the app's words.
class AccountMailTemplates final : public Platform::Cloud::IAccountMailTemplates {
public:
    Text VerifyEmail(const std::string& link) const override;
    Text ResetPassword(const std::string& link) const override;
};

}  // namespace MyProject
