#pragma once

#include <QString>
#include <chrono>

// Times a long operation (the optimisation). A steady clock, so changing the
// system time while it runs changes nothing.
class CElapsedTime {
public:
    CElapsedTime();

    // Starts again from now; the elapsed time becomes 0.
    void Start();
    // Whole seconds since the start, rounded to the nearest second.
    int GetElapsedSeconds();
    // The prefix followed by the elapsed seconds ("Time Taken :12").
    QString FormatElapsed(const QString& prefix);

private:
    std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::duration m_elapsed{};
};
