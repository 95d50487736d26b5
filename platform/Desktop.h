// Desktop size and display modes of the primary display (SDL video is
// started for the question when the window is not open yet).
#pragma once

bool Desktop_GetSize(int* width, int* height);
// Mode index i of the primary display; false past the last one. bpp is 32
// for modes with 4 bytes per pixel.
bool Desktop_GetMode(int index, int* width, int* height, int* bpp);
void Sleep_Ms(int milliseconds);
