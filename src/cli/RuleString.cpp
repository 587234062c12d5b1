#include "cli/RuleString.h"

#include "storage/LifeRule.h"

std::string ruleString(const LifeEngine& engine) {
    LifeRule rule;
    rule.survivalMin = engine.survivalMin;
    rule.survivalMax = engine.survivalMax;
    rule.birthCount = engine.birthCount;
    return ruleText(rule);
}
