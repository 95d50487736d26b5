// The map screen's pictures, drawn by the pack builder: the world map, the
// hospital markers and the plane seen from above in 23 headings.
#pragma once

#include <vector>

#include "Pictures.h"

// "Media/Textures/Map/map_background.dds": a 960 x 600 world map (Mercator,
// longitudes -180..180, latitudes about 81 N to 62 S) with sea, land, ice,
// deserts, mountains and a compass rose.
// "Media/Textures/Map/hospitals.dds": 6 x 4 cells of kMapMarkerCell; hospital
// i's frames are base, base + 1, base + 2 (passed: grey with a green tick;
// ahead: its hospital; destination: its hospital under a golden pin), with
// base 3, 0, 6, 9, 12, 15, 18 for i = 0..6.
// "Media/Textures/Map/montage_aviao.dds": 6 x 4 cells of kMapPlaneCell, frame
// f a plane seen from above whose nose points along (sin a, cos a) with
// a = 2 pi f / 23 (frame 0 straight down the screen).
std::vector<Picture> MapPictures();

constexpr int kMapMarkerCell = 48;
constexpr int kMapPlaneCell = 64;

// The map picture's point of a longitude and latitude (degrees).
void MapPoint(double longitude, double latitude, double& x, double& y);
