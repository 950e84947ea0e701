#include "Base/Scripts/UserData/Cloud/AccountMailTemplates.h"

namespace MyProject {

// The hours in the bodies follow the account service's default token lifetimes.

AccountMailTemplates::Text AccountMailTemplates::VerifyEmail(const std::string& link) const {
    return {"メールアドレスの確認", "次のリンクを開いて、メールアドレスを確認してください。\n\n" + link +
                                        "\n\nこのリンクは24時間有効です。お心当たりのない場合は、このメールを破棄してください。"};
}

AccountMailTemplates::Text AccountMailTemplates::ResetPassword(const std::string& link) const {
    return {"パスワードの再設定", "次のリンクを開いて、新しいパスワードを設定してください。\n\n" + link +
                                      "\n\nこのリンクは1時間有効です。お心当たりのない場合は、このメールを破棄してください。"};
}

}  // namespace MyProject
