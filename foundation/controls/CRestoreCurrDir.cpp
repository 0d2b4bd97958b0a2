/*
 * Records the working directory on construction and sets it again on destruction.
 */
#include "foundation/controls/CRestoreCurrDir.h"

#include <QDir>

CRestoreCurrDir::CRestoreCurrDir() : m_saved(QDir::currentPath()) {}

CRestoreCurrDir::~CRestoreCurrDir() {
    if (!m_saved.isEmpty())
        QDir::setCurrent(m_saved);
}
