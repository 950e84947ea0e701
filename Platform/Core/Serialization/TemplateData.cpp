/*
 * Flattens a tree of node descriptions into pre-order arrays and resolves slash-separated
 * reference paths in it. Index fills order and parentOf; FindPath and NodePath read them, so Index
 * must run again after the tree changes. FindDescPath walks the nested children directly and needs
 * no index. Both lookups share WalkPath for path syntax and FindChild for matching one segment.
 */
#include "Platform/Core/Serialization/TemplateData.h"

#include <charconv>

namespace Platform::detail {

// A root with children A and B, where A has child C, gets the indexes root 0, A 1, C 2, B 3 and
// parentOf -1, 0, 1, 0. The order array holds addresses inside the roots and children vectors, so
// growing or moving those vectors afterwards leaves it dangling.
void TemplateData::Index() {
    order.clear();
    parentOf.clear();
    auto visit = [&](auto& self, NodeDesc& n, int parent) -> void {
        n.index = static_cast<int>(order.size());
        order.push_back(&n);
        parentOf.push_back(parent);
        for (auto& c : n.children) self(self, c, n.index);
    };
    for (auto& r : roots) visit(visit, r, -1);
}

// An exact name wins, so a node really called "A[1]" is found before the second A. A plain name
// shared by siblings gives the first of them.
const NodeDesc* FindChild(const std::vector<NodeDesc>& nodes, std::string_view segment) {
    for (auto& n : nodes)
        if (n.name == segment) return &n;
    // "Name[k]" tells apart children that share a name.
    if (segment.size() < 4 || segment.back() != ']') return nullptr;
    // For "Door[1]" open is 4, digits is "1" and name is "Door".
    size_t open = segment.rfind('[');
    if (open == std::string_view::npos || open == 0) return nullptr;
    int k = -1;
    auto digits = segment.substr(open + 1, segment.size() - open - 2);
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), k);
    if (r.ec != std::errc() || r.ptr != digits.data() + digits.size() || k < 0) return nullptr;
    std::string_view name = segment.substr(0, open);
    // The counter drops on a name match alone, so siblings with other names do not use up k.
    for (auto& n : nodes)
        if (n.name == name && k-- == 0) return &n;
    return nullptr;
}

namespace {
template <class F>
bool WalkPath(std::string_view path, F&& step) {
    // An empty path succeeds without a step and leaves the caller at its base. "/a", "a//b" and
    // "a/" are refused, while "." segments are skipped.
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (part.empty() || part == "..") return false;  // references stay inside the tree
        if (part != "." && !step(part)) return false;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (slash != std::string_view::npos && path.empty()) return false;
    }
    return true;
}
}  // namespace

int TemplateData::FindPath(int base, std::string_view path) const {
    if (base < 0 && (path.empty() || path == ".")) return -1;
    int at = base;
    bool ok = WalkPath(path, [&](std::string_view part) {
        const NodeDesc* c = FindChild(ChildrenOf(at), part);
        if (!c) return false;
        at = c->index;
        return true;
    });
    return ok ? at : -1;
}

NodeDesc* FindDescPath(NodeDesc& root, std::string_view path, int* depth) {
    NodeDesc* at = &root;
    int d = 0;
    bool ok = WalkPath(path, [&](std::string_view part) {
        const NodeDesc* c = FindChild(at->children, part);
        if (!c) return false;
        at = const_cast<NodeDesc*>(c);
        ++d;
        return true;
    });
    if (!ok) return nullptr;
    // Written on success only; "." segments do not count as levels.
    if (depth) *depth = d;
    return at;
}

std::string TemplateData::NodePath(int index) const {
    std::string path;
    for (int i = index; i >= 0; i = parentOf[i]) path = path.empty() ? order[i]->name : order[i]->name + "/" + path;
    return path;
}

std::string FormatError(const std::string& file, const std::string& jsonPath, const std::string& nodePath, const std::string& message) {
    std::string s = file + ": " + (jsonPath.empty() ? "/" : jsonPath);
    if (!nodePath.empty()) s += " (node '" + nodePath + "')";
    return s + ": " + message;
}

}  // namespace Platform::detail
