// SPDX-License-Identifier: GPL-3.0-or-later
// Macrocell (".mc"): a quadtree in text, one node per line, children before parents.
// Leaves are 8 × 8 blocks drawn with "." and "*"; a node line "k nw ne sw se" joins
// four nodes of level k − 1 into a square of 2^k cells; node 0 is empty at any level.
// Identical squares are one node, so a few lines can describe more cells than fit in
// memory: live cells are counted through the tree before any is expanded.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <unordered_map>

#include "storage/PatternFile.h"
#include "storage/PatternText.h"

namespace diveved::storage {

using namespace pattern_text;

namespace {

constexpr int leafLevel = 3;
constexpr int topLevel = 62;  // the largest square whose cells have 64-bit coordinates

// One parsed line: either a leaf with its bits, or a branch with the indices of its four children
// in nw, ne, sw, se order.
struct Node {
    int level = leafLevel;
    uint64_t leaf = 0;  // bit (row × 8 + column) of a leaf
    std::array<uint64_t, 4> children{};
    int64_t population = 0;  // saturates just above the cell budget
};

// `message` names the line as %1.
LifeError lineError(const char* message, int64_t line) {
    return LifeError::pattern({message, {UserText::verbatim(std::to_string(line))}});
}

// Reads a leaf line into 64 bits. It gives none when a character is not ".", "*" or "$", or when a
// drawn cell falls outside 8 × 8. Cells left unwritten at the end of a row stay dead.
std::optional<uint64_t> leafCells(std::string_view line) {
    uint64_t bits = 0;
    int row = 0, column = 0;
    for (const char c : line) {
        if (c == '$') {
            ++row;
            column = 0;
            continue;
        }
        // Row and column are checked only when a cell is drawn, so a trailing "$" after the eighth
        // row is accepted.
        if ((c != '.' && c != '*') || row >= 8 || column >= 8) return std::nullopt;
        if (c == '*') bits |= uint64_t(1) << (row * 8 + column);
        ++column;
    }
    return bits;
}

// Reads "k nw ne sw se", whose children must be defined already and one level lower.
std::optional<LifeError> readBranch(std::string_view line, int64_t lineNumber,
                                    std::vector<Node>& nodes) {
    // Five unsigned numbers: the level, then the four children. Each is trimmed first because they
    // are separated by spaces, and a minus sign makes from_chars fail.
    std::array<uint64_t, 5> numbers{};
    for (uint64_t& number : numbers) {
        line = trimmed(line);
        const auto [end, failure] = std::from_chars(line.data(), line.data() + line.size(), number);
        if (failure != std::errc())
            return lineError(
                TRANSLATABLE("LifeError",
                             "The Macrocell pattern has a line that is not a node on line %1."),
                lineNumber);
        line.remove_prefix(size_t(end - line.data()));
    }
    if (!trimmed(line).empty())
        return lineError(
            TRANSLATABLE("LifeError",
                         "The Macrocell pattern has a line that is not a node on line %1."),
            lineNumber);
    // Branches start one level above leaves and stop at topLevel, so the offset 2^(level − 1) in
    // expand still fits a signed 64-bit value.
    if (numbers[0] <= leafLevel || numbers[0] > topLevel) {
        return lineError(
            TRANSLATABLE("LifeError",
                         "The Macrocell pattern has a node level outside 4–62 on line %1."),
            lineNumber);
    }
    Node node;
    node.level = int(numbers[0]);
    for (size_t q = 0; q < 4; ++q) {
        const uint64_t child = numbers[q + 1];
        // A child must index a node already read. Since nodes always holds node 0, size − 1 is the
        // last index, and a line can name neither itself nor a later line.
        if (child > nodes.size() - 1) {
            return lineError(TRANSLATABLE("LifeError",
                                          "The Macrocell pattern refers to a node that is not "
                                          "defined before it on line %1."),
                             lineNumber);
        }
        // Node 0 is exempt, since the empty node stands in at every level.
        if (child != 0 && nodes[child].level != node.level - 1) {
            return lineError(
                TRANSLATABLE("LifeError",
                             "The Macrocell pattern joins nodes of the wrong level on line %1."),
                lineNumber);
        }
        node.children[q] = child;
        // Shared subtrees let a population grow fourfold per level, far past int64 near level 62.
        // Capping at budget + 1 keeps the sum bounded while still telling readMacrocell that the
        // budget is exceeded.
        node.population =
            std::min(node.population + nodes[child].population, patternCellBudget + 1);
    }
    nodes.push_back(node);
    return std::nullopt;
}

// Appends the live cells of node `index` with its top-left corner at (x, y), placing the children
// nw, ne, sw, se at offsets of half the node's side.
void expand(const std::vector<Node>& nodes, uint64_t index, int64_t x, int64_t y,
            std::vector<engine::Cell>& cells) {
    const Node& node = nodes[index];
    // Empty subtrees, node 0 among them, are skipped, so the walk only descends where there are
    // cells.
    if (node.population == 0) return;
    if (node.level == leafLevel) {
        // Each pass takes the lowest set bit and clears it with bits & (bits − 1); bit 10 becomes
        // cell (x + 2, y + 1).
        for (uint64_t bits = node.leaf; bits != 0; bits &= bits - 1) {
            const int bit = __builtin_ctzll(bits);
            cells.push_back({x + bit % 8, y + bit / 8});
        }
        return;
    }
    const int64_t half = int64_t(1) << (node.level - 1);
    expand(nodes, node.children[0], x, y, cells);
    expand(nodes, node.children[1], x + half, y, cells);
    expand(nodes, node.children[2], x, y + half, cells);
    expand(nodes, node.children[3], x + half, y + half, cells);
}

}  // namespace

LifeResult<PatternFile> readMacrocell(std::string_view text) {
    using Result = LifeResult<PatternFile>;
    if (text.size() > patternByteLimit) return Result::failure(tooLarge());
    // takeLine consumes the header line, so the remaining lines are numbered from 2.
    if (!takeLine(text).starts_with("[M2]")) {
        return Result::failure(LifeError::pattern(
            TRANSLATABLE("LifeError", "The Macrocell pattern does not start with “[M2]”.")));
    }
    PatternFile pattern;
    // Node 0 has level 0 and no cells, and readBranch accepts it under a parent of any level.
    std::vector<Node> nodes(1, Node{0, 0, {}, 0});  // node 0: empty
    for (int64_t lineNumber = 2; !text.empty(); ++lineNumber) {
        const std::string_view line = trimmed(takeLine(text));
        if (line.empty()) continue;
        if (line.starts_with('#')) {
            // The two-character tag is cut off, bounded by the line length so that a lone "#"
            // gives an empty value.
            const std::string_view value = trimmed(line.substr(std::min<size_t>(2, line.size())));
            if (line.starts_with("#R")) {
                auto rule = parseRule(value);
                if (!rule.ok()) return Result::failure(rule.error());
                pattern.rule = *rule;
            } else if (line.starts_with("#N")) {
                pattern.name = value;
            } else if (line.starts_with("#C") || line.starts_with("#O")) {
                pattern.comments.emplace_back(value);
            }
            continue;
        }
        if (line.front() == '.' || line.front() == '*' || line.front() == '$') {
            const auto bits = leafCells(line);
            if (!bits)
                return Result::failure(lineError(
                    TRANSLATABLE("LifeError",
                                 "The Macrocell pattern has a leaf larger than 8 × 8 on line %1."),
                    lineNumber));
            // Leaves take the next index in file order, so a branch names them by the count of
            // node lines before them.
            nodes.push_back({leafLevel, *bits, {}, std::popcount(*bits)});
        } else if (const auto failure = readBranch(line, lineNumber, nodes)) {
            return Result::failure(*failure);
        }
    }
    // The last node read is taken as the whole pattern. Its capped population is checked before
    // any cell is stored, and below the cap the count is exact, so the reserve matches.
    if (nodes.back().population > patternCellBudget) return Result::failure(tooManyCells());
    pattern.cells.reserve(size_t(nodes.back().population));
    expand(nodes, nodes.size() - 1, 0, 0, pattern.cells);
    // Expansion starts at (0, 0). normalize then moves the live box to the origin, sorts the cells
    // and gives the box size.
    std::tie(pattern.width, pattern.height) = normalize(pattern.cells);
    return Result::success(std::move(pattern));
}

namespace {

struct Quad {
    std::array<uint64_t, 4> children{};
    friend bool operator==(const Quad&, const Quad&) = default;
};

struct QuadHash {
    size_t operator()(const Quad& q) const noexcept {
        uint64_t h = 0;
        // Each child index is mixed in turn, so the order of the children takes part in the hash.
        for (const uint64_t child : q.children) h = (h ^ child) * 0x9E3779B97F4A7C15ull;
        return size_t(h ^ (h >> 29));
    }
};

// Draws leaf bits as rows of "." and "*", each ended by "$". Dead cells after a row's last live
// one are dropped, and so are rows after the last live row, so a single cell at column 1 of row 0
// gives ".*$".
std::string leafLine(uint64_t bits) {
    std::string line;
    for (int row = 0; row < 8 && (bits >> (row * 8)) != 0; ++row) {
        const uint64_t rowBits = (bits >> (row * 8)) & 0xFF;
        for (int column = 0; column < 8 && (rowBits >> column) != 0; ++column) {
            line += (rowBits >> column) & 1 ? '*' : '.';
        }
        line += '$';
    }
    return line;
}

}  // namespace

std::string writeMacrocell(const PatternFile& pattern) {
    std::string out = "[M2] (Diveved)\n#R " + ruleText(pattern.rule) + "\n";
    if (!pattern.name.empty()) out.append("#N ").append(oneLine(pattern.name)).append("\n");
    for (const std::string& comment : pattern.comments)
        out.append("#C ").append(oneLine(comment)).append("\n");
    if (pattern.cells.empty()) return out;

    // Node numbers follow output order, so every child is written before any branch that names it,
    // as readBranch requires.
    uint64_t nextNode = 1;
    // The squares of the current level that hold cells, by their position in squares.
    std::unordered_map<engine::Cell, uint64_t> squares;
    {
        std::unordered_map<engine::Cell, uint64_t> leaves;
        for (const engine::Cell& c : pattern.cells) {
            // Each cell sets bit (y mod 8) × 8 + (x mod 8) in the leaf at (x ÷ 8, y ÷ 8). For
            // example, cell (10, 3) sets bit 26 of leaf (1, 0).
            leaves[{c.x >> 3, c.y >> 3}] |= uint64_t(1) << ((c.y & 7) * 8 + (c.x & 7));
        }
        std::unordered_map<uint64_t, uint64_t> leafNodes;
        for (const auto& [at, bits] : leaves) {
            // Leaves with identical bits are written once and shared by number.
            auto [found, added] = leafNodes.try_emplace(bits, nextNode);
            if (added) {
                out += leafLine(bits) + "\n";
                ++nextNode;
            }
            squares[at] = found->second;
        }
    }
    const int64_t extent = std::max(pattern.width, pattern.height);
    // Level 4 is always built, so even a pattern inside one leaf gets a branch. Further levels
    // follow while 2^(level − 1) is below the extent. For an extent of 20, levels 4 and 5 are
    // written and the top square is 32 cells wide.
    for (int level = leafLevel + 1; level == leafLevel + 1 || (int64_t(1) << (level - 1)) < extent;
         ++level) {
        std::unordered_map<engine::Cell, Quad> quads;
        for (const auto& [at, node] : squares) {
            // Child slot (y mod 2) × 2 + (x mod 2) gives nw, ne, sw, se, the order expand reads. A
            // slot with no square keeps 0, the empty node.
            quads[{at.x >> 1, at.y >> 1}].children[size_t((at.y & 1) * 2 + (at.x & 1))] = node;
        }
        // Identical quads within a level share one number, as leaves do.
        std::unordered_map<Quad, uint64_t, QuadHash> branchNodes;
        squares.clear();
        for (const auto& [at, quad] : quads) {
            auto [found, added] = branchNodes.try_emplace(quad, nextNode);
            if (added) {
                out += std::to_string(level);
                for (const uint64_t child : quad.children)
                    out.append(" ").append(std::to_string(child));
                out += "\n";
                ++nextNode;
            }
            squares[at] = found->second;
        }
    }
    return out;
}

}  // namespace diveved::storage
