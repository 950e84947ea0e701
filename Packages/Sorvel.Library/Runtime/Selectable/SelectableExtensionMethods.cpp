/*
 * Steps an integer selectable by one, wrapping at the ends of int, looping around a count or
 * stopping at a bound. The selectable is written only when the target differs, so a step that goes
 * nowhere does not notify.
 */
#include "Packages/Sorvel.Library/Runtime/Selectable/SelectableExtensionMethods.h"

#include <algorithm>
#include <cstdint>
#include "Platform/Core/Exceptions.h"

namespace Sorvel::SelectableExtensionMethods {

namespace {

// Unsigned addition wraps by definition, where signed overflow would be undefined: 2147483647 plus
// 1 gives -2147483648.
int WrappingAdd(int value, int delta) { return static_cast<int>(static_cast<uint32_t>(value) + static_cast<uint32_t>(delta)); }

// Computed in 64 bits so that no step near the ends of int overflows.
int Loop(int value, int max, int step) {
    if (max == 0) throw Platform::ArgumentOutOfRangeException("max");
    // Adding max first keeps a step back from 0 out of the negatives: with max 3, (0 + 3 - 1) % 3
    // is 2.
    return static_cast<int>((int64_t{value} + max + step) % max);
}

}  // namespace

void Next(Selectable<int>& self) { self.SetValueIfNotEqual(WrappingAdd(self.Value(), 1)); }
void Prev(Selectable<int>& self) { self.SetValueIfNotEqual(WrappingAdd(self.Value(), -1)); }

void NextLoop(Selectable<int>& self, int max) { self.SetValueIfNotEqual(Loop(self.Value(), max, 1)); }
void PrevLoop(Selectable<int>& self, int max) { self.SetValueIfNotEqual(Loop(self.Value(), max, -1)); }

bool NextClamp(Selectable<int>& self, int max) {
    // A value beyond the bound is pulled back to it: with max 3, 7 becomes 2 and counts as a
    // change.
    const int target = static_cast<int>(std::min(int64_t{self.Value()} + 1, int64_t{max} - 1));
    if (target == self.Value()) return false;
    self.SetValue(target);
    return true;
}

bool PrevClamp(Selectable<int>& self, int min) {
    const int target = static_cast<int>(std::max(int64_t{self.Value()} - 1, int64_t{min}));
    if (target == self.Value()) return false;
    self.SetValue(target);
    return true;
}

void NextClamp(Selectable<int>& self, int max, const std::function<void()>& onChanged) {
    // Runs after the selectable's own callback, which SetValue has already called.
    if (NextClamp(self, max) && onChanged) onChanged();
}

void PrevClamp(Selectable<int>& self, int min, const std::function<void()>& onChanged) {
    if (PrevClamp(self, min) && onChanged) onChanged();
}

}  // namespace Sorvel::SelectableExtensionMethods
