#pragma once

#include "foundation/util/Archive.h"
#include "model/COleDate.h"

// The inventory files' encodings beyond the shared archive codec: single-
// precision numbers and the 12-byte date (int32 status, double day number).
void WriteFloat32(CArchiveWriter& ar, float v);
float ReadFloat32(CArchiveReader& ar);
void WriteOleDate(CArchiveWriter& ar, const COleDate& date);
COleDate ReadOleDate(CArchiveReader& ar);
