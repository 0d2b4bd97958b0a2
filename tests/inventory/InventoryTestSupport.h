/*
 * Declares the helpers for reading, writing and converting raw bytes with which the inventory
 * tests prepare database files.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

QByteArray ReadFixture(const char* name);
QByteArray ReadBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);
std::vector<std::uint8_t> ToVector(const QByteArray& bytes);
QByteArray ToByteArray(const std::vector<std::uint8_t>& bytes);
