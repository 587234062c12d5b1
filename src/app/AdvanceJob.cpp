// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AdvanceJob.h"

namespace diveved::app {

AdvanceJob::AdvanceJob(const engine::LifeEngine& board, int64_t generations, size_t memoryBudget,
                       QObject* parent)
    : QObject(parent), board_(boardOf(board)), generations_(generations) {
    control_.memoryBudget = memoryBudget;
    clock_.start();
    worker_ = std::thread([this] {
        end_ = engine::advanceGenerations(board_, generations_, control_);
        // Delivered on this object's thread; dropped with the object if it goes first.
        QMetaObject::invokeMethod(this, &AdvanceJob::finished, Qt::QueuedConnection);
    });
}

AdvanceJob::~AdvanceJob() {
    cancel();
    worker_.join();
}

void AdvanceJob::cancel() {
    control_.cancelled.store(true, std::memory_order_relaxed);
}

engine::LifeEngine boardOf(const engine::LifeEngine& engine) {
    // The history and record can hold thousands of entries that the worker never reads.
    engine::LifeEngine board;
    board.cols = engine.cols;
    board.rows = engine.rows;
    board.cells = engine.cells;
    board.selected = engine::BitGrid();
    board.generation = engine.generation;
    board.wrap = engine.wrap;
    board.borders = engine.borders;
    board.outside = engine.outside;
    board.survivalMin = engine.survivalMin;
    board.survivalMax = engine.survivalMax;
    board.birthCount = engine.birthCount;
    board.populationHistory.clear();
    return board;
}

}  // namespace diveved::app
