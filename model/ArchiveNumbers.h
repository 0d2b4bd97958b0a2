#pragma once

#include "foundation/numeric/Archive.h"
#include "foundation/units/NumberLimits.h"

// The numbers of the job model on the archive codec. A job file is written by
// the program from typed, imported and optimised values, all finite; a stored
// number that no plate or part can have marks the file as damaged.

// A stored length; one that is no job length (IsJobLength: not finite or
// beyond kMaxJobLength either way) fails the reader and gives 0.
double ReadArchiveLength(CArchiveReader& ar);
// Any other stored number (a value, a cost, a spare number); one that is not
// finite fails the reader and gives 0.
double ReadArchiveNumber(CArchiveReader& ar);
