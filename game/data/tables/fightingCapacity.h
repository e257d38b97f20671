#pragma once
// A row of the fighting-capacity table ("Config_Json/fightingCapacity"): the economy and roll
// parameters of one level, by drop level `id`. Columns without a reader stay for the content.
//
// The formulas read these list entries, so the content check asks for them: fvefficient[0..1],
// skilladds[0..1], fve_relative[0..5] (a band per weapon quality), and non-empty
// fve_relative_prob and skill_qu_prob.

#include <boost/describe/class.hpp>
#include <vector>

struct fightingCapacity {
    int id = 0;
    std::vector<float> fvefficient;        // [0], [1]: efficiency, averaged by decomposition
    std::vector<float> fve_relative;       // cumulative band bounds of weapon quality steps
    std::vector<float> fve_relative_prob;  // probability of each weapon quality step
    std::vector<float> time_evaluate;      // no reader
    std::vector<float> skilladds;          // [0], [1]: the range of skill attack
    std::vector<float> skill_qu_prob;      // probability of each skill quality step
    float levelstepin = 0.0f;              // no reader
    float wintensify_fixed = 0.0f;         // divisor terms of weapon attack
    float fufiex_skillcore = 0.0f;
    float fufiex_skillquality = 0.0f;
    float fufiex_affix = 0.0f;
    float hp_fixed = 0.0f;       // no reader
    float challengeTime = 0.0f;  // seconds of the level's challenge run
    int levelexp = 0;            // no reader
    int loot_money = 0;          // money scale: enhancement prices, decomposition values
};
BOOST_DESCRIBE_STRUCT(fightingCapacity, (),
                      (id, fvefficient, fve_relative, fve_relative_prob, time_evaluate, skilladds,
                       skill_qu_prob, levelstepin, wintensify_fixed, fufiex_skillcore,
                       fufiex_skillquality, fufiex_affix, hp_fixed, challengeTime, levelexp,
                       loot_money))
