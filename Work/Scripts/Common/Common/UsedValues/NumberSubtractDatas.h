#pragma once
#include <functional>
#include <span>
#include <vector>

namespace MyProject {

// Subtraction facts left - right = result for left 1 to 10, drawn without repeats for the whole run.
class NumberSubtractDatas final {
public:
    struct Data {
        int LeftNumber;
        int RightNumber;
        int ResultNumber;
    };
    using Predicate = std::function<bool(const Data&)>;
    NumberSubtractDatas() = delete;

    // The 65 facts, by left number, then right number; compared by identity.
    static const std::vector<Data>& Datas();
    // A fact whose result is one of resultNumbers and whose left number is one of leftNumbers, other
    // than the one handed out last while another matches. InvalidOperationException when none matches.
    static const Data& Get(std::span<const int> resultNumbers, std::span<const int> leftNumbers, const Predicate& predicate = {});
};

}  // namespace MyProject
