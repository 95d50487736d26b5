// velorin-bench stage: the simulation step and the draw of the busiest demo
// stage, beside a bare SDL loop drawing the same polygons.
#pragma once

#include <string>
#include <vector>

int RunBenchStage(const std::vector<std::string>& args);
