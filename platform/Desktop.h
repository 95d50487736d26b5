// Desktop size and display modes of the primary display, and Sleep_Ms.
//
// Starting SDL video takes tens of milliseconds under X11 (it reads the
// locale's input tables), so the answers are read all at once and kept for
// the process. When nobody holds video yet, the first question starts it and
// keeps it running for the engine, whose window takes it over
// (Desktop_ReleaseVideo).
#pragma once

bool Desktop_GetSize(int* width, int* height);
// Mode index i of the primary display; false past the last one. bpp is 32
// for modes with 4 bytes per pixel.
bool Desktop_GetMode(int index, int* width, int* height, int* bpp);
// True while video runs only because a question started it.
bool Desktop_HoldsVideo();
// Gives back the video that a question started (nothing when none did): the
// engine calls it once it holds video itself, and when it shuts down.
void Desktop_ReleaseVideo();
// Tests only: the answers are read again on the next question, as in a new
// process (a video the questions hold is given back first).
void Desktop_ForgetAnswersForTest();
void Sleep_Ms(int milliseconds);
