#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Cloud {

// Checks and normalises the e-mail addresses accounts are registered under.
namespace EmailAddress {
// The address without surrounding blanks when it is well formed (local@domain.tld, ASCII, bounded);
// nothing otherwise.
std::optional<std::string> Normalize(std::string_view input);
// The form two addresses are compared in: the same mailbox in any letter case is one address.
std::string Key(std::string_view normalized);
}  // namespace EmailAddress

}  // namespace Platform::Cloud
