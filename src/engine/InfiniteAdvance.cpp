// The automatic choice. HashLife wins by far on patterns that repeat in space and time
// and loses to the stepper, by a factor of ten or more, on chaotic soups; which one a
// pattern is cannot be seen up front. So HashLife is tried first, but only with as much
// work as a fraction of what the stepper is expected to need: N generations of the
// board's live tiles. A soup exhausts that allowance early and the stepper carries on
// from where HashLife got, which costs at most that fraction more than stepping alone; a
// gun or a breeder finishes long before it. The allowance counts results, not seconds,
// so the same board takes the same way on every run. Short advances always step.
#include "engine/InfiniteAdvance.h"

#include <algorithm>

#include "engine/GridTiles.h"

namespace diveved::engine {

namespace {
// Below this many generations the stepper is faster whatever the pattern.
constexpr int64_t shortestHashLifeAdvance = 64;
// What HashLife may spend, in results, per tile generation the stepper would need: a
// result costs about as much as stepping a tile STEP_COST_RATIO, and the allowance is
// a quarter of the stepper's time.
constexpr double resultsPerTileGeneration = 0.25 * 1.0;
// Even a tiny board may spend this much (a few milliseconds).
constexpr int64_t leastAllowance = 20'000;

// The number of results HashLife may compute in the automatic choice.
int64_t allowance(const LifeEngine& board, int64_t generations) {
    int64_t tiles = static_cast<int64_t>(board.outside.tiles().size());
    for (int64_t y = 0; y < board.cells.rows(); y += 64) {
        for (int64_t w = 0; w < board.cells.wordsPerRow(); ++w) {
            uint64_t any = 0;
            for (int64_t r = y; r < std::min(y + 64, board.cells.rows()); ++r) {
                any |= board.cells.row(r)[w];
            }
            tiles += any != 0;
        }
    }
    const double results =
        resultsPerTileGeneration * static_cast<double>(generations) * static_cast<double>(tiles);
    return std::max<int64_t>(leastAllowance, static_cast<int64_t>(std::min(results, 1e18)));
}

// Steps the board one generation at a time up to `target`; false when cancelled.
bool stepTo(LifeEngine& board, int64_t target, int64_t startGeneration, AdvanceControl& control) {
    while (board.generation < target) {
        if (control.cancelled.load(std::memory_order_relaxed)) return false;
        board.stepCells();
        control.reached.store(board.generation - startGeneration, std::memory_order_relaxed);
    }
    return true;
}
}  // namespace

AdvanceEnd advanceInfinite(LifeEngine& board, int64_t generations, AdvanceControl& control,
                           std::unique_ptr<HashLife>& finished) {
    const int64_t start = board.generation;
    const int64_t target =
        start + std::clamp<int64_t>(generations, 0, LifeEngine::generationLimit - start);
    const BitGrid cells = board.cells;
    const CellSet outside = board.outside;
    const AdvanceAlgorithm algorithm = control.algorithm;
    const bool hashLife =
        algorithm == AdvanceAlgorithm::hashLife ||
        (algorithm == AdvanceAlgorithm::automatic && target - start >= shortestHashLifeAdvance);
    if (hashLife) {
        auto life = std::make_unique<HashLife>(board.survivalMin, board.survivalMax,
                                               board.birthCount, control.memoryBudget);
        HashLife::End end = life->load(cells, outside);
        if (end == HashLife::End::done) {
            const int64_t limit = algorithm == AdvanceAlgorithm::automatic
                                      ? allowance(board, target - start)
                                      : INT64_MAX;
            end = life->advance(target - start, control, 0, limit);
        }
        const bool forced = algorithm == AdvanceAlgorithm::hashLife;
        switch (end) {
            case HashLife::End::done:
                board.generation = target;
                finished = std::move(life);
                return AdvanceEnd::done;
            case HashLife::End::cancelled:
                return AdvanceEnd::cancelled;
            case HashLife::End::outOfMemory:
                if (forced) return AdvanceEnd::outOfMemory;
                [[fallthrough]];
            case HashLife::End::tooMuchWork:
            case HashLife::End::tooFar:
                // The stepper goes on from where HashLife got.
                if (life->advanced() > 0) {
                    life->store(board.cols, board.rows, board.cells, board.outside);
                    board.generation += life->advanced();
                }
                break;
        }
    }
    if (!stepTo(board, target, start, control)) {
        board.cells = cells;
        board.outside = outside;
        board.generation = start;
        return AdvanceEnd::cancelled;
    }
    return AdvanceEnd::done;
}

AdvanceEnd advanceInfinite(LifeEngine& board, int64_t generations, AdvanceControl& control) {
    const BitGrid cells = board.cells;
    const CellSet outside = board.outside;
    std::unique_ptr<HashLife> finished;
    const AdvanceEnd end = advanceInfinite(board, generations, control, finished);
    if (finished) {
        finished->store(board.cols, board.rows, board.cells, board.outside);
        // As the stepper's flag says whether the last step changed anything, so this one
        // says whether the whole advance did.
        board.equilibrium = board.cells == cells && board.outside == outside;
    }
    return end;
}

}  // namespace diveved::engine

FarPopulation advancedPopulation(const LifeEngine& board, int64_t generations,
                                 AdvanceControl& control) {
    LifeEngine copy = board;
    std::unique_ptr<diveved::engine::HashLife> finished;
    const AdvanceEnd end =
        copy.borders ? advanceGenerations(copy, generations, control)
                     : diveved::engine::advanceInfinite(copy, generations, control, finished);
    if (end != AdvanceEnd::done) return {end, board.generation, board.population()};
    return {end, copy.generation, finished ? finished->population() : copy.population()};
}
