/*
 * Draws the three textures of the world map with cairo: the map itself, a sheet of hospital
 * markers and a sheet of plane headings. MapPoint turns longitude and latitude into map units, and
 * AddOutline sends each coastline through it to build a smooth closed path that DrawMapBackground
 * strokes, fills or clips with. The map is painted from back to front, from the sea up to the
 * frame, so moving a step changes what covers what. The two sheet functions place fixed frames on
 * a grid of 6 x 4 cells, and code that shows a frame depends on that numbering. MapPictures hands
 * out the three drawing functions with their file names and sizes.
 */
#include "PicturesMap.h"

#include <cairo.h>

#include <cmath>

#include "CairoDrawing.h"

namespace {

// The map's own units, in which all positions and line widths of the background are given. The
// width spans the full 360 degrees, so one degree of longitude is 960 / 360 = 2.67 units.
constexpr int kMapW = 960;
constexpr int kMapH = 600;
// The latitude that falls exactly on the lower edge. Together with the width and height it also
// fixes the upper edge, at about 81 degrees north, so changing any of the three moves every place
// on the map up or down.
constexpr double kBottomLatitude = -62.0;

// A place in degrees, east and north positive. Longitude comes first, and the outline tables rely
// on that order because they fill the fields by position.
struct LonLat {
  double lon, lat;
};
using Outline = std::vector<LonLat>;

// Height of a latitude in the Mercator projection, in radians of longitude at the equator: 0 gives
// 0, 60 gives about 1.32 and -62 about -1.39. The argument is in degrees, hence the 360 where the
// formula halves the angle. It grows without limit towards the poles, so it must not be given -90
// or 90.
double Mercator(double latitude) { return std::log(std::tan(M_PI / 4 + latitude * M_PI / 360.0)); }

// ---------------------------------------------------------------------------
// Coastlines, coarse and clockwise enough: the map is a picture, not an atlas.

const Outline kNorthAmerica = {
    {-168, 65.5},   {-163, 69},     {-156, 71.2},   {-141, 69.7},   {-128, 70.2},   {-117, 68.8},
    {-108, 68.2},   {-97, 68},      {-90, 68.5},    {-85, 66.5},    {-82, 63.8},    {-78, 62.3},
    {-73.5, 62.2},  {-70, 61},      {-64.5, 60.3},  {-61, 56},      {-57, 52},      {-55.5, 49.5},
    {-59.5, 47.5},  {-64, 45.8},    {-66, 44.5},    {-70, 43.5},    {-70, 41.7},    {-74, 40.5},
    {-76, 37},      {-75.5, 35.2},  {-78, 33.8},    {-81, 31.5},    {-80, 27},      {-80.5, 25.2},
    {-82, 26.5},    {-83, 29.5},    {-85, 30},      {-89, 30.2},    {-90.5, 29},    {-94, 29.6},
    {-97.3, 27.5},  {-97.5, 24},    {-97.8, 21.5},  {-96, 19},      {-94.5, 18.2},  {-91, 18.8},
    {-90.5, 21},    {-87, 21.5},    {-87.5, 18.5},  {-88.5, 16},    {-84, 15.8},    {-83.5, 13},
    {-83.7, 11},    {-81.5, 9},     {-79.5, 9.5},   {-77.4, 8.6},   {-78, 7.5},     {-80, 7.3},
    {-83, 8.3},     {-85.7, 10},    {-87.5, 13},    {-91.5, 14},    {-94.5, 16},    {-96.5, 15.7},
    {-100, 16.8},   {-105.5, 20},   {-106, 23.5},   {-110.9, 27.9}, {-114.8, 31.5}, {-112.5, 26.5},
    {-109.9, 22.9}, {-112.2, 25.5}, {-115.5, 28.5}, {-117.1, 32.5}, {-120.6, 34.5}, {-122.5, 37.7},
    {-124.2, 40.4}, {-124.5, 43},   {-124, 46.2},   {-124.7, 48.4}, {-127.5, 50.5}, {-130.5, 54.5},
    {-133, 57},     {-137, 58.5},   {-141, 60},     {-146, 60.8},   {-151, 61},     {-152, 59},
    {-154, 57.5},   {-158, 56.5},   {-162, 55},     {-158, 58.7},   {-162, 59.9},   {-165.3, 60.7},
    {-164.5, 63.2},
};

// Water, not land: the outline of North America runs across the mouth of the bay, and this shape
// is painted over the land afterwards. It begins at (-78, 62.3), which is also a point of that
// coast, so the two meet there.
const Outline kHudsonBay = {
    {-78, 62.3},   {-85, 63.5},   {-90.5, 63.8}, {-94.5, 61},   {-94.2, 58.8},
    {-92.5, 57},   {-88, 55.8},   {-82.2, 55.1}, {-80.5, 51.3}, {-79, 51.5},
    {-78.8, 54.8}, {-76.8, 56.5}, {-77.8, 58.6}, {-77.5, 60.8},
};

// The lakes are drawn as one joined piece of water with a single outline.
const Outline kGreatLakes = {
    {-92, 46.8},   {-88, 48.8},   {-84.5, 46.5}, {-82.5, 45.8}, {-80, 44.6},
    {-76.3, 44.2}, {-79.2, 43.3}, {-82.5, 42},   {-83.5, 41.7}, {-82.7, 43.6},
    {-84.8, 43.2}, {-87.5, 41.7}, {-87.8, 44.5}, {-86.5, 45.8}, {-89.5, 46.6},
};

// Used twice: as ordinary land with the others, and once more on its own to be filled with the
// colour of ice.
const Outline kGreenland = {
    {-73, 78.5}, {-60, 82},     {-40, 83.5}, {-20, 82.5}, {-18, 77}, {-22, 72},
    {-25, 69.5}, {-33, 68.2},   {-40, 65},   {-43, 60},   {-48, 61}, {-52, 64.5},
    {-54, 67},   {-55.5, 71.5}, {-58, 75.7}, {-68, 76.5},
};

const Outline kBaffin = {
    {-80, 73.7}, {-71, 71},   {-62, 66.8}, {-65.5, 62.5}, {-72, 64},
    {-78, 65},   {-74, 67.5}, {-85, 70},   {-90, 72.5},
};

const Outline kEllesmere = {
    {-95, 80}, {-75, 83}, {-62, 82}, {-75, 78}, {-90, 76.5},
};

const Outline kVictoria = {
    {-118, 71.5}, {-110, 73}, {-101, 72.8}, {-101, 69.5}, {-110, 68.8}, {-117, 69.5},
};

// The first and last points lie close to the Panama end of kNorthAmerica, so the two continents
// join. Both outlines run clockwise, which keeps any overlap filled under the winding rule.
const Outline kSouthAmerica = {
    {-77, 8.5},    {-75.5, 10.5},  {-72, 12.3},    {-71.5, 10.7},  {-68, 10.5},    {-64, 10.7},
    {-61.8, 10.1}, {-60, 8.5},     {-57, 6},       {-52, 4.8},     {-50.5, 1.8},   {-49, 0},
    {-48, -1},     {-44, -2.5},    {-40, -2.8},    {-35.2, -5.3},  {-35, -9},      {-38.5, -13},
    {-39, -17.8},  {-40.9, -21.9}, {-44.5, -23.2}, {-48.5, -26.2}, {-48.6, -28.5}, {-51, -31},
    {-53.4, -34},  {-56.5, -36.3}, {-57.5, -38.2}, {-62.2, -38.8}, {-65, -42},     {-64.5, -42.6},
    {-67.5, -46},  {-65.8, -47.8}, {-69, -50.5},   {-68.5, -52.3}, {-68.6, -54.8}, {-66.5, -55},
    {-70, -55.5},  {-74.5, -52},   {-75.5, -47.5}, {-73.5, -42.5}, {-73.7, -37.5}, {-71.6, -33},
    {-71.4, -28},  {-70.3, -18.3}, {-71.5, -17.3}, {-76.3, -13.8}, {-79.5, -7.5},  {-81.3, -4.5},
    {-80.1, -0.5}, {-80, 1},       {-78.8, 1.8},   {-77.3, 4},     {-77.8, 7.5},
};

// Runs counter-clockwise, from Portugal east along the southern shores, up the Pacific and back
// along the Arctic. The Baltic, the Black Sea and the Caspian are inside this outline and count as
// land until AddInlandWater covers them. The far east stops at longitude 180, the right edge of
// the map; kChukotka carries on from there.
const Outline kEurasia = {
    // Iberia and the northern shore of the Mediterranean.
    {-9.5, 39},
    {-8.9, 36.9},
    {-6, 36.1},
    {-5.6, 36},
    {-2, 36.7},
    {0, 38.7},
    {0.3, 40.2},
    {3.2, 41.9},
    {3, 43.2},
    {4.5, 43.4},
    {6, 43.1},
    {7.5, 43.8},
    {8.8, 44.4},
    {10.5, 43},
    {12.3, 41.7},
    {15.6, 40.1},
    {16, 38},
    {16.6, 38.5},
    {17.1, 39.4},
    {18.5, 40.1},
    {17, 40.5},
    {16, 41.4},
    {13.7, 43.6},
    {12.3, 45.3},
    {13.7, 45.6},
    {15, 44.9},
    {16, 43.5},
    {19.4, 41.8},
    {19.5, 40},
    {21, 38.3},
    {22.5, 36.5},
    {23.2, 36.4},
    {23, 38},
    {24, 38.2},
    {22.6, 40.3},
    {24, 40.8},
    {26, 40.8},
    {26.2, 39.5},
    {27, 37.5},
    {28.3, 36.7},
    {30.5, 36.5},
    {32.7, 36.1},
    {36, 36.6},
    {35.9, 35.2},
    {35, 33},
    {34.4, 31.4},
    // Arabia and the Gulf.
    {34.9, 29.5},
    {36.5, 26},
    {39, 21.5},
    {42.7, 16.5},
    {43.3, 12.7},
    {45, 12.8},
    {49, 14.3},
    {52.2, 15.6},
    {55.5, 17.5},
    {57.8, 19},
    {59.8, 22.5},
    {58.6, 23.6},
    {56.4, 24.9},
    {56.3, 26.3},
    {54, 24.1},
    {51.6, 25.1},
    {51.2, 26.1},
    {50.1, 26},
    {48.5, 28.1},
    {47.9, 29.9},
    {48.8, 30.3},
    {50.5, 29.2},
    {51.5, 27.8},
    {54.8, 26.5},
    {56.3, 27.1},
    {57.3, 25.7},
    {61.6, 25.2},
    {66.6, 25.4},
    // India and south-east Asia.
    {68.5, 23.5},
    {70.3, 22.6},
    {72.6, 21.2},
    {72.8, 19},
    {73.7, 15.7},
    {74.8, 12.8},
    {76.3, 9.5},
    {77.5, 8.1},
    {78.2, 8.9},
    {79.9, 10.3},
    {80.3, 13.1},
    {82.3, 16.6},
    {86.9, 20.5},
    {87.9, 22},
    {89, 21.8},
    {91.8, 22.4},
    {92.3, 20.7},
    {94.3, 18.8},
    {94.3, 16},
    {97.6, 16.5},
    {98.6, 13},
    {98.5, 10},
    {98.3, 8.2},
    {100.3, 5.4},
    {101.3, 2.8},
    {103.5, 1.3},
    {104.2, 1.4},
    {103.4, 4.5},
    {102.3, 6.2},
    {100.5, 7.2},
    {99.3, 9.2},
    {99.2, 10.4},
    {100, 12.6},
    {100.5, 13.5},
    {101, 12.7},
    {102.5, 12},
    {104.8, 8.7},
    {106.7, 10.4},
    {109.2, 11.5},
    {109, 15.5},
    {106.8, 17.4},
    {105.7, 18.8},
    {106.7, 20.7},
    {108.3, 21.6},
    {110, 21},
    {111, 21.5},
    {113.5, 22.2},
    {116.5, 23},
    // China, Korea and the Pacific coast of Russia.
    {119.5, 25.5},
    {121.6, 28.2},
    {121.9, 31},
    {120.5, 33.8},
    {119.2, 34.9},
    {120.3, 36},
    {122.5, 37},
    {119, 37.3},
    {117.8, 38.6},
    {119.6, 39.9},
    {121.5, 40.9},
    {122.2, 40.5},
    {121.2, 38.8},
    {124.3, 39.9},
    {125.2, 37.6},
    {126.4, 34.5},
    {129.2, 35.2},
    {129.4, 37},
    {128.5, 38.6},
    {129.7, 41},
    {130.7, 42.5},
    {132, 43.3},
    {135.5, 43.9},
    {138.5, 47},
    {140.3, 48.8},
    {140.5, 51.5},
    {141.3, 53.1},
    {137.5, 54},
    {135.2, 54.8},
    {140.7, 58.3},
    {142, 59.3},
    {148, 59.4},
    {152.5, 59},
    {155, 59.2},
    {156.6, 61.3},
    {159, 61.7},
    {163, 61.5},
    {160.2, 60.5},
    {156.5, 57.8},
    {155.5, 55},
    {156.7, 51},
    {158.6, 52.9},
    {160.5, 54.5},
    {162.2, 56.5},
    {163.3, 58},
    {164.5, 59.8},
    {170.3, 60},
    {172, 61},
    {179, 62.3},
    {180, 65},
    // The Arctic shore.
    {180, 69},
    {170, 70},
    {160, 69.7},
    {152, 70.8},
    {140, 72.5},
    {130, 71},
    {127, 73.5},
    {113, 73.7},
    {110, 76.7},
    {104, 77.7},
    {100, 76},
    {88, 75},
    {80, 73.5},
    {72.5, 72.8},
    {68.5, 68.5},
    {66, 69.5},
    {59, 68.8},
    {54, 68.2},
    {44, 68.5},
    {41, 66.5},
    {41, 67.7},
    {36, 69.1},
    {30, 70},
    {25, 71.1},
    // Scandinavia and western Europe.
    {18, 69.8},
    {14, 68},
    {12, 65.5},
    {8.5, 63.5},
    {5, 62},
    {5.5, 59},
    {7, 58},
    {10.6, 59},
    {11.5, 58.2},
    {11.8, 57.7},
    {10.5, 57.7},
    {8.1, 56.8},
    {8.6, 55.3},
    {8.9, 54},
    {7, 53.5},
    {5, 53.3},
    {4.2, 52},
    {3.2, 51.3},
    {1.8, 50.9},
    {0, 49.6},
    {-1.3, 49.6},
    {-1.6, 48.7},
    {-4.7, 48.5},
    {-2.5, 47.3},
    {-1.2, 46},
    {-1.4, 44},
    {-1.8, 43.4},
    {-4, 43.5},
    {-8, 43.7},
    {-9.3, 43},
    {-8.8, 42},
    {-8.9, 40.5},
};

// The tip of Siberia beyond longitude 180. MapPoint does not wrap around, so this piece has its
// own outline with negative longitudes and appears at the left edge of the map, while the rest of
// Siberia ends at the right edge.
const Outline kChukotka = {
    {-180, 65}, {-172, 64.5}, {-170, 66.2}, {-175, 67.5}, {-180, 68.8},
};

// Covers the land that kEurasia leaves between Scandinavia and the continent. Its western end
// reaches the Danish coast, so the painted water lies between Jutland and Sweden as well.
const Outline kBaltic = {
    {10.6, 57.5}, {11.8, 57.6}, {12.8, 56.3}, {12.9, 55.5}, {14.3, 55.5}, {16, 56.2},
    {16.5, 57.9}, {18.5, 59.2}, {18, 60.6},   {17.3, 62.4}, {19, 63.5},   {21.2, 64.7},
    {22.5, 65.8}, {25.3, 65},   {22, 63.5},   {21.3, 61.5}, {21.5, 60.5}, {23, 59.9},
    {25.5, 60.3}, {28, 60.5},   {30.2, 59.9}, {28, 59.4},   {24, 59.3},   {23.5, 58.3},
    {24.2, 57.2}, {21.7, 57.5}, {21, 56},     {21.2, 55.2}, {19.5, 54.4}, {18.6, 54.5},
    {16.5, 54.5}, {14.2, 53.9}, {12.2, 54.2}, {11, 54},     {10.2, 54.4}, {9.9, 55},
    {10.5, 56.5},
};

const Outline kBlackSea = {
    {28, 41.3},   {28.5, 43.4}, {29.7, 45.2}, {31.5, 46.6}, {33, 46},     {33.5, 44.5},
    {35, 45},     {36.6, 45.4}, {38, 47},     {39.3, 47.2}, {38.2, 46.3}, {37.5, 44.7},
    {39.7, 43.5}, {41.6, 41.6}, {38, 41},     {35, 42},     {31.5, 41.2}, {28.9, 41.1},
};

const Outline kCaspian = {
    {47, 44.8}, {49.2, 46.4}, {51.5, 47},   {53.1, 46.8}, {53, 45.2},
    {51, 44.5}, {52.8, 41.5}, {53.9, 39.5}, {53.8, 37.3}, {51, 36.7},
    {49, 37.6}, {49.4, 40.4}, {50.3, 40.3}, {48.6, 41.8}, {47.5, 43},
};

// Shares the point (34.9, 29.5) with kEurasia, so that Africa and Asia touch at Sinai. If one of
// them is moved there, the other has to follow.
const Outline kAfrica = {
    {-5.9, 35.8},  {-2, 35.1},    {1, 36.5},     {5, 36.8},     {9.8, 37.3},   {11, 37},
    {10.2, 36.2},  {11.1, 35.2},  {10.1, 34.1},  {11.5, 33.1},  {13.2, 32.9},  {15.3, 32.3},
    {19, 30.3},    {20.1, 31.3},  {21.5, 32.9},  {25, 32},      {29.9, 31.2},  {32.3, 31.3},
    {34.2, 31.3},  {34.9, 29.5},  {34.3, 27.8},  {32.6, 29.9},  {33.5, 27.8},  {35.5, 24},
    {37.2, 21},    {38.5, 18},    {39.5, 15.5},  {41.7, 13.3},  {43.3, 11.6},  {44.5, 10.4},
    {51.2, 11.8},  {50.9, 10},    {49, 6.5},     {46, 2},       {42, -0.7},    {39.7, -4},
    {39.3, -7},    {40.5, -10.5}, {40.6, -15},   {36.8, -18},   {35, -20.5},   {35.5, -24},
    {32.9, -25.9}, {32.5, -28.6}, {30.9, -30.4}, {27.5, -33.5}, {25.6, -34},   {20, -34.8},
    {18.4, -34.2}, {18.1, -32.5}, {16.5, -28.6}, {15.2, -26.7}, {14.5, -22.9}, {11.8, -17.3},
    {12.4, -13.7}, {13.2, -8.8},  {12.2, -5.9},  {9.3, -1},     {9.5, 1},      {9.8, 3.7},
    {8.5, 4.5},    {6, 4.3},      {4.5, 6.3},    {3.4, 6.4},    {1.2, 6.1},    {-2, 4.8},
    {-4, 5.2},     {-7.5, 4.4},   {-11.5, 6.9},  {-13.2, 8.5},  {-15, 10.8},   {-16.8, 12.5},
    {-17.5, 14.7}, {-16.5, 19.5}, {-17.1, 21},   {-15, 24},     {-13.2, 27.5}, {-10, 29},
    {-9.8, 31.5},  {-6.8, 34},
};

// Reaches the map through kIslands, which copies it, so it is not named in AddAllLand. It has to
// stay above kIslands: objects in one source file are initialised in the order of their
// definitions, and the copy would otherwise be taken from a vector not yet built.
const Outline kMadagascar = {
    {49.3, -12},   {50.5, -15.5}, {49.5, -17.5}, {48, -22}, {47, -25},     {45.2, -25.5},
    {43.7, -23.5}, {43.3, -21.5}, {44.4, -19.5}, {44, -17}, {46.3, -15.8}, {48, -13.5},
};

const Outline kAustralia = {
    {113.5, -22},   {114, -26},     {115, -29.5},   {115.6, -33.6}, {115, -34.3},   {118, -35},
    {123.5, -33.9}, {126, -32.3},   {131, -31.5},   {134, -32.8},   {135.6, -34.9}, {137.7, -32.5},
    {138.1, -34.8}, {138.5, -35.6}, {140, -37.6},   {143.5, -38.8}, {146.3, -39.1}, {150, -37.5},
    {151.2, -33.9}, {153.1, -30.2}, {153.6, -28.2}, {153, -25},     {150.8, -22.6}, {149, -20.5},
    {146, -17.5},   {145.4, -15},   {143.5, -14},   {142.5, -10.7}, {141.6, -13},   {141.5, -16.5},
    {140, -17.7},   {137, -16},     {135.5, -14.5}, {136.8, -12.2}, {133, -11.2},   {130.2, -12.4},
    {129.5, -15},   {127.5, -14.2}, {125, -15.5},   {123.5, -17},   {122.2, -18},   {119, -20},
    {116.5, -20.7},
};

// Islands that need no treatment of their own. AddAllLand walks the whole list, so a new island
// only has to be added here.
const std::vector<Outline> kIslands = {
    // Britain, Ireland, Iceland.
    {{-5.7, 50.05}, {-3.5, 50.3}, {-1, 50.7},   {1.4, 51.2},  {0.8, 51.5},
     {1.7, 52.6},   {0.3, 53},    {-0.1, 54.1}, {-1.3, 54.9}, {-2, 55.9},
     {-2.8, 56.3},  {-1.8, 57.6}, {-3.3, 58.6}, {-5, 58.6},   {-6.2, 57.5},
     {-5.6, 56.5},  {-6.3, 55.8}, {-4.9, 55},   {-3.1, 54.7}, {-3.4, 53.4},
     {-4.6, 53.3},  {-4.2, 52.3}, {-5.2, 51.8}, {-3.2, 51.4}, {-4.2, 51.2}},
    {{-6, 52.2},
     {-6.1, 53.4},
     {-5.6, 54.5},
     {-7.3, 55.3},
     {-8.5, 54.6},
     {-10, 54},
     {-9.5, 52.5},
     {-10.3, 51.8},
     {-8, 51.6},
     {-6.4, 52.2}},
    {{-22.5, 64},
     {-24, 65.5},
     {-21, 66.2},
     {-15.5, 66.5},
     {-13.6, 65.2},
     {-15, 64.2},
     {-18.5, 63.4},
     {-22.5, 63.8}},
    // Japan, Sakhalin, Taiwan, Hainan, Sri Lanka.
    {{130, 33.5},
     {131, 31.2},
     {132, 33.3},
     {134.5, 33.6},
     {135.8, 33.5},
     {137, 34.6},
     {139, 34.7},
     {140, 35.1},
     {140.8, 35.7},
     {141, 37.5},
     {142, 39.5},
     {141.5, 41.3},
     {140, 40.6},
     {139.8, 38.5},
     {138.5, 37.3},
     {136.8, 37.3},
     {135.5, 35.5},
     {133, 35.5},
     {131.5, 34.5}},
    {{140, 41.5},
     {141.2, 41.8},
     {143.3, 42},
     {145.5, 43.3},
     {144.5, 44},
     {141.8, 45.5},
     {141.5, 43.2},
     {140.3, 43.3}},
    {{142, 46},
     {143.5, 46.5},
     {143, 49},
     {144, 49.5},
     {143.2, 52},
     {142.6, 54.3},
     {141.7, 52.5},
     {142.2, 49},
     {141.9, 47}},
    {{120.1, 23}, {120.9, 22}, {121.9, 24.8}, {121.5, 25.3}, {120.3, 24.3}},
    {{108.6, 19.2}, {110, 20.1}, {111, 19.6}, {109.6, 18.2}},
    {{79.8, 6.5}, {80.2, 9.8}, {81.4, 8.5}, {81.8, 7}, {80.6, 5.9}},
    // The Philippines, Borneo, Sumatra, Java, Sulawesi, New Guinea.
    {{120, 18.5}, {122.2, 18.5}, {122, 16}, {124, 13}, {121, 13.8}, {120.5, 14.5}, {119.8, 16.2}},
    {{122, 7}, {126.2, 6.3}, {126.4, 9}, {125.4, 9.7}, {123.5, 8.5}},
    {{109, 1.5},
     {109.7, 2},
     {111, 1.7},
     {113, 3.2},
     {115.4, 5},
     {117, 7},
     {119.2, 5.3},
     {118, 4.3},
     {117.8, 1.2},
     {116.7, -1},
     {116, -3.7},
     {114.5, -3.5},
     {111.8, -3},
     {110.2, -2.9},
     {109, -0.5}},
    {{95.3, 5.6},
     {97.5, 5.2},
     {100.3, 2.5},
     {103.5, -1},
     {105.8, -5.8},
     {104.5, -5.9},
     {102.3, -4},
     {100.4, -1},
     {98.7, 1.7},
     {96, 3.6}},
    {{105.2, -6.8},
     {108.5, -6.3},
     {111, -6.4},
     {114.5, -7.7},
     {114.4, -8.7},
     {111, -8.2},
     {106.5, -7.4}},
    {{119.3, -5.5},
     {120.4, -5.6},
     {120.9, -2.6},
     {121.7, -4.8},
     {123.2, -4.7},
     {121.6, -1.8},
     {123.3, -0.8},
     {121, 1.3},
     {124.9, 1.5},
     {120, 0.7},
     {119.5, -3.5}},
    {{131, -1.3},
     {134.2, -0.9},
     {137, -1.5},
     {141, -2.6},
     {145.8, -4.8},
     {147.5, -6.2},
     {148.2, -8.6},
     {150.5, -10.4},
     {147, -10.1},
     {144, -7.8},
     {142.5, -9.2},
     {141, -9.1},
     {139, -8.1},
     {137.8, -5.3},
     {135, -4.4},
     {132.5, -4},
     {132.8, -2.8},
     {131.2, -1.5}},
    // Tasmania, New Zealand, Madagascar.
    {{144.6, -40.7}, {148.3, -40.9}, {148, -43.2}, {146.8, -43.6}, {145.2, -42.2}},
    {{172.7, -34.4},
     {174.6, -36.8},
     {178.5, -37.7},
     {177.9, -39.2},
     {176.8, -40.2},
     {174.8, -41.3},
     {174.6, -39.8},
     {173.8, -39.2},
     {174.6, -38},
     {173.1, -35.2}},
    {{172.7, -40.5},
     {174.3, -41.7},
     {173.3, -43},
     {172.9, -43.9},
     {171.2, -44.5},
     {170.6, -45.9},
     {169, -46.6},
     {166.5, -46},
     {167, -44.9},
     {168.3, -44},
     {170.5, -42.8},
     {171.5, -41.7},
     {172.1, -40.8}},
    kMadagascar,
    // The Caribbean.
    {{-85, 21.9},
     {-82.5, 23.1},
     {-80.5, 23.1},
     {-77.5, 21.8},
     {-74.2, 20.2},
     {-77.7, 19.9},
     {-78.5, 21.4},
     {-81.5, 22.2},
     {-84.5, 21.8}},
    {{-74.4, 18.4}, {-72.8, 19.9}, {-70, 19.7}, {-68.4, 18.6}, {-70.6, 18.2}, {-72.5, 18.2}},
};

// Kept in a list of their own but drawn like any other land. Their pale colour comes from the ice
// gradient in DrawMapBackground, which is strong at Svalbard and has almost faded out at the
// southern end of Novaya Zemlya.
const std::vector<Outline> kIceIslands = {
    // Svalbard, Novaya Zemlya.
    {{11, 78.8}, {16, 80}, {22, 79.8}, {27, 79.5}, {22, 77.5}, {16.5, 76.6}, {13.5, 77.8}},
    {{52, 71.5}, {56, 74}, {61, 76.2}, {68, 77}, {60, 75.2}, {56, 72}, {55, 70.7}},
};

// A closed outline through the points, smoothed into curves.
void AddOutline(cairo_t* cr, const Outline& outline) {
  // Fewer than three points enclose no area, so such an outline adds nothing to the path.
  const size_t n = outline.size();
  if (n < 3) return;
  std::vector<double> xs(n), ys(n);
  // The points are projected before they are smoothed, so the curves are shaped in map units and
  // not in degrees, which Mercator stretches unevenly.
  for (size_t i = 0; i < n; ++i) MapPoint(outline[i].lon, outline[i].lat, xs[i], ys[i]);
  // The outline is appended to the current path and nothing is painted here. That lets many
  // outlines be stroked, filled or clipped in one call, but the caller has to begin with an empty
  // path.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, xs[0], ys[0]);
  for (size_t i = 0; i < n; ++i) {
    // The neighbours wrap around the ends of the list: with n = 5 and i = 0 they are a = 4, b = 1
    // and c = 2. Adding n before subtracting 1 keeps the unsigned index from going below zero. The
    // last round, i = n - 1, curves back to point 0.
    const size_t a = (i + n - 1) % n, b = (i + 1) % n, c = (i + 2) % n;
    // Catmull-Rom through i and b, softened so the corners do not bulge.
    const double k = 1.0 / 8.0;
    // Each control point lies along the line between the neighbours of its end point. A plain
    // Catmull-Rom curve uses 1/6 of that distance. With points 8 units apart on a straight line,
    // 1/8 gives handles of 16 / 8 = 2 units instead of 2.67, so the curve keeps closer to the
    // straight edges.
    cairo_curve_to(cr, xs[i] + (xs[b] - xs[a]) * k, ys[i] + (ys[b] - ys[a]) * k,
                   xs[b] - (xs[c] - xs[i]) * k, ys[b] - (ys[c] - ys[i]) * k, xs[b], ys[b]);
  }
  cairo_close_path(cr);
}

// Adds every piece of land to the current path, without painting. Cairo's plain stroke, fill and
// clip calls use the path up, so DrawMapBackground calls this again before each pass that needs
// the land.
void AddAllLand(cairo_t* cr) {
  for (const Outline* o : {&kNorthAmerica, &kSouthAmerica, &kEurasia, &kAfrica, &kAustralia,
                           &kGreenland, &kBaffin, &kEllesmere, &kVictoria, &kChukotka}) {
    AddOutline(cr, *o);
  }
  for (const Outline& o : kIslands) AddOutline(cr, o);
  for (const Outline& o : kIceIslands) AddOutline(cr, o);
}

// Adds the waters that are enclosed by land outlines. They are a path of their own, painted over
// the land, and not holes in it, so their direction does not matter.
void AddInlandWater(cairo_t* cr) {
  for (const Outline* o : {&kHudsonBay, &kGreatLakes, &kBaltic, &kBlackSea, &kCaspian}) {
    AddOutline(cr, *o);
  }
}

// A soft round patch of colour, for deserts and forests.
void Patch(cairo_t* cr, double lon, double lat, double rx, double ry, uint32_t rgb, double alpha) {
  double x, y;
  MapPoint(lon, lat, x, y);
  cairo_save(cr);
  // The pattern and the circle are both made with radius 1 in the scaled space, so the same
  // scaling stretches them into one matching ellipse.
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(glow, 0, ((rgb >> 16) & 0xff) / 255.0,
                                    ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha);
  // The same colour as the inner stop with zero opacity, so only the strength changes towards the
  // rim and not the hue.
  cairo_pattern_add_color_stop_rgba(glow, 1, ((rgb >> 16) & 0xff) / 255.0,
                                    ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_restore(cr);
}

// A little range of peaks along a line of points.
void Mountains(cairo_t* cr, const Outline& ridge) {
  cairo_set_line_width(cr, 1.3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const LonLat& p : ridge) {
    double x, y;
    MapPoint(p.lon, p.lat, x, y);
    cairo_move_to(cr, x - 5, y + 3);
    cairo_line_to(cr, x, y - 4);
    cairo_line_to(cr, x + 5, y + 3);
    cairo_close_path(cr);
    SetRgb(cr, 0x9c7a52);
    // The path is kept so that the same triangle can be outlined next.
    cairo_fill_preserve(cr);
    SetRgb(cr, 0x6b4f33);
    cairo_stroke(cr);
    // Snow on the tip.
    cairo_move_to(cr, x - 1.6, y - 1.6);
    // The cap uses the peak's own tip and ends 2.4 units below it. The mountain is about 1.7 units
    // wide to each side at that height, so a cap of 1.6 stays within its slopes.
    cairo_line_to(cr, x, y - 4);
    cairo_line_to(cr, x + 1.6, y - 1.6);
    cairo_close_path(cr);
    SetRgb(cr, 0xf4f4f4);
    cairo_fill(cr);
  }
}

// Draws the rose around (cx, cy), with r as the length of the four main points. The disc behind
// has the radius 0.62 r, so the main points stick out of it while the diagonal ones, at 0.55 r,
// end inside.
void CompassRose(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_arc(cr, 0, 0, r * 0.62, 0, 2 * M_PI);
  SetRgb(cr, 0xf3e7c4, 0.85);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  SetRgb(cr, 0x6b4f33);
  cairo_stroke(cr);
  for (int i = 0; i < 8; ++i) {
    // The angle runs clockwise from north. Since y grows downwards, the tip is at (sin a, -cos a):
    // i = 0 points up and i = 2 points right.
    const double a = i * M_PI / 4;
    const double len = i % 2 ? r * 0.55 : r;
    const double side = r * 0.13;
    for (int half = 0; half < 2; ++half) {
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, std::sin(a) * len, -std::cos(a) * len);
      // Each point is made of two triangles that share the line from the centre to the tip. Their
      // base corners lie to either side at a right angle to it, and the two colours make the point
      // look folded.
      const double s = half ? side : -side;
      cairo_line_to(cr, std::cos(a) * s, std::sin(a) * s);
      cairo_close_path(cr);
      SetRgb(cr, half ? 0x8a2d2d : 0xd8b26a);
      cairo_fill(cr);
    }
  }
  // N marker: a small red triangle beyond the north point.
  cairo_move_to(cr, -4, -r - 3);
  cairo_line_to(cr, 4, -r - 3);
  cairo_line_to(cr, 0, -r - 11);
  cairo_close_path(cr);
  SetRgb(cr, 0xb03030);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Draws the whole map on a surface of any size.
void DrawMapBackground(cairo_t* cr, int width, int height) {
  // From here on everything is in units of 960 x 600; a surface of 1920 x 1200 would simply be
  // drawn at scale 2. The cast to double keeps the division from being cut to a whole number.
  cairo_scale(cr, width / double(kMapW), height / double(kMapH));

  // Sea: deep at the poles, brighter near the equator.
  cairo_pattern_t* sea = cairo_pattern_create_linear(0, 0, 0, kMapH);
  AddColourStop(sea, 0.0, 0x1f4f86);
  AddColourStop(sea, 0.45, 0x2f7cc0);
  AddColourStop(sea, 1.0, 0x1d4a80);
  cairo_set_source(cr, sea);
  cairo_paint(cr);
  cairo_pattern_destroy(sea);

  // Meridians and parallels.
  cairo_set_line_width(cr, 1.0);
  SetRgb(cr, 0xbfe0ff, 0.22);
  // Longitudes -180 and 180 are left out because they are the edges of the map, where the frame
  // goes. In this projection meridians and parallels are straight, so one projected point is
  // enough to place each line.
  for (int lon = -150; lon <= 150; lon += 30) {
    double x, y;
    MapPoint(lon, 0, x, y);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, kMapH);
  }
  for (int lat = -60; lat <= 60; lat += 30) {
    double x, y;
    MapPoint(0, lat, x, y);
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, kMapW, y);
  }
  // All grid lines are stroked as one path, so the half-transparent colour is not laid on twice
  // where they cross.
  cairo_stroke(cr);
  // The equator a little stronger.
  {
    double x, y;
    MapPoint(0, 0, x, y);
    SetRgb(cr, 0xe8f4ff, 0.35);
    cairo_set_line_width(cr, 1.4);
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, kMapW, y);
    cairo_stroke(cr);
  }

  // Shallow water along every coast.
  AddAllLand(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 9);
  SetRgb(cr, 0x7fc4ea, 0.35);
  // The path is kept for the second, narrower stroke, which saves building all the coasts again.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 4);
  SetRgb(cr, 0x9fd8f2, 0.55);
  cairo_stroke(cr);

  // Land, then inland seas and lakes cut back into it.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  AddAllLand(cr);
  SetRgb(cr, 0x79b24e);
  cairo_fill(cr);

  // The land becomes the clip for the patches and the ice, so their soft edges end at the coast.
  // The save and restore around this block matter, because a cairo clip can only be made smaller
  // until the state is restored.
  cairo_save(cr);
  AddAllLand(cr);
  cairo_clip(cr);
  // Deserts and grassland.
  Patch(cr, 12, 23, 95, 40, 0xe2cc86, 0.95);    // Sahara
  Patch(cr, 45, 23, 40, 32, 0xe2cc86, 0.9);     // Arabia
  Patch(cr, 60, 33, 28, 18, 0xd9c48a, 0.7);     // Iran
  Patch(cr, 103, 42, 55, 18, 0xd9c48a, 0.75);   // Gobi
  Patch(cr, 132, -25, 70, 40, 0xd9a35f, 0.85);  // the Australian outback
  Patch(cr, 20, -24, 22, 20, 0xd9c48a, 0.7);    // Kalahari
  Patch(cr, -112, 36, 22, 20, 0xd9b27a, 0.6);   // the American south-west
  Patch(cr, -70, -24, 8, 30, 0xd9c48a, 0.6);    // Atacama
  // Forests.
  Patch(cr, -60, -5, 60, 35, 0x3e8a3a, 0.8);   // Amazon
  Patch(cr, 20, 0, 38, 25, 0x3e8a3a, 0.8);     // Congo
  Patch(cr, 100, 60, 110, 22, 0x4f8f45, 0.6);  // taiga
  Patch(cr, -100, 55, 70, 18, 0x4f8f45, 0.6);  // Canada
  Patch(cr, 110, 0, 30, 18, 0x3e8a3a, 0.7);    // the islands of the east
  // Ice in the far north.
  cairo_pattern_t* ice = cairo_pattern_create_linear(0, 0, 0, 110);
  cairo_pattern_add_color_stop_rgba(ice, 0.0, 0.96, 0.98, 1.0, 1.0);
  cairo_pattern_add_color_stop_rgba(ice, 0.55, 0.96, 0.98, 1.0, 0.8);
  cairo_pattern_add_color_stop_rgba(ice, 1.0, 0.96, 0.98, 1.0, 0.0);
  cairo_set_source(cr, ice);
  cairo_paint(cr);
  cairo_pattern_destroy(ice);
  cairo_restore(cr);

  // Greenland under its ice.
  AddOutline(cr, kGreenland);
  SetRgb(cr, 0xeef5f8);
  cairo_fill(cr);

  // Inland seas and lakes.
  AddInlandWater(cr);
  SetRgb(cr, 0x3f8ccb);
  cairo_fill(cr);

  // Coastline.
  AddAllLand(cr);
  cairo_set_line_width(cr, 1.2);
  SetRgb(cr, 0x3d6b2e);
  cairo_stroke(cr);
  AddInlandWater(cr);
  cairo_set_line_width(cr, 0.8);
  SetRgb(cr, 0x2a5d8c);
  cairo_stroke(cr);

  // Mountain ranges.
  Mountains(cr, {{-120, 52}, {-114, 46}, {-108, 40}, {-106, 34}});
  Mountains(cr, {{-75, 3}, {-77, -6}, {-72, -16}, {-69, -26}, {-70, -36}});
  Mountains(cr, {{8, 46}, {13, 47}});
  Mountains(cr, {{76, 34}, {82, 31}, {88, 28.5}, {94, 29}});
  Mountains(cr, {{45, 40}, {60, 48}, {71, 41}});
  Mountains(cr, {{37, 8}, {36, -3}});

  // Placed in the empty South Pacific, at about 124 degrees west and 44 south, where it hides no
  // land.
  CompassRose(cr, 150, 520, 38);

  // A thin dark frame around the whole map.
  cairo_rectangle(cr, 1.5, 1.5, kMapW - 3, kMapH - 3);
  cairo_set_line_width(cr, 3);
  SetRgb(cr, 0x17355c);
  cairo_stroke(cr);
}

