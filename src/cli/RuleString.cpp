#include "RuleString.h"

std::string ruleString(const LifeEngine& engine) {
    std::string text = "B";
    text.append(std::to_string(engine.birthCount)).append("/S");
    for (int64_t count = engine.survivalMin; count <= engine.survivalMax; ++count) {
        text.append(std::to_string(count));
    }
    return text;
}
