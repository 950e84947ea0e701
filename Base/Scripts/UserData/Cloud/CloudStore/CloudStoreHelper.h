#pragma once

namespace Platform::Cloud {
class Value;
}

namespace MyProject::CloudStoreHelper {

// True for a value that is present but not yet a stored time: the server has still to stamp it.
bool IsServerTimestamp(const Platform::Cloud::Value& value);

}  // namespace MyProject::CloudStoreHelper