// ---------------------------------------------------------------------------
// Hospital markers.

// A small hospital building seen from the front: a roof of its own colour, a
// white block with windows and a red cross over the door.
void HospitalBuilding(cairo_t* cr, double cx, double cy, uint32_t roof, bool grey) {
  auto colour = [grey](uint32_t rgb) {
    if (!grey) return rgb;
    const uint32_t r = (rgb >> 16) & 0xff, g = (rgb >> 8) & 0xff, b = rgb & 0xff;
    // Weighted brightness, then averaged with 0x70 to flatten the contrast. The red cross 0xd82828
    // gives v = 92 and soft = 102, and the white wall 0xfafafa gives 181. Results lie between 56
    // and 183, so a grey building is never quite black or white.
    const uint32_t v = (r * 30 + g * 59 + b * 11) / 100;
    const uint32_t soft = (v + 0x70) / 2;
    return (soft << 16) | (soft << 8) | soft;
  };
  // The ground shadow.
  cairo_save(cr);
  cairo_translate(cr, cx, cy + 13);
  cairo_scale(cr, 15, 3.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // Restoring the state ends the stretched coordinates but keeps the ellipse, because cairo's path
  // is not part of the saved state.
  cairo_restore(cr);
  SetRgb(cr, 0x000000, 0.3);
  cairo_fill(cr);
  // Block.
  cairo_rectangle(cr, cx - 12, cy - 6, 24, 18);
  FillAndOutline(cr, colour(0xfafafa), colour(0x555555), 1.2);
  // Roof.
  cairo_move_to(cr, cx - 14, cy - 5);
  cairo_line_to(cr, cx, cy - 14);
  cairo_line_to(cr, cx + 14, cy - 5);
  cairo_close_path(cr);
  FillAndOutline(cr, colour(roof), colour(0x3a3a3a), 1.2, CAIRO_LINE_JOIN_ROUND);
  // Windows.
  for (int i = 0; i < 2; ++i) {
    // The two columns begin at -10 and +5 and are 5 wide, so they lie evenly on both sides of the
    // door. All four windows go into one path and are filled together.
    cairo_rectangle(cr, cx - 10 + i * 15, cy - 3, 5, 4);
    cairo_rectangle(cr, cx - 10 + i * 15, cy + 4, 5, 4);
  }
  SetRgb(cr, colour(0x6fb7e8));
  cairo_fill(cr);
  // Door and the red cross above it.
  cairo_rectangle(cr, cx - 2.5, cy + 5, 5, 7);
  SetRgb(cr, colour(0x7a5236));
  cairo_fill(cr);
  // The two bars cross in the middle and are filled as one path. Both rectangles run the same way,
  // so the winding rule fills the crossing as well.
  cairo_rectangle(cr, cx - 1.2, cy - 4, 2.4, 7);
  cairo_rectangle(cr, cx - 3.5, cy - 1.7, 7, 2.4);
  SetRgb(cr, colour(0xd82828));
  cairo_fill(cr);
}

// Draws seven hospitals in three states each: 0 is done, 1 is the plain building and 2 is the
// destination.
void DrawHospitalMarkers(cairo_t* cr, int width, int height) {
  constexpr int kCell = kMapMarkerCell;
  cairo_scale(cr, width / double(6 * kCell), height / double(4 * kCell));
  // The first of three consecutive frames for each hospital. The order is not regular: hospital 0
  // starts at frame 3 and hospital 1 at frame 0. Frames 0 to 20 are used, and the last three cells
  // of the sheet stay empty.
  const int baseFrames[7] = {3, 0, 6, 9, 12, 15, 18};
  const uint32_t roofs[7] = {0x3465a4, 0xc17d11, 0xd84a4a, 0x4e9a06, 0x8f59b0, 0x2aa198, 0xe07b39};
  for (int h = 0; h < 7; ++h) {
    for (int kind = 0; kind < 3; ++kind) {
      const int frame = baseFrames[h] + kind;
      // Frames run left to right, then down. Hospital 6 as the destination is frame 18 + 2 = 20,
      // which is column 2 in row 3. The building sits 4 units below the middle of its cell to
      // leave room for the tick or the pin above it.
      const double cx = (frame % 6) * kCell + kCell / 2.0;
      const double cy = (frame / 6) * kCell + kCell / 2.0 + 4;
      if (kind == 2) {
        // The destination: a golden glow behind it and a pin above.
        cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy - 2, 2, cx, cy - 2, 23);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.92, 0.4, 0.95);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.85, 0.2, 0.0);
        cairo_set_source(cr, glow);
        cairo_arc(cr, cx, cy - 2, 23, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
      }
      HospitalBuilding(cr, cx, cy, roofs[h], kind == 0);
      if (kind == 0) {
        // Done: a green tick over the grey building.
        cairo_arc(cr, cx + 10, cy - 12, 7, 0, 2 * M_PI);
        FillAndOutline(cr, 0x3fae49, 0x1f6b27, 1.2);
        cairo_move_to(cr, cx + 6.5, cy - 12);
        cairo_line_to(cr, cx + 9.2, cy - 9);
        cairo_line_to(cr, cx + 13.8, cy - 15.5);
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetRgb(cr, 0xffffff);
        cairo_stroke(cr);
      } else if (kind == 2) {
        // A map pin.
        const double px = cx + 11, py = cy - 17;
        // The outline starts at the tip, goes up the left side, over the round head and down the
        // right side. The half circle from pi to 2 pi passes over the top because y grows
        // downwards. The tip ends at (cx + 11, cy - 6), beside the roof.
        cairo_move_to(cr, px, py + 11);
        cairo_curve_to(cr, px - 3, py + 5, px - 6, py + 3, px - 6, py);
        cairo_arc(cr, px, py, 6, M_PI, 2 * M_PI);
        cairo_curve_to(cr, px + 6, py + 3, px + 3, py + 5, px, py + 11);
        cairo_close_path(cr);
        FillAndOutline(cr, 0xf0b323, 0x8a5a00, 1.2, CAIRO_LINE_JOIN_ROUND);
        cairo_arc(cr, px, py, 2.2, 0, 2 * M_PI);
        SetRgb(cr, 0xffffff);
        cairo_fill(cr);
      }
    }
  }
}

