#pragma once

#include <QImage>
#include <string>

// Empty when both images hold the same pixels; else how many differ and
// where the first is, for a test's failure message.
std::string PixelDifferences(const QImage& a, const QImage& b);
