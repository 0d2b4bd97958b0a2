#pragma once

class QMdiArea;

// "Arrange Icons": the minimised job windows of the area in a row along its
// bottom edge, left to right in the order they were opened, a further row
// above when one is full. Windows that are not minimised stay where they are.
void ArrangeIconicWindows(QMdiArea& area);
