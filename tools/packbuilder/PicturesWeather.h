// The weather of the floor pictures (PicturesFloors.h): a rainy or snowy
// variant of every floor, "hospital<h>_piso<f>_<weather>.dds", shows it on
// the parts outside the building: the sky and its clouds, the country behind,
// the drive and the pavement, with rain falling or snow lying and falling.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Pictures.h"

namespace FloorWeather {
enum : int { kClear = 0, kRain = 1, kSnow = 2 };
}

// The rainy and snowy floor pictures of every hospital, for the weathers
// its days have.
std::vector<Picture> WeatherFloorPictures();

// The weather ids other than clear that the days of a hospital (0-based)
// have in levels.xml: each has its pictures.
const std::vector<int>& HospitalWeathers(int hospital);

// "hospital<h>_piso<f>_<weather>.dds" (under Media/Textures/Hospitals/).
std::string WeatherFloorPictureName(int hospital, int floor, int weather);

// The sky over the whole picture (w x h): blue when clear, grey with rain,
// pale with snow.
void WeatherSky(cairo_t* cr, int weather, int width, int height);
// The colour and opacity of the clouds, and how many there are.
void WeatherClouds(int weather, uint32_t& rgb, double& alpha, int& count);
// On the ground outside, in ground-floor coordinates: puddles on the drive
// and the pavement, or snow on the country, the grass and the kerbs.
// horizon is the far edge of the ground, pavement where the pavement starts,
// buildingLeft the outer wall.
void WeatherGround(cairo_t* cr, int weather, double horizon, double pavement, double buildingLeft,
                   int hospital);
// Falling rain or snow over the whole picture (the building is drawn over it
// afterwards).
void WeatherFalling(cairo_t* cr, int weather, int width, int height, int seed);