// ---------------------------------------------------------------------------
// The plane from above.

// A plane with its nose along +y, centred on the origin.
void PlaneShape(cairo_t* cr, bool shadow) {
  // Paints the path built so far, so that the colour and shadow versions share the same shapes and
  // cannot drift apart.
  auto fill = [&](uint32_t rgb, uint32_t outline) {
    if (shadow) {
      SetRgb(cr, 0x000000, 0.28);
      cairo_fill(cr);
    } else {
      FillAndOutline(cr, rgb, outline, 1.0, CAIRO_LINE_JOIN_ROUND);
    }
  };
  // Wings, swept back from the middle of the body.
  cairo_move_to(cr, -3, 6);
  cairo_line_to(cr, -27, -5);
  cairo_line_to(cr, -27, -9);
  cairo_line_to(cr, -3, -3);
  cairo_line_to(cr, 3, -3);
  cairo_line_to(cr, 27, -9);
  cairo_line_to(cr, 27, -5);
  cairo_line_to(cr, 3, 6);
  cairo_close_path(cr);
  fill(0xc9d3dc, 0x56616b);
  // Tail plane.
  cairo_move_to(cr, -2, -17);
  cairo_line_to(cr, -11, -25);
  cairo_line_to(cr, -11, -27);
  cairo_line_to(cr, 0, -24);
  cairo_line_to(cr, 11, -27);
  cairo_line_to(cr, 11, -25);
  cairo_line_to(cr, 2, -17);
  cairo_close_path(cr);
  fill(0xd23b3b, 0x7a1c1c);
  // Body: round nose, narrowing tail.
  cairo_move_to(cr, 0, 27);
  cairo_curve_to(cr, 4.5, 26, 5, 20, 5, 14);
  cairo_line_to(cr, 4.5, -12);
  cairo_curve_to(cr, 4, -20, 2, -27, 0, -28);
  cairo_curve_to(cr, -2, -27, -4, -20, -4.5, -12);
  cairo_line_to(cr, -5, 14);
  cairo_curve_to(cr, -5, 20, -4.5, 26, 0, 27);
  cairo_close_path(cr);
  fill(0xffffff, 0x56616b);
  // The three silhouettes are enough for the shadow. What follows is detail in fixed colours,
  // which would show up in the shadow if it were drawn.
  if (shadow) return;
  // Engines under the wings.
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    cairo_translate(cr, side * 12, 3);
    cairo_scale(cr, 2.2, 4.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The scaling is undone before the outline is drawn. Otherwise the pen would be stretched
    // along with the ellipse and the line would be about twice as thick at the front and back as
    // at the sides.
    cairo_restore(cr);
    FillAndOutline(cr, 0x6c7a86, 0x3a434b, 0.8);
  }
  // A red stripe along the back and the cockpit window at the nose.
  cairo_rectangle(cr, -1.2, -22, 2.4, 38);
  SetRgb(cr, 0xd23b3b);
  cairo_fill(cr);
  cairo_move_to(cr, -3.2, 19);
  cairo_curve_to(cr, -2, 22.5, 2, 22.5, 3.2, 19);
  cairo_line_to(cr, 2.6, 17);
  cairo_line_to(cr, -2.6, 17);
  cairo_close_path(cr);
  SetRgb(cr, 0x2b4a6b);
  cairo_fill(cr);
}

