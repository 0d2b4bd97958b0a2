#include "app/pages/CDetailsPage.h"

CDetailsPage::CDetailsPage(CSSheet& sheet)
    : CSPage(QStringLiteral("Details"), QStringLiteral("Details Page"), sheet) {}

bool CDetailsPage::DoDataExchange(bool) {
    return true;
}
