#pragma once
#include <cstdint>

namespace Sorvel {

// Small, fast uniform bit source (xoshiro128**); both library generators are built on it so a
// fixed seed gives the same draws on every platform, unlike the standard distributions.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed) {
        // splitmix64 spreads any seed, 0 included, over the whole state.
        for (uint32_t& word : m_state) {
            seed += 0x9E3779B97F4A7C15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
        }
        if ((m_state[0] | m_state[1] | m_state[2] | m_state[3]) == 0) m_state[0] = 1;
    }

    uint32_t NextUInt32() {
        const uint32_t result = Rotl(m_state[1] * 5, 7) * 9;
        const uint32_t t = m_state[1] << 9;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = Rotl(m_state[3], 11);
        return result;
    }

    // Uniform in [0, bound) without modulo bias; 0 for a bound of 0.
    uint32_t Below(uint32_t bound) {
        if (bound == 0) return 0;
        uint64_t m = static_cast<uint64_t>(NextUInt32()) * bound;
        uint32_t low = static_cast<uint32_t>(m);
        if (low < bound) {
            const uint32_t threshold = (0u - bound) % bound;
            while (low < threshold) {
                m = static_cast<uint64_t>(NextUInt32()) * bound;
                low = static_cast<uint32_t>(m);
            }
        }
        return static_cast<uint32_t>(m >> 32);
    }

private:
    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
    uint32_t m_state[4] = {};
};

}  // namespace Sorvel