// Draws the plane in 23 headings, one per cell; the last of the 24 cells stays empty.
void DrawPlaneHeadings(cairo_t* cr, int width, int height) {
  constexpr int kCell = kMapPlaneCell;
  cairo_scale(cr, width / double(6 * kCell), height / double(4 * kCell));
  for (int f = 0; f < 23; ++f) {
    const double cx = (f % 6) * kCell + kCell / 2.0;
    const double cy = (f / 6) * kCell + kCell / 2.0;
    // One step is 360 / 23, about 15.7 degrees. Frame 0 points down and the nose then turns
    // counter-clockwise: frame 6, at 94 degrees, points almost to the right, and frames 11 and 12
    // lie on either side of straight up. Code that picks a frame has to divide the circle by 23,
    // not 24.
    const double a = 2 * M_PI * f / 23.0;
    // The first pass draws the shadow and the second the plane, so the plane lies on top.
    for (int pass = 0; pass < 2; ++pass) {
      cairo_save(cr);
      // The shadow falls down and to the right whatever the heading.
      cairo_translate(cr, cx + (pass == 0 ? 2.5 : 0), cy + (pass == 0 ? 3 : 0));
      cairo_rotate(cr, -a);
      // The farthest corner of the plane is about 29 units from its centre, or 27.7 after this
      // scaling, and the shadow is shifted by up to 3 more. Half a kMapPlaneCell has to be larger
      // than about 31 for every heading to stay within its cell.
      cairo_scale(cr, 0.95, 0.95);
      PlaneShape(cr, pass == 0);
      cairo_restore(cr);
    }
  }
}

}  // namespace

