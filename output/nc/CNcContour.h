#pragma once

// One cut contour: a full circle with the angle at which the torch enters it
// and its direction (sweep +360 counter-clockwise, -360 clockwise).
struct CNcContour {
    double centreX = 0.0;
    double centreY = 0.0;
    double radius = 0.0;
    double startAngle = 0.0;
    double sweep = 360.0;

    bool IsClockwise() const { return sweep < 0.0; }
    double GetLength() const;
    double GetStartX() const;
    double GetStartY() const;
};
