// The workshop's pictures, drawn by the pack builder.
#pragma once

#include <vector>

#include "Pictures.h"

// "Media/Textures/Workshop/separator.dds": the inset of the buy and sell
// tabs' information panel and the outfit tab's stage: a framed card with a
// tiled floor strip and a rug where the preview nurse stands.
// "Media/Textures/Workshop/machineupgradesbuttons.dds": the catalogue's item
// tile in 2 x 2 frames of kWorkshopTile: normal, highlighted, pressed,
// disabled.
// "Media/Textures/Workshop/workshop_background.dds": the board, with
// "workshop_background_tab1.dds" to "_tab4.dds" the row of tabs above it, each
// with its own tab in front. "workshopDocs.dds": 4 x 2 doctors' portraits.
// "montage_cantBuy_EN.dds": two stamps the size of the information panel,
// too expensive and no free place.
std::vector<Picture> WorkshopPictures();

// "Media/Textures/Workshop/workshopObjects.dds": kWorkshopObjectColumns x
// kWorkshopObjectRows cards, frame i showing the kind WorkshopObjectTypes()[i]
// as the hospital shows it.
const std::vector<int>& WorkshopObjectTypes();
constexpr int kWorkshopObjectColumns = 6;
constexpr int kWorkshopObjectRows = 3;
constexpr int kWorkshopObjectCell = 96;

constexpr int kWorkshopBoardW = 640;
constexpr int kWorkshopBoardH = 440;
constexpr int kWorkshopTabH = 48;

// A catalogue cell: 1.25 times the 32-pixel machine icons.
constexpr int kWorkshopTile = 40;
