/*
 * Sets up the plane's sprite sheet as an animated object with one frame per heading.
 */
#include "map/kaPlane.h"

#include "assets/kaTextureManager.h"

kaPlane::kaPlane(float x, float y)
    : kaObjectAnimation(GetTextureManager()->GetTexture(L"Media\\Textures\\Map\\montage_aviao.dds"),
                        x, y, 1.0f, kHeadingCount, 6, 4) {}

kaPlane::~kaPlane() = default;
