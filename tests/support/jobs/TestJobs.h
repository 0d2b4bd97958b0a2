#pragma once

#include "model/CJobData.h"

#include <QString>

// Small jobs with a result, built in code, for the drawing and picture tests.
namespace testjobs {

// A part entry; a disc when innerDiameter is 0.
void AddRing(CJobData& job, const QString& name, double outerDiameter, double innerDiameter,
             const QString& remarks = QString());
// A plate with equal margins on all four sides.
CStock* AddStock(CJobData& job, const QString& name, double length, double width, double margin);
// A layout of `stock` holding part entry `outer` at (x, y) with entry `inner`
// (-1: none) in its hole at the same centre.
CLayout& AddLayout(CJobData& job, const CStock* stock, int outer, double x, double y, int inner = -1,
                   bool accepted = true);

// A plate 1000 x 500 with margins 10: ring "R1" (200 x 100) at (150, 120)
// holding disc "D1" (80) at the same centre.
void MakeRingWithDisc(CJobData& job);

// What the DXF and NC outputs are tried on: ring "R100" (100 x 50, 2 off,
// remark "flange"), disc "D40" (5 off), plate "P1" 1000 x 500 with four
// different margins, and one accepted layout of 3 sheets with R100 at
// (60, 60) holding D40. Its drawing and program stay far below the 16 KiB
// that QSaveFile holds back itself, so disk faults reach the checked writes.
void MakeOutputJob(CJobData& job);
// Another layout as MakeOutputJob's first.
void AddOutputLayout(CJobData& job, bool accepted);

} // namespace testjobs