// Places a longitude and latitude on the map in units of 960 x 600, with y growing downwards.
// Longitude 0 at the equator gives x = 480 and y = about 388. The result is not limited to the
// map: latitude 83.5, the top of Greenland, gives y = about -50 and is cut off by the edge of the
// surface.
void MapPoint(double longitude, double latitude, double& x, double& y) {
  // Units per radian of longitude, about 152.8. The same factor is used for the height, which
  // keeps the shapes of the coasts true.
  const double k = kMapW / (2 * M_PI);
  // The Mercator height of the upper edge: the map's height in radians added to that of the lower
  // edge, 3.93 - 1.39 = 2.54. For kBottomLatitude the formula for y then gives exactly kMapH.
  const double top = kMapH / k + Mercator(kBottomLatitude);
  x = (longitude + 180.0) / 360.0 * kMapW;
  y = k * (top - Mercator(latitude));
}

// The sizes repeat the units the drawing functions scale from, so each texture is drawn at scale
// 1. The 6 and 4 of the two sheets have to match the grid in DrawHospitalMarkers and
// DrawPlaneHeadings, or the cells no longer come out square.
std::vector<Picture> MapPictures() {
  return {
      {"Media/Textures/Map/map_background.dds", kMapW, kMapH, DdsFormat::A8R8G8B8,
       DrawMapBackground},
      {"Media/Textures/Map/hospitals.dds", 6 * kMapMarkerCell, 4 * kMapMarkerCell,
       DdsFormat::A8R8G8B8, DrawHospitalMarkers},
      {"Media/Textures/Map/montage_aviao.dds", 6 * kMapPlaneCell, 4 * kMapPlaneCell,
       DdsFormat::A8R8G8B8, DrawPlaneHeadings},
  };
}
