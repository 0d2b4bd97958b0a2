#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>

// The tips file read one tip at a time: one tip per line; lines that begin
// with a blank, a tab or ";" and empty lines are skipped. At the end of the
// file reading goes on from its start, but never round more than once, so a
// file without any tip ends with no tip instead of circling for ever.
class CTipsFile {
public:
    // Longest piece read at once; a longer line comes in pieces.
    static constexpr qint64 kMaxLineLength = 1023;

    bool Open(const QString& path);
    bool IsOpen() const { return m_file.isOpen(); }
    void Close() { m_file.close(); }

    // The file's last modification time in the 24-character calendar form
    // ("Wed Jan 02 02:03:55 1980"), local time, English names.
    QString TimeStampText() const;
    static QString FormatTimeStamp(const QDateTime& time);

    qint64 Position() const { return m_file.pos(); }
    bool Seek(qint64 position);

    // The next tip without its line end; false (and `tip` empty) when the
    // file holds no tip or cannot be read from its start again.
    bool ReadNextTip(QString& tip);
    // Whether the last ReadNextTip failed to go back to the file's start.
    bool RewindFailed() const { return m_rewindFailed; }

private:
    static bool CountsAsTip(const QByteArray& line);
    bool Rewind();

    QFile m_file;
    bool m_rewindFailed = false;
};
