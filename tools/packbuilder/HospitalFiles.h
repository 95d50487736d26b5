// The hospital data files the pack builder writes from the floor plans
// (FloorPlans.h): "Media/hospitals.xml", which names each hospital's floors,
// their layout files and pictures, and one layout file per floor under
// "Media/Levels/".
#pragma once

#include <string>
#include <vector>

#include "FloorPlans.h"
#include "PackFile.h"

// Every file, hospitals.xml first.
std::vector<PackFile> HospitalFiles();

// The layout file of one floor: a WorldInfo document.
std::string LayoutText(const FloorPlan& plan);
