#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <ranges>
#include <type_traits>
#include "Packages/Sorvel.Library/Runtime/Selectable/Selectable.h"

// Stepping an integer selectable (wrapping or clamping) and wiring callbacks over a list of them.
// Lists may hold the selectables themselves or pointers to them.
namespace Sorvel::SelectableExtensionMethods {

// value + 1 and value - 1 (wrapping at the ends of int), stored with SetValueIfNotEqual.
void Next(Selectable<int>& self);
void Prev(Selectable<int>& self);
// (value + max + 1) rem max and (value + max - 1) rem max, the remainder taking the dividend's
// sign; a max of 0 throws ArgumentOutOfRangeException.
void NextLoop(Selectable<int>& self, int max);
void PrevLoop(Selectable<int>& self, int max);
// Towards max - 1 (max is a count) or min (the lowest value); true when the value changed, which
// then notifies.
bool NextClamp(Selectable<int>& self, int max);
bool PrevClamp(Selectable<int>& self, int min);
// As above, then onChanged when the value changed.
void NextClamp(Selectable<int>& self, int max, const std::function<void()>& onChanged);
void PrevClamp(Selectable<int>& self, int min, const std::function<void()>& onChanged);

namespace Detail {
template <class E>
Selectable<int>& Deref(E& element) {
    if constexpr (std::is_convertible_v<E&, Selectable<int>&>) return element;
    else return *element;
}
}  // namespace Detail

// Every element's OnChange becomes action (replacing what was there).
template <std::ranges::range L, class Action>
    requires std::invocable<Action&>
void SetOnChange(L& self, Action action) {
    for (auto& element : self) Detail::Deref(element).OnChange() = action;
}
// The element at position i calls action(i).
template <std::ranges::range L, class Action>
    requires std::invocable<Action&, int> && (!std::invocable<Action&>)
void SetOnChange(L& self, Action action) {
    int index = 0;
    for (auto& element : self) {
        Detail::Deref(element).OnChange() = [action, i = index] { action(i); };
        ++index;
    }
}

// The values in order, read when walked.
template <std::ranges::viewable_range L>
auto GetValues(L&& self) {
    return std::views::transform(std::forward<L>(self), [](auto& element) { return Detail::Deref(element).Value(); });
}

}  // namespace Sorvel::SelectableExtensionMethods
