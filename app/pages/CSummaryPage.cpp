#include "app/pages/CSummaryPage.h"

CSummaryPage::CSummaryPage(CSSheet& sheet)
    : CSPage(QStringLiteral("Summary"), QStringLiteral("Summary Details"), sheet) {}

bool CSummaryPage::DoDataExchange(bool) {
    return true;
}
