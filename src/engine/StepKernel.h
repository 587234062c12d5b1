// The rule applied to 64 cells at once.
//
// Every cell's live-neighbour count is formed in bit-sliced form: the eight neighbour
// words (the rows above and below shifted west, not at all and east, and the own row
// shifted west and east) are added with a tree of full adders into four words holding
// bits 0..3 of each cell's count. The rule is then a pair of comparisons on those
// words: survival when survivalMin <= count <= survivalMax, birth when count equals
// birthCount. This gives exactly the result of counting neighbours cell by cell, for
// every rule of the family.
#pragma once

#include <cstdint>

namespace step_kernel {
constexpr uint64_t allOnes = ~uint64_t{0};

inline uint64_t maskOf(bool bit) {
    return bit ? allOnes : 0;
}

// A rule compiled into the bit masks the comparisons use.
struct CompiledRule {
    uint64_t lower[4];      // bits of survivalMin
    uint64_t upperPlus[4];  // bits of survivalMax + 1
    uint64_t birth[4];      // bits of birthCount
    uint64_t birthEnabled;  // all ones unless birth is impossible (zero births off the grid)
    bool standard;          // survival on 2 or 3, birth on 3

    CompiledRule(int64_t survivalMin, int64_t survivalMax, int64_t birthCount,
                 bool birthAtZeroAllowed) {
        for (int i = 0; i < 4; ++i) {
            lower[i] = maskOf((survivalMin >> i) & 1);
            upperPlus[i] = maskOf(((survivalMax + 1) >> i) & 1);
            birth[i] = maskOf((birthCount >> i) & 1);
        }
        birthEnabled = maskOf(birthCount != 0 || birthAtZeroAllowed);
        standard = survivalMin == 2 && survivalMax == 3 && birthCount == 3;
    }
};

// count >= k for every bit position; k given as four all-or-nothing masks.
inline uint64_t atLeast(const uint64_t count[4], const uint64_t k[4]) {
    uint64_t result = allOnes;
    for (int i = 0; i < 4; ++i) {
        result = (k[i] & count[i] & result) | (~k[i] & (count[i] | result));
    }
    return result;
}

inline void fullAdd(uint64_t a, uint64_t b, uint64_t c, uint64_t& sum, uint64_t& carry) {
    const uint64_t t = a ^ b;
    sum = t ^ c;
    carry = (a & b) | (t & c);
}

// Bits 0..3 of the live-neighbour counts of 64 cells: bit i of bits[k] is bit k of
// cell i's count.
struct NeighbourCount {
    uint64_t bits[4];
};

inline NeighbourCount countNeighbours(uint64_t nw, uint64_t n, uint64_t ne, uint64_t w, uint64_t e,
                                      uint64_t sw, uint64_t s, uint64_t se) {
    uint64_t s0, c0, s1, c1, s2, c2, ones, c3, twosSum, twosCarry, twos, foursCarry;
    fullAdd(nw, n, ne, s0, c0);
    fullAdd(w, e, sw, s1, c1);
    s2 = s ^ se;
    c2 = s & se;
    fullAdd(s0, s1, s2, ones, c3);
    fullAdd(c0, c1, c2, twosSum, twosCarry);
    twos = twosSum ^ c3;
    foursCarry = twosSum & c3;
    return {{ones, twos, twosCarry ^ foursCarry, twosCarry & foursCarry}};
}

// The next state of 64 cells under any rule of the family.
inline uint64_t applyRule(uint64_t self, const NeighbourCount& count, const CompiledRule& rule) {
    const uint64_t survives =
        atLeast(count.bits, rule.lower) & ~atLeast(count.bits, rule.upperPlus);
    const uint64_t equalsBirth =
        ~((count.bits[0] ^ rule.birth[0]) | (count.bits[1] ^ rule.birth[1]) |
          (count.bits[2] ^ rule.birth[2]) | (count.bits[3] ^ rule.birth[3]));
    return (self & survives) | (~self & equalsBirth & rule.birthEnabled);
}

// The same for the standard rule, survival on 2 or 3 and birth on 3, in a few operations:
// a cell lives when its count is 2 or 3 (bit 1 set, bits 2 and 3 clear) and, for a
// count of 2, it was alive.
inline uint64_t applyStandardRule(uint64_t self, const NeighbourCount& count) {
    return count.bits[1] & ~count.bits[2] & ~count.bits[3] & (count.bits[0] | self);
}

// The next state of 64 cells from their own word and the eight neighbour words.
inline uint64_t nextWord(uint64_t nw, uint64_t n, uint64_t ne, uint64_t w, uint64_t self,
                         uint64_t e, uint64_t sw, uint64_t s, uint64_t se,
                         const CompiledRule& rule) {
    return applyRule(self, countNeighbours(nw, n, ne, w, e, sw, s, se), rule);
}

inline uint64_t nextStandardWord(uint64_t nw, uint64_t n, uint64_t ne, uint64_t w, uint64_t self,
                                 uint64_t e, uint64_t sw, uint64_t s, uint64_t se) {
    return applyStandardRule(self, countNeighbours(nw, n, ne, w, e, sw, s, se));
}

}  // namespace step_kernel
