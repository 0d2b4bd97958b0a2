#pragma once

#include <QDialog>

class QLabel;

// "About Anulex": the program icon, the product name with its version, the
// maker's contact text in bold and the maker's web address as a link.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(int programVersion, QWidget* parent = nullptr);

    // "Anulex 2.21" for version 221.
    static QString TitleText(const QString& productName, int programVersion);

    QLabel* TitleLabel() const { return m_title; }
    QLabel* ContactLabel() const { return m_contact; }

private:
    QLabel* m_title = nullptr;
    QLabel* m_contact = nullptr;
    QLabel* m_link = nullptr;
};
