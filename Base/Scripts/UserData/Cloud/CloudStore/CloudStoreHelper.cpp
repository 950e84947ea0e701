/*
 * Tells a non-null value without a readable timestamp apart from null and stored times.
 */
#include "Base/Scripts/UserData/Cloud/CloudStore/CloudStoreHelper.h"

#include "Platform/Cloud/Value.h"

namespace MyProject::CloudStoreHelper {

bool IsServerTimestamp(const Platform::Cloud::Value& value) { return !value.IsNull() && !value.AsTimestamp().has_value(); }

}  // namespace MyProject::CloudStoreHelper
