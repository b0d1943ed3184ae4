// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How often the window's event chains ran. The window counts; tests and benchmarks
// read the counts to check the chains, and nothing the user sees depends on them.
struct EventCounts {
    int paletteComputations = 0;
    int formMouseMoves = 0;
    int greyComplementSignals = 0;
    int previewRenders = 0;
    int wheelCopies = 0;   // the white-cornered wheels made for printing
    int refusedPastes = 0; // clipboard texts that were no colour code
};
