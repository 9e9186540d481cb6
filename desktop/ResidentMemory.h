// ResidentMemory: how much of the process is in RAM now, for the frame-times file, so memory
// given back (or not) when a screen is left shows frame by frame.
#pragma once

// Megabytes resident; 0 where the system does not say.
double residentMegabytes();
