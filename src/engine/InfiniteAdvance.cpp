// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic choice. HashLife wins by far on patterns that repeat in space and time
// and loses to the stepper, by a factor of ten or more, on chaotic soups, which it may
// still win once they have settled into still lifes, oscillators and gliders. Which one
// a pattern is cannot be seen up front, so the two take turns: HashLife tries to make its
// first step within an allowance of processor time; if it cannot, the stepper runs ten
// times as long as the try took, and HashLife tries again with twice the allowance, or
// three quarters of the time the stepper has run so far if that is more (a soup's
// HashLife cost falls fast as it settles). A gun or a breeder finishes in the first try;
// on a soup that never settles the tries cost about a tenth of the stepping. The stepper
// (PlaneStepper.h) lets settled debris sleep, so it is given the long turns: on five
// soups of 700 × 700 to 1400 × 700 cells at 25 %, to generations 2^14 to 2^18, ten
// times took a third to a half less processor time than five, whose second try came
// before the soups had settled. HashLife keeps its store between the tries, so squares
// that stayed the same are not computed again. Short advances always step.
#include "engine/InfiniteAdvance.h"

#include <algorithm>

#include "engine/PlaneStepper.h"

namespace diveved::engine {

namespace {
using Clock = HashLife::Clock;

// Below this many generations the stepper is faster whatever the pattern.
constexpr int64_t shortestHashLifeAdvance = 64;
constexpr Clock::duration firstAllowance = std::chrono::milliseconds(10);
constexpr int steppingPerTry = 10;

// Below this many generations the board's own step is faster than loading the plane
// stepper and storing its result.
constexpr int64_t shortestPlaneRun = 8;

// Steps the board itself up to `target` or the deadline, whichever comes first; false
// when cancelled.
bool stepOnBoard(LifeEngine& board, int64_t target, int64_t startGeneration,
                 AdvanceControl& control, Clock::time_point deadline) {
    while (board.generation < target) {
        if (control.cancelled.load(std::memory_order_relaxed)) return false;
        board.stepCells();
        control.reached.store(board.generation - startGeneration, std::memory_order_relaxed);
        if (deadline != Clock::time_point::max() && Clock::now() >= deadline) break;
    }
    return true;
}

// Steps the board up to `target` or the deadline, whichever comes first, on the plane
// stepper, one generation at a time until the plane repeats every two generations. A
// short way, or a board whose plane stepper would take more than the memory budget,
// steps on the board itself. False when cancelled.
bool stepTo(LifeEngine& board, int64_t target, int64_t startGeneration, AdvanceControl& control,
            Clock::time_point deadline = Clock::time_point::max()) {
    const auto gridTiles = static_cast<size_t>(((board.cols + 63) / 64) * ((board.rows + 63) / 64));
    if (target - board.generation < shortestPlaneRun ||
        PlaneStepper::bytesFor(board.outside.tiles().size() + gridTiles) > control.memoryBudget)
        return stepOnBoard(board, target, startGeneration, control, deadline);
    PlaneStepper plane(board.survivalMin, board.survivalMax, board.birthCount);
    plane.load(board.cells, board.outside);
    int64_t generation = board.generation;
    while (generation < target) {
        if (control.cancelled.load(std::memory_order_relaxed)) return false;
        if (plane.asleep()) {
            if ((target - generation) % 2 != 0) plane.step();
            generation = target;
        } else {
            plane.step();
            ++generation;
        }
        control.reached.store(generation - startGeneration, std::memory_order_relaxed);
        if (deadline != Clock::time_point::max() && Clock::now() >= deadline) break;
    }
    plane.store(board.cols, board.rows, board.cells, board.outside);
    board.generation = generation;
    board.equilibrium = plane.lastStepUnchanged();
    return true;
}

// Takes a board that the step's memory knows to be still, or to alternate between two
// boards, straight to `target`, where it is what it is at every generation of the same
// parity. False when the memory does not know.
bool jumpWhenRepeating(LifeEngine& board, int64_t target) {
    const std::shared_ptr<const StepMemo> memo = board.stepMemory.memo;
    if (!memo || !(memo->still || memo->alternates) ||
        !memo->describes(board.cells, board.outside, board.survivalMin, board.survivalMax,
                         board.birthCount))
        return false;
    if (memo->alternates && (target - board.generation) % 2 != 0) board.stepCells();
    board.generation = target;
    board.equilibrium = memo->still;
    return true;
}

// Tries HashLife from the board as it is. A try that completes a step has shown the
// pattern to suit HashLife and goes on to the end whatever the deadline. When the pattern
// spreads too far, the board takes the generations HashLife reached, for the stepper.
HashLife::End tryHashLife(HashLife& life, LifeEngine& board, int64_t target, int64_t start,
                          AdvanceControl& control, Clock::time_point deadline) {
    HashLife::End end = life.load(board.cells, board.outside);
    if (end != HashLife::End::done) return end;
    const int64_t generations = target - board.generation;
    const int64_t reached = board.generation - start;
    end = life.advance(generations, control, reached, deadline);
    if (end == HashLife::End::outOfTime && life.advanced() > 0) {
        end = life.advance(generations, control, reached);
    }
    if (end == HashLife::End::tooFar && life.advanced() > 0) {
        life.store(board.cols, board.rows, board.cells, board.outside);
        board.generation += life.advanced();
    }
    return end;
}
}  // namespace

AdvanceEnd advanceInfinite(LifeEngine& board, int64_t generations, AdvanceControl& control,
                           std::unique_ptr<HashLife>& finished) {
    const int64_t start = board.generation;
    const int64_t target =
        start + std::clamp<int64_t>(generations, 0, LifeEngine::generationLimit - start);
    const BitGrid cells = board.cells;
    const CellSet outside = board.outside;
    const auto restore = [&](AdvanceEnd end) {
        board.cells = cells;
        board.outside = outside;
        board.generation = start;
        return end;
    };
    const auto stepRest = [&] {
        return stepTo(board, target, start, control) ? AdvanceEnd::done
                                                     : restore(AdvanceEnd::cancelled);
    };
    const AdvanceAlgorithm algorithm = control.algorithm;
    if (algorithm != AdvanceAlgorithm::hashLife && jumpWhenRepeating(board, target)) {
        control.reached.store(target - start, std::memory_order_relaxed);
        return AdvanceEnd::done;
    }
    if (algorithm == AdvanceAlgorithm::step ||
        (algorithm == AdvanceAlgorithm::automatic && target - start < shortestHashLifeAdvance)) {
        return stepRest();
    }
    auto life = std::make_unique<HashLife>(board.survivalMin, board.survivalMax, board.birthCount,
                                           control.memoryBudget);
    if (algorithm == AdvanceAlgorithm::hashLife) {
        switch (tryHashLife(*life, board, target, start, control, Clock::time_point::max())) {
            case HashLife::End::done:
                break;
            case HashLife::End::cancelled:
                return restore(AdvanceEnd::cancelled);
            case HashLife::End::outOfMemory:
                return restore(AdvanceEnd::outOfMemory);
            case HashLife::End::outOfTime:
            case HashLife::End::tooFar:
                return stepRest();
        }
        board.generation = target;
        finished = std::move(life);
        return AdvanceEnd::done;
    }
    Clock::duration allowance = firstAllowance;
    Clock::duration stepping{};
    while (target - board.generation >= shortestHashLifeAdvance) {
        const Clock::time_point tried = Clock::now();
        const HashLife::End end =
            tryHashLife(*life, board, target, start, control, tried + allowance);
        if (end == HashLife::End::done) {
            board.generation = target;
            finished = std::move(life);
            return AdvanceEnd::done;
        }
        if (end == HashLife::End::cancelled) return restore(AdvanceEnd::cancelled);
        if (end != HashLife::End::outOfTime) break;
        const Clock::time_point stepped = Clock::now();
        if (!stepTo(board, target, start, control, stepped + steppingPerTry * (stepped - tried))) {
            return restore(AdvanceEnd::cancelled);
        }
        stepping += Clock::now() - stepped;
        allowance = std::max(2 * allowance, stepping * 3 / 4);
    }
    return stepRest();
}

AdvanceEnd advanceInfinite(LifeEngine& board, int64_t generations, AdvanceControl& control) {
    const BitGrid cells = board.cells;
    const CellSet outside = board.outside;
    const int64_t start = board.generation;
    std::unique_ptr<HashLife> finished;
    const AdvanceEnd end = advanceInfinite(board, generations, control, finished);
    if (finished && finished->storeBytes() > static_cast<int64_t>(control.memoryBudget)) {
        board.generation = start;
        return AdvanceEnd::outOfMemory;
    }
    if (finished) {
        finished->store(board.cols, board.rows, board.cells, board.outside);
        // As the stepper's flag says whether the last step changed anything, so this one
        // says whether the whole advance did.
        board.equilibrium = board.cells == cells && board.outside == outside;
    }
    return end;
}

FarPopulation advancedPopulation(const LifeEngine& board, int64_t generations,
                                 AdvanceControl& control) {
    LifeEngine copy = board;
    std::unique_ptr<HashLife> finished;
    const AdvanceEnd end = copy.borders ? advanceGenerations(copy, generations, control)
                                        : advanceInfinite(copy, generations, control, finished);
    if (end != AdvanceEnd::done) return {end, board.generation, board.population()};
    return {end, copy.generation, finished ? finished->population() : copy.population()};
}

}  // namespace diveved::engine
