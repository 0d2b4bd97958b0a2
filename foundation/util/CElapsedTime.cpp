/*
 * Keeps a start point on the steady clock and measures from it at each query, so asking for the
 * time does not stop or reset it.
 */
#include "foundation/util/CElapsedTime.h"

#include "foundation/util/TextRoutines.h"

CElapsedTime::CElapsedTime() {
    Start();
}

void CElapsedTime::Start() {
    m_start = std::chrono::steady_clock::now();
    m_elapsed = {};
}

int CElapsedTime::GetElapsedSeconds() {
    m_elapsed = std::chrono::steady_clock::now() - m_start;
    // Exact halves go to the even second: 2.5 gives 2, 3.5 gives 4.
    return static_cast<int>(std::chrono::round<std::chrono::seconds>(m_elapsed).count());
}

QString CElapsedTime::FormatElapsed(const QString& prefix) {
    return prefix + FormatInt(GetElapsedSeconds(), -1);
}
