#pragma once

// The process-wide model-to-device scale of the layout drawing (100 at start).
// Drawings set it before they start, so they must not be interleaved.
double SetDrawScale(double scale);
double GetDrawScale();
// x times the scale, truncated toward zero.
int ScaleToDevice(double x);
