// The floor pictures, drawn by the pack builder from the floor plans
// (FloorPlans.h): "Media/Textures/Hospitals/hospital<h>_piso<f>_0.dds",
// kFloorPictureW x kFloorPictureH, the whole building as the game shows it
// with floor f open: the storeys above cut away to the sky, the floor's back
// wall with its windows, its tiled rooms and low cut walls, the storeys below
// seen from the street, and the ambulance drive and the pavement outside.
// Every point of the plan has its place left free and marked on the floor.
#pragma once

#include <vector>

#include "FloorPlans.h"
#include "HospitalStyles.h"
#include "Pictures.h"

std::vector<Picture> FloorPictures();

// Every floor of the campaign by one running index, hospital by hospital,
// ground floor first; null past the last.
const FloorPlan* CampaignFloorAt(int index);

// Draws one floor on a kFloorPictureW x kFloorPictureH surface, outside in
// that weather (PicturesWeather.h; 0 clear).
void DrawFloorPicture(cairo_t* cr, const FloorPlan& plan, int weather = 0);

// A window of the outside walls seen from the street, w x h at (x, y): blue
// glass with a glint, framed in the hospital's trim, a sill below.
void StreetWindow(cairo_t* cr, double x, double y, double w, double h, const HospitalStyle& s);
