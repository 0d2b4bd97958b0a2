#pragma once

#include <QSize>
#include <QString>
#include <vector>

class CAnulexDoc;

// The pictures of the manual and the tutorial, made from the real job window
// over the tutorial's sample job, so they show the program as it is built.
struct TutorPicture {
    QString fileName; // under the pictures folder, e.g. "stocks-page.png"
    QString window;   // the window it shows, as the manual names it
    QSize size;
};

// The sample job of the tutorial: the plates, discs, rings and settings the
// user types there, optimised.
void FillTutorJob(CAnulexDoc& doc);

// Builds the job window offscreen over the sample job and writes one PNG per
// page into `folder`; returns what was written (empty on a write failure).
std::vector<TutorPicture> WriteTutorPictures(const QString& folder);

// The size every picture of a page is taken at.
inline constexpr int kTutorPictureWidth = 1000;
inline constexpr int kTutorPictureHeight = 660;
