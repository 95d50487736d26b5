// velorin-bench path [--queries N]: path-finding speed per query.
#pragma once

#include <string>
#include <vector>

int RunBenchPath(const std::vector<std::string>& args);
