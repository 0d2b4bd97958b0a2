#pragma once

class CJobView;
class QPagedPaintDevice;
class QString;

// Prints the job window's active page as the user sees it, laid out for
// paper: a table page its whole table over as many pages as it needs with the
// headings repeated, the Setting page its fields, the Summary page its totals
// and its three tables, the Details page the current layout drawn to fit the
// page with its parts table. Print and print preview both draw through this,
// so the preview shows exactly what is printed. The heading names the job by
// `jobTitle`, as its window does. Returns the number of pages.
int PrintJobPage(CJobView& view, const QString& jobTitle, QPagedPaintDevice& device);
