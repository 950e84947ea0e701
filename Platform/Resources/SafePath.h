#pragma once
#include <string>
#include <string_view>

namespace Platform {

// A path of '/'-separated names that stays under whatever root it is joined to: not empty, not
// absolute, no empty, "." or ".." segment, no backslash (another separator elsewhere) and no NUL.
bool IsSafeRelativePath(std::string_view path);
// Throws UnsafeResourcePathException saying what the path was for.
void CheckSafeRelativePath(std::string_view path, std::string_view what);

}  // namespace Platform
