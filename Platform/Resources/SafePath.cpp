/*
 * Judges a resource path by its text alone, without touching the file system; the throwing form
 * only wraps the boolean test in an error that names the path and its purpose.
 */
#include "Platform/Resources/SafePath.h"

#include "Platform/Resources/ResourceErrors.h"

namespace Platform {

bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        std::string_view segment = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // A doubled or trailing '/' shows up here as an empty segment: "a/b/" yields "a", "b" and
        // then "", so it is refused.
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

void CheckSafeRelativePath(std::string_view path, std::string_view what) {
    if (!IsSafeRelativePath(path))
        throw UnsafeResourcePathException("Unsafe " + std::string(what) + " '" + std::string(path) +
                                          "': use a relative path of '/'-separated names without '.', '..' or '\\'");
}

}  // namespace Platform
