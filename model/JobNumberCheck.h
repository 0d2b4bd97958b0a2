#pragma once

#include <QString>

class CJobData;

// The first number of the job that its file would not keep, as the user
// would look for it: "The length of plate "S1" is 1000000000 mm, beyond the
// largest length a job holds, 100000000 mm." or "The value of part "D1" is
// not a number."; empty when the job-file reader takes every one
// (ArchiveNumbers.h). What enters a job is held to those limits where it
// enters; this is the last guard before a save.
QString JobNumberProblem(const CJobData& job);
