#pragma once

#include "app/pages/CSPage.h"

class CDetailsPage : public CSPage {
    Q_OBJECT
public:
    explicit CDetailsPage(CSSheet& sheet);
    bool DoDataExchange(bool store) override;
};
