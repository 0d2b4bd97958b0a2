#pragma once

#include "app/pages/CAppSettings.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

class CAnulexDoc;
class CsInventory;

// What a job window needs around it outside the program: the settings read
// from the profile, and the inventory its pages offer materials from (an
// empty material library in a folder of its own), installed for the
// object's lifetime.
class CTutorWindowServices {
public:
    CTutorWindowServices();
    ~CTutorWindowServices();
    CTutorWindowServices(const CTutorWindowServices&) = delete;
    CTutorWindowServices& operator=(const CTutorWindowServices&) = delete;

    CAppSettings& Settings() { return m_settings; }

private:
    CAppSettings m_settings;
    QTemporaryDir m_inventoryFolder;
    std::unique_ptr<CsInventory> m_previousInventory;
};

// The pictures of the manual and the tutorial, made from the real job window
// over the tutorial's sample job, so they show the program as it is built.
struct TutorPicture {
    QString fileName; // under the pictures folder, e.g. "stocks-page.png"
    QString window;   // the window it shows, as the manual names it
    QSize size;
    // Job pictures only: the sheet's tab texts, and whether the page needed
    // scroll bars at the size it was taken at (it never should).
    QStringList tabs;
    bool scrolls = false;
};

// How far the tutorial has come when a picture is taken: each step stores
// what the one before typed.
enum class TutorStage {
    Plate,     // step 2: the margin choice and the plate
    Discs,     // step 3: the discs too
    Rings,     // step 4: the rings too
    Settings,  // step 5: kerf, allowance, nesting mode and project details
    Optimised, // step 6: the result
};

// The sample job of the tutorial: the plates, discs, rings and settings the
// user types there, up to `stage` (optimised by default).
void FillTutorJob(CAnulexDoc& doc, TutorStage stage = TutorStage::Optimised);

// Builds the job window offscreen over the sample job and writes one PNG per
// page into `folder`, each in the state of the tutorial's step that shows it;
// returns what was written (empty on a write failure).
std::vector<TutorPicture> WriteTutorPictures(const QString& folder);

// The size every picture of a page is taken at, unless the page needs more
// to show without scroll bars.
inline constexpr int kTutorPictureWidth = 1000;
inline constexpr int kTutorPictureHeight = 660;
