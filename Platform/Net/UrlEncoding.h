#pragma once
#include <string>
#include <string_view>

namespace Platform::Net {

// Form encoding of a query value: ASCII letters and digits stay, a blank becomes '+', every other
// byte of the UTF-8 text becomes '%' and two upper-case hex digits.
std::string FormEncode(std::string_view text);
// The reverse ('+' is a blank); malformed escapes are kept as they are.
std::string FormDecode(std::string_view text);

}  // namespace Platform::Net
