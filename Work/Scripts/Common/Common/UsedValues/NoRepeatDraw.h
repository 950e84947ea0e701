#pragma once
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

// The rule every no-repeat picker shares. `used` holds what was handed out, the last one at the back.
// A draw takes, uniformly at random, an element of the pool that qualifies and that no used entry
// excludes. When none is left it forgets the pool's entries but its latest, so a new pass never starts
// with the value that ended the old one; when still none, it forgets that one too. Entries of other
// pools stay.
namespace MyProject::NoRepeatDraw {

// A uniform index below count from the shared sequence generator.
int IndexAtRandom(int count);

// Thrown as InvalidOperationException: "<picker>: <what was asked>".
[[noreturn]] void ThrowNoCandidate(const std::string& picker, const std::string& asked);
// "[1, 2, 3]", for the messages.
std::string Describe(std::span<const int> values);

template <class T>
bool Same(const T& a, const T& b) {
    return a == b;
}

// nullopt, memory untouched, when nothing in the pool qualifies at all.
template <class T, class Qualifies, class Excludes>
std::optional<T> Draw(std::vector<T>& used, std::type_identity_t<std::span<const T>> pool, Qualifies qualifies, Excludes excludes) {
    auto pick = [&]() -> std::optional<T> {
        std::vector<const T*> candidates;
        for (const T& value : pool) {
            if (!qualifies(value)) continue;
            if (std::any_of(used.begin(), used.end(), [&](const T& u) { return excludes(value, u); })) continue;
            candidates.push_back(&value);
        }
        if (candidates.empty()) return std::nullopt;
        return *candidates[static_cast<size_t>(IndexAtRandom(static_cast<int>(candidates.size())))];
    };
    std::optional<T> result = pick();
    if (result) {
        used.push_back(*result);
        return result;
    }
    // The pool is spent: forget what was drawn from it but its latest, then that too. What other pools
    // drew stays remembered (a pool spent every draw would otherwise wipe the memory of all the others).
    const std::vector<T> before = used;
    const auto ofPool = [&](const T& u) { return std::any_of(pool.begin(), pool.end(), [&](const T& value) { return excludes(value, u); }); };
    const auto latest = std::find_if(used.rbegin(), used.rend(), ofPool);
    if (latest != used.rend()) {
        const size_t kept = static_cast<size_t>(std::distance(used.begin(), latest.base()) - 1);
        std::vector<T> forgotten;
        for (size_t i = 0; i < used.size(); ++i)
            if (i == kept || !ofPool(used[i])) forgotten.push_back(used[i]);
        used = std::move(forgotten);
        result = pick();
        if (!result) {
            std::erase_if(used, ofPool);
            result = pick();
        }
    }
    if (!result) {
        used = before;
        return result;
    }
    used.push_back(*result);
    return result;
}

// count different elements, one draw each among those not yet taken; nullopt, memory untouched, when
// fewer than count different elements qualify.
template <class T, class Qualifies, class Excludes>
std::optional<std::vector<T>> DrawMany(std::vector<T>& used, std::type_identity_t<std::span<const T>> pool, int count, Qualifies qualifies, Excludes excludes) {
    std::vector<T> distinct;
    for (const T& value : pool) {
        if (qualifies(value) && std::find(distinct.begin(), distinct.end(), value) == distinct.end()) distinct.push_back(value);
    }
    if (count < 0 || static_cast<int>(distinct.size()) < count) return std::nullopt;
    std::vector<T> result;
    result.reserve(static_cast<size_t>(count));
    auto notTaken = [&](const T& value) { return qualifies(value) && std::find(result.begin(), result.end(), value) == result.end(); };
    while (static_cast<int>(result.size()) < count) result.push_back(*Draw(used, pool, notTaken, excludes));
    return result;
}

}  // namespace MyProject::NoRepeatDraw
