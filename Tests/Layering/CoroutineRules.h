#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace Layering {

// A lambda that copies something into its captures, written inside a co_await expression. GCC 12
// destroys such a temporary twice; a shared_ptr in it then frees what is still in use, and the heap
// breaks later, far from the cause. Name the callback in a statement of its own, then await.
struct AwaitedLambda {
    std::string file;
    int line = 0;
    std::string captures;
};

// In one source text (comments and string literals are skipped).
std::vector<AwaitedLambda> FindAwaitedLambdas(const std::string& source, const std::string& file = "");
std::vector<AwaitedLambda> FindAwaitedLambdas(const std::filesystem::path& root, const std::vector<std::string>& topFolders);
std::string Describe(const std::vector<AwaitedLambda>& found);

}  // namespace Layering
