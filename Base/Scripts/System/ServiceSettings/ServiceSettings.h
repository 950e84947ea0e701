#pragma once
#include "Base/Scripts/System/Const/AppSettings.h"

namespace MyProject {

// Keys and ids of outside services, as the app settings record holds them (its policy for a missing
// file, a damaged file and a missing key applies). Every unset value reads as "".
//   "installAttribution": {"devKey", "appId"}
//   "store": {"iPhoneAppId", "androidPackageName", "iPhoneAppLinkBase"}
//   "contact": {"formPrefillUrl"}
class ServiceSettings final {
public:
    ServiceSettings() = delete;

    using Values = AppSettings::Services;

    static const Values& Get() { return AppSettings::Get().services; }
};

}  // namespace MyProject
