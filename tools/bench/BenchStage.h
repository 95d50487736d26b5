// velorin-bench stage [--frames N] [--hospital H]: a demo stage played by the
// scripted player and drawn with its head-up display, the time of a frame's
// update and of its drawing.
#pragma once

#include <string>
#include <vector>

int RunBenchStage(const std::vector<std::string>& args);
