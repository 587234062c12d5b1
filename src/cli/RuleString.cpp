// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/RuleString.h"

#include "storage/LifeRule.h"

namespace diveved::cli {

// Copies the engine's three rule numbers into a storage rule, so the text comes from storage's own
// ruleText formatter.
std::string ruleString(const engine::LifeEngine& engine) {
    storage::LifeRule rule;
    rule.survivalMin = engine.survivalMin;
    rule.survivalMax = engine.survivalMax;
    rule.birthCount = engine.birthCount;
    return storage::ruleText(rule);
}

}  // namespace diveved::cli
