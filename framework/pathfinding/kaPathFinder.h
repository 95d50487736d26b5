// Paths between the waypoints of a walk graph, and the small aim offset that
// characters use near a waypoint.
#pragma once

#include <vector>

#include "hgeVector.h"
#include "pathfinding/kaBasedNode.h"
#include "pathfinding/kaWalkNode.h"

// The waypoints from start to goal, both included; one node when they are the
// same, empty when there is no path or either id is missing from the graph.
// Only id, f, g and h of the copies are meaningful: their parent is null. The
// graph is not changed. Each thread keeps an index of the last few graphs it
// searched, so a query costs about the nodes it expands.
std::vector<kaBasedNode> FindPath(const kaWalkGraph& graph, int startId, int goalId);

// point turned by 0.1 radian about origin.
hgeVector DeflectPoint(float originX, float originY, float pointX, float pointY);
