#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The job-file fixtures of tests/model/data, written by make_fixtures.py.
QString FixturePath(const QString& name);
std::vector<std::uint8_t> ReadFixture(const QString& name);
