#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

namespace Sorvel {

// What makes two callbacks "the same": the same plain function, or the same member function on
// the same object. A lambda or other function object has no such identity, so each registration of
// one gets a key of its own, equal only to its copies.
class CallbackKey {
public:
    CallbackKey() = default;

    static CallbackKey Unique() {
        static std::atomic<uint64_t> next{0};
        CallbackKey k;
        k.m_unique = ++next;
        return k;
    }

    template <class R, class... A>
    static CallbackKey Of(R (*function)(A...)) {
        CallbackKey k;
        k.m_type = &s_typeTag<R (*)(A...)>;
        Store(k, function);
        return k;
    }

    template <class M, class U>
        requires std::is_member_function_pointer_v<M>
    static CallbackKey Of(const U* target, M method) {
        CallbackKey k;
        k.m_type = &s_typeTag<M>;
        k.m_target = target;
        Store(k, method);
        return k;
    }

    // A plain function pointer inside the function keeps its identity; anything else is unique.
    template <class R, class... A>
    static CallbackKey Of(const std::function<R(A...)>& f) {
        if (auto* p = f.template target<R (*)(A...)>()) return Of(*p);
        return Unique();
    }

    friend bool operator==(const CallbackKey&, const CallbackKey&) = default;

private:
    template <class T>
    static inline const char s_typeTag = 0;

    template <class P>
    static void Store(CallbackKey& k, const P& pointer) {
        static_assert(sizeof(P) <= sizeof(k.m_bits), "pointer too large for a callback key");
        std::memcpy(k.m_bits.data(), &pointer, sizeof(P));
    }

    const void* m_type = nullptr;
    const void* m_target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> m_bits{};
    uint64_t m_unique = 0;
};

}  // namespace Sorvel
