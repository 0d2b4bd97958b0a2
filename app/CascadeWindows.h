#pragma once

class QMdiArea;

// "Cascade": the job windows overlapping from the top-left corner, each one
// step below and right of the one before, each at most as large as the
// workspace leaves it from its corner: no window reaches past the workspace,
// and a page larger than its window scrolls inside it. Minimised windows
// stay where they are.
void CascadeWindows(QMdiArea& area);
