// SPDX-License-Identifier: GPL-3.0-or-later
// The rule applied to 64 cells at once.
//
// Every cell's live-neighbour count is formed in bit-sliced form: the eight neighbour
// words (the rows above and below shifted west, not at all and east, and the own row
// shifted west and east) are added with a tree of full adders into four words holding
// bits 0..3 of each cell's count. The rule is then a pair of comparisons on those
// words: survival when survivalMin <= count <= survivalMax, birth when count equals
// birthCount. This gives exactly the result of counting neighbours cell by cell, for
// every rule of the family.
//
// The functions take any word type with the bitwise operators: a 64-bit integer, or a
// vector of them, which applies the rule to each lane.
#pragma once

#include <algorithm>
#include <cstdint>

namespace diveved::engine {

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
    // The most live cells a tile with no live tile around it can hold and still die out
    // with nothing born beside it: none of its cells then has as many live neighbours as
    // survival or birth needs.
    int64_t mostDyingAlone;

    CompiledRule(int64_t survivalMin, int64_t survivalMax, int64_t birthCount,
                 bool birthAtZeroAllowed) {
        for (int i = 0; i < 4; ++i) {
            lower[i] = maskOf((survivalMin >> i) & 1);
            upperPlus[i] = maskOf(((survivalMax + 1) >> i) & 1);
            birth[i] = maskOf((birthCount >> i) & 1);
        }
        birthEnabled = maskOf(birthCount != 0 || birthAtZeroAllowed);
        standard = survivalMin == 2 && survivalMax == 3 && birthCount == 3;
        mostDyingAlone = std::min(birthCount - 1, survivalMin);  // none under birth at zero
    }
};

// count >= k for every bit position; k given as four all-or-nothing masks.
template <class Word>
Word atLeast(const Word count[4], const uint64_t k[4]) {
    Word result = Word{} | allOnes;
    for (int i = 0; i < 4; ++i) {
        result = (k[i] & count[i] & result) | (~k[i] & (count[i] | result));
    }
    return result;
}

template <class Word>
void fullAdd(Word a, Word b, Word c, Word& sum, Word& carry) {
    const Word t = a ^ b;
    sum = t ^ c;
    carry = (a & b) | (t & c);
}

// Bits 0..3 of the live-neighbour counts of 64 cells: bit i of bits[k] is bit k of
// cell i's count.
template <class Word>
struct NeighbourCount {
    Word bits[4];
};

template <class Word>
NeighbourCount<Word> countNeighbours(Word nw, Word n, Word ne, Word w, Word e, Word sw, Word s,
                                     Word se) {
    Word s0, c0, s1, c1, s2, c2, ones, c3, twosSum, twosCarry, twos, foursCarry;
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
template <class Word>
Word applyRule(Word self, const NeighbourCount<Word>& count, const CompiledRule& rule) {
    const Word survives = atLeast(count.bits, rule.lower) & ~atLeast(count.bits, rule.upperPlus);
    const Word equalsBirth = ~((count.bits[0] ^ rule.birth[0]) | (count.bits[1] ^ rule.birth[1]) |
                               (count.bits[2] ^ rule.birth[2]) | (count.bits[3] ^ rule.birth[3]));
    return (self & survives) | (~self & equalsBirth & rule.birthEnabled);
}

// The same for the standard rule, survival on 2 or 3 and birth on 3, in a few operations:
// a cell lives when its count is 2 or 3 (bit 1 set, bits 2 and 3 clear) and, for a
// count of 2, it was alive.
template <class Word>
Word applyStandardRule(Word self, const NeighbourCount<Word>& count) {
    return count.bits[1] & ~count.bits[2] & ~count.bits[3] & (count.bits[0] | self);
}

// The next state of 64 cells from their own word and the eight neighbour words.
template <class Word>
Word nextWord(Word nw, Word n, Word ne, Word w, Word self, Word e, Word sw, Word s, Word se,
              const CompiledRule& rule) {
    return applyRule(self, countNeighbours(nw, n, ne, w, e, sw, s, se), rule);
}

template <class Word>
Word nextStandardWord(Word nw, Word n, Word ne, Word w, Word self, Word e, Word sw, Word s,
                      Word se) {
    return applyStandardRule(self, countNeighbours(nw, n, ne, w, e, sw, s, se));
}

}  // namespace step_kernel

}  // namespace diveved::engine
