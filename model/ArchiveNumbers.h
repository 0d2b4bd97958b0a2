#pragma once

#include "foundation/util/Archive.h"

// The numbers of the job model on the archive codec. A job file is written by
// the program from typed, imported and optimised values, all finite; a stored
// number that no plate or part can have marks the file as damaged.

// The largest length a job holds, in millimetres, of either sign: a size,
// margin, kerf, allowance, thickness or placed centre. 100 km is far beyond
// any plate, and every output (pictures, report, DXF, NC) still carries any
// sum of a few such lengths in its own number ranges.
inline constexpr double kMaxJobLength = 1e8;

// A stored length; one that is not finite or beyond kMaxJobLength either way
// fails the reader and gives 0.
double ReadArchiveLength(CArchiveReader& ar);
// Any other stored number (a value, a cost, a spare number); one that is not
// finite fails the reader and gives 0.
double ReadArchiveNumber(CArchiveReader& ar);
