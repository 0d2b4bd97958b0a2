#pragma once

// How a picture fills a rectangle larger or smaller than itself: repeated
// from the rectangle's corner, once in its middle, scaled to it, or once at
// the origin, clipped to the rectangle's size.
enum class EBitmapMode { Tile, Centre, Stretch, AtOrigin };
