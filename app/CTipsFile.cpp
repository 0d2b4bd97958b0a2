#include "app/CTipsFile.h"

#include <QFileInfo>
#include <QLocale>

bool CTipsFile::Open(const QString& path) {
    m_file.close();
    m_file.setFileName(path);
    return m_file.open(QIODevice::ReadOnly);
}

QString CTipsFile::FormatTimeStamp(const QDateTime& time) {
    return QLocale::c().toString(time.toLocalTime(), QStringLiteral("ddd MMM dd HH:mm:ss yyyy")).trimmed();
}

QString CTipsFile::TimeStampText() const {
    return FormatTimeStamp(QFileInfo(m_file.fileName()).lastModified());
}

bool CTipsFile::Seek(qint64 position) {
    // A position past the end (a shorter file under the same time stamp) is
    // a position that cannot be reached.
    if (position < 0 || position > m_file.size())
        return false;
    return m_file.seek(position);
}

bool CTipsFile::Rewind() {
    return m_file.seek(0);
}

bool CTipsFile::CountsAsTip(const QByteArray& line) {
    if (line.isEmpty())
        return false;
    const char first = line.front();
    return first != ' ' && first != '\t' && first != '\n' && first != '\r' && first != ';';
}

bool CTipsFile::ReadNextTip(QString& tip) {
    tip.clear();
    m_rewindFailed = false;
    if (!m_file.isOpen())
        return false;
    bool wrapped = false;
    for (;;) {
        QByteArray line = m_file.readLine(kMaxLineLength + 1);
        if (line.isEmpty()) {
            // End of the file or a read error: once round from the start.
            if (wrapped)
                return false;
            if (!Rewind()) {
                m_rewindFailed = true;
                return false;
            }
            wrapped = true;
            continue;
        }
        if (!CountsAsTip(line))
            continue;
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        tip = QString::fromLocal8Bit(line);
        return true;
    }
}
